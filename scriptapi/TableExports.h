// Table view exports: their rows are in TableExports.table. This header declares them and the
// helpers their actions use.
#ifndef TABLE_EXPORTS_H
#define TABLE_EXPORTS_H

#include <QArrayData>
#include <QTableWidget>

#include "ExportTemplate.h"
#include "TableExportsTable.h"

namespace ScriptApi {

// True when a table of rows x columns fits Qt's cell store: one int-indexed
// array of item pointers, whose index Qt computes as row * columns + column.
// Counts Qt ignores (negative ones) pass.
inline bool FitsTable(int64_t rows, int64_t columns)
{
    constexpr int64_t maxCells
        = (INT32_MAX - int64_t(sizeof(QArrayData))) / int64_t(sizeof(QTableWidgetItem *));
    return rows <= maxCells && columns <= maxCells && rows * columns <= maxCells;
}

// True when Qt's last row or column of a span, first + span - 1, stays
// within int.
inline bool SpanFitsInt(int first, int span)
{
    return SumFitsInt(first, int64_t(span) - 1);
}

// Header labels: the text split at every ";", empty parts kept.
inline QStringList HeaderLabels(const Text &labels)
{
    return labels.ToQString().split(QLatin1Char(';'), Qt::KeepEmptyParts);
}

} // namespace ScriptApi

TABLE_EXPORTS(KV_DECLARE_SCRIPT_EXPORT)

#endif // TABLE_EXPORTS_H
