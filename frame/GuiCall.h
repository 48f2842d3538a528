// Carrying a script's calls over to the GUI thread.
#ifndef GUI_CALL_H
#define GUI_CALL_H

#include <functional>
#include <type_traits>

// Runs work on the GUI thread: at once when called there, otherwise hands it
// over and waits until the GUI thread has carried it out.
void RunOnGuiThread(const std::function<void()> &work);

template <class F>
auto CallOnGuiThread(F &&f) -> decltype(f())
{
    using R = decltype(f());
    if constexpr (std::is_void_v<R>) {
        RunOnGuiThread(std::function<void()>(std::forward<F>(f)));
    } else {
        R result{};
        RunOnGuiThread([&] { result = f(); });
        return result;
    }
}

#endif // GUI_CALL_H
