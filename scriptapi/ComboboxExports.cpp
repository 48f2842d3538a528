#include "ComboboxExports.h"

#include "ScriptFamilies.h"

COMBOBOX_EXPORTS(KV_DEFINE_SCRIPT_EXPORT)
