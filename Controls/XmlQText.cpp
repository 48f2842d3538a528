#include "XmlQText.h"

#include <QPalette>

#include "ControlAttributes.h"

XmlQText::XmlQText(QWidget *parent, XmlControlRecord *record)
    : QLabel(parent), XmlControl(record)
{
    ReadAttributes();
    setGeometry(ControlAttributes::Geometry(record));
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
        if (ControlAttributes::ReadCaption(attr, &caption)
            || ControlAttributes::ReadBold(attr, this))
            continue;
        if (attr.name == "txtColor")
            txtColor = XmlAttrValue::ToColour(attr.value);
        else
            ControlAttributes::ReadChannel(attr, ControlAttributes::ReadOnly, &channelInfo);
    }
}
