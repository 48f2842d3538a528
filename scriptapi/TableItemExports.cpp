#include "TableItemExports.h"

#include "ScriptFamilies.h"

namespace ScriptApi {

QTableWidgetItem *AddressedItem(QTableWidget *table, int row, int column)
{
    if (row == -1)
        return table->horizontalHeaderItem(column);
    if (column == -1)
        return table->verticalHeaderItem(row);
    return table->item(row, column);
}

QTableWidgetItem *FirstSelectedItem(QTableWidget *table)
{
    const QList<QTableWidgetItem *> selected = table->selectedItems();
    return selected.isEmpty() ? nullptr : selected.first();
}

// Qt's own range test for a cell goes by the flat index and would take a
// column beyond the last as a cell of the next row; out of range it keeps no
// item, yet does not delete it either.
void PlaceItem(QTableWidget *table, int row, int column, const Text &text)
{
    if (row < 0 || row >= table->rowCount() || column < 0 || column >= table->columnCount())
        return;
    table->setItem(row, column, new QTableWidgetItem(text.ToQString()));
}

void PlaceHorizontalHeaderItem(QTableWidget *table, int column, const Text &text)
{
    if (column < 0 || column >= table->columnCount())
        return;
    table->setHorizontalHeaderItem(column, new QTableWidgetItem(text.ToQString()));
}

void PlaceVerticalHeaderItem(QTableWidget *table, int row, const Text &text)
{
    if (row < 0 || row >= table->rowCount())
        return;
    table->setVerticalHeaderItem(row, new QTableWidgetItem(text.ToQString()));
}

} // namespace ScriptApi

// A row of lookup `item` acts on the addressed item when there is one.
#define KV_DEFINE_ITEM_MATCH(Family, Name, Params, Word, Action)                                   \
    KV_DEFINE_FIRST_MATCH(Family, Name, Params, Word,                                              \
        ScriptApi::OnItem(ScriptApi::AddressedItem(w, row, column),                                \
            [&](QTableWidgetItem *item) { return Action; }))
TABLE_ITEM_EXPORTS(KV_DEFINE_SCRIPT_EXPORT)
