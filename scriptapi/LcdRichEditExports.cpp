#include "LcdRichEditExports.h"

#include "ScriptFamilies.h"

#define KV_LCD_EXPORT(...) KV_DEFINE_FIRST_MATCH(LcdFamily, __VA_ARGS__)
LCD_EXPORTS(KV_LCD_EXPORT)

#define KV_RICH_EDIT_EXPORT(...) KV_DEFINE_FIRST_MATCH(RichEditFamily, __VA_ARGS__)
RICH_EDIT_EXPORTS(KV_RICH_EDIT_EXPORT)
