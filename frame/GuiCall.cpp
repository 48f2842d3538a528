#include "GuiCall.h"

#include <QCoreApplication>
#include <QEvent>
#include <QObject>
#include <QThread>

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <deque>
#include <mutex>

#if defined(__x86_64__) || defined(__i386__)
#include <immintrin.h>
#endif

namespace {

using Clock = std::chrono::steady_clock;

// Scripts tend to call exports in runs. After a request the GUI thread keeps
// looking for the next one for a short while, and a worker keeps looking for
// its result before it goes to sleep: a hand-over then costs no wake-up on
// either side. Both windows are short enough that an idle GUI thread sleeps.
constexpr auto kGuiLingerWindow = std::chrono::microseconds(500);
constexpr auto kWorkerSpinWindow = std::chrono::microseconds(200);
// Longest stretch the GUI thread serves requests before it lets its other
// events (painting, timers, input) through.
constexpr auto kGuiSliceBudget = std::chrono::milliseconds(4);

inline void CpuRelax()
{
#if defined(__x86_64__) || defined(__i386__)
    _mm_pause();
#endif
}

struct GuiRequest {
    explicit GuiRequest(const std::function<void()> &w) : work(w) { }
    const std::function<void()> &work;
    std::atomic<bool> done{false};
    std::mutex mutex;
    std::condition_variable finished;
    bool sleeping = false; // guarded by mutex
};

class GuiCallQueue : public QObject {
public:
    static GuiCallQueue &Instance();

    void Submit(GuiRequest &request);
    int ProcessPending();

protected:
    bool event(QEvent *e) override;

private:
    GuiCallQueue();
    GuiRequest *Pop();
    void Serve();
    void PostWake();
    static void Complete(GuiRequest &request);
    static void WaitFor(GuiRequest &request);

    const QEvent::Type m_wakeType;
    std::mutex m_mutex;
    std::deque<GuiRequest *> m_pending;
    std::atomic<int> m_count{0};
    // True while a wake event is on its way or the GUI thread is looking at
    // the queue by itself: a new request then needs no wake event.
    std::atomic<bool> m_armed{false};
    std::atomic<unsigned> m_posted{0};
};

GuiCallQueue::GuiCallQueue()
    : m_wakeType(static_cast<QEvent::Type>(QEvent::registerEventType()))
{
}

GuiCallQueue &GuiCallQueue::Instance()
{
    // Never deleted: workers of a call that never ends may still hold it
    // while the library goes away at process exit.
    static GuiCallQueue *queue = [] {
        auto *q = new GuiCallQueue;
        if (QCoreApplication *app = QCoreApplication::instance())
            q->moveToThread(app->thread());
        return q;
    }();
    return *queue;
}

// Kept out of line so that sanitizer reports about Qt's posting can be told apart.
__attribute__((noinline)) void GuiCallQueue::PostWake()
{
    auto *wake = new QEvent(m_wakeType);
    m_posted.fetch_add(1, std::memory_order_release);
    QCoreApplication::postEvent(this, wake, Qt::HighEventPriority);
    __asm__ volatile(""); // no tail call: this frame stays in the stack
}

void GuiCallQueue::Submit(GuiRequest &request)
{
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        m_pending.push_back(&request);
        m_count.fetch_add(1, std::memory_order_seq_cst);
    }
    if (!m_armed.exchange(true, std::memory_order_seq_cst))
        PostWake();
    WaitFor(request);
}

void GuiCallQueue::WaitFor(GuiRequest &request)
{
    const auto spinUntil = Clock::now() + kWorkerSpinWindow;
    for (int i = 0; !request.done.load(std::memory_order_acquire); ++i) {
        CpuRelax();
        if ((i & 63) == 63 && Clock::now() > spinUntil)
            break;
    }
    // Also when the result came while spinning: the GUI thread may still be
    // inside request.mutex, which must not go away before it lets go.
    std::unique_lock<std::mutex> lock(request.mutex);
    request.sleeping = true;
    request.finished.wait(lock, [&] { return request.done.load(std::memory_order_acquire); });
}

void GuiCallQueue::Complete(GuiRequest &request)
{
    try {
        request.work();
    } catch (...) {
        // Nothing is thrown back across an export.
    }
    std::lock_guard<std::mutex> lock(request.mutex);
    request.done.store(true, std::memory_order_release);
    if (request.sleeping)
        request.finished.notify_one();
}

GuiRequest *GuiCallQueue::Pop()
{
    if (m_count.load(std::memory_order_acquire) == 0)
        return nullptr;
    std::lock_guard<std::mutex> lock(m_mutex);
    if (m_pending.empty())
        return nullptr;
    GuiRequest *request = m_pending.front();
    m_pending.pop_front();
    m_count.fetch_sub(1, std::memory_order_relaxed);
    return request;
}

int GuiCallQueue::ProcessPending()
{
    int ran = 0;
    while (GuiRequest *request = Pop()) {
        Complete(*request);
        ++ran;
    }
    return ran;
}

bool GuiCallQueue::event(QEvent *e)
{
    // Pairs with PostWake: this object and the event came from another thread.
    m_posted.load(std::memory_order_acquire);
    if (e->type() != m_wakeType)
        return QObject::event(e);
    Serve();
    return true;
}

void GuiCallQueue::Serve()
{
    const auto sliceEnd = Clock::now() + kGuiSliceBudget;
    auto lingerUntil = Clock::now() + kGuiLingerWindow;
    for (int i = 0;; ++i) {
        if (GuiRequest *request = Pop()) {
            // A request may open a nested event loop (a message box): wake
            // events must reach it while this one is busy.
            m_armed.store(false, std::memory_order_release);
            Complete(*request);
            m_armed.store(true, std::memory_order_release);
            const auto now = Clock::now();
            if (now > sliceEnd) {
                PostWake();
                return;
            }
            lingerUntil = now + kGuiLingerWindow;
            continue;
        }
        CpuRelax();
        if ((i & 31) != 31 || Clock::now() < lingerUntil)
            continue;
        m_armed.store(false, std::memory_order_seq_cst);
        // A request that came in just before the flag dropped sent no wake.
        if (m_count.load(std::memory_order_seq_cst) == 0
            || m_armed.exchange(true, std::memory_order_acq_rel))
            return;
        lingerUntil = Clock::now() + kGuiLingerWindow;
    }
}

} // namespace

bool IsGuiThread()
{
    QCoreApplication *app = QCoreApplication::instance();
    return !app || QThread::currentThread() == app->thread();
}

void RunOnGuiThread(const std::function<void()> &work)
{
    if (IsGuiThread()) {
        work();
        return;
    }
    GuiRequest request(work);
    GuiCallQueue::Instance().Submit(request);
}

int ProcessPendingGuiCalls()
{
    if (!IsGuiThread())
        return 0;
    return GuiCallQueue::Instance().ProcessPending();
}
