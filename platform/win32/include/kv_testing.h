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
typedef int (*KvMessageBoxHandler)(
    void *context, HWND owner, const char *text, const char *caption, UINT type);
WINUSERAPI void KvSetMessageBoxHandler(KvMessageBoxHandler handler, void *context);

// ---------------------------------------------------------------- registry
// Empties the hive, forgets every fault and every open key.
WINUSERAPI void KvRegistryClear(void);
// Keys opened or created and not closed yet (predefined roots not counted).
WINUSERAPI int KvRegistryOpenKeyCount(void);
// Opening (or creating) the key at path, below its root, with backslashes and
// compared without case, fails with error from now on.
WINUSERAPI void KvRegistryFailOpen(const char *path, LONG error);
// Enumerating the subkeys of the key at path fails with error at index. A null
// path means every key.
WINUSERAPI void KvRegistryFailEnum(const char *path, DWORD index, LONG error);
// Forgets the faults set above; the hive stays.
WINUSERAPI void KvRegistryClearFaults(void);

// ---------------------------------------------------------------- processes
// What "kernel32"'s IsWow64Process says about this process, or that the
// function is absent.
enum KvWow64Mode { KV_WOW64_NO = 0, KV_WOW64_YES = 1, KV_WOW64_ABSENT = 2 };
WINUSERAPI void KvSetWow64Mode(int mode);

// ---------------------------------------------------------------- special folders
// The folder CSIDL_PROGRAM_FILES names; null restores the default "/opt".
WINUSERAPI void KvSetProgramFilesFolder(const char *path);

#ifdef __cplusplus
}
#endif

#endif // KV_TESTING_H
