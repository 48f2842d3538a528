#include "XmlQGroupBox.h"

#include "ControlAttributes.h"

XmlQGroupBox::XmlQGroupBox(QWidget *parent, XmlControlRecord *record)
    : QGroupBox(parent)
    , XmlControl(record)
{
    ReadAttributes();
    setGeometry(ControlAttributes::Geometry(record));
    // Qt refuses sizes below 1 and keeps its own; skip them rather than warn.
    if (txtSize > 0) {
        QFont titleFont = font();
        titleFont.setPointSize(txtSize);
        setFont(titleFont);
    }
    setTitle(caption);
}

XmlQGroupBox::~XmlQGroupBox() = default;

void XmlQGroupBox::ReadAttributes()
{
    for (const XmlAttr &attr : record->attrs) {
        if (ControlAttributes::ReadCaption(attr, &caption)
            || ControlAttributes::ReadBold(attr, this))
            continue;
        if (attr.name == "txtSize")
            txtSize = XmlAttrValue::ToInt(QString::fromUtf8(attr.value));
    }
}
