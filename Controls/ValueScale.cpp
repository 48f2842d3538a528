#include "ValueScale.h"

#include <QAbstractSlider>

#include <cmath>
#include <limits>

namespace ValueScale {

double EffectiveStep(double step)
{
    return step == 0.0 ? 1.0 : step;
}

int Truncate(double value)
{
    if (std::isnan(value))
        return 0;
    const double truncated = std::trunc(value);
    if (truncated <= double(std::numeric_limits<int>::min()))
        return std::numeric_limits<int>::min();
    if (truncated >= double(std::numeric_limits<int>::max()))
        return std::numeric_limits<int>::max();
    return int(truncated);
}

int StepIndex(double value, double step)
{
    return Truncate(value / EffectiveStep(step) + 0.5);
}

bool NotchTarget(double minimum, double maximum, double step, double *target)
{
    const double value = (maximum - minimum) / (EffectiveStep(step) * 20);
    if (!std::isfinite(value))
        return false;
    *target = value;
    return true;
}

int TickInterval(double minimum, double maximum, double step)
{
    return Truncate((maximum - minimum) / (EffectiveStep(step) * 10));
}

void ApplyRange(QAbstractSlider *slider, double minimum, double maximum, double step)
{
    slider->setRange(StepIndex(minimum, step), StepIndex(maximum, step));
}

} // namespace ValueScale
