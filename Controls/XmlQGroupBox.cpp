#include "XmlQGroupBox.h"

XmlQGroupBox::XmlQGroupBox(QWidget *parent, XmlControlRecord *record)
    : QGroupBox(parent), XmlControl(record)
{
    ReadAttributes();
    setGeometry(QRect(record->x, record->y, record->width, record->height));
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
        if (attr.name == "caption")
            caption = QString::fromUtf8(attr.value);
        else if (attr.name == "txtSize")
            txtSize = XmlAttrValue::ToInt(QString::fromUtf8(attr.value));
        else if (attr.name == "style" && attr.value == "bold")
            XmlAttrValue::MakeBold(this);
    }
}
