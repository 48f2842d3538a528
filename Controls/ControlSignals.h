// The signal connections that several control types make the same way. The
// control's slots are found by name, so each control class keeps its own.
#ifndef CONTROL_SIGNALS_H
#define CONTROL_SIGNALS_H

class QAbstractButton;
class QAbstractSlider;
class QObject;

namespace ControlSignals {

// The button's clicked, pressed and released to its own OnClick, OnPress and
// OnRelease.
void ConnectButton(QAbstractButton *button);
// The slider's value, press, move, release, range and action signals to the
// control's OnValueChange, OnSliderPress, OnSliderMove, OnSliderRelease,
// OnRangeChange and OnActionTrigger.
void ConnectSlider(QAbstractSlider *slider, QObject *control);

} // namespace ControlSignals

#endif // CONTROL_SIGNALS_H
