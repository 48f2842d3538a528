// Process-wide record of which library's module state is current on each
// thread. The MFC layer of each plug-in switches it; tests observe the switches.
#ifndef KV_MODULE_STATE_H
#define KV_MODULE_STATE_H

#include "windows.h"

#ifdef __cplusplus
extern "C" {
#endif

// Makes state current on this thread and returns the previous one.
WINUSERAPI void *KvSwapModuleState(void *state, const char *moduleName);
WINUSERAPI void *KvCurrentModuleState(void);

// Called on every switch: entering is 1 when state becomes current, 0 when the
// previous state is restored. Null removes the observer.
typedef void (*KvModuleStateObserver)(const char *moduleName, int entering);
WINUSERAPI void KvSetModuleStateObserver(KvModuleStateObserver observer);

#ifdef __cplusplus
}
#endif

#endif // KV_MODULE_STATE_H
