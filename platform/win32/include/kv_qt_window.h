// The bridge between the system layer's windows and Qt widgets.
//
// A window handle stands for one QWidget. Top-level windows (dialogs) have no
// Qt parent: their parent handle is their owner, they stay in front of it, and
// they are destroyed with it. Child windows are Qt children of their parent
// window's widget. Handles are never reused, so a stale handle stays invalid.
#ifndef KV_QT_WINDOW_H
#define KV_QT_WINDOW_H

#include "windows.h"

class QWidget;

enum KvWindowFlag : unsigned {
    // The widget is a Qt child of the parent window's widget.
    KV_WINDOW_CHILD = 0x1,
    // DestroyWindow deletes the widget (later, from the event loop).
    KV_WINDOW_OWNS_WIDGET = 0x2,
    // The widget outlives its window: when the window is destroyed the widget
    // is hidden and taken out of its Qt parent, and whoever made it deletes it.
    KV_WINDOW_DETACH = 0x4,
    // Qt content that handles every key itself: the dialog keys (Escape,
    // Enter) aimed at it or inside it are not turned into dialog commands.
    KV_WINDOW_WANTS_KEYS = 0x8,
};

struct KvWindowParams
{
    HWND parent = nullptr;
    WNDPROC proc = nullptr; // null: DefWindowProcA
    void *userData = nullptr;
    unsigned flags = 0;
    DWORD style = 0;
    DWORD exStyle = 0;
    int id = 0; // control id of a child window
};

// Makes a window handle for widget; null when widget is null or already has one.
WINUSERAPI HWND KvCreateWindow(QWidget *widget, const KvWindowParams &params);
// The host registers its main window; the handle is also KvMainWindow().
WINUSERAPI HWND KvRegisterMainWindow(QWidget *widget);
WINUSERAPI HWND KvMainWindow();

WINUSERAPI QWidget *KvWidgetFromHwnd(HWND hwnd);
// The handle of exactly this widget, or null.
WINUSERAPI HWND KvHwndFromWidget(const QWidget *widget);
// The handle of the nearest window that contains widget (itself included).
WINUSERAPI HWND KvWindowOfWidget(const QWidget *widget);

WINUSERAPI void KvSetWindowUserData(HWND hwnd, void *data);
WINUSERAPI void *KvGetWindowUserData(HWND hwnd);

// Whether a key message was produced by SendInput (for a host's filter that
// must not answer the same key again and again).
WINUSERAPI BOOL KvIsInjectedMessage(const MSG *msg);

// Virtual-key code of a Qt key, 0 when there is none.
WINUSERAPI WORD KvVirtualKeyFromQtKey(int qtKey, unsigned qtModifiers);

// ---------------------------------------------------------------- for tests

// Moves and/or resizes a top-level window to the frame rectangle (x, y, w, h)
// the way the user's drag does: WM_ENTERSIZEMOVE, WM_SIZING or WM_MOVING,
// WM_EXITSIZEMOVE, then WM_SIZE for a change of size.
WINUSERAPI BOOL KvSimulateMoveSize(HWND hwnd, int x, int y, int width, int height);
// InvalidateRect calls on hwnd since it was made; erase and whole tell about
// the last call (whole: no rectangle given).
WINUSERAPI int KvInvalidateCount(HWND hwnd, BOOL *erase, BOOL *whole);
// Takes every posted message off the queue now; returns how many.
WINUSERAPI int KvPumpMessages();
// Installed hooks of a kind for the calling thread.
WINUSERAPI int KvInstalledHookCount(int idHook);

#endif // KV_QT_WINDOW_H
