// Table item exports: their rows are in TableItemExports.table. This header declares them and the
// helpers their actions use.
#ifndef TABLE_ITEM_EXPORTS_H
#define TABLE_ITEM_EXPORTS_H

#include <QTableWidget>
#include <QTableWidgetItem>

#include "ExportTemplate.h"
#include "TableItemExportsTable.h"

namespace ScriptApi {

QTableWidgetItem *AddressedItem(QTableWidget *table, int row, int column);
// The first of the table's selected items, or null.
QTableWidgetItem *FirstSelectedItem(QTableWidget *table);

// A new item holding the text, placed only where the table has that cell or
// header section; nothing is made for a place outside the table.
void PlaceItem(QTableWidget *table, int row, int column, const Text &text);
void PlaceHorizontalHeaderItem(QTableWidget *table, int column, const Text &text);
void PlaceVerticalHeaderItem(QTableWidget *table, int row, const Text &text);

// The operation on the item when there is one: for a value, an optional that
// is empty without an item.
template <class Op> auto OnItem(QTableWidgetItem *item, Op op)
{
    using Value = decltype(op(item));
    if constexpr (std::is_void_v<Value>) {
        if (item)
            op(item);
    } else {
        return item ? std::optional<Value>(op(item)) : std::optional<Value>();
    }
}

inline bool SingleItemFlag(int32_t value)
{
    return OneOf(value, { 0x0, 0x1, 0x2, 0x4, 0x8, 0x10, 0x20, 0x40, 0x80 });
}

} // namespace ScriptApi

TABLE_ITEM_EXPORTS(KV_DECLARE_SCRIPT_EXPORT)

#endif // TABLE_ITEM_EXPORTS_H
