#include "DebuggerComponent.h"

#include "ScriptoraGlobals.h"

#include <QHeaderView>
#include <QPushButton>
#include <QStringList>
#include <QTableWidget>
#include <QTableWidgetItem>

DebuggerComponent *g_debuggerComponent = nullptr;
QWinWidget *g_debuggerWinWidget = nullptr;

namespace {

const int kTableMarginX = 20;
const int kTableMarginY = 100;
const int kButtonRight = 101;
const int kButtonBottom = 81;
const int kButtonWidth = 80;
const int kButtonHeight = 30;

} // namespace

DebuggerComponent::DebuggerComponent(const RECT &windowRect, QWidget *parent)
    : QWidget(parent)
{
    const int w = windowRect.right - windowRect.left;
    const int h = windowRect.bottom - windowRect.top;
    setGeometry(0, 0, w, h);

    outputTable = new QTableWidget(this);
    outputTable->setGeometry(0, 0, w - kTableMarginX, h - kTableMarginY);
    outputTable->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    outputTable->setColumnCount(1);
    outputTable->setHorizontalHeaderLabels(QStringList() << QStringLiteral("Output"));
    outputTable->setColumnWidth(0, w - kTableMarginX);
    outputTable->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    outputTable->setAutoScroll(true);
    outputTable->setAutoScrollMargin(20);
    outputTable->setHorizontalScrollMode(QAbstractItemView::ScrollPerItem);
    outputTable->verticalHeader()->setSectionResizeMode(QHeaderView::ResizeToContents);

    // The part after the last ";" is always empty and is dropped again.
    const QStringList parts = g_debugLog.split(QLatin1Char(';'), Qt::KeepEmptyParts);
    for (const QString &part : parts)
        InsertTopRow(part);
    outputTable->removeRow(0);

    clearButton = new QPushButton(QStringLiteral("Clear All"), this);
    clearButton->setGeometry(w - kButtonRight, h - kButtonBottom, kButtonWidth, kButtonHeight);
    connect(clearButton, SIGNAL(clicked()), this, SLOT(OnClick()));
}

DebuggerComponent::~DebuggerComponent()
{
    delete outputTable;
    delete clearButton;
    // Also when Qt deletes it with its window: the log must not write into it.
    if (g_debuggerComponent == this)
        g_debuggerComponent = nullptr;
}

void DebuggerComponent::InsertTopRow(const QString &text)
{
    outputTable->insertRow(0);
    outputTable->setItem(0, 0, new QTableWidgetItem(text));
}

void DebuggerComponent::Relayout(int w, int h)
{
    resize(w, h);
    outputTable->resize(w - kTableMarginX, h - kTableMarginY);
    outputTable->setColumnWidth(0, w - kTableMarginX);
    clearButton->setGeometry(w - kButtonRight, h - kButtonBottom, kButtonWidth, kButtonHeight);
}

void DebuggerComponent::OnClick()
{
    g_debugLog.clear();
    while (outputTable->rowCount() > 0)
        outputTable->removeRow(0);
}
