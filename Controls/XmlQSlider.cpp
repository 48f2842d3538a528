#include "XmlQSlider.h"

#include "ValueScale.h"

XmlQSlider::XmlQSlider(QWidget *parent, XmlControlRecord *record)
    : QSlider(nullptr), XmlControl(record), displayWidget(new QSlider(parent))
{
    ReadAttributes();
    displayWidget->setGeometry(QRect(record->x, record->y, record->width, record->height));
    displayWidget->setTickPosition(QSlider::TicksBothSides);
    displayWidget->setRange(ValueScale::StepIndex(rangeMin, rangeStep),
                            ValueScale::StepIndex(rangeMax, rangeStep));
    displayWidget->setTickInterval(ValueScale::TickInterval(rangeMin, rangeMax, rangeStep));

    connect(displayWidget, SIGNAL(valueChanged(int)), this, SLOT(OnValueChange(int)));
    connect(displayWidget, SIGNAL(sliderPressed()), this, SLOT(OnSliderPress()));
    connect(displayWidget, SIGNAL(sliderMoved(int)), this, SLOT(OnSliderMove(int)));
    connect(displayWidget, SIGNAL(sliderReleased()), this, SLOT(OnSliderRelease()));
    connect(displayWidget, SIGNAL(rangeChanged(int,int)), this, SLOT(OnRangeChange(int,int)));
    connect(displayWidget, SIGNAL(actionTriggered(int)), this, SLOT(OnActionTrigger(int)));
}

XmlQSlider::~XmlQSlider() = default;

void XmlQSlider::ReadAttributes()
{
    for (const XmlAttr &attr : record->attrs) {
        if (attr.name == "range") {
            const QStringList parts = XmlAttrValue::Split(attr.value);
            rangeMin = XmlAttrValue::DoublePart(parts, 0);
            rangeMax = XmlAttrValue::DoublePart(parts, 1);
            rangeStep = XmlAttrValue::DoublePart(parts, 2);
        } else if (attr.name == "style") {
            if (attr.value == "horizontal")
                displayWidget->setOrientation(Qt::Horizontal);
            else if (attr.value == "vertical")
                displayWidget->setOrientation(Qt::Vertical);
        } else if (attr.name == "read_channel") {
            BindChannel(attr.value, true, &channelInfo);
        } else if (attr.name == "write_channel") {
            BindChannel(attr.value, false, &channelInfo);
        }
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
