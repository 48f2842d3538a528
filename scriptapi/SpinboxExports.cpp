#include "SpinboxExports.h"

#include "ScriptFamilies.h"

#define KV_SPINBOX_EXPORT(...) KV_DEFINE_FIRST_MATCH(SpinboxFamily, __VA_ARGS__)
SPINBOX_EXPORTS(KV_SPINBOX_EXPORT)
