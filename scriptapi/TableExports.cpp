#include "TableExports.h"

#include "ScriptFamilies.h"

TABLE_EXPORTS(KV_DEFINE_SCRIPT_EXPORT)
