#include "LcdRichEditExports.h"

#include "ScriptFamilies.h"

LCD_RICH_EDIT_EXPORTS(KV_DEFINE_SCRIPT_EXPORT)
