// Controls of the system layer for the host simulator and the tests.
#ifndef KV_TESTING_H
#define KV_TESTING_H

#include "windows.h"

#ifdef __cplusplus
extern "C" {
#endif

// Replaces the message box: the handler sees every MessageBoxA call (on the
// thread that shows it) and its result is the box's answer. Null restores the
// real box.
typedef int (*KvMessageBoxHandler)(void *context, HWND owner, const char *text,
                                   const char *caption, UINT type);
WINUSERAPI void KvSetMessageBoxHandler(KvMessageBoxHandler handler, void *context);

#ifdef __cplusplus
}
#endif

#endif // KV_TESTING_H
