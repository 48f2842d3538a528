#include "XmlQProgressBar.h"

XmlQProgressBar::XmlQProgressBar(QWidget *parent, XmlControlRecord *record)
    : QProgressBar(parent), XmlControl(record)
{
    ReadAttributes();
    setGeometry(QRect(record->x, record->y, record->width, record->height));
    setRange(rangeMin, rangeMax);
    connect(this, SIGNAL(valueChanged(int)), this, SLOT(OnValueChange(int)));
}

XmlQProgressBar::~XmlQProgressBar() = default;

void XmlQProgressBar::ReadAttributes()
{
    for (const XmlAttr &attr : record->attrs) {
        if (attr.name == "range") {
            const QStringList parts = XmlAttrValue::Split(attr.value);
            rangeMin = XmlAttrValue::IntPart(parts, 0);
            rangeMax = XmlAttrValue::IntPart(parts, 1);
        } else if (attr.name == "style") {
            if (attr.value == "horizontal")
                setOrientation(Qt::Horizontal);
            else if (attr.value == "vertical")
                setOrientation(Qt::Vertical);
        } else if (attr.name == "read_channel") {
            BindChannel(attr.value, true, &channelInfo);
        }
    }
}

void XmlQProgressBar::OnValueChange(int)
{
    RunEvent("valueChanged_event");
}
