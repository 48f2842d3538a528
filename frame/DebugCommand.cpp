/*
 * Keeps at most one debugger window: an open one is left as it is, a closed one is deleted and
 * replaced, and the new one is registered and shown.
 */
#include "DebugCommand.h"

#include "CDebuggerDialog.h"
#include "DialogTemplates.h"
#include "ScriptoraGlobals.h"

void CreateDebuggerDialog(HWND parent)
{
    g_debuggerDialog->Create(IDD_DEBUGGER_DIALOG, CWnd::FromHandle(parent));
}

void StartDebuggingCommand()
{
    if (GetModelId().isEmpty())
        return;
    // Comes before the dialog is created, because its OnInitDialog already builds Qt widgets.
    SetUpQt(GetPluginsFolder());
    // A dialog whose window could not be created counts as closed.
    if (g_debuggerDialog && !g_debuggerDialog->closed && g_debuggerDialog->GetSafeHwnd())
        return;
    delete g_debuggerDialog;
    g_debuggerDialog = new CDebuggerDialog;
    CreateDebuggerDialog(g_host ? g_host->GetMainWindow() : nullptr);
    if (g_windowManager) {
        g_windowManager->RegisterLayoutManager(static_cast<KVLayoutManager *>(g_debuggerDialog));
        int token = 0;
        if (g_windowManager->AddWindow(&g_debuggerDialog->window, &token))
            g_windowManager->ActivateWindow(token);
    }
    g_debuggerDialog->ShowWindow(SW_SHOW);
    g_debuggerDialog->SetFocus();
}
