// Carrying a script's calls over to the GUI thread.
#ifndef GUI_CALL_H
#define GUI_CALL_H

#include <functional>
#include <type_traits>

// Runs work on the GUI thread: at once when called there, otherwise hands it
// over and waits until the GUI thread has carried it out. Requests from all
// threads are carried out one after the other, in the order they were made,
// from the GUI thread's event loop (any nested loop included).
void RunOnGuiThread(const std::function<void()> &work);

// On the GUI thread: carries out every request waiting now, without going
// through the event loop. Returns how many ran.
int ProcessPendingGuiCalls();

// True on the thread that owns the Qt application object (or when there is
// none, so that work always runs somewhere).
bool IsGuiThread();

template <class F> auto CallOnGuiThread(F &&f) -> decltype(f())
{
    using R = decltype(f());
    if constexpr (std::is_void_v<R>) {
        RunOnGuiThread(std::function<void()>(std::forward<F>(f)));
    } else {
        R result {};
        RunOnGuiThread([&] { result = f(); });
        return result;
    }
}

#endif // GUI_CALL_H
