#include "EditColours.h"

#include <QWidget>

namespace EditColours {

void Apply(QWidget *widget, QPalette::ColorRole textRole, const std::optional<QColor> &text,
    QPalette::ColorRole backgroundRole, const std::optional<QColor> &background)
{
    if (!text && !background)
        return;
    // Only the roles set on a fresh palette stop being inherited.
    QPalette colours;
    if (text)
        colours.setColor(textRole, *text);
    if (background)
        colours.setColor(backgroundRole, *background);
    widget->setPalette(colours);
}

void Apply(
    QWidget *editor, const std::optional<QColor> &text, const std::optional<QColor> &background)
{
    Apply(editor, QPalette::Text, text, QPalette::Base, background);
}

} // namespace EditColours
