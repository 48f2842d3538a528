// The debugger window: the debugger log in a one-column table, newest first.
#ifndef CDEBUGGER_DIALOG_H
#define CDEBUGGER_DIALOG_H

#include "DialogHosting.h"

#include <QSize>

class CDebuggerDialog : public DialogHosting, public WindowOnlyFaces<CDebuggerDialog>
{
    DECLARE_DYNAMIC(CDebuggerDialog)

public:
    CDebuggerDialog();
    ~CDebuggerDialog() override;

    BOOL OnInitDialog() override;

    my_window<CDebuggerDialog> window;

protected:
    KVWindow *HostAdapter() override { return &window; }
    void RelayContent() override;
    void UnregisterFromHost() override;

    void OnSize(UINT nType, int cx, int cy);

    DECLARE_MESSAGE_MAP()

private:
    QSize WindowSize();
};

#endif // CDEBUGGER_DIALOG_H
