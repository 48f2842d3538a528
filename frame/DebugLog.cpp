#include "DebugLog.h"

#include "DebuggerComponent.h"
#include "Export.h"
#include "GuiCall.h"
#include "ScriptoraGlobals.h"

#include <afxwin.h>

void AppendDebugLogEntry(const QString &text)
{
    g_debugLog += text;
    g_debugLog += QLatin1Char(';');
    if (g_debuggerComponent)
        g_debuggerComponent->InsertTopRow(text);
}

KV_EXPORT void KVEXPORTCALL PrintfString(const char *text)
{
    AFX_MANAGE_STATE(AfxGetStaticModuleState());
    const QString entry = QString::fromUtf8(text ? text : "");
    CallOnGuiThread([&] {
        AFX_MANAGE_STATE(AfxGetStaticModuleState());
        AppendDebugLogEntry(entry);
    });
}
