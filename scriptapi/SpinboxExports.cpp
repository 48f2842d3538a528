#include "SpinboxExports.h"

#include "ScriptFamilies.h"

SPINBOX_EXPORTS(KV_DEFINE_SCRIPT_EXPORT)
