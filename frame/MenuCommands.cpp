#include "MenuCommands.h"

#include "CAboutDlg.h"
#include "CDebuggerDialog.h"
#include "DebugCommand.h"
#include "ExportDialogOpening.h"
#include "MainDialog.h"
#include "PathJoin.h"
#include "DialogTemplates.h"
#include "QtXmlParser.h"
#include "ScriptEngine.h"
#include "ScriptoraGlobals.h"

SavableWindowEntry g_savableWindows[2]
    = { { "PluginDialog", &CreatePluginDialog }, { nullptr, nullptr } };

namespace {

enum MenuIndex {
    LoadPluginCommand = 0,
    StartDebuggingMenuCommand = 1,
    DesignerCommand = 2,
    AboutCommand = 3,
};

HWND HostMainWindow()
{
    return g_host ? g_host->GetMainWindow() : nullptr;
}

bool WindowOpen(DialogHosting *dialog)
{
    return dialog && !dialog->closed && dialog->GetSafeHwnd();
}

// Adds the panel to the window manager, activates it when a token came back,
// and shows and focuses its window.
void ShowPanel(KVWindow *adapter)
{
    if (g_windowManager) {
        int token = 0;
        if (g_windowManager->AddWindow(adapter, &token) != 0)
            g_windowManager->ActivateWindow(token);
    }
    g_mainDialog->ShowWindow(SW_SHOW);
    g_mainDialog->SetFocus();
}

void LoadPlugin()
{
    if (KVWindow *adapter = CreatePluginDialog(HostMainWindow()))
        ShowPanel(adapter);
}

// The older designer: the mode question, then its dialog.
void OpenDesigner()
{
    if (GetModelId().isEmpty())
        return;
    SetUpQt(GetPluginsFolder());
    AskAndOpenDesigner(OlderDesigner);
}

void PostClose(DialogHosting *dialog)
{
    if (WindowOpen(dialog))
        PostMessageA(dialog->GetSafeHwnd(), WM_CLOSE, 0, 0);
}

} // namespace

void CreateMainDialog(HWND parent, QtXmlParser *parser)
{
    g_mainDialog->parser = parser;
    g_mainDialog->Create(IDD_PLUGIN_DIALOG, CWnd::FromHandle(parent));
}

KVWindow *KVEXPORTCALL CreatePluginDialog(HWND parent)
{
    (void)parent;
    AFX_MANAGE_STATE(AfxGetStaticModuleState());

    const QByteArray modelId = GetModelId();
    g_layoutFolder = GetLayoutFolder(modelId);
    const QByteArray pluginsFolder = GetPluginsFolder();
    if (modelId.isEmpty() || g_layoutFolder.isEmpty() || pluginsFolder.isEmpty())
        return nullptr;

    SetUpQt(pluginsFolder);

    QtXmlParser *parser = new QtXmlParser;
    if (!parser->Parse(g_layoutFolder + KV_PATH_SEPARATOR + modelId + ".xml")) {
        delete parser;
        return nullptr;
    }

    RestartScriptEngine(g_layoutFolder, pluginsFolder);

    if (!WindowOpen(g_mainDialog)) {
        delete g_mainDialog;
        g_mainDialog = new MainDialog;
        CreateMainDialog(HostMainWindow(), parser);
        if (g_windowManager) {
            g_windowManager->RegisterControlWindow(static_cast<KVControlWindow *>(g_mainDialog));
            g_windowManager->RegisterLayoutManager(static_cast<KVLayoutManager *>(g_mainDialog));
        }
    } else {
        // The open panel keeps the layout it was built with.
        delete parser;
    }

    RunScriptFunction("init", "init");
    return g_mainDialog->GetSafeHwnd() ? &g_mainDialog->window : nullptr;
}

KV_EXPORT void KVEXPORTCALL MenuClicked(int command)
{
    AFX_MANAGE_STATE(AfxGetStaticModuleState());
    switch (command & 0xFFFF) {
    case LoadPluginCommand:
        LoadPlugin();
        break;
    case StartDebuggingMenuCommand:
        StartDebuggingCommand();
        break;
    case DesignerCommand:
        OpenDesigner();
        break;
    case AboutCommand:
        OpenAboutBox();
        break;
    default:
        break;
    }
}

KV_EXPORT SavableWindowEntry *KVEXPORTCALL SavableWindows()
{
    AFX_MANAGE_STATE(AfxGetStaticModuleState());
    return g_savableWindows;
}

KV_EXPORT void KVEXPORTCALL TargetDisconnected()
{
    PostClose(g_mainDialog);
    PostClose(g_debuggerDialog);
    PostCloseDesigner();
    if (g_windowManager)
        g_windowManager->NotifyDisconnected(-1);
}
