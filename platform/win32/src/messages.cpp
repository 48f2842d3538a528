#include "window_table.h"

#include <QCoreApplication>
#include <QMetaObject>
#include <QThread>

#include <deque>
#include <mutex>

namespace kvwin {
namespace {

struct QueuedMessage
{
    MSG msg;
    DWORD thread;
};

std::mutex g_queueMutex;
std::deque<QueuedMessage> g_queue;
bool g_pumpScheduled = false;

LRESULT CallWindow(const RecordPtr &record, UINT message, WPARAM wParam, LPARAM lParam)
{
    if (record->proc)
        return record->proc(record->hwnd, message, wParam, lParam);
    return DefWindowProcA(record->hwnd, message, wParam, lParam);
}

bool TakeMessage(DWORD thread, QueuedMessage &taken)
{
    std::lock_guard<std::mutex> lock(g_queueMutex);
    for (auto it = g_queue.begin(); it != g_queue.end(); ++it) {
        if (it->thread == thread) {
            taken = *it;
            g_queue.erase(it);
            return true;
        }
    }
    return false;
}

size_t QueuedFor(DWORD thread)
{
    std::lock_guard<std::mutex> lock(g_queueMutex);
    size_t count = 0;
    for (const QueuedMessage &queued : g_queue)
        count += queued.thread == thread ? 1 : 0;
    return count;
}

// Takes the messages that were queued for this thread when it started; later
// ones wait for the next round, so a handler that posts again cannot starve
// the event loop.
int PumpThreadQueue()
{
    const DWORD thread = GetCurrentThreadId();
    size_t budget = QueuedFor(thread);
    int taken = 0;
    QueuedMessage queued;
    while (budget-- > 0 && TakeMessage(thread, queued)) {
        ++taken;
        RunGetMessageHooks(&queued.msg, PM_REMOVE);
        if (RecordPtr record = FindRecord(queued.msg.hwnd))
            CallWindow(record, queued.msg.message, queued.msg.wParam, queued.msg.lParam);
    }
    return taken;
}

void SchedulePump()
{
    QCoreApplication *app = QCoreApplication::instance();
    if (!app)
        return;
    {
        std::lock_guard<std::mutex> lock(g_queueMutex);
        if (g_pumpScheduled)
            return;
        g_pumpScheduled = true;
    }
    QMetaObject::invokeMethod(
        app,
        [] {
            {
                std::lock_guard<std::mutex> lock(g_queueMutex);
                g_pumpScheduled = false;
            }
            PumpThreadQueue();
            if (QueuedFor(GetCurrentThreadId()) > 0)
                SchedulePump();
        },
        Qt::QueuedConnection);
}

} // namespace
} // namespace kvwin

using namespace kvwin;

int KvPumpMessages()
{
    int total = 0;
    for (int round = 0; round < 64; ++round) {
        const int taken = PumpThreadQueue();
        if (taken == 0)
            break;
        total += taken;
    }
    return total;
}

extern "C" {

BOOL PostMessageA(HWND hWnd, UINT Msg, WPARAM wParam, LPARAM lParam)
{
    DWORD thread = GetCurrentThreadId();
    if (hWnd) {
        RecordPtr record = FindRecord(hWnd);
        if (!record)
            return FALSE;
        thread = record->thread;
    }
    QueuedMessage queued;
    queued.msg = MSG { hWnd, Msg, wParam, lParam, 0, POINT { 0, 0 } };
    queued.thread = thread;
    {
        std::lock_guard<std::mutex> lock(g_queueMutex);
        g_queue.push_back(queued);
    }
    SchedulePump();
    return TRUE;
}

LRESULT SendMessageA(HWND hWnd, UINT Msg, WPARAM wParam, LPARAM lParam)
{
    RecordPtr record = FindRecord(hWnd);
    if (!record)
        return 0;
    QCoreApplication *app = QCoreApplication::instance();
    if (app && record->thread != GetCurrentThreadId()
        && QThread::currentThread() != app->thread()) {
        LRESULT result = 0;
        QMetaObject::invokeMethod(
            app, [&] { result = CallWindow(record, Msg, wParam, lParam); },
            Qt::BlockingQueuedConnection);
        return result;
    }
    return CallWindow(record, Msg, wParam, lParam);
}

LRESULT DefWindowProcA(HWND hWnd, UINT Msg, WPARAM wParam, LPARAM lParam)
{
    (void)lParam;
    switch (Msg) {
    case WM_SYSCOMMAND:
        if ((wParam & 0xFFF0) == SC_CLOSE)
            SendMessageA(hWnd, WM_CLOSE, 0, 0);
        return 0;
    case WM_CLOSE:
        DestroyWindow(hWnd);
        return 0;
    default:
        return 0;
    }
}

} // extern "C"

namespace {

bool WantsKeys(HWND hDlg, HWND hwnd)
{
    for (RecordPtr record = FindRecord(hwnd); record && record->hwnd != hDlg;
         record = FindRecord(record->parent)) {
        if (record->flags & KV_WINDOW_WANTS_KEYS)
            return true;
        if (!(record->flags & KV_WINDOW_CHILD))
            break;
    }
    return false;
}

int DefaultButtonId(HWND hDlg)
{
    for (const RecordPtr &child : ChildRecords(hDlg)) {
        if ((child->flags & KV_WINDOW_CHILD) && (child->style & 0xF) == BS_DEFPUSHBUTTON
            && child->id != 0)
            return child->id;
    }
    return IDOK;
}

void SendCommand(HWND hDlg, int id)
{
    SendMessageA(hDlg, WM_COMMAND, MAKEWPARAM(id, 0), LPARAM(GetDlgItem(hDlg, id)));
}

} // namespace

extern "C" BOOL IsDialogMessageA(HWND hDlg, LPMSG lpMsg)
{
    if (!lpMsg || !FindRecord(hDlg))
        return FALSE;
    if (lpMsg->hwnd != hDlg && !IsChild(hDlg, lpMsg->hwnd))
        return FALSE;
    if (lpMsg->message != WM_KEYDOWN || WantsKeys(hDlg, lpMsg->hwnd))
        return TRUE;
    switch (lpMsg->wParam) {
    case VK_ESCAPE:
        SendCommand(hDlg, IDCANCEL);
        break;
    case VK_RETURN:
        SendCommand(hDlg, DefaultButtonId(hDlg));
        break;
    default:
        break;
    }
    return TRUE;
}
