// The integer step scale of dials, sliders and spin boxes, defined for every
// "range" a layout may hold.
#ifndef VALUE_SCALE_H
#define VALUE_SCALE_H

class QAbstractSlider;

namespace ValueScale {
// A step of 0 counts as 1, so that the scale never divides by zero.
double EffectiveStep(double step);
// int(value / step + 0.5), truncated toward zero and saturated into the
// 32-bit range; a result that is not a number gives 0.
int StepIndex(double value, double step);
// (maximum - minimum) / (step * 20); false when that is not finite.
bool NotchTarget(double minimum, double maximum, double step, double *target);
// int((maximum - minimum) / (step * 10)), saturated as StepIndex.
int TickInterval(double minimum, double maximum, double step);
// The slider's range set to the step indices of minimum and maximum.
void ApplyRange(QAbstractSlider *slider, double minimum, double maximum, double step);
// Truncation toward zero, saturated into the 32-bit range, NaN giving 0.
int Truncate(double value);
} // namespace ValueScale

#endif // VALUE_SCALE_H
