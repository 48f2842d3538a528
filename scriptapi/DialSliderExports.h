// Dial and slider exports, acting on the control's display widget. Rows:
// family prefix and operation, further parameters, result, action on `w`.
#ifndef DIAL_SLIDER_EXPORTS_H
#define DIAL_SLIDER_EXPORTS_H

#include <QDial>
#include <QSlider>

#include "ExportTemplate.h"

namespace ScriptApi {

// A dial's or slider's range and steps as a setter would leave them.
struct SliderSettings
{
    explicit SliderSettings(const QSlider *slider);
    explicit SliderSettings(const QDial *dial);
    // As Qt sets a range: the maximum is at least the minimum.
    SliderSettings &Range(int low, int high);
    SliderSettings &Page(int step);
    SliderSettings &Single(int step);
    SliderSettings &Tick(int interval);

    int minimum;
    int maximum;
    int pageStep;
    int singleStep;
    int tickInterval;
};

// True when Qt paints a dial or slider so set without overflowing an int.
bool PaintsWithinInt(const QDial *dial, const SliderSettings &settings);
bool PaintsWithinInt(const QSlider *slider, const SliderSettings &settings);

} // namespace ScriptApi

// Carries out call on the dial or slider w only when Qt can paint it with
// the settings the call leaves.
#define KV_IF_PAINTABLE(settings, call)                                                            \
    KV_ONLY_IF(ScriptApi::PaintsWithinInt(w, ScriptApi::SliderSettings(w).settings), call)

// The QAbstractSlider operations of both families, for the family prefix F.
#define ABSTRACT_SLIDER_EXPORTS(X, F)                                                              \
    X(F, HasTracking, (), Bool, w->hasTracking())                                                  \
    X(F, InvertedAppearance, (), Bool, w->invertedAppearance())                                    \
    X(F, InvertedControls, (), Bool, w->invertedControls())                                        \
    X(F, IsSliderDown, (), Bool, w->isSliderDown())                                                \
    X(F, Maximum, (), Int, w->maximum())                                                           \
    X(F, Minimum, (), Int, w->minimum())                                                           \
    X(F, PageStep, (), Int, w->pageStep())                                                         \
    X(F, SetInvertedAppearance, (ScriptBool on), Void, w->setInvertedAppearance(on))               \
    X(F, SetInvertedControls, (ScriptBool on), Void, w->setInvertedControls(on))                   \
    X(F, SetMaximum, (int maximum), Void,                                                          \
        KV_IF_PAINTABLE(Range(qMin(w->minimum(), maximum), maximum), w->setMaximum(maximum)))      \
    X(F, SetMinimum, (int minimum), Void,                                                          \
        KV_IF_PAINTABLE(Range(minimum, w->maximum()), w->setMinimum(minimum)))                     \
    X(F, SetPageStep, (int step), Void, KV_IF_PAINTABLE(Page(step), w->setPageStep(step)))         \
    X(F, SetRange, (int minimum, int maximum), Void,                                               \
        KV_IF_PAINTABLE(Range(minimum, maximum), w->setRange(minimum, maximum)))                   \
    X(F, SetSingleStep, (int step), Void, KV_IF_PAINTABLE(Single(step), w->setSingleStep(step)))   \
    X(F, SetSliderDown, (ScriptBool down), Void, w->setSliderDown(down))                           \
    X(F, SetSliderPosition, (int position), Void, w->setSliderPosition(position))                  \
    X(F, SetTracking, (ScriptBool on), Void, w->setTracking(on))                                   \
    X(F, SetValue, (int value), Void, w->setValue(value))                                          \
    X(F, SingleStep, (), Int, w->singleStep())                                                     \
    X(F, SliderPosition, (), Int, w->sliderPosition())                                             \
    X(F, Value, (), Int, w->value())

#define DIAL_ONLY_EXPORTS(X, F)                                                                    \
    X(F, NotchSize, (), Int, w->notchSize())                                                       \
    X(F, NotchTarget, (), Double, w->notchTarget())                                                \
    X(F, NotchesVisible, (), Bool, w->notchesVisible())                                            \
    X(F, SetNotchTarget, (double target), Void, w->setNotchTarget(target))                         \
    X(F, SetNotchesVisible, (ScriptBool visible), Void, w->setNotchesVisible(visible))             \
    X(F, SetWrapping, (ScriptBool on), Void, w->setWrapping(on))                                   \
    X(F, Wrapping, (), Bool, w->wrapping())

#define SLIDER_ONLY_EXPORTS(X, F)                                                                  \
    X(F, Orientation, (), Int, w->orientation())                                                   \
    X(F, SetOrientation, (int orientation), Void,                                                  \
        KV_ONLY_IF(ScriptApi::OneOf(orientation, { 1, 2 }),                                        \
            w->setOrientation(Qt::Orientation(orientation))))                                      \
    X(F, SetTickInterval, (int interval), Void,                                                    \
        KV_IF_PAINTABLE(Tick(interval), w->setTickInterval(interval)))                             \
    X(F, SetTickPosition, (int position), Void,                                                    \
        KV_ONLY_IF(                                                                                \
            position >= 0 && position <= 3, w->setTickPosition(QSlider::TickPosition(position))))  \
    X(F, TickInterval, (), Int, w->tickInterval())                                                 \
    X(F, TickPosition, (), Int, w->tickPosition())                                                 \
    X(F, TriggerAction, (int action), Void,                                                        \
        KV_ONLY_IF(                                                                                \
            action >= 0 && action <= 7, w->triggerAction(QAbstractSlider::SliderAction(action))))

#define DIAL_SLIDER_EXPORTS(X)                                                                     \
    ABSTRACT_SLIDER_EXPORTS(X, Dial)                                                               \
    DIAL_ONLY_EXPORTS(X, Dial)                                                                     \
    ABSTRACT_SLIDER_EXPORTS(X, Slider)                                                             \
    SLIDER_ONLY_EXPORTS(X, Slider)

#define KV_DECLARE_DIAL_SLIDER_EXPORT(F, Op, Params, Word, Action)                                 \
    KV_DECLARE_SCRIPT_EXPORT(F##Op, Params, Word)
DIAL_SLIDER_EXPORTS(KV_DECLARE_DIAL_SLIDER_EXPORT)

#endif // DIAL_SLIDER_EXPORTS_H
