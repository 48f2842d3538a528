// Combo box exports. Rows: export name, further parameters, result, action
// on `w`, the combo box.
#ifndef COMBOBOX_EXPORTS_H
#define COMBOBOX_EXPORTS_H

#include "ExportTemplate.h"

#define COMBOBOX_EXPORTS(X)                                                                        \
    X(ComboboxAddItem, (ScriptText text), Void, w->addItem(text))                                  \
    X(ComboboxClear, (), Void, w->clear())                                                         \
    X(ComboboxCount, (), Int, w->count())                                                          \
    X(ComboboxCurrentIndex, (), Int, w->currentIndex())                                            \
    X(ComboboxCurrentText, (), Text, w->currentText())                                             \
    X(ComboboxDuplicatesEnabled, (), Bool, w->duplicatesEnabled())                                 \
    X(ComboboxFindText, (ScriptText text), Int,                                                    \
        w->findText(text, Qt::MatchFlags(Qt::MatchExactly)))                                       \
    X(ComboboxGetText, (int index), Text, w->itemText(index))                                      \
    X(ComboboxHasFrame, (), Bool, w->hasFrame())                                                   \
    X(ComboboxInsertItem, (int index, ScriptText text), Void, w->insertItem(index, text))          \
    X(ComboboxMaxCount, (), Int, w->maxCount())                                                    \
    X(ComboboxMaxVisibleItems, (), Int, w->maxVisibleItems())                                      \
    X(ComboboxMinimumContentsLength, (), Int, w->minimumContentsLength())                          \
    X(ComboboxModelColumn, (), Int, w->modelColumn())                                              \
    X(ComboboxRemoveItem, (int index), Void, w->removeItem(index))                                 \
    X(ComboboxSetCurrentIndex, (int index), Void, w->setCurrentIndex(index))                       \
    X(ComboboxSetDuplicatesEnabled, (ScriptBool enable), Void, w->setDuplicatesEnabled(enable))    \
    X(ComboboxSetFrame, (ScriptBool frame), Void, w->setFrame(frame))                              \
    X(ComboboxSetItemText, (int index, ScriptText text), Void, w->setItemText(index, text))        \
    X(ComboboxSetMaxCount, (int count), Void, w->setMaxCount(count))                               \
    X(ComboboxSetMaxVisibleItems, (int count), Void, w->setMaxVisibleItems(count))                 \
    X(ComboboxSetMinimumContentsLength, (int characters), Void,                                    \
        w->setMinimumContentsLength(characters))                                                   \
    X(ComboboxSetModelColumn, (int column), Void, w->setModelColumn(column))

COMBOBOX_EXPORTS(KV_DECLARE_SCRIPT_EXPORT)

#endif // COMBOBOX_EXPORTS_H
