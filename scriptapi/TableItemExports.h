// Table item exports: single cells and header sections of a table control.
// Rows: export name, further parameters, result, action. ITEM rows act on
// `item`, the item at (row, column), where a row of -1 addresses the column's
// header and a column of -1 the row's header, and do nothing (a getter gives
// its no-match result) when no item is there; X rows act on `w`, the table.
#ifndef TABLE_ITEM_EXPORTS_H
#define TABLE_ITEM_EXPORTS_H

#include <QTableWidget>
#include <QTableWidgetItem>

#include "ExportTemplate.h"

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

#define TABLE_ITEM_EXPORTS(X, ITEM)                                                                \
    ITEM(TableItemCheckState, (int row, int column), Int, item->checkState())                      \
    ITEM(TableItemFlags, (int row, int column), Int, item->flags())                                \
    ITEM(TableItemIsSelected, (int row, int column), Bool, item->isSelected())                     \
    X(TableItemSelectedColumn, (), Int,                                                            \
        ScriptApi::OnItem(ScriptApi::FirstSelectedItem(w),                                         \
            [](QTableWidgetItem *item) { return item->column(); }))                                \
    X(TableItemSelectedRow, (), Int,                                                               \
        ScriptApi::OnItem(                                                                         \
            ScriptApi::FirstSelectedItem(w), [](QTableWidgetItem *item) { return item->row(); }))  \
    X(TableItemSelectedText, (), Text,                                                             \
        ScriptApi::OnItem(                                                                         \
            ScriptApi::FirstSelectedItem(w), [](QTableWidgetItem *item) { return item->text(); })) \
    ITEM(TableItemSetCheckState, (int row, int column, int state), Void,                           \
        KV_ONLY_IF(state >= 0 && state <= 2, item->setCheckState(Qt::CheckState(state))))          \
    ITEM(TableItemSetFlags, (int row, int column, int flag), Void,                                 \
        KV_ONLY_IF(ScriptApi::SingleItemFlag(flag), item->setFlags(Qt::ItemFlags(flag))))          \
    ITEM(TableItemSetStatusTip, (int row, int column, ScriptText tip), Void,                       \
        item->setStatusTip(tip))                                                                   \
    ITEM(TableItemSetText, (int row, int column, ScriptText text), Void, item->setText(text))      \
    ITEM(TableItemSetTextAlignment, (int row, int column, int alignment), Void,                    \
        KV_ONLY_IF(ScriptApi::SingleAlignmentFlag(alignment), item->setTextAlignment(alignment)))  \
    ITEM(TableItemSetToolTip, (int row, int column, ScriptText tip), Void, item->setToolTip(tip))  \
    ITEM(TableItemSetWhatsThis, (int row, int column, ScriptText help), Void,                      \
        item->setWhatsThis(help))                                                                  \
    ITEM(TableItemStatusTip, (int row, int column), Text, item->statusTip())                       \
    ITEM(TableItemText, (int row, int column), Text, item->text())                                 \
    ITEM(TableItemTextAlignment, (int row, int column), Int, item->textAlignment())                \
    ITEM(TableItemToolTip, (int row, int column), Text, item->toolTip())                           \
    ITEM(TableItemWhatsThis, (int row, int column), Text, item->whatsThis())                       \
    X(TableSetHorizontalHeaderItem, (int column, ScriptText text), Void,                           \
        ScriptApi::PlaceHorizontalHeaderItem(w, column, text))                                     \
    X(TableSetItem, (int row, int column, ScriptText text), Void,                                  \
        ScriptApi::PlaceItem(w, row, column, text))                                                \
    X(TableSetVerticalHeaderItem, (int row, ScriptText text), Void,                                \
        ScriptApi::PlaceVerticalHeaderItem(w, row, text))

TABLE_ITEM_EXPORTS(KV_DECLARE_SCRIPT_EXPORT, KV_DECLARE_SCRIPT_EXPORT)

#endif // TABLE_ITEM_EXPORTS_H
