#include "GuiCall.h"

#include <QCoreApplication>
#include <QEvent>
#include <QObject>
#include <QThread>
#include <QTimerEvent>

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
// events (painting, timers, input) through. Serving then goes on from a
// zero timer: it fires along with the host's own timers, whereas a posted
// event each slice would keep a queue ready at all times and an event loop
// on glib would never get round to its timers.
constexpr auto kGuiSliceBudget = std::chrono::milliseconds(4);

inline void CpuRelax()
{
#if defined(__x86_64__) || defined(__i386__)
    _mm_pause();
#endif
}

struct GuiRequest
{
    explicit GuiRequest(const std::function<void()> &w)
        : work(w)
    {
    }
    const std::function<void()> &work;
    std::atomic<bool> done { false };
    std::mutex mutex;
    std::condition_variable finished;
    bool sleeping = false; // guarded by mutex
};

class GuiCallQueue : public QObject
{
public:
    static GuiCallQueue &Instance();

    void Submit(GuiRequest &request);
    int ProcessPending();

protected:
    bool event(QEvent *e) override;
    void timerEvent(QTimerEvent *e) override;

private:
    GuiCallQueue();
    GuiRequest *Pop();
    void Serve();
    void PostWake();
    void YieldToEventLoop();
    bool Disarm();
    static void Complete(GuiRequest &request);
    static void WaitFor(GuiRequest &request);

    const QEvent::Type m_wakeType;
    std::mutex m_mutex;
    std::deque<GuiRequest *> m_pending;
    std::atomic<int> m_count { 0 };
    // True while a wake event is on its way or the GUI thread is looking at
    // the queue by itself: a new request then needs no wake event.
    std::atomic<bool> m_armed { false };
    std::atomic<unsigned> m_posted { 0 };
    int m_yieldTimer = 0; // GUI thread only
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
    // A wake posted while a request ran may find the zero timer due, or its
    // request served already: neither is a reason to hold up other events.
    if (m_yieldTimer != 0 || (m_count.load(std::memory_order_acquire) == 0 && Disarm()))
        return true;
    Serve();
    return true;
}

void GuiCallQueue::timerEvent(QTimerEvent *e)
{
    if (e->timerId() != m_yieldTimer) {
        QObject::timerEvent(e);
        return;
    }
    killTimer(m_yieldTimer);
    m_yieldTimer = 0;
    Serve();
}

// Stays armed: the timer carries on serving, so no wake is needed meanwhile.
void GuiCallQueue::YieldToEventLoop()
{
    if (m_yieldTimer == 0)
        m_yieldTimer = startTimer(0, Qt::PreciseTimer);
}

// False when a request came in just before the flag dropped: it sent no
// wake, so the caller goes on serving.
bool GuiCallQueue::Disarm()
{
    m_armed.store(false, std::memory_order_seq_cst);
    return m_count.load(std::memory_order_seq_cst) == 0
        || m_armed.exchange(true, std::memory_order_acq_rel);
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
                YieldToEventLoop();
                return;
            }
            lingerUntil = now + kGuiLingerWindow;
            continue;
        }
        CpuRelax();
        if ((i & 31) != 31 || Clock::now() < lingerUntil)
            continue;
        if (Disarm())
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
