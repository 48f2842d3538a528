#include "TextExports.h"

#include "ScriptFamilies.h"

TEXT_EXPORTS(KV_DEFINE_SCRIPT_EXPORT)
