#include "XmlQText.h"

#include <QPalette>

XmlQText::XmlQText(QWidget *parent, XmlControlRecord *record)
    : QLabel(parent), XmlControl(record)
{
    ReadAttributes();
    setGeometry(QRect(record->x, record->y, record->width, record->height));
    setTextInteractionFlags(Qt::TextSelectableByMouse);
    setWordWrap(true);
    if (txtColor) {
        // Only the roles set on a fresh palette stop being inherited.
        QPalette colours;
        colours.setColor(QPalette::WindowText, *txtColor);
        setPalette(colours);
    }
    setText(caption);
}

XmlQText::~XmlQText() = default;

void XmlQText::ReadAttributes()
{
    for (const XmlAttr &attr : record->attrs) {
        if (attr.name == "caption")
            caption = QString::fromUtf8(attr.value);
        else if (attr.name == "txtColor")
            txtColor = XmlAttrValue::ToColour(attr.value);
        else if (attr.name == "style" && attr.value == "bold")
            XmlAttrValue::MakeBold(this);
        else if (attr.name == "read_channel")
            BindChannel(attr.value, true, &channelInfo);
    }
}
