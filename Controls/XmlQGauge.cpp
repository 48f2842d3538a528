#include "XmlQGauge.h"

#include "ControlAttributes.h"
#include "ValueScale.h"

XmlQGauge::XmlQGauge(QWidget *parent, XmlControlRecord *record)
    : QtSvgDialGauge(parent)
    , XmlControl(record)
{
    ReadAttributes();
    setGeometry(ControlAttributes::Geometry(record));
    setSkin(QStringLiteral("Tachometer"));
    setNeedleOrigin(0.486, 0.466);
    setStartAngle(-125);
    setEndAngle(125);
    setValue(0);
}

XmlQGauge::~XmlQGauge() = default;

void XmlQGauge::ShowChannelText(const QByteArray &utf8)
{
    int value = ChannelText::LeadingInt(utf8);
    if (value < minimum())
        value = minimum();
    else if (value > maximum())
        value = maximum();
    setValue(value);
    update();
}

void XmlQGauge::ReadAttributes()
{
    for (const XmlAttr &attr : record->attrs) {
        if (attr.name == "range") {
            const QStringList parts = XmlAttrValue::Split(attr.value);
            rangeMin = XmlAttrValue::DoublePart(parts, 0);
            rangeMax = XmlAttrValue::DoublePart(parts, 1);
            setMinimum(ValueScale::Truncate(rangeMin));
            setMaximum(ValueScale::Truncate(rangeMax));
        } else {
            ControlAttributes::ReadChannel(attr, ControlAttributes::ReadOnly, &channelInfo);
        }
    }
}
