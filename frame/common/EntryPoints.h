// The entry points the host calls, as both plug-ins export them.
#ifndef KV_ENTRY_POINTS_H
#define KV_ENTRY_POINTS_H

#include <cstdint>

#include "Export.h"
#include "KVFaces.h"

// A window the host may recreate: its class name and its factory, which takes
// the host's parent window. A table of them ends with an entry of two nulls.
struct SavableWindowEntry {
    const char *name;
    KVWindow *(KVEXPORTCALL *factory)(HWND parent);
};

KV_EXPORT void KVEXPORTCALL GetPlugInName(const char **name, int *length);
KV_EXPORT void KVEXPORTCALL GetPlugInMenuString(const char **menu, int *length);
KV_EXPORT int32_t KVEXPORTCALL InitializeDockablePlugIn(int32_t value, KVHost *host,
                                                        KVHostFunctions *functions);
KV_EXPORT void KVEXPORTCALL InitializeDockablePlugInFinished(int flag, const int *ids,
                                                             const int *values,
                                                             unsigned count);
KV_EXPORT void KVEXPORTCALL HostReady(int ignored, KVWindowManager *windowManager);
KV_EXPORT void KVEXPORTCALL MenuClicked(int command);
KV_EXPORT SavableWindowEntry *KVEXPORTCALL SavableWindows();
KV_EXPORT void *KVEXPORTCALL SupportedControls();
KV_EXPORT void KVEXPORTCALL TargetConnected();
KV_EXPORT void KVEXPORTCALL TargetDisconnected();

// The shortcut that InitializeDockablePlugInFinished registers for id 22.
constexpr int kShortcutId = 22;
constexpr const char kShortcutText[] = "ALT + SHIFT + T";

#endif // KV_ENTRY_POINTS_H
