// Test controls of the runner's stand-in plug-in: the runner's own functions,
// reachable through dlsym, and exports that scripts call to raise events.
#include "CDebuggerDialog.h"
#include "DebugCommand.h"
#include "DebugLog.h"
#include "DebuggerComponent.h"
#include "Export.h"
#include "GuiCall.h"
#include "ScriptEngine.h"
#include "ScriptoraGlobals.h"

#include <afxwin.h>

#include <QByteArray>
#include <QObject>

// Named like the plug-in it stands in for.
KV_DEFINE_MODULE_STATE("ScriptoraPanel")

namespace {

QByteArray s_logCopy;
int s_offGuiRequests = 0;
// GUI thread only, like everything the exports touch.
int s_floodCalls = 0;
bool s_floodStop = false;

} // namespace

KV_EXPORT int KvRunnerTest_Restart(const char *layoutFolder, const char *pluginsFolder, int waitMs)
{
    return RestartScriptEngine(layoutFolder, pluginsFolder, waitMs) == RestartOutcome::Restarted;
}

KV_EXPORT void KvRunnerTest_Run(const char *module, const char *function)
{
    RunScriptFunction(module, function);
}

KV_EXPORT int KvRunnerTest_Wait(int timeoutMs)
{
    return WaitForScriptCalls(timeoutMs);
}

KV_EXPORT int KvRunnerTest_Pending()
{
    return PendingScriptCalls();
}

KV_EXPORT const char *KvRunnerTest_DebugLog()
{
    s_logCopy = g_debugLog.toUtf8();
    return s_logCopy.constData();
}

KV_EXPORT void KvRunnerTest_SetDebugLog(const char *text)
{
    ClearDebugLog();
    g_debugLog = QString::fromUtf8(text);
}

// Builds the debugger's content on parent as the window's initialisation does.
KV_EXPORT void KvRunnerTest_OpenComponent(QWidget *parent, int width, int height)
{
    delete g_debuggerComponent;
    RECT rect = { 0, 0, width, height };
    g_debuggerComponent = new DebuggerComponent(rect, parent);
}

// Called by scripts: a control signal, raised on the GUI thread while it
// carries out this request, whose slot requests a script call.
KV_EXPORT void KvRunnerTest_FireEvent(const char *module, const char *function)
{
    const QByteArray m(module);
    const QByteArray f(function);
    CallOnGuiThread([&] {
        if (!IsGuiThread())
            ++s_offGuiRequests;
        QObject sender;
        QObject::connect(&sender, &QObject::objectNameChanged,
            [&] { RunScriptFunction(m.constData(), f.constData()); });
        sender.setObjectName(QStringLiteral("fired"));
    });
}

KV_EXPORT int KvRunnerTest_OffGuiRequests()
{
    return s_offGuiRequests;
}

// Called by scripts in a loop until the test sets the stop flag.
KV_EXPORT int KvRunnerTest_FloodCall()
{
    return CallOnGuiThread([] {
        ++s_floodCalls;
        return s_floodStop ? 1 : 0;
    });
}

KV_EXPORT int KvRunnerTest_FloodCalls()
{
    return s_floodCalls;
}

KV_EXPORT void KvRunnerTest_StopFlood(int stop)
{
    s_floodStop = stop != 0;
}

// The body of menu index 1.
KV_EXPORT void KvRunnerTest_StartDebugging()
{
    AFX_MANAGE_STATE(AfxGetStaticModuleState());
    StartDebuggingCommand();
}

KV_EXPORT CDebuggerDialog *KvRunnerTest_DebuggerDialog()
{
    return g_debuggerDialog;
}

KV_EXPORT int KvRunnerTest_DebuggerPreTranslate(MSG *message)
{
    AFX_MANAGE_STATE(AfxGetStaticModuleState());
    return g_debuggerDialog ? g_debuggerDialog->PreTranslateMessage(message) : -1;
}

KV_EXPORT KVWindow *KvRunnerTest_DebuggerAdapter()
{
    return g_debuggerDialog ? &g_debuggerDialog->window : nullptr;
}

KV_EXPORT KVLayoutManager *KvRunnerTest_DebuggerLayoutFace()
{
    return g_debuggerDialog ? static_cast<KVLayoutManager *>(g_debuggerDialog) : nullptr;
}

KV_EXPORT KVWindow *KvRunnerTest_DebuggerWindowFace()
{
    return g_debuggerDialog ? static_cast<KVWindow *>(g_debuggerDialog) : nullptr;
}
