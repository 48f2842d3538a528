#include "TableExports.h"

#include "ScriptFamilies.h"

#define KV_TABLE_EXPORT(...) KV_DEFINE_FIRST_MATCH(TableFamily, __VA_ARGS__)
#define KV_TABLE_EVERY_EXPORT(...) KV_DEFINE_EVERY_MATCH(TableFamily, __VA_ARGS__)
TABLE_EXPORTS(KV_TABLE_EXPORT, KV_TABLE_EVERY_EXPORT)
