// The debugger window's content: the log, newest entry on top, and "Clear All".
#ifndef DEBUGGER_COMPONENT_H
#define DEBUGGER_COMPONENT_H

#include <QWidget>

#include "windows.h"

class QPushButton;
class QTableWidget;
class QWinWidget;

class DebuggerComponent : public QWidget {
    Q_OBJECT

public:
    // windowRect: the debugger window's whole rectangle; parent: its QWinWidget.
    DebuggerComponent(const RECT &windowRect, QWidget *parent);
    ~DebuggerComponent() override;

    // A new top row showing text.
    void InsertTopRow(const QString &text);
    // Fits the content to a window of width w and height h.
    void Relayout(int w, int h);

    QTableWidget *outputTable;
    QPushButton *clearButton;

public slots:
    void OnClick();
};

extern DebuggerComponent *g_debuggerComponent;
extern QWinWidget *g_debuggerWinWidget;

#endif // DEBUGGER_COMPONENT_H
