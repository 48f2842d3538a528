/*
 * Keeps the process-wide list of hooks and runs the WH_GETMESSAGE ones on a message.
 * RunGetMessageHooks() copies the matching hooks into a frame and calls the first; a hook passes
 * the message on through CallNextHookEx(), which continues from the thread's top frame, so a hook
 * that does not call it ends the chain. The mutex guards the list and is not held while hooks run,
 * so a hook may install or remove hooks.
 */
#include "window_table.h"

#include <atomic>
#include <memory>
#include <mutex>
#include <vector>

namespace kvwin {
namespace {

struct Hook
{
    HHOOK handle = nullptr;
    int id = 0;
    HOOKPROC proc = nullptr;
    DWORD thread = 0; // 0: every thread
    // Set on removal so that a chain copied earlier skips the hook; atomic because running chains
    // read it without the mutex.
    std::atomic<bool> removed { false };
};

using HookPtr = std::shared_ptr<Hook>;

std::mutex g_hookMutex;
std::vector<HookPtr> g_hooks; // newest first: the newest hook is called first
std::atomic<uintptr_t> g_nextHook { 0x10 };

// One frame per hook chain being run on this thread; CallNextHookEx goes on
// from the frame's position.
struct ChainFrame
{
    std::vector<HookPtr> chain;
    size_t position = 0;
};
// A stack, because a hook can set off another chain before it returns. The frames are locals of
// RunGetMessageHooks(), which must pop them before it ends.
thread_local std::vector<ChainFrame *> t_frames;
thread_local const MSG *t_injected = nullptr;

std::vector<HookPtr> ChainFor(int id, DWORD thread)
{
    std::vector<HookPtr> chain;
    std::lock_guard<std::mutex> lock(g_hookMutex);
    for (const HookPtr &hook : g_hooks) {
        if (hook->id == id && (hook->thread == 0 || hook->thread == thread))
            chain.push_back(hook);
    }
    return chain;
}

// Calls the first hook of the frame's chain from index start that is still
// installed; 0 when the chain is used up.
LRESULT CallFrom(ChainFrame &frame, size_t start, int code, WPARAM wParam, LPARAM lParam)
{
    for (size_t i = start; i < frame.chain.size(); ++i) {
        if (frame.chain[i]->removed.load())
            continue;
        // Stored before the call, because CallNextHookEx() reads it during the call. With hooks A,
        // B and C and B removed, A at 0 goes on from 1, skips B and runs C at 2.
        frame.position = i;
        return frame.chain[i]->proc(code, wParam, lParam);
    }
    frame.position = frame.chain.size();
    return 0;
}

} // namespace

void RunGetMessageHooks(MSG *msg, WPARAM removeFlag)
{
    ChainFrame frame;
    frame.chain = ChainFor(WH_GETMESSAGE, GetCurrentThreadId());
    if (frame.chain.empty())
        return;
    t_frames.push_back(&frame);
    CallFrom(frame, 0, HC_ACTION, removeFlag, reinterpret_cast<LPARAM>(msg));
    t_frames.pop_back();
}

void SetInjectedMessage(const MSG *msg)
{
    t_injected = msg;
}

} // namespace kvwin

using namespace kvwin;

BOOL KvIsInjectedMessage(const MSG *msg)
{
    // Compares addresses, so a copy of the message does not count as injected.
    return msg && msg == t_injected ? TRUE : FALSE;
}

int KvInstalledHookCount(int idHook)
{
    return int(ChainFor(idHook, GetCurrentThreadId()).size());
}

extern "C" {

HHOOK SetWindowsHookExA(int idHook, HOOKPROC lpfn, HINSTANCE hmod, DWORD dwThreadId)
{
    (void)hmod;
    if (!lpfn)
        return nullptr;
    auto hook = std::make_shared<Hook>();
    hook->handle = reinterpret_cast<HHOOK>(g_nextHook.fetch_add(0x10));
    hook->id = idHook;
    hook->proc = lpfn;
    hook->thread = dwThreadId;
    std::lock_guard<std::mutex> lock(g_hookMutex);
    g_hooks.insert(g_hooks.begin(), hook);
    return hook->handle;
}

BOOL UnhookWindowsHookEx(HHOOK hhk)
{
    std::lock_guard<std::mutex> lock(g_hookMutex);
    for (auto it = g_hooks.begin(); it != g_hooks.end(); ++it) {
        if ((*it)->handle == hhk) {
            (*it)->removed.store(true);
            // The flag is set before this, since erasing may free the hook.
            g_hooks.erase(it);
            return TRUE;
        }
    }
    return FALSE;
}

LRESULT CallNextHookEx(HHOOK hhk, int nCode, WPARAM wParam, LPARAM lParam)
{
    (void)hhk;
    if (t_frames.empty())
        return 0;
    ChainFrame &frame = *t_frames.back();
    return CallFrom(frame, frame.position + 1, nCode, wParam, lParam);
}

} // extern "C"
