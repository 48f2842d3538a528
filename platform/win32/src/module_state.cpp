#include "kv_module_state.h"

#include <atomic>

namespace {
thread_local void *t_current = nullptr;
std::atomic<KvModuleStateObserver> g_observer { nullptr };

void Notify(const char *moduleName, int entering)
{
    if (KvModuleStateObserver observer = g_observer.load())
        observer(moduleName ? moduleName : "", entering);
}
} // namespace

extern "C" void *KvSwapModuleState(void *state, const char *moduleName)
{
    void *previous = t_current;
    t_current = state;
    Notify(moduleName, 1);
    return previous;
}

extern "C" void KvRestoreModuleState(void *previous, const char *moduleName)
{
    t_current = previous;
    Notify(moduleName, 0);
}

extern "C" void *KvCurrentModuleState(void)
{
    return t_current;
}

extern "C" void KvSetModuleStateObserver(KvModuleStateObserver observer)
{
    g_observer.store(observer);
}
