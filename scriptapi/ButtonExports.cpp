#include "ButtonExports.h"

#include "ScriptFamilies.h"

#define KV_FIRST_BUTTON_EXPORT(F, Op, Params, Word, Action)                                        \
    KV_DEFINE_FIRST_MATCH(F##Family, F##Op, Params, Word, Action)
#define KV_EVERY_BUTTON_EXPORT(F, Op, Params, Word, Action)                                        \
    KV_DEFINE_EVERY_MATCH(F##Family, F##Op, Params, Word, Action)

BUTTON_FAMILY_EXPORTS(KV_FIRST_BUTTON_EXPORT, KV_EVERY_BUTTON_EXPORT)
