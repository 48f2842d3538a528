// Dial and slider exports: their rows are in DialSliderExports.table. This header declares them and
// the helpers their actions use.
#ifndef DIAL_SLIDER_EXPORTS_H
#define DIAL_SLIDER_EXPORTS_H

#include <QDial>
#include <QSlider>

#include "ExportTemplate.h"
#include "DialSliderExportsTable.h"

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

DIAL_SLIDER_EXPORTS(KV_DECLARE_SCRIPT_EXPORT)

#endif // DIAL_SLIDER_EXPORTS_H
