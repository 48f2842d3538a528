// Process-wide record of which library's module state is current on each
// thread. The MFC layer of each plug-in switches it; tests observe the switches.
#ifndef KV_MODULE_STATE_H
#define KV_MODULE_STATE_H

#include "windows.h"

#ifdef __cplusplus
extern "C" {
#endif

// Makes state current on this thread and returns the previous one; moduleName
// names the library whose state is entered.
WINUSERAPI void *KvSwapModuleState(void *state, const char *moduleName);
// Puts back the state that KvSwapModuleState returned; moduleName names the
// library whose state is left.
WINUSERAPI void KvRestoreModuleState(void *previous, const char *moduleName);
WINUSERAPI void *KvCurrentModuleState(void);

// Called on every switch with the name of the library concerned: entering is 1
// when its state becomes current, 0 when the previous state is put back. Null
// removes the observer.
typedef void (*KvModuleStateObserver)(const char *moduleName, int entering);
WINUSERAPI void KvSetModuleStateObserver(KvModuleStateObserver observer);

#ifdef __cplusplus
}
#endif

#endif // KV_MODULE_STATE_H
