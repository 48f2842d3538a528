// The entry points the host calls, as both plug-ins export them.
#ifndef KV_ENTRY_POINTS_H
#define KV_ENTRY_POINTS_H

#include <cstdint>

#include "Export.h"
#include "KVFaces.h"

// A window the host may recreate: its class name and its factory, which takes
// the host's parent window. A table of them ends with an entry of two nulls.
struct SavableWindowEntry
{
    const char *name;
    KVWindow *(KVEXPORTCALL *factory)(HWND parent);
};

// The entry points as rows of (result, name, parameters): declared here, and
// the table the libraries' list of exported symbols is made from.
#define KV_ENTRY_POINTS(X)                                                                         \
    X(void, GetPlugInName, (const char **name, int *length))                                       \
    X(void, GetPlugInMenuString, (const char **menu, int *length))                                 \
    X(int32_t, InitializeDockablePlugIn,                                                           \
        (int32_t value, KVHost * host, KVHostFunctions * functions))                               \
    X(void, InitializeDockablePlugInFinished,                                                      \
        (int flag, const int *ids, const int *values, unsigned count))                             \
    X(void, HostReady, (int ignored, KVWindowManager *windowManager))                              \
    X(void, MenuClicked, (int command))                                                            \
    X(SavableWindowEntry *, SavableWindows, ())                                                    \
    X(void *, SupportedControls, ())                                                               \
    X(void, TargetConnected, ())                                                                   \
    X(void, TargetDisconnected, ())

#ifndef KV_DECLARE_ENTRY_POINT
#define KV_DECLARE_ENTRY_POINT(Result, Name, Params) KV_EXPORT Result KVEXPORTCALL Name Params;
#endif

KV_ENTRY_POINTS(KV_DECLARE_ENTRY_POINT)

// The shortcut that InitializeDockablePlugInFinished registers for id 22.
constexpr int kShortcutId = 22;
constexpr const char kShortcutText[] = "ALT + SHIFT + T";

#endif // KV_ENTRY_POINTS_H
