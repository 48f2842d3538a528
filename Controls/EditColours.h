// The text and background colours that line and rich-text editors read.
#ifndef EDIT_COLOURS_H
#define EDIT_COLOURS_H

#include <QColor>
#include <optional>

class QWidget;

namespace EditColours {
// Sets the given colours as the editor's text and base roles in every colour
// group; a colour not given stays inherited.
void Apply(QWidget *editor, const std::optional<QColor> &text,
           const std::optional<QColor> &background);
} // namespace EditColours

#endif // EDIT_COLOURS_H
