// Push button, check box and radio button exports: their rows are in ButtonExports.table. This
// header declares them.
#ifndef BUTTON_EXPORTS_H
#define BUTTON_EXPORTS_H

#include "ExportTemplate.h"
#include "ButtonExportsTable.h"

BUTTON_EXPORTS(KV_DECLARE_SCRIPT_EXPORT)

#endif // BUTTON_EXPORTS_H
