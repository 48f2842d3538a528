/*
 * Shows the debugger log as a table with the newest entry on top. The constructor fills it from
 * the log's text; after that AppendEntry() collects new entries and posts one update, in which
 * ShowPendingRows() inserts them together and trims the table to what the log still keeps. The log
 * must be registered before a component is built.
 */
#include "DebuggerComponent.h"

#include "DebuggerLog.h"

#include <QHeaderView>
#include <QPushButton>
#include <QStringList>
#include <QTableWidget>
#include <QTableWidgetItem>

#include <utility>

DebuggerComponent *g_debuggerComponent = nullptr;
QWinWidget *g_debuggerWinWidget = nullptr;

namespace {

DebuggerLog *s_log = nullptr;

// At 600 by 400 the table is 580 by 300 and the button starts at 499,319, below it.
const int kTableMarginX = 20;
const int kTableMarginY = 100;
const int kButtonRight = 101;
const int kButtonBottom = 81;
const int kButtonWidth = 80;
const int kButtonHeight = 30;

} // namespace

// Dereferences the registered pointer without a check, so RegisterDebuggerLog() has to come first.
DebuggerLog &TheDebuggerLog()
{
    return *s_log;
}

void RegisterDebuggerLog(DebuggerLog *log)
{
    s_log = log;
}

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
    InsertTopRows(TheDebuggerLog().Text().split(QLatin1Char(';'), Qt::KeepEmptyParts));
    // Rows are reversed on insertion: "a;b;" gives an empty row 0, then b, then a. An empty log
    // leaves no rows.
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

void DebuggerComponent::AppendEntry(const QString &text)
{
    // Beyond this many the oldest of a burst would be dropped with the log's.
    if (m_pendingRows.size() >= 2 * DebuggerLog::kMaxEntries)
        m_pendingRows.erase(
            m_pendingRows.begin(), m_pendingRows.begin() + DebuggerLog::kMaxEntries);
    m_pendingRows.append(text);
    // An update already posted will take this entry along.
    if (m_updatePosted)
        return;
    m_updatePosted = true;
    // Queued on this object, so Qt discards the call if the component is destroyed first.
    QMetaObject::invokeMethod(
        this, [this] { ShowPendingRows(); }, Qt::QueuedConnection);
}

void DebuggerComponent::ShowPendingRows()
{
    // Cleared before the work, so that later entries post an update again.
    m_updatePosted = false;
    const QStringList texts = std::exchange(m_pendingRows, QStringList());
    if (texts.isEmpty())
        return;
    // Keeps the table from repainting between the insertion and the trimming.
    outputTable->setUpdatesEnabled(false);
    InsertTopRows(texts);
    DropRowsTheLogDropped();
    outputTable->setUpdatesEnabled(true);
}

void DebuggerComponent::InsertTopRows(const QStringList &texts)
{
    const int count = texts.size();
    // One insertion for the whole batch, then filled backwards: of a, b, c the last goes to row 0
    // and a to row 2.
    outputTable->model()->insertRows(0, count);
    for (int i = 0; i < count; ++i)
        outputTable->setItem(count - 1 - i, 0, new QTableWidgetItem(texts.at(i)));
}

// Once the log has dropped its oldest entries, the rows below the ones it
// keeps give way to its note.
void DebuggerComponent::DropRowsTheLogDropped()
{
    const QString note = TheDebuggerLog().DropNote();
    const int kept = TheDebuggerLog().EntryCount();
    const int rows = outputTable->rowCount();
    if (note.isEmpty() || rows <= kept + 1)
        return;
    // The extra row allowed above is the note's. With 100 entries kept and 104 rows, rows 100 to
    // 103 go, the old note among them, and a fresh note makes 101.
    outputTable->model()->removeRows(kept, rows - kept);
    outputTable->insertRow(kept);
    outputTable->setItem(kept, 0, new QTableWidgetItem(note));
}

// Repeats the constructor's arithmetic; the two must change together.
void DebuggerComponent::Relayout(int w, int h)
{
    resize(w, h);
    outputTable->resize(w - kTableMarginX, h - kTableMarginY);
    outputTable->setColumnWidth(0, w - kTableMarginX);
    clearButton->setGeometry(w - kButtonRight, h - kButtonBottom, kButtonWidth, kButtonHeight);
}

void DebuggerComponent::OnClick()
{
    TheDebuggerLog().Clear();
    // Without this, an update already posted would bring cleared entries back; now it finds an
    // empty list and returns.
    m_pendingRows.clear();
    outputTable->model()->removeRows(0, outputTable->rowCount());
}
