/*
 * Shows a number field on the given parent and keeps its range, step and channel binding in this
 * object. The constructor reads these from the record before applying them to the field. Later,
 * channel text sets the field's value, and the slots answer its signals by calling RunEvent() with
 * an event name.
 */
#include "XmlQSpinBox.h"

#include "ControlAttributes.h"
#include "ControlSignals.h"
#include "ValueScale.h"

XmlQSpinBox::XmlQSpinBox(QWidget *parent, XmlControlRecord *record)
    : QDoubleSpinBox(nullptr)
    , XmlControl(record)
    , displayWidget(new QDoubleSpinBox(parent))
{
    ReadAttributes();
    displayWidget->setGeometry(ControlAttributes::Geometry(record));
    // The step scale first bounds the start value 0; the range in its own
    // units then bounds it again.
    displayWidget->setRange(double(ValueScale::StepIndex(rangeMin, rangeStep)),
        double(ValueScale::StepIndex(rangeMax, rangeStep)));
    displayWidget->setRange(rangeMin, rangeMax);
    displayWidget->setSingleStep(rangeStep);
    displayWidget->setAlignment(Qt::AlignRight);

    using ControlSignals::ConnectEvent;
    // The order matters: a range of 10 to 50 moves the start value off 0, and connected any
    // earlier that change could run the event.
    ConnectEvent(displayWidget, QOverload<double>::of(&QDoubleSpinBox::valueChanged), this,
        &XmlQSpinBox::OnvalueChange, "valueChanged_event");
    ConnectEvent(displayWidget, &QDoubleSpinBox::editingFinished, this,
        &XmlQSpinBox::OnEditingFinished, "editingFinished_event");
}

XmlQSpinBox::~XmlQSpinBox() = default;

void XmlQSpinBox::ShowChannelText(const QByteArray &utf8)
{
    // QDoubleSpinBox holds the value within its range and rounds it to its decimals, two by
    // default: 1.234 becomes 1.23.
    DisplayWidget()->setValue(ChannelText::LeadingDouble(utf8));
}

void XmlQSpinBox::ReadAttributes()
{
    for (const XmlAttr &attr : record->attrs) {
        if (!ControlAttributes::ReadRange(attr, &rangeMin, &rangeMax, &rangeStep))
            ControlAttributes::ReadChannel(attr, ControlAttributes::ReadOnly, &channelInfo);
    }
}

void XmlQSpinBox::OnvalueChange(double)
{
    RunEvent("valueChanged_event");
}

void XmlQSpinBox::OnEditingFinished()
{
    RunEvent("editingFinished_event");
}
