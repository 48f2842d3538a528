#include "ButtonExports.h"

#include "ScriptFamilies.h"

BUTTON_EXPORTS(KV_DEFINE_SCRIPT_EXPORT)
