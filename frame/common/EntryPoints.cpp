#include "EntryPoints.h"
#include "Globals.h"

#include "afxwin.h"

namespace {
// No supported controls: two zero words.
uint32_t g_supportedControls[2] = { 0, 0 };
} // namespace

KV_EXPORT int32_t KVEXPORTCALL InitializeDockablePlugIn(
    int32_t value, KVHost *host, KVHostFunctions *functions)
{
    AFX_MANAGE_STATE(AfxGetStaticModuleState());
    g_host = host;
    if (!host)
        return value;
    host->GetService14();
    host->GetService5();
    host->GetService6();
    g_hostFunctions = functions;
    g_windowManager = host->GetWindowManager();
    host->GetService7();
    if (g_windowManager)
        g_windowManager->GetService31();
    host->GetService47();
    g_itemServer = host->GetItemServer(0);
    g_channelManager = nullptr;
    if (g_itemServer && static_cast<unsigned>(g_itemServer->GetVersion()) >= 3) {
        if (g_itemServer->GetChannelManager(&g_channelManager) != 0)
            g_channelManager = nullptr;
    }
    return value;
}

KV_EXPORT void KVEXPORTCALL InitializeDockablePlugInFinished(
    int flag, const int *ids, const int *values, unsigned count)
{
    AFX_MANAGE_STATE(AfxGetStaticModuleState());
    if (flag != 0 || count == 0 || !ids || !values || !g_host)
        return;
    for (unsigned i = 0; i < count; ++i) {
        if (ids[i] == kShortcutId) {
            g_host->RegisterShortcut(kShortcutText, values[i]);
            return;
        }
    }
}

KV_EXPORT void KVEXPORTCALL HostReady(int ignored, KVWindowManager *windowManager)
{
    (void)ignored;
    g_windowManager = windowManager;
}

KV_EXPORT void *KVEXPORTCALL SupportedControls()
{
    AFX_MANAGE_STATE(AfxGetStaticModuleState());
    return g_supportedControls;
}

KV_EXPORT void KVEXPORTCALL TargetConnected() { }
