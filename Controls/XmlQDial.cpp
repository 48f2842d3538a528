#include "XmlQDial.h"

#include "ValueScale.h"

XmlQDial::XmlQDial(QWidget *parent, XmlControlRecord *record)
    : QDial(nullptr), XmlControl(record), displayWidget(new QDial(parent))
{
    ReadAttributes();
    displayWidget->setGeometry(QRect(record->x, record->y, record->width, record->height));
    displayWidget->setRange(ValueScale::StepIndex(rangeMin, rangeStep),
                            ValueScale::StepIndex(rangeMax, rangeStep));
    displayWidget->setNotchesVisible(true);
    double notchTarget = 0;
    if (ValueScale::NotchTarget(rangeMin, rangeMax, rangeStep, &notchTarget))
        displayWidget->setNotchTarget(notchTarget);

    connect(displayWidget, SIGNAL(valueChanged(int)), this, SLOT(OnValueChange(int)));
    connect(displayWidget, SIGNAL(sliderPressed()), this, SLOT(OnSliderPress()));
    connect(displayWidget, SIGNAL(sliderMoved(int)), this, SLOT(OnSliderMove(int)));
    connect(displayWidget, SIGNAL(sliderReleased()), this, SLOT(OnSliderRelease()));
    connect(displayWidget, SIGNAL(rangeChanged(int,int)), this, SLOT(OnRangeChange(int,int)));
    connect(displayWidget, SIGNAL(actionTriggered(int)), this, SLOT(OnActionTrigger(int)));
}

XmlQDial::~XmlQDial() = default;

void XmlQDial::ReadAttributes()
{
    for (const XmlAttr &attr : record->attrs) {
        if (attr.name == "range") {
            const QStringList parts = XmlAttrValue::Split(attr.value);
            rangeMin = XmlAttrValue::DoublePart(parts, 0);
            rangeMax = XmlAttrValue::DoublePart(parts, 1);
            rangeStep = XmlAttrValue::DoublePart(parts, 2);
        } else if (attr.name == "read_channel") {
            BindChannel(attr.value, true, &channelInfo);
        } else if (attr.name == "write_channel") {
            BindChannel(attr.value, false, &channelInfo);
        }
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
