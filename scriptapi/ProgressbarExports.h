// Progress bar exports: their rows are in ProgressbarExports.table. This header declares them.
#ifndef PROGRESSBAR_EXPORTS_H
#define PROGRESSBAR_EXPORTS_H

#include "ExportTemplate.h"
#include "ProgressbarExportsTable.h"

PROGRESSBAR_EXPORTS(KV_DECLARE_SCRIPT_EXPORT)

#endif // PROGRESSBAR_EXPORTS_H
