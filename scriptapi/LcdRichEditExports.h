// LCD number and rich-text editor exports: their rows are in LcdRichEditExports.table. This header
// declares them.
#ifndef LCD_RICH_EDIT_EXPORTS_H
#define LCD_RICH_EDIT_EXPORTS_H

#include "ExportTemplate.h"
#include "LcdRichEditExportsTable.h"

LCD_RICH_EDIT_EXPORTS(KV_DECLARE_SCRIPT_EXPORT)

#endif // LCD_RICH_EDIT_EXPORTS_H
