#include "ScriptCallQueue.h"

#include "DebugLog.h"
#include "GuiCall.h"
#include "ScriptoraGlobals.h"

#include <QCoreApplication>
#include <QEventLoop>
#include <QTimer>

#include <system_error>

namespace {

using Clock = std::chrono::steady_clock;

// How long the calls behind a restart wait for the new engine's "init".
constexpr auto kInitHold = std::chrono::seconds(10);

} // namespace

ScriptCallQueue &ScriptCallQueue::Instance()
{
    static ScriptCallQueue queue;
    return queue;
}

ScriptCallQueue::~ScriptCallQueue()
{
    bool busy;
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        m_stop = true;
        busy = m_busy;
    }
    m_wake.notify_all();
    if (!m_thread.joinable())
        return;
    // A call that never ends keeps its thread; the process is going away.
    if (busy)
        m_thread.detach();
    else
        m_thread.join();
}

void ScriptCallQueue::EnsureThread()
{
    if (!m_thread.joinable())
        m_thread = std::thread([this] { Run(); });
}

void ScriptCallQueue::Request(const QByteArray &module, const QByteArray &function)
{
    if (!Enqueue(module, function))
        return;
    // Also where the script's author looks: the debugger log.
    const QByteArray text = "Too many script calls waiting: " + module + " " + function
        + " and later ones are dropped";
    qWarning("%s", text.constData());
    CallOnGuiThread([&] { AppendDebugLogEntry(QString::fromUtf8(text)); });
}

// True when the call is the first one dropped since the queue last ran empty.
bool ScriptCallQueue::Enqueue(const QByteArray &module, const QByteArray &function)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    Entry entry { false, module, function, m_nextId++ };
    const bool init = m_initSlot != 0 && !m_inRestartWait && module == "init" && function == "init"
        && IsGuiThread();
    if (init) {
        InsertInit(entry);
    } else if (m_pendingCalls >= kMaxPendingCalls) {
        const bool first = !m_overflowReported;
        m_overflowReported = true;
        return first;
    } else {
        m_queue.push_back(entry);
    }
    ++m_pendingCalls;
    EnsureThread();
    m_wake.notify_one();
    return false;
}

// Right behind its restart, ahead of everything requested since.
void ScriptCallQueue::InsertInit(const Entry &init)
{
    auto at = m_queue.begin();
    for (auto it = m_queue.begin(); it != m_queue.end(); ++it) {
        if (it->restart && it->id == m_initSlot) {
            at = it + 1;
            break;
        }
    }
    m_queue.insert(at, init);
    m_initSlot = 0;
    m_holdForInit = false;
}

RestartOutcome ScriptCallQueue::Restart(
    const QByteArray &layoutFolder, const QByteArray &pluginsFolder, int waitMs)
{
    quint64 id;
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        id = m_nextId++;
        m_queue.push_back({ true, layoutFolder, pluginsFolder, id });
        m_initSlot = id;
        m_holdForInit = false;
        m_inRestartWait = true;
        EnsureThread();
    }
    m_wake.notify_one();

    if (m_lastRestart < id && QCoreApplication::instance()) {
        // The restart itself is carried out on this thread from inside the loop.
        QEventLoop loop;
        m_waitLoop = &loop;
        m_waitingFor = id;
        QTimer::singleShot(waitMs, &loop, &QEventLoop::quit);
        if (m_lastRestart < id)
            loop.exec(QEventLoop::ExcludeUserInputEvents);
        m_waitLoop = nullptr;
        m_waitingFor = 0;
    } else {
        const auto until = Clock::now() + std::chrono::milliseconds(waitMs);
        while (m_lastRestart < id && Clock::now() < until)
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }

    std::lock_guard<std::mutex> lock(m_mutex);
    m_inRestartWait = false;
    return m_lastRestart >= id ? RestartOutcome::Restarted : RestartOutcome::Deferred;
}

bool ScriptCallQueue::Held(Clock::time_point now) const
{
    return m_holdForInit && now < m_holdUntil;
}

void ScriptCallQueue::Run()
{
    std::unique_lock<std::mutex> lock(m_mutex);
    for (;;) {
        if (m_stop)
            return;
        const auto now = Clock::now();
        if (m_holdForInit && !Held(now)) {
            // The "init" never came: the slot closes, the calls go on.
            m_holdForInit = false;
            m_initSlot = 0;
        }
        if (m_queue.empty()) {
            m_wake.wait(lock);
            continue;
        }
        if (Held(now)) {
            m_wake.wait_until(lock, m_holdUntil);
            continue;
        }
        const Entry entry = m_queue.front();
        m_queue.pop_front();
        if (!entry.restart && --m_pendingCalls == 0)
            m_overflowReported = false;
        m_busy = true;
        lock.unlock();
        CarryOut(entry);
        lock.lock();
        m_busy = false;
        if (entry.restart && m_initSlot == entry.id) {
            m_holdForInit = true;
            m_holdUntil = Clock::now() + kInitHold;
        }
    }
}

void ScriptCallQueue::CarryOut(const Entry &entry)
{
    if (entry.restart) {
        RunOnGuiThread([&] { CarryOutRestart(entry); });
        return;
    }
    // Only CarryOutRestart writes it, while this thread waits for it.
    ScriptEngine *engine = g_scriptEngine;
    if (!engine)
        return;
    try {
        std::thread worker(
            [engine, &entry] { engine->ScriptThreadProc(entry.first, entry.second); });
        worker.join();
    } catch (const std::system_error &) {
        qWarning("No thread for the script call %s %s", entry.first.constData(),
            entry.second.constData());
    }
}

// On the GUI thread, while no call runs.
void ScriptCallQueue::CarryOutRestart(const Entry &entry)
{
    if (g_scriptEngine) {
        g_scriptEngine->Shutdown();
        delete g_scriptEngine;
        g_scriptEngine = nullptr;
    }
    g_scriptEngine = new ScriptEngine(entry.first, entry.second);
    m_lastRestart = entry.id;
    if (m_waitLoop && m_waitingFor == entry.id)
        m_waitLoop->quit();
}

bool ScriptCallQueue::Idle()
{
    std::lock_guard<std::mutex> lock(m_mutex);
    return m_queue.empty() && !m_busy;
}

bool ScriptCallQueue::WaitIdle(int timeoutMs)
{
    const auto until = Clock::now() + std::chrono::milliseconds(timeoutMs);
    for (;;) {
        ProcessPendingGuiCalls();
        if (QCoreApplication::instance())
            QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
        if (Idle())
            return true;
        if (Clock::now() > until)
            return false;
        std::this_thread::sleep_for(std::chrono::microseconds(200));
    }
}

int ScriptCallQueue::Pending()
{
    std::lock_guard<std::mutex> lock(m_mutex);
    return m_pendingCalls;
}
