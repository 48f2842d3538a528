// The queue of requested script calls and the thread that carries them out.
#ifndef SCRIPT_CALL_QUEUE_H
#define SCRIPT_CALL_QUEUE_H

#include "ScriptEngine.h"

#include <QByteArray>

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <deque>
#include <mutex>
#include <thread>

class QEventLoop;

class ScriptCallQueue
{
public:
    // Calls beyond this many waiting ones are dropped: a call that never ends
    // must not let events pile up without bound.
    static constexpr int kMaxPendingCalls = 1000;

    static ScriptCallQueue &Instance();

    void Request(const QByteArray &module, const QByteArray &function);
    RestartOutcome Restart(
        const QByteArray &layoutFolder, const QByteArray &pluginsFolder, int waitMs);
    bool WaitIdle(int timeoutMs);
    int Pending();

private:
    struct Entry
    {
        bool restart;
        QByteArray first; // module, or layout folder of a restart
        QByteArray second; // function, or Plugins folder of a restart
        quint64 id;
    };

    ScriptCallQueue() = default;
    ~ScriptCallQueue();
    void EnsureThread();
    bool Enqueue(const QByteArray &module, const QByteArray &function);
    void Run();
    bool Held(std::chrono::steady_clock::time_point now) const;
    void InsertInit(const Entry &init);
    void CarryOut(const Entry &entry);
    void CarryOutRestart(const Entry &entry);
    bool Idle();

    std::mutex m_mutex;
    std::condition_variable m_wake;
    std::deque<Entry> m_queue;
    int m_pendingCalls = 0;
    bool m_busy = false;
    bool m_stop = false;
    bool m_overflowReported = false;
    quint64 m_nextId = 1;
    // The restart whose "init" has not been requested yet; once that restart
    // has run, the calls behind it wait (up to m_holdUntil) for the "init".
    quint64 m_initSlot = 0;
    bool m_holdForInit = false;
    std::chrono::steady_clock::time_point m_holdUntil;
    bool m_inRestartWait = false;
    std::thread m_thread;

    // GUI thread only.
    QEventLoop *m_waitLoop = nullptr;
    quint64 m_waitingFor = 0;
    std::atomic<quint64> m_lastRestart { 0 };
};

#endif // SCRIPT_CALL_QUEUE_H
