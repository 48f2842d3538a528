#include "EditColours.h"

#include <QPalette>
#include <QWidget>

namespace EditColours {

void Apply(QWidget *editor, const std::optional<QColor> &text,
           const std::optional<QColor> &background)
{
    if (!text && !background)
        return;
    QPalette colours;
    if (text)
        colours.setColor(QPalette::Text, *text);
    if (background)
        colours.setColor(QPalette::Base, *background);
    editor->setPalette(colours);
}

} // namespace EditColours
