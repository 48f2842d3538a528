// Text label exports: their rows are in TextExports.table. This header declares them.
#ifndef TEXT_EXPORTS_H
#define TEXT_EXPORTS_H

#include "ExportTemplate.h"
#include "TextExportsTable.h"

TEXT_EXPORTS(KV_DECLARE_SCRIPT_EXPORT)

#endif // TEXT_EXPORTS_H
