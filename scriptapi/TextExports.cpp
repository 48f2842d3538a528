#include "TextExports.h"

#include "ScriptFamilies.h"

#define KV_TEXT_EXPORT(...) KV_DEFINE_FIRST_MATCH(TextFamily, __VA_ARGS__)
TEXT_EXPORTS(KV_TEXT_EXPORT)
