#include "DialSliderExports.h"

#include "ScriptFamilies.h"

#define KV_DIAL_SLIDER_EXPORT(F, Op, Params, Word, Action)                                         \
    KV_DEFINE_FIRST_MATCH(F##Family, F##Op, Params, Word, Action)
DIAL_SLIDER_EXPORTS(KV_DIAL_SLIDER_EXPORT)
