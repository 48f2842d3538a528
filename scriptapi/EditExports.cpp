#include "EditExports.h"

#include "ScriptFamilies.h"

EDIT_EXPORTS(KV_DEFINE_SCRIPT_EXPORT)
