#include "XmlQTable.h"

#include "ControlAttributes.h"

XmlQTable::XmlQTable(QWidget *parent, XmlControlRecord *record)
    : QTableWidget(parent), XmlControl(record)
{
    setGeometry(ControlAttributes::Geometry(record));
    connect(this, SIGNAL(cellActivated(int,int)), this, SLOT(OnCellActivate(int,int)));
    connect(this, SIGNAL(cellChanged(int,int)), this, SLOT(OnCellChange(int,int)));
    connect(this, SIGNAL(cellClicked(int,int)), this, SLOT(OnCellClick(int,int)));
    connect(this, SIGNAL(cellDoubleClicked(int,int)), this, SLOT(OnCellDoubleClick(int,int)));
    connect(this, SIGNAL(cellEntered(int,int)), this, SLOT(OnCellEnter(int,int)));
    connect(this, SIGNAL(cellPressed(int,int)), this, SLOT(OnCellPress(int,int)));
    connect(this, SIGNAL(currentCellChanged(int,int,int,int)), this,
            SLOT(OnCurrentCellChanged(int,int,int,int)));
    connect(this, SIGNAL(currentItemChanged(QTableWidgetItem*,QTableWidgetItem*)), this,
            SLOT(OnCurrentItemChange(QTableWidgetItem*,QTableWidgetItem*)));
    connect(this, SIGNAL(itemActivated(QTableWidgetItem*)), this,
            SLOT(OnItemActivated(QTableWidgetItem*)));
    connect(this, SIGNAL(itemChanged(QTableWidgetItem*)), this,
            SLOT(OnItemChange(QTableWidgetItem*)));
    connect(this, SIGNAL(itemClicked(QTableWidgetItem*)), this,
            SLOT(OnItemClick(QTableWidgetItem*)));
    connect(this, SIGNAL(itemDoubleClicked(QTableWidgetItem*)), this,
            SLOT(OnItemDoubleClick(QTableWidgetItem*)));
    connect(this, SIGNAL(itemEntered(QTableWidgetItem*)), this,
            SLOT(OnItemEnter(QTableWidgetItem*)));
    connect(this, SIGNAL(itemPressed(QTableWidgetItem*)), this,
            SLOT(OnItemPress(QTableWidgetItem*)));
    connect(this, SIGNAL(itemSelectionChanged()), this, SLOT(OnItemSelectionChange()));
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
