// The text and background colours that editors and labels read.
#ifndef EDIT_COLOURS_H
#define EDIT_COLOURS_H

#include <QColor>
#include <QPalette>
#include <optional>

class QWidget;

namespace EditColours {
// Sets the given colours in the given roles of a fresh palette, in every
// colour group; a role whose colour is not given stays inherited.
void Apply(QWidget *widget, QPalette::ColorRole textRole, const std::optional<QColor> &text,
    QPalette::ColorRole backgroundRole, const std::optional<QColor> &background);
// An editor's colours: its text and base roles.
void Apply(
    QWidget *editor, const std::optional<QColor> &text, const std::optional<QColor> &background);
} // namespace EditColours

#endif // EDIT_COLOURS_H
