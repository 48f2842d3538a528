#include "ComboboxExports.h"

#include "ScriptFamilies.h"

#define KV_COMBOBOX_EXPORT(...) KV_DEFINE_FIRST_MATCH(ComboboxFamily, __VA_ARGS__)
COMBOBOX_EXPORTS(KV_COMBOBOX_EXPORT)
