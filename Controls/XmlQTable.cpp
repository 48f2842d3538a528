/*
 * Turns the signals of a table widget into named events. The constructor places the table and
 * connects each signal to a slot, and the slot drops the signal's arguments and calls RunEvent()
 * with the same event name that was given to ConnectEvent(). One user action can raise several
 * signals, so several events may follow from it.
 */
#include "XmlQTable.h"

#include "ControlAttributes.h"
#include "ControlSignals.h"

XmlQTable::XmlQTable(QWidget *parent, XmlControlRecord *record)
    : QTableWidget(parent)
    , XmlControl(record)
{
    setGeometry(ControlAttributes::Geometry(record));
    using ControlSignals::ConnectEvent;
    ConnectEvent(this, &QTableWidget::cellActivated, this, &XmlQTable::OnCellActivate,
        "cellActivated_event");
    ConnectEvent(
        this, &QTableWidget::cellChanged, this, &XmlQTable::OnCellChange, "cellChanged_event");
    ConnectEvent(
        this, &QTableWidget::cellClicked, this, &XmlQTable::OnCellClick, "cellClicked_event");
    ConnectEvent(this, &QTableWidget::cellDoubleClicked, this, &XmlQTable::OnCellDoubleClick,
        "cellDoubleClicked_event");
    ConnectEvent(
        this, &QTableWidget::cellEntered, this, &XmlQTable::OnCellEnter, "cellEntered_event");
    ConnectEvent(
        this, &QTableWidget::cellPressed, this, &XmlQTable::OnCellPress, "cellPressed_event");
    ConnectEvent(this, &QTableWidget::currentCellChanged, this, &XmlQTable::OnCurrentCellChanged,
        "currentCellChanged_event");
    ConnectEvent(this, &QTableWidget::currentItemChanged, this, &XmlQTable::OnCurrentItemChange,
        "currentItemChanged_event");
    ConnectEvent(this, &QTableWidget::itemActivated, this, &XmlQTable::OnItemActivated,
        "itemActivated_event");
    ConnectEvent(
        this, &QTableWidget::itemChanged, this, &XmlQTable::OnItemChange, "itemChanged_event");
    ConnectEvent(
        this, &QTableWidget::itemClicked, this, &XmlQTable::OnItemClick, "itemClicked_event");
    ConnectEvent(this, &QTableWidget::itemDoubleClicked, this, &XmlQTable::OnItemDoubleClick,
        "itemDoubleClicked_event");
    ConnectEvent(
        this, &QTableWidget::itemEntered, this, &XmlQTable::OnItemEnter, "itemEntered_event");
    ConnectEvent(
        this, &QTableWidget::itemPressed, this, &XmlQTable::OnItemPress, "itemPressed_event");
    ConnectEvent(this, &QTableWidget::itemSelectionChanged, this, &XmlQTable::OnItemSelectionChange,
        "itemSelectionChanged_event");
}

XmlQTable::~XmlQTable() = default;

// What activates a cell depends on the platform's style: usually a double click or the Enter key.
void XmlQTable::OnCellActivate(int, int)
{
    RunEvent("cellActivated_event");
}

// Qt emits this for changes made in code as well as for the user's edits, so a function that
// writes cells can cause it again.
void XmlQTable::OnCellChange(int, int)
{
    RunEvent("cellChanged_event");
}

void XmlQTable::OnCellClick(int, int)
{
    RunEvent("cellClicked_event");
}

// The first click of the pair has already been reported as a press and a click.
void XmlQTable::OnCellDoubleClick(int, int)
{
    RunEvent("cellDoubleClicked_event");
}

// Qt reports entering only with mouse tracking on or a button held down, and the constructor does
// not turn tracking on.
void XmlQTable::OnCellEnter(int, int)
{
    RunEvent("cellEntered_event");
}

void XmlQTable::OnCellPress(int, int)
{
    RunEvent("cellPressed_event");
}

void XmlQTable::OnCurrentCellChanged(int, int, int, int)
{
    RunEvent("currentCellChanged_event");
}

void XmlQTable::OnCurrentItemChange(QTableWidgetItem *, QTableWidgetItem *)
{
    RunEvent("currentItemChanged_event");
}

// QTableWidget emits the item signals for activating, clicking, pressing and entering only where
// the cell holds an item; an empty cell gives just the cell signal.
void XmlQTable::OnItemActivated(QTableWidgetItem *)
{
    RunEvent("itemActivated_event");
}

void XmlQTable::OnItemChange(QTableWidgetItem *)
{
    RunEvent("itemChanged_event");
}

void XmlQTable::OnItemClick(QTableWidgetItem *)
{
    RunEvent("itemClicked_event");
}

void XmlQTable::OnItemDoubleClick(QTableWidgetItem *)
{
    RunEvent("itemDoubleClicked_event");
}

void XmlQTable::OnItemEnter(QTableWidgetItem *)
{
    RunEvent("itemEntered_event");
}

void XmlQTable::OnItemPress(QTableWidgetItem *)
{
    RunEvent("itemPressed_event");
}

// The signal carries no items, so the selection has to be asked of the table.
void XmlQTable::OnItemSelectionChange()
{
    RunEvent("itemSelectionChanged_event");
}
