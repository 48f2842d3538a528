// The signal connections of the controls, each to the control class's own
// slot for one event attribute.
#ifndef CONTROL_SIGNALS_H
#define CONTROL_SIGNALS_H

#include <QAbstractButton>
#include <QAbstractSlider>

namespace ControlSignals {

// Connects the signal to the slot when the control's record names the event
// the slot runs. The slot still looks the event up each time it runs; a
// signal whose event the record does not name could never run one, and on a
// big layout its connection would cost every control memory and time.
template <class Sender, class Signal, class Control, class Slot>
void ConnectEvent(Sender *sender, Signal signal, Control *control, Slot slot, const char *event)
{
    if (control->HoldsAttribute(event))
        QObject::connect(sender, signal, control, slot);
}

// The button's clicked, pressed and released to its own OnClick, OnPress and
// OnRelease.
template <class Button> void ConnectButton(Button *button)
{
    ConnectEvent(button, &QAbstractButton::clicked, button, &Button::OnClick, "clicked_event");
    ConnectEvent(button, &QAbstractButton::pressed, button, &Button::OnPress, "pressed_event");
    ConnectEvent(button, &QAbstractButton::released, button, &Button::OnRelease, "released_event");
}

// The slider's value, press, move, release, range and action signals to the
// control's OnValueChange, OnSliderPress, OnSliderMove, OnSliderRelease,
// OnRangeChange and OnActionTrigger.
template <class Control> void ConnectSlider(QAbstractSlider *slider, Control *control)
{
    ConnectEvent(slider, &QAbstractSlider::valueChanged, control, &Control::OnValueChange,
        "valueChanged_event");
    ConnectEvent(slider, &QAbstractSlider::sliderPressed, control, &Control::OnSliderPress,
        "sliderPressed_event");
    ConnectEvent(slider, &QAbstractSlider::sliderMoved, control, &Control::OnSliderMove,
        "sliderMoved_event");
    ConnectEvent(slider, &QAbstractSlider::sliderReleased, control, &Control::OnSliderRelease,
        "sliderReleased_event");
    ConnectEvent(slider, &QAbstractSlider::rangeChanged, control, &Control::OnRangeChange,
        "rangeChanged_event");
    ConnectEvent(slider, &QAbstractSlider::actionTriggered, control, &Control::OnActionTrigger,
        "actionTriggered_event");
}

} // namespace ControlSignals

#endif // CONTROL_SIGNALS_H
