// Modules, processes and threads.
#include "kv_testing.h"
#include "windows.h"

#include <dlfcn.h>
#include <cstring>
#include <strings.h>
#include <sys/syscall.h>
#include <unistd.h>

#include <atomic>

namespace {

std::atomic<int> g_wow64Mode { KV_WOW64_NO };

// Stands for the system module that holds the process functions.
char g_kernel32Module;

HMODULE Kernel32()
{
    return reinterpret_cast<HMODULE>(&g_kernel32Module);
}

bool IsKernel32Name(const char *name)
{
    return strcasecmp(name, "kernel32") == 0 || strcasecmp(name, "kernel32.dll") == 0;
}

BOOL IsWow64Process(HANDLE process, BOOL *wow64)
{
    (void)process;
    if (!wow64)
        return FALSE;
    *wow64 = g_wow64Mode.load() == KV_WOW64_YES ? TRUE : FALSE;
    return TRUE;
}

template <class F> FARPROC AsProc(F *function)
{
    // Through the generic function type, which any function pointer may pass.
    return reinterpret_cast<FARPROC>(reinterpret_cast<void (*)()>(function));
}

} // namespace

extern "C" HMODULE GetModuleHandleA(LPCSTR lpModuleName)
{
    if (!lpModuleName)
        return static_cast<HMODULE>(dlopen(nullptr, RTLD_LAZY | RTLD_NOLOAD));
    if (IsKernel32Name(lpModuleName))
        return Kernel32();
    void *module = dlopen(lpModuleName, RTLD_LAZY | RTLD_NOLOAD);
    if (module)
        dlclose(module); // a module handle holds no reference
    return static_cast<HMODULE>(module);
}

extern "C" FARPROC GetProcAddress(HMODULE hModule, LPCSTR lpProcName)
{
    if (!hModule || !lpProcName)
        return nullptr;
    if (hModule == Kernel32()) {
        if (strcmp(lpProcName, "IsWow64Process") == 0)
            return g_wow64Mode.load() == KV_WOW64_ABSENT ? nullptr : AsProc(&IsWow64Process);
        if (strcmp(lpProcName, "GetCurrentProcess") == 0)
            return AsProc(&GetCurrentProcess);
        if (strcmp(lpProcName, "GetCurrentThreadId") == 0)
            return AsProc(&GetCurrentThreadId);
        return nullptr;
    }
    return reinterpret_cast<FARPROC>(dlsym(hModule, lpProcName));
}

extern "C" HANDLE GetCurrentProcess(void)
{
    return reinterpret_cast<HANDLE>(static_cast<intptr_t>(-1));
}

extern "C" DWORD GetCurrentThreadId(void)
{
    return static_cast<DWORD>(syscall(SYS_gettid));
}

extern "C" void KvSetWow64Mode(int mode)
{
    g_wow64Mode.store(mode);
}
