// The generic exports, found by id alone: their rows are in GenericExports.table. This header
// declares them.
#ifndef GENERIC_EXPORTS_H
#define GENERIC_EXPORTS_H

#include "ExportTemplate.h"
#include "GenericExportsTable.h"

GENERIC_EXPORTS(KV_DECLARE_SCRIPT_EXPORT)

#endif // GENERIC_EXPORTS_H
