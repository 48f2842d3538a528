#include "CDebuggerDialog.h"

#include "DebuggerComponent.h"
#include "DialogTemplates.h"
#include "QWinWidget.h"

IMPLEMENT_DYNAMIC(CDebuggerDialog, CDialog)

BEGIN_MESSAGE_MAP(CDebuggerDialog, DialogHosting)
ON_WM_SIZE()
END_MESSAGE_MAP()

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
    QObject::connect(g_debuggerWinWidget, &QObject::destroyed, [widget = g_debuggerWinWidget] {
        if (g_debuggerWinWidget == widget)
            g_debuggerWinWidget = nullptr;
    });
    g_debuggerComponent = new DebuggerComponent(rect, g_debuggerWinWidget);

    g_debuggerWinWidget->adjustSize();
    g_debuggerWinWidget->move(0, 0);
    g_debuggerWinWidget->show();
    return TRUE;
}

QSize CDebuggerDialog::WindowSize()
{
    RECT rect;
    GetWindowRect(&rect);
    return QSize(rect.right - rect.left, rect.bottom - rect.top);
}

void CDebuggerDialog::RelayContent()
{
    const QSize size = WindowSize();
    if (g_debuggerComponent)
        g_debuggerComponent->Relayout(size.width(), size.height());
    if (g_debuggerWinWidget)
        g_debuggerWinWidget->adjustSize();
}

// A window's frame is known only once it is shown, so the rectangle that the
// content was first laid out for may lack it: the content follows the size
// the window has now.
void CDebuggerDialog::OnSize(UINT nType, int cx, int cy)
{
    DialogHosting::OnSize(nType, cx, cy);
    if (g_debuggerComponent && g_debuggerComponent->size() != WindowSize())
        RelayContent();
}

void CDebuggerDialog::UnregisterFromHost()
{
    if (g_windowManager)
        g_windowManager->UnregisterLayoutManager(static_cast<KVLayoutManager *>(this));
}
