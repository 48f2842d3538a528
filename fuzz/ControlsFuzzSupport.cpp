// What the controls reach outside their folder, for a fuzz target that builds
// them without a host: no host pointers, no panel, no script runner.
#include "ScriptEngine.h"
#include "ScriptoraGlobals.h"

KVHost *g_host = nullptr;
KVHostFunctions *g_hostFunctions = nullptr;
KVWindowManager *g_windowManager = nullptr;
KVItemServer *g_itemServer = nullptr;
KVChannelManager *g_channelManager = nullptr;
QApplication *g_qtApplication = nullptr;
CExportDialog *g_exportDialog = nullptr;
CAboutDlg *g_aboutDialog = nullptr;
QByteArray g_layoutFolder;
MainDialog *g_mainDialog = nullptr;
CDebuggerDialog *g_debuggerDialog = nullptr;
ScriptEngine *g_scriptEngine = nullptr;
QString g_debugLog;

void RunScriptFunction(const char *, const char *) {}

HWND PanelOwnerWindow()
{
    return nullptr;
}

QByteArray GetModelId()
{
    return QByteArray();
}
