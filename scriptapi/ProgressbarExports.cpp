#include "ProgressbarExports.h"

#include "ScriptFamilies.h"

PROGRESSBAR_EXPORTS(KV_DEFINE_SCRIPT_EXPORT)
