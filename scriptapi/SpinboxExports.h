// Spin box exports: their rows are in SpinboxExports.table. This header declares them.
#ifndef SPINBOX_EXPORTS_H
#define SPINBOX_EXPORTS_H

#include "ExportTemplate.h"
#include "SpinboxExportsTable.h"

SPINBOX_EXPORTS(KV_DECLARE_SCRIPT_EXPORT)

#endif // SPINBOX_EXPORTS_H
