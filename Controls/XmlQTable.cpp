#include "XmlQTable.h"

#include "ControlAttributes.h"

XmlQTable::XmlQTable(QWidget *parent, XmlControlRecord *record)
    : QTableWidget(parent), XmlControl(record)
{
    setGeometry(ControlAttributes::Geometry(record));
    connect(this, &QTableWidget::cellActivated, this, &XmlQTable::OnCellActivate);
    connect(this, &QTableWidget::cellChanged, this, &XmlQTable::OnCellChange);
    connect(this, &QTableWidget::cellClicked, this, &XmlQTable::OnCellClick);
    connect(this, &QTableWidget::cellDoubleClicked, this, &XmlQTable::OnCellDoubleClick);
    connect(this, &QTableWidget::cellEntered, this, &XmlQTable::OnCellEnter);
    connect(this, &QTableWidget::cellPressed, this, &XmlQTable::OnCellPress);
    connect(this, &QTableWidget::currentCellChanged, this, &XmlQTable::OnCurrentCellChanged);
    connect(this, &QTableWidget::currentItemChanged, this, &XmlQTable::OnCurrentItemChange);
    connect(this, &QTableWidget::itemActivated, this, &XmlQTable::OnItemActivated);
    connect(this, &QTableWidget::itemChanged, this, &XmlQTable::OnItemChange);
    connect(this, &QTableWidget::itemClicked, this, &XmlQTable::OnItemClick);
    connect(this, &QTableWidget::itemDoubleClicked, this, &XmlQTable::OnItemDoubleClick);
    connect(this, &QTableWidget::itemEntered, this, &XmlQTable::OnItemEnter);
    connect(this, &QTableWidget::itemPressed, this, &XmlQTable::OnItemPress);
    connect(this, &QTableWidget::itemSelectionChanged, this, &XmlQTable::OnItemSelectionChange);
}

XmlQTable::~XmlQTable() = default;

void XmlQTable::OnCellActivate(int, int)
{
    RunEvent("cellActivated_event");
}

void XmlQTable::OnCellChange(int, int)
{
    RunEvent("cellChanged_event");
}

void XmlQTable::OnCellClick(int, int)
{
    RunEvent("cellClicked_event");
}

void XmlQTable::OnCellDoubleClick(int, int)
{
    RunEvent("cellDoubleClicked_event");
}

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

void XmlQTable::OnItemSelectionChange()
{
    RunEvent("itemSelectionChanged_event");
}
