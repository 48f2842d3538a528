// The signal connections that several control types make the same way, each
// to the control class's own slots.
#ifndef CONTROL_SIGNALS_H
#define CONTROL_SIGNALS_H

#include <QAbstractButton>
#include <QAbstractSlider>

namespace ControlSignals {

// The button's clicked, pressed and released to its own OnClick, OnPress and
// OnRelease.
template <class Button>
void ConnectButton(Button *button)
{
    QObject::connect(button, &QAbstractButton::clicked, button, &Button::OnClick);
    QObject::connect(button, &QAbstractButton::pressed, button, &Button::OnPress);
    QObject::connect(button, &QAbstractButton::released, button, &Button::OnRelease);
}

// The slider's value, press, move, release, range and action signals to the
// control's OnValueChange, OnSliderPress, OnSliderMove, OnSliderRelease,
// OnRangeChange and OnActionTrigger.
template <class Control>
void ConnectSlider(QAbstractSlider *slider, Control *control)
{
    QObject::connect(slider, &QAbstractSlider::valueChanged, control, &Control::OnValueChange);
    QObject::connect(slider, &QAbstractSlider::sliderPressed, control, &Control::OnSliderPress);
    QObject::connect(slider, &QAbstractSlider::sliderMoved, control, &Control::OnSliderMove);
    QObject::connect(slider, &QAbstractSlider::sliderReleased, control, &Control::OnSliderRelease);
    QObject::connect(slider, &QAbstractSlider::rangeChanged, control, &Control::OnRangeChange);
    QObject::connect(slider, &QAbstractSlider::actionTriggered, control, &Control::OnActionTrigger);
}

} // namespace ControlSignals

#endif // CONTROL_SIGNALS_H
