// Table view exports, acting on the table control as a whole. Rows: export
// name, further parameters, result, action on `w`, the QTableWidget; X for a
// first-match row, EVERY for an every-match row.
#ifndef TABLE_EXPORTS_H
#define TABLE_EXPORTS_H

#include <QArrayData>
#include <QTableWidget>

#include "ExportTemplate.h"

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

#define TABLE_EXPORTS(X, EVERY)                                                                    \
    X(TableClear, (), Void, w->clear())                                                            \
    X(TableClearContents, (), Void, w->clearContents())                                            \
    X(TableClearSpans, (), Void, w->clearSpans())                                                  \
    X(TableColumnAt, (int x), Int, w->columnAt(x))                                                 \
    X(TableColumnCount, (), Int, w->columnCount())                                                 \
    X(TableColumnSpan, (int row, int column), Int, w->columnSpan(row, column))                     \
    X(TableColumnViewportPosition, (int column), Int, w->columnViewportPosition(column))           \
    X(TableColumnWidth, (int column), Int, w->columnWidth(column))                                 \
    X(TableCurrentColumn, (), Int, w->currentColumn())                                             \
    X(TableCurrentRow, (), Int, w->currentRow())                                                   \
    X(TableGridStyle, (), Int, w->gridStyle())                                                     \
    X(TableHideColumn, (int column), Void, w->hideColumn(column))                                  \
    X(TableHideRow, (int row), Void, w->hideRow(row))                                              \
    X(TableInsertColumn, (int column), Void,                                                       \
        KV_ONLY_IF(ScriptApi::FitsTable(w->rowCount(), int64_t(w->columnCount()) + 1),             \
            w->insertColumn(column)))                                                              \
    X(TableInsertRow, (int row), Void,                                                             \
        KV_ONLY_IF(ScriptApi::FitsTable(int64_t(w->rowCount()) + 1, w->columnCount()),             \
            w->insertRow(row)))                                                                    \
    X(TableIsColumnHidden, (int column), Bool, w->isColumnHidden(column))                          \
    X(TableIsCornerButtonEnabled, (), Bool, w->isCornerButtonEnabled())                            \
    X(TableIsRowHidden, (int row), Bool, w->isRowHidden(row))                                      \
    X(TableIsSortingEnabled, (), Bool, w->isSortingEnabled())                                      \
    X(TableRemoveColumn, (int column), Void,                                                       \
        KV_ONLY_IF(ScriptApi::SumFitsInt(column, 1), w->removeColumn(column)))                     \
    X(TableRemoveRow, (int row), Void,                                                             \
        KV_ONLY_IF(ScriptApi::SumFitsInt(row, 1), w->removeRow(row)))                              \
    X(TableResizeColumnToContents, (int column), Void, w->resizeColumnToContents(column))          \
    X(TableResizeColumnsToContents, (), Void, w->resizeColumnsToContents())                        \
    X(TableResizeRowToContents, (int row), Void, w->resizeRowToContents(row))                      \
    X(TableResizeRowsToContents, (), Void, w->resizeRowsToContents())                              \
    X(TableRowAt, (int y), Int, w->rowAt(y))                                                       \
    X(TableRowCount, (), Int, w->rowCount())                                                       \
    X(TableRowHeight, (int row), Int, w->rowHeight(row))                                           \
    X(TableRowSpan, (int row, int column), Int, w->rowSpan(row, column))                           \
    X(TableRowViewportPosition, (int row), Int, w->rowViewportPosition(row))                       \
    X(TableSelectColumn, (int column), Void, w->selectColumn(column))                              \
    X(TableSelectRow, (int row), Void, w->selectRow(row))                                          \
    X(TableSelectionBehavior, (), Int, w->selectionBehavior())                                     \
    X(TableSelectionMode, (), Int, w->selectionMode())                                             \
    X(TableSetColumnCount, (int columns), Void,                                                    \
        KV_ONLY_IF(ScriptApi::FitsTable(w->rowCount(), columns), w->setColumnCount(columns)))      \
    X(TableSetColumnHidden, (int column, ScriptBool hide), Void, w->setColumnHidden(column, hide)) \
    X(TableSetColumnWidth, (int column, int width), Void, w->setColumnWidth(column, width))        \
    X(TableSetCornerButtonEnabled, (ScriptBool enable), Void, w->setCornerButtonEnabled(enable))   \
    X(TableSetCurrentCell, (int row, int column), Void, w->setCurrentCell(row, column))            \
    X(TableSetGridStyle, (int style), Void,                                                        \
        KV_ONLY_IF(style >= 0 && style <= 6, w->setGridStyle(Qt::PenStyle(style))))                \
    X(TableSetHorizontalHeaderLabels, (ScriptText labels), Void,                                   \
        w->setHorizontalHeaderLabels(ScriptApi::HeaderLabels(labels)))                             \
    X(TableSetRowCount, (int rows), Void,                                                          \
        KV_ONLY_IF(ScriptApi::FitsTable(rows, w->columnCount()), w->setRowCount(rows)))            \
    X(TableSetRowHeight, (int row, int height), Void, w->setRowHeight(row, height))                \
    X(TableSetRowHidden, (int row, ScriptBool hide), Void, w->setRowHidden(row, hide))             \
    EVERY(TableSetSelectionBehavior, (int behavior), Void,                                         \
        KV_ONLY_IF(behavior >= 0 && behavior <= 2,                                                 \
            w->setSelectionBehavior(QAbstractItemView::SelectionBehavior(behavior))))              \
    EVERY(TableSetSelectionMode, (int mode), Void,                                                 \
        KV_ONLY_IF(                                                                                \
            mode >= 0 && mode <= 4, w->setSelectionMode(QAbstractItemView::SelectionMode(mode))))  \
    X(TableSetShowGrid, (ScriptBool show), Void, w->setShowGrid(show))                             \
    X(TableSetSortingEnabled, (ScriptBool enable), Void, w->setSortingEnabled(enable))             \
    X(TableSetSpan, (int row, int column, int rowSpan, int columnSpan), Void,                      \
        KV_ONLY_IF(                                                                                \
            ScriptApi::SpanFitsInt(row, rowSpan) && ScriptApi::SpanFitsInt(column, columnSpan),    \
            w->setSpan(row, column, rowSpan, columnSpan)))                                         \
    X(TableSetVerticalHeaderLabels, (ScriptText labels), Void,                                     \
        w->setVerticalHeaderLabels(ScriptApi::HeaderLabels(labels)))                               \
    X(TableSetWordWrap, (ScriptBool on), Void, w->setWordWrap(on))                                 \
    X(TableShowColumn, (int column), Void, w->showColumn(column))                                  \
    X(TableShowGrid, (), Bool, w->showGrid())                                                      \
    X(TableShowRow, (int row), Void, w->showRow(row))                                              \
    X(TableSortByColumn, (int column, int order), Void,                                            \
        KV_ONLY_IF(order == 0 || order == 1, w->sortByColumn(column, Qt::SortOrder(order))))       \
    X(TableSortItems, (int column, int order), Void,                                               \
        KV_ONLY_IF((order & 0xff) <= 1, w->sortItems(column, Qt::SortOrder(order & 0xff))))        \
    X(TableWordWrap, (), Bool, w->wordWrap())

TABLE_EXPORTS(KV_DECLARE_SCRIPT_EXPORT, KV_DECLARE_SCRIPT_EXPORT)

#endif // TABLE_EXPORTS_H
