#include "DialSliderExports.h"

#include "ScriptFamilies.h"

namespace ScriptApi {

SliderSettings::SliderSettings(const QSlider *slider)
    : minimum(slider->minimum())
    , maximum(slider->maximum())
    , pageStep(slider->pageStep())
    , singleStep(slider->singleStep())
    , tickInterval(slider->tickInterval())
{
}

SliderSettings::SliderSettings(const QDial *dial)
    : minimum(dial->minimum())
    , maximum(dial->maximum())
    , pageStep(dial->pageStep())
    , singleStep(dial->singleStep())
    , tickInterval(0)
{
}

SliderSettings &SliderSettings::Range(int low, int high)
{
    minimum = low;
    maximum = qMax(low, high);
    return *this;
}

SliderSettings &SliderSettings::Page(int step)
{
    pageStep = step;
    return *this;
}

SliderSettings &SliderSettings::Single(int step)
{
    singleStep = step;
    return *this;
}

SliderSettings &SliderSettings::Tick(int interval)
{
    tickInterval = interval;
    return *this;
}

namespace {

// Qt keeps a step as its absolute value, which the lowest int does not have.
bool StepsFitInt(const SliderSettings &settings)
{
    return settings.pageStep != INT32_MIN && settings.singleStep != INT32_MIN;
}

int64_t Magnitude(int step)
{
    return step < 0 ? -int64_t(step) : int64_t(step);
}

} // namespace

// Qt compares a dial's maximum with minimum + page step before it divides by
// the width of the range, so the sum must not wrap.
bool PaintsWithinInt(const QDial *, const SliderSettings &settings)
{
    return StepsFitInt(settings) && SumFitsInt(settings.minimum, Magnitude(settings.pageStep));
}

// Qt's tick marks step from the minimum by an interval while they are within
// one past the maximum: the tick interval, or without one a step (which of
// the two depends on the slider's length), or 1 for a step of 0. The mark
// after the last must not wrap.
bool PaintsWithinInt(const QSlider *, const SliderSettings &settings)
{
    if (!StepsFitInt(settings) || !SumFitsInt(settings.maximum, 1))
        return false;
    const auto marksFit = [&](int64_t interval) {
        interval = std::max(interval, int64_t(1));
        const int64_t span = int64_t(settings.maximum) + 1 - settings.minimum;
        const int64_t last = settings.minimum + span / interval * interval;
        return SumFitsInt(last, interval);
    };
    if (settings.tickInterval > 0)
        return marksFit(settings.tickInterval);
    return marksFit(Magnitude(settings.singleStep)) && marksFit(Magnitude(settings.pageStep));
}

} // namespace ScriptApi

DIAL_SLIDER_EXPORTS(KV_DEFINE_SCRIPT_EXPORT)
