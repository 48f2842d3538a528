// Combo box exports: their rows are in ComboboxExports.table. This header declares them.
#ifndef COMBOBOX_EXPORTS_H
#define COMBOBOX_EXPORTS_H

#include "ExportTemplate.h"
#include "ComboboxExportsTable.h"

COMBOBOX_EXPORTS(KV_DECLARE_SCRIPT_EXPORT)

#endif // COMBOBOX_EXPORTS_H
