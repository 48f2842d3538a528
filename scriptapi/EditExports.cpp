#include "EditExports.h"

#include "ScriptFamilies.h"

#define KV_EDIT_EXPORT(...) KV_DEFINE_FIRST_MATCH(EditFamily, __VA_ARGS__)
EDIT_EXPORTS(KV_EDIT_EXPORT)
