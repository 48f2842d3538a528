// The debugger window's content: the log, newest entry on top, and "Clear All".
#ifndef DEBUGGER_COMPONENT_H
#define DEBUGGER_COMPONENT_H

#include <QStringList>
#include <QWidget>

#include "windows.h"

class QPushButton;
class QTableWidget;
class QWinWidget;

class DebuggerComponent : public QWidget
{
    Q_OBJECT

public:
    // windowRect: the debugger window's whole rectangle; parent: its QWinWidget.
    DebuggerComponent(const RECT &windowRect, QWidget *parent);
    ~DebuggerComponent() override;

    // A new top row showing text, shown with the other entries of the same
    // burst in one update once the event loop turns.
    void AppendEntry(const QString &text);
    // Fits the content to a window of width w and height h.
    void Relayout(int w, int h);

    QTableWidget *outputTable;
    QPushButton *clearButton;

public slots:
    void OnClick();

private:
    // texts oldest first: the last ends on top.
    void InsertTopRows(const QStringList &texts);
    void ShowPendingRows();
    void DropRowsTheLogDropped();

    QStringList m_pendingRows;
    bool m_updatePosted = false;
};

extern DebuggerComponent *g_debuggerComponent;
extern QWinWidget *g_debuggerWinWidget;

#endif // DEBUGGER_COMPONENT_H
