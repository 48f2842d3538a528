#include "ScriptoraGlobals.h"

QByteArray g_layoutFolder;
MainDialog *g_mainDialog = nullptr;
CDebuggerDialog *g_debuggerDialog = nullptr;
ScriptEngine *g_scriptEngine = nullptr;
QString g_debugLog;
