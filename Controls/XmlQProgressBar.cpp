#include "XmlQProgressBar.h"

#include "ControlAttributes.h"
#include "ControlSignals.h"

XmlQProgressBar::XmlQProgressBar(QWidget *parent, XmlControlRecord *record)
    : QProgressBar(parent)
    , XmlControl(record)
{
    ReadAttributes();
    setGeometry(ControlAttributes::Geometry(record));
    setRange(rangeMin, rangeMax);
    ControlSignals::ConnectEvent(this, &QProgressBar::valueChanged, this,
        &XmlQProgressBar::OnValueChange, "valueChanged_event");
}

XmlQProgressBar::~XmlQProgressBar() = default;

void XmlQProgressBar::ShowChannelText(const QByteArray &utf8)
{
    setValue(ChannelText::LeadingInt(utf8));
}

void XmlQProgressBar::ReadAttributes()
{
    for (const XmlAttr &attr : record->attrs) {
        if (attr.name == "range") {
            const QStringList parts = XmlAttrValue::Split(attr.value);
            rangeMin = XmlAttrValue::IntPart(parts, 0);
            rangeMax = XmlAttrValue::IntPart(parts, 1);
        } else if (!ControlAttributes::ReadOrientation(attr, this)) {
            ControlAttributes::ReadChannel(attr, ControlAttributes::ReadOnly, &channelInfo);
        }
    }
}

void XmlQProgressBar::OnValueChange(int)
{
    RunEvent("valueChanged_event");
}
