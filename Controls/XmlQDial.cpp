#include "XmlQDial.h"

#include "ControlAttributes.h"
#include "ControlSignals.h"
#include "ValueScale.h"

XmlQDial::XmlQDial(QWidget *parent, XmlControlRecord *record)
    : QDial(nullptr)
    , XmlControl(record)
    , displayWidget(new QDial(parent))
{
    ReadAttributes();
    displayWidget->setGeometry(ControlAttributes::Geometry(record));
    ValueScale::ApplyRange(displayWidget, rangeMin, rangeMax, rangeStep);
    displayWidget->setNotchesVisible(true);
    double notchTarget = 0;
    if (ValueScale::NotchTarget(rangeMin, rangeMax, rangeStep, &notchTarget))
        displayWidget->setNotchTarget(notchTarget);

    ControlSignals::ConnectSlider(displayWidget, this);
}

XmlQDial::~XmlQDial() = default;

void XmlQDial::ShowChannelText(const QByteArray &utf8)
{
    DisplayWidget()->setValue(ChannelText::LeadingInt(utf8));
}

void XmlQDial::ReadAttributes()
{
    for (const XmlAttr &attr : record->attrs) {
        if (!ControlAttributes::ReadRange(attr, &rangeMin, &rangeMax, &rangeStep))
            ControlAttributes::ReadChannel(attr, ControlAttributes::ReadWrite, &channelInfo);
    }
}

void XmlQDial::OnValueChange(int)
{
    RunEvent("valueChanged_event");
}

void XmlQDial::OnSliderPress()
{
    RunEvent("sliderPressed_event");
}

void XmlQDial::OnSliderMove(int)
{
    RunEvent("sliderMoved_event");
}

void XmlQDial::OnSliderRelease()
{
    RunEvent("sliderReleased_event");
}

void XmlQDial::OnRangeChange(int, int)
{
    RunEvent("rangeChanged_event");
}

void XmlQDial::OnActionTrigger(int)
{
    RunEvent("actionTriggered_event");
}
