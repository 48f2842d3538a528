#include "window_table.h"

#include <QApplication>
#include <QEvent>
#include <QPointer>
#include <QVariant>
#include <QWindow>

#include <atomic>
#include <cstring>
#include <map>
#include <mutex>
#include <unordered_map>

namespace kvwin {
namespace {

std::mutex g_tableMutex;
std::map<HWND, RecordPtr> g_records; // ordered: creation order
std::unordered_map<const QWidget *, HWND> g_widgetHandles;
std::atomic<uintptr_t> g_nextHandle { 0x1000 };
HWND g_mainWindow = nullptr;
QPointer<QWidget> g_lastFocusTarget;

// While the layer changes a geometry itself, Qt's move and resize events are
// left alone: the call reports the change once it is complete.
int g_ownGeometryChange = 0;

struct OwnGeometryChange
{
    OwnGeometryChange() { ++g_ownGeometryChange; }
    ~OwnGeometryChange() { --g_ownGeometryChange; }
};

bool Offscreen()
{
    return QGuiApplication::platformName() == QLatin1String("offscreen");
}

// The offscreen platform has no stacking order to change.
void Raise(QWidget *widget)
{
    if (!Offscreen())
        widget->raise();
}

void Activate(QWidget *window)
{
    if (!Offscreen())
        window->activateWindow();
    QApplication::setActiveWindow(window);
}

bool IsTopLevel(const WindowRecord &record)
{
    return !(record.flags & KV_WINDOW_CHILD);
}

LRESULT Send(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam)
{
    return SendMessageA(hwnd, message, wParam, lParam);
}

LPARAM ClientSizeParam(const QWidget *widget)
{
    return MAKELPARAM(widget->width(), widget->height());
}

void ReportUserMoveSize(const RecordPtr &record, const QRect &before, const QRect &after)
{
    const bool resized = before.size() != after.size();
    RECT rect { after.left(), after.top(), after.left() + after.width(),
        after.top() + after.height() };
    const HWND hwnd = record->hwnd;
    Send(hwnd, WM_ENTERSIZEMOVE, 0, 0);
    if (resized)
        Send(hwnd, WM_SIZING, WMSZ_BOTTOMRIGHT, reinterpret_cast<LPARAM>(&rect));
    else
        Send(hwnd, WM_MOVING, 0, reinterpret_cast<LPARAM>(&rect));
    Send(hwnd, WM_EXITSIZEMOVE, 0, 0);
    if (resized && record->widget)
        Send(hwnd, WM_SIZE, SIZE_RESTORED, ClientSizeParam(record->widget));
}

void ReportOwnMoveSize(const RecordPtr &record, const QRect &before, const QRect &after)
{
    if (!record->widget)
        return;
    if (before.size() != after.size())
        Send(record->hwnd, WM_SIZE, SIZE_RESTORED, ClientSizeParam(record->widget));
    if (before.topLeft() != after.topLeft())
        Send(record->hwnd, WM_MOVE, 0, MAKELPARAM(after.left(), after.top()));
}

// Tells the window about a change of its frame that the messages have not
// reported yet.
void ReportGeometry(const RecordPtr &record, bool byUser)
{
    if (!record->alive || record->destroying || !record->widget)
        return;
    const QRect now = FrameRect(*record);
    const QRect before = record->reportedFrame;
    if (now == before)
        return;
    record->reportedFrame = now;
    if (byUser && IsTopLevel(*record) && record->widget->isVisible())
        ReportUserMoveSize(record, before, now);
    else
        ReportOwnMoveSize(record, before, now);
}

void ApplyPendingFrameSize(const RecordPtr &record)
{
    QWidget *widget = record->widget;
    if (!widget || !record->pendingFrameSize.isValid())
        return;
    const QSize wanted = record->pendingFrameSize;
    record->pendingFrameSize = QSize();
    const QSize extra = widget->frameGeometry().size() - widget->size();
    if (extra.isNull())
        return;
    {
        OwnGeometryChange own;
        widget->resize(
            qMax(0, wanted.width() - extra.width()), qMax(0, wanted.height() - extra.height()));
    }
    ReportGeometry(record, false);
}

void SetTransientParent(const WindowRecord &record)
{
    if (!IsTopLevel(record) || !record.widget)
        return;
    RecordPtr owner = FindRecord(record.parent);
    if (!owner || !owner->widget)
        return;
    QWidget *ownerWindow = owner->widget->window();
    if (!ownerWindow->windowHandle())
        ownerWindow->winId();
    if (!record.widget->windowHandle())
        record.widget->winId();
    if (record.widget->windowHandle() && ownerWindow->windowHandle())
        record.widget->windowHandle()->setTransientParent(ownerWindow->windowHandle());
}

void Forget(const RecordPtr &record)
{
    std::lock_guard<std::mutex> lock(g_tableMutex);
    record->alive = false;
    g_records.erase(record->hwnd);
    if (record->widget)
        g_widgetHandles.erase(record->widget.data());
    if (g_mainWindow == record->hwnd)
        g_mainWindow = nullptr;
}

void ReleaseWidget(const RecordPtr &record)
{
    QWidget *widget = record->widget;
    if (!widget)
        return;
    if (record->flags & KV_WINDOW_DETACH) {
        widget->hide();
        if (widget->parentWidget())
            widget->setParent(nullptr);
    } else if (record->flags & KV_WINDOW_OWNS_WIDGET) {
        widget->hide();
        widget->deleteLater();
    }
}

// WM_DESTROY, the children and owned windows, WM_NCDESTROY; then the handle
// is gone. widgetAlive is false when Qt is deleting the widget already.
void DestroySequence(const RecordPtr &record, bool widgetAlive)
{
    record->destroying = true;
    if (widgetAlive && record->widget && record->widget->isVisible() && IsTopLevel(*record))
        record->widget->hide();
    Send(record->hwnd, WM_DESTROY, 0, 0);
    for (const RecordPtr &child : ChildRecords(record->hwnd)) {
        if (!child->destroying)
            DestroySequence(child, widgetAlive && child->widget);
    }
    Send(record->hwnd, WM_NCDESTROY, 0, 0);
    Forget(record);
    if (widgetAlive)
        ReleaseWidget(record);
}

// Watches the layer's widgets: the user's moves and resizes, the close box and
// the widget's deletion.
class WindowWatcher : public QObject
{
public:
    static WindowWatcher *instance()
    {
        static WindowWatcher *watcher = new WindowWatcher;
        return watcher;
    }

    void watch(QWidget *widget, HWND hwnd, bool routeClose)
    {
        widget->installEventFilter(this);
        if (routeClose)
            widget->setProperty("_kv_route_close", true);
        QObject::connect(widget, &QObject::destroyed, this, [hwnd]() {
            if (RecordPtr record = FindRecord(hwnd)) {
                if (!record->destroying)
                    DestroySequence(record, false);
            }
        });
    }

protected:
    bool eventFilter(QObject *object, QEvent *event) override
    {
        switch (event->type()) {
        case QEvent::Move:
        case QEvent::Resize:
            if (g_ownGeometryChange == 0) {
                if (RecordPtr record = FindRecordOfWidget(static_cast<QWidget *>(object)))
                    ReportGeometry(record, true);
            }
            break;
        case QEvent::Show:
            if (RecordPtr record = FindRecordOfWidget(static_cast<QWidget *>(object)))
                ApplyPendingFrameSize(record);
            break;
        case QEvent::Close:
            return routeClose(object, event);
        default:
            break;
        }
        return false;
    }

private:
    bool routeClose(QObject *object, QEvent *event)
    {
        if (!object->property("_kv_route_close").toBool())
            return false;
        RecordPtr record = FindRecordOfWidget(static_cast<QWidget *>(object));
        if (!record || record->destroying)
            return false;
        event->ignore();
        Send(record->hwnd, WM_SYSCOMMAND, SC_CLOSE, 0);
        return true;
    }
};

QString TextOf(LPCSTR text)
{
    return QString::fromLocal8Bit(text ? text : "");
}

const char *TextPropertyOf(const QWidget *widget)
{
    const QMetaObject *meta = widget->metaObject();
    if (meta->indexOfProperty("text") >= 0)
        return "text";
    if (meta->indexOfProperty("title") >= 0)
        return "title";
    return nullptr;
}

} // namespace

RecordPtr FindRecord(HWND hwnd)
{
    if (!hwnd)
        return nullptr;
    std::lock_guard<std::mutex> lock(g_tableMutex);
    auto found = g_records.find(hwnd);
    return found == g_records.end() ? nullptr : found->second;
}

RecordPtr FindRecordOfWidget(const QWidget *widget)
{
    HWND hwnd = nullptr;
    {
        std::lock_guard<std::mutex> lock(g_tableMutex);
        auto found = g_widgetHandles.find(widget);
        if (found == g_widgetHandles.end())
            return nullptr;
        hwnd = found->second;
    }
    return FindRecord(hwnd);
}

std::vector<RecordPtr> ChildRecords(HWND parent)
{
    std::vector<RecordPtr> children;
    std::lock_guard<std::mutex> lock(g_tableMutex);
    for (const auto &entry : g_records) {
        if (entry.second->parent == parent)
            children.push_back(entry.second);
    }
    return children;
}

QRect FrameRect(const WindowRecord &record)
{
    const QWidget *widget = record.widget;
    if (!widget)
        return QRect();
    if (widget->isWindow())
        return widget->frameGeometry();
    return QRect(widget->mapToGlobal(QPoint(0, 0)), widget->size());
}

} // namespace kvwin

using namespace kvwin;

HWND KvCreateWindow(QWidget *widget, const KvWindowParams &params)
{
    if (!widget || KvHwndFromWidget(widget))
        return nullptr;
    RecordPtr parent = FindRecord(params.parent);
    if (params.parent && !parent)
        return nullptr;
    if ((params.flags & KV_WINDOW_CHILD) && parent && parent->widget
        && widget->parentWidget() != parent->widget)
        widget->setParent(parent->widget);

    auto record = std::make_shared<WindowRecord>();
    record->hwnd = reinterpret_cast<HWND>(g_nextHandle.fetch_add(0x10));
    record->widget = widget;
    record->parent = params.parent;
    record->proc = params.proc;
    record->userData = params.userData;
    record->flags = params.flags;
    record->style = params.style;
    record->exStyle = params.exStyle;
    record->id = params.id;
    record->thread = GetCurrentThreadId();
    record->reportedFrame = FrameRect(*record);
    {
        std::lock_guard<std::mutex> lock(g_tableMutex);
        g_records.emplace(record->hwnd, record);
        g_widgetHandles.emplace(widget, record->hwnd);
    }
    WindowWatcher::instance()->watch(widget, record->hwnd, params.proc != nullptr);
    InstallKeyTranslation();
    return record->hwnd;
}

HWND KvRegisterMainWindow(QWidget *widget)
{
    HWND hwnd = KvHwndFromWidget(widget);
    if (!hwnd)
        hwnd = KvCreateWindow(widget, KvWindowParams());
    std::lock_guard<std::mutex> lock(g_tableMutex);
    g_mainWindow = hwnd;
    return hwnd;
}

HWND KvMainWindow()
{
    std::lock_guard<std::mutex> lock(g_tableMutex);
    return g_mainWindow;
}

QWidget *KvWidgetFromHwnd(HWND hwnd)
{
    RecordPtr record = FindRecord(hwnd);
    return record ? record->widget.data() : nullptr;
}

HWND KvHwndFromWidget(const QWidget *widget)
{
    RecordPtr record = widget ? FindRecordOfWidget(widget) : nullptr;
    return record ? record->hwnd : nullptr;
}

HWND KvWindowOfWidget(const QWidget *widget)
{
    for (const QWidget *w = widget; w; w = w->parentWidget()) {
        if (HWND hwnd = KvHwndFromWidget(w))
            return hwnd;
    }
    return nullptr;
}

void KvSetWindowUserData(HWND hwnd, void *data)
{
    if (RecordPtr record = FindRecord(hwnd))
        record->userData = data;
}

void *KvGetWindowUserData(HWND hwnd)
{
    RecordPtr record = FindRecord(hwnd);
    return record ? record->userData : nullptr;
}

BOOL KvSimulateMoveSize(HWND hwnd, int x, int y, int width, int height)
{
    RecordPtr record = FindRecord(hwnd);
    if (!record || !record->widget || !IsTopLevel(*record))
        return FALSE;
    QWidget *widget = record->widget;
    {
        OwnGeometryChange own;
        const QSize frameExtra = widget->frameGeometry().size() - widget->size();
        widget->move(x, y);
        widget->resize(qMax(0, width - frameExtra.width()), qMax(0, height - frameExtra.height()));
    }
    ReportGeometry(record, true);
    return TRUE;
}

int KvInvalidateCount(HWND hwnd, BOOL *erase, BOOL *whole)
{
    RecordPtr record = FindRecord(hwnd);
    if (!record)
        return 0;
    if (erase)
        *erase = record->lastEraseFlag;
    if (whole)
        *whole = record->lastWholeFlag;
    return record->invalidateCount;
}

extern "C" {

BOOL IsWindow(HWND hWnd)
{
    return FindRecord(hWnd) ? TRUE : FALSE;
}

BOOL IsWindowVisible(HWND hWnd)
{
    RecordPtr record = FindRecord(hWnd);
    return record && record->widget && record->widget->isVisible();
}

BOOL IsWindowEnabled(HWND hWnd)
{
    RecordPtr record = FindRecord(hWnd);
    return record && record->widget && record->widget->isEnabled();
}

BOOL GetWindowRect(HWND hWnd, LPRECT lpRect)
{
    RecordPtr record = FindRecord(hWnd);
    if (!record || !record->widget || !lpRect)
        return FALSE;
    const QRect frame = FrameRect(*record);
    *lpRect = RECT { frame.left(), frame.top(), frame.left() + frame.width(),
        frame.top() + frame.height() };
    return TRUE;
}

BOOL GetClientRect(HWND hWnd, LPRECT lpRect)
{
    RecordPtr record = FindRecord(hWnd);
    if (!record || !record->widget || !lpRect)
        return FALSE;
    *lpRect = RECT { 0, 0, record->widget->width(), record->widget->height() };
    return TRUE;
}

BOOL InvalidateRect(HWND hWnd, const RECT *lpRect, BOOL bErase)
{
    if (!hWnd) {
        for (QWidget *widget : QApplication::topLevelWidgets())
            widget->update();
        return TRUE;
    }
    RecordPtr record = FindRecord(hWnd);
    if (!record || !record->widget)
        return FALSE;
    ++record->invalidateCount;
    record->lastEraseFlag = bErase != FALSE;
    record->lastWholeFlag = lpRect == nullptr;
    if (lpRect)
        record->widget->update(QRect(
            QPoint(lpRect->left, lpRect->top), QPoint(lpRect->right - 1, lpRect->bottom - 1)));
    else
        record->widget->update();
    return TRUE;
}

BOOL ShowWindow(HWND hWnd, int nCmdShow)
{
    RecordPtr record = FindRecord(hWnd);
    if (!record || !record->widget)
        return FALSE;
    QWidget *widget = record->widget;
    const BOOL wasVisible = widget->isVisible();
    OwnGeometryChange own;
    if (nCmdShow == SW_HIDE) {
        widget->hide();
    } else {
        SetTransientParent(*record);
        widget->show();
        if (IsTopLevel(*record))
            Raise(widget);
        ApplyPendingFrameSize(record);
    }
    ReportGeometry(record, false);
    return wasVisible;
}

HWND GetFocus(void)
{
    QWidget *focus = QApplication::focusWidget();
    if (!focus)
        focus = g_lastFocusTarget;
    return KvWindowOfWidget(focus);
}

HWND SetFocus(HWND hWnd)
{
    const HWND previous = GetFocus();
    RecordPtr record = FindRecord(hWnd);
    if (!record || !record->widget)
        return nullptr;
    QWidget *widget = record->widget;
    QWidget *window = widget->window();
    if (window->isVisible())
        Activate(window);
    widget->setFocus(Qt::OtherFocusReason);
    g_lastFocusTarget = widget;
    return previous;
}

BOOL SetWindowPos(HWND hWnd, HWND hWndInsertAfter, int X, int Y, int cx, int cy, UINT uFlags)
{
    (void)hWndInsertAfter;
    RecordPtr record = FindRecord(hWnd);
    if (!record || !record->widget)
        return FALSE;
    QWidget *widget = record->widget;
    {
        OwnGeometryChange own;
        if (!(uFlags & SWP_NOMOVE))
            widget->move(X, Y);
        if (!(uFlags & SWP_NOSIZE)) {
            const QSize extra = widget->isWindow() ? widget->frameGeometry().size() - widget->size()
                                                   : QSize(0, 0);
            widget->resize(qMax(0, cx - extra.width()), qMax(0, cy - extra.height()));
            // A hidden window's frame is not known yet: its outer size is
            // applied again once it is shown.
            if (widget->isWindow() && !widget->isVisible())
                record->pendingFrameSize = QSize(cx, cy);
        }
        if (uFlags & SWP_SHOWWINDOW) {
            SetTransientParent(*record);
            widget->show();
        }
        if (uFlags & SWP_HIDEWINDOW)
            widget->hide();
        if (!(uFlags & SWP_NOZORDER))
            Raise(widget);
        if (!(uFlags & SWP_NOACTIVATE) && widget->isWindow() && widget->isVisible())
            Activate(widget);
    }
    ReportGeometry(record, false);
    return TRUE;
}

BOOL MoveWindow(HWND hWnd, int X, int Y, int nWidth, int nHeight, BOOL bRepaint)
{
    if (!SetWindowPos(hWnd, nullptr, X, Y, nWidth, nHeight, SWP_NOZORDER | SWP_NOACTIVATE))
        return FALSE;
    if (bRepaint)
        InvalidateRect(hWnd, nullptr, TRUE);
    return TRUE;
}

BOOL DestroyWindow(HWND hWnd)
{
    RecordPtr record = FindRecord(hWnd);
    if (!record || record->destroying)
        return FALSE;
    DestroySequence(record, true);
    return TRUE;
}

BOOL EnableWindow(HWND hWnd, BOOL bEnable)
{
    RecordPtr record = FindRecord(hWnd);
    if (!record || !record->widget)
        return FALSE;
    const bool wasDisabled = !record->widget->isEnabled();
    record->widget->setEnabled(bEnable != FALSE);
    if (wasDisabled == (bEnable != FALSE))
        Send(hWnd, WM_ENABLE, bEnable ? TRUE : FALSE, 0);
    return wasDisabled ? TRUE : FALSE;
}

HWND GetParent(HWND hWnd)
{
    RecordPtr record = FindRecord(hWnd);
    return record ? record->parent : nullptr;
}

BOOL IsChild(HWND hWndParent, HWND hWnd)
{
    RecordPtr record = FindRecord(hWnd);
    while (record && (record->flags & KV_WINDOW_CHILD)) {
        if (record->parent == hWndParent)
            return hWndParent != nullptr;
        record = FindRecord(record->parent);
    }
    return FALSE;
}

HWND GetDlgItem(HWND hDlg, int nIDDlgItem)
{
    for (const RecordPtr &child : ChildRecords(hDlg)) {
        if ((child->flags & KV_WINDOW_CHILD) && child->id == nIDDlgItem)
            return child->hwnd;
    }
    return nullptr;
}

int GetDlgCtrlID(HWND hWnd)
{
    RecordPtr record = FindRecord(hWnd);
    return record ? record->id : 0;
}

LONG GetWindowLongA(HWND hWnd, int nIndex)
{
    RecordPtr record = FindRecord(hWnd);
    if (!record)
        return 0;
    switch (nIndex) {
    case GWL_STYLE: {
        DWORD style = record->style & ~DWORD(WS_VISIBLE | WS_DISABLED);
        if (record->widget && record->widget->isVisible())
            style |= WS_VISIBLE;
        if (record->widget && !record->widget->isEnabled())
            style |= WS_DISABLED;
        return LONG(style);
    }
    case GWL_EXSTYLE:
        return LONG(record->exStyle);
    case GWL_ID:
        return record->id;
    default:
        return 0;
    }
}

LONG SetWindowLongA(HWND hWnd, int nIndex, LONG dwNewLong)
{
    RecordPtr record = FindRecord(hWnd);
    if (!record)
        return 0;
    const LONG previous = GetWindowLongA(hWnd, nIndex);
    switch (nIndex) {
    case GWL_STYLE:
        record->style = DWORD(dwNewLong);
        break;
    case GWL_EXSTYLE:
        record->exStyle = DWORD(dwNewLong);
        break;
    case GWL_ID:
        record->id = dwNewLong;
        break;
    default:
        return 0;
    }
    return previous;
}

BOOL SetWindowTextA(HWND hWnd, LPCSTR lpString)
{
    RecordPtr record = FindRecord(hWnd);
    if (!record || !record->widget)
        return FALSE;
    QWidget *widget = record->widget;
    const char *property = widget->isWindow() ? nullptr : TextPropertyOf(widget);
    if (property)
        widget->setProperty(property, TextOf(lpString));
    else
        widget->setWindowTitle(TextOf(lpString));
    return TRUE;
}

int GetWindowTextA(HWND hWnd, LPSTR lpString, int nMaxCount)
{
    if (!lpString || nMaxCount <= 0)
        return 0;
    lpString[0] = '\0';
    RecordPtr record = FindRecord(hWnd);
    if (!record || !record->widget)
        return 0;
    QWidget *widget = record->widget;
    const char *property = widget->isWindow() ? nullptr : TextPropertyOf(widget);
    const QByteArray text
        = (property ? widget->property(property).toString() : widget->windowTitle()).toLocal8Bit();
    const int length = qMin(text.size(), nMaxCount - 1);
    std::memcpy(lpString, text.constData(), size_t(length));
    lpString[length] = '\0';
    return length;
}

} // extern "C"
