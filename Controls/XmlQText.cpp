#include "XmlQText.h"

#include "ControlAttributes.h"
#include "EditColours.h"

XmlQText::XmlQText(QWidget *parent, XmlControlRecord *record)
    : QLabel(parent), XmlControl(record)
{
    ReadAttributes();
    setGeometry(ControlAttributes::Geometry(record));
    setTextInteractionFlags(Qt::TextSelectableByMouse);
    setWordWrap(true);
    EditColours::Apply(this, QPalette::WindowText, txtColor, QPalette::Window, std::nullopt);
    setText(caption);
}

XmlQText::~XmlQText() = default;

void XmlQText::ShowChannelText(const QByteArray &utf8)
{
    setText(QString::fromUtf8(utf8));
}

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
