/*
 * Keeps a slider's settings and event handlers in one object while a second QSlider, a child of
 * the given parent, is the one drawn. The constructor reads the record's attributes, sets up that
 * slider from them and then connects it back to this object. The slots ignore the signal's
 * arguments and pass only an event name to RunEvent().
 */
#include "XmlQSlider.h"

#include "ControlAttributes.h"
#include "ControlSignals.h"
#include "ValueScale.h"

XmlQSlider::XmlQSlider(QWidget *parent, XmlControlRecord *record)
    : QSlider(nullptr)
    , XmlControl(record)
    , displayWidget(new QSlider(parent))
{
    // Orientation goes straight to displayWidget and the range into the fields used below, so this
    // must run before ApplyRange().
    ReadAttributes();
    displayWidget->setGeometry(ControlAttributes::Geometry(record));
    displayWidget->setTickPosition(QSlider::TicksBothSides);
    ValueScale::ApplyRange(displayWidget, rangeMin, rangeMax, rangeStep);
    displayWidget->setTickInterval(ValueScale::TickInterval(rangeMin, rangeMax, rangeStep));

    // Connected last, so that applying the range above does not already run events.
    ControlSignals::ConnectSlider(displayWidget, this);
}

XmlQSlider::~XmlQSlider() = default;

void XmlQSlider::ShowChannelText(const QByteArray &utf8)
{
    DisplayWidget()->setValue(ChannelText::LeadingInt(utf8));
}

void XmlQSlider::ReadAttributes()
{
    for (const XmlAttr &attr : record->attrs) {
        if (ControlAttributes::ReadRange(attr, &rangeMin, &rangeMax, &rangeStep)
            || ControlAttributes::ReadOrientation(attr, displayWidget))
            continue;
        ControlAttributes::ReadChannel(attr, ControlAttributes::ReadWrite, &channelInfo);
    }
}

void XmlQSlider::OnValueChange(int)
{
    RunEvent("valueChanged_event");
}

void XmlQSlider::OnSliderPress()
{
    RunEvent("sliderPressed_event");
}

void XmlQSlider::OnSliderMove(int)
{
    RunEvent("sliderMoved_event");
}

void XmlQSlider::OnSliderRelease()
{
    RunEvent("sliderReleased_event");
}

void XmlQSlider::OnRangeChange(int, int)
{
    RunEvent("rangeChanged_event");
}

void XmlQSlider::OnActionTrigger(int)
{
    RunEvent("actionTriggered_event");
}
