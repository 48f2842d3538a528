// A table on a layout page; its rows, columns and cells come from scripts.
#ifndef XML_QTABLE_H
#define XML_QTABLE_H

#include <QTableWidget>

#include "XmlControl.h"

// The table is its own display widget, so its signals and its slots belong to the same object.
// QTableWidget has to stay the first base, since moc expects the QObject side there.
class XmlQTable : public QTableWidget, public XmlControl
{
    Q_OBJECT
public:
    XmlQTable(QWidget *parent, XmlControlRecord *record);
    ~XmlQTable() override;

    QTableWidget *DisplayWidget() { return this; }

public slots:
    void OnCellActivate(int row, int column);
    void OnCellChange(int row, int column);
    void OnCellClick(int row, int column);
    void OnCellDoubleClick(int row, int column);
    void OnCellEnter(int row, int column);
    void OnCellPress(int row, int column);
    // The previous row and column are -1 when no cell was current before.
    void OnCurrentCellChanged(
        int currentRow, int currentColumn, int previousRow, int previousColumn);
    // Either pointer can be null, as a current cell need not hold an item.
    void OnCurrentItemChange(QTableWidgetItem *current, QTableWidgetItem *previous);
    void OnItemActivated(QTableWidgetItem *item);
    void OnItemChange(QTableWidgetItem *item);
    void OnItemClick(QTableWidgetItem *item);
    void OnItemDoubleClick(QTableWidgetItem *item);
    void OnItemEnter(QTableWidgetItem *item);
    void OnItemPress(QTableWidgetItem *item);
    void OnItemSelectionChange();
};

#endif // XML_QTABLE_H
