#include "CDebuggerDialog.h"

#include "DebuggerComponent.h"
#include "resources/common/DialogTemplates.h"
#include "QWinWidget.h"

IMPLEMENT_DYNAMIC(CDebuggerDialog, CDialog)

CDebuggerDialog::CDebuggerDialog()
    : DialogHosting(IDD_DEBUGGER_DIALOG, DebuggerHosting)
    , window(this)
{
}

CDebuggerDialog::~CDebuggerDialog() = default;

BOOL CDebuggerDialog::OnInitDialog()
{
    DialogHosting::OnInitDialog();
    window.owner = this;
    SetWindowText("Debugger Window");

    RECT rect;
    GetWindowRect(&rect);

    delete g_debuggerComponent;
    g_debuggerComponent = nullptr;
    delete g_debuggerWinWidget;
    g_debuggerWinWidget = new QWinWidget(this);
    // Should the window take its Qt content along, the pointer must not dangle.
    QObject::connect(g_debuggerWinWidget, &QObject::destroyed,
                     [widget = g_debuggerWinWidget] {
                         if (g_debuggerWinWidget == widget)
                             g_debuggerWinWidget = nullptr;
                     });
    g_debuggerComponent = new DebuggerComponent(rect, g_debuggerWinWidget);

    g_debuggerWinWidget->adjustSize();
    g_debuggerWinWidget->move(0, 0);
    g_debuggerWinWidget->show();
    return TRUE;
}

void CDebuggerDialog::RelayContent()
{
    RECT rect;
    GetWindowRect(&rect);
    const int w = rect.right - rect.left;
    const int h = rect.bottom - rect.top;
    if (g_debuggerComponent)
        g_debuggerComponent->Relayout(w, h);
    if (g_debuggerWinWidget)
        g_debuggerWinWidget->adjustSize();
}

void CDebuggerDialog::UnregisterFromHost()
{
    if (g_windowManager)
        g_windowManager->UnregisterLayoutManager(static_cast<KVLayoutManager *>(this));
}
