#include "kv_module_state.h"

#include <atomic>

namespace {
thread_local void *t_current = nullptr;
std::atomic<KvModuleStateObserver> g_observer{nullptr};
} // namespace

extern "C" void *KvSwapModuleState(void *state, const char *moduleName)
{
    void *previous = t_current;
    t_current = state;
    if (KvModuleStateObserver observer = g_observer.load())
        observer(moduleName, state != nullptr ? 1 : 0);
    return previous;
}

extern "C" void *KvCurrentModuleState(void)
{
    return t_current;
}

extern "C" void KvSetModuleStateObserver(KvModuleStateObserver observer)
{
    g_observer.store(observer);
}
