#include "ProgressbarExports.h"

#include "ScriptFamilies.h"

#define KV_PROGRESSBAR_EXPORT(...) KV_DEFINE_FIRST_MATCH(ProgressbarFamily, __VA_ARGS__)
PROGRESSBAR_EXPORTS(KV_PROGRESSBAR_EXPORT)
