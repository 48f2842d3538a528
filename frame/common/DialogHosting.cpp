#include "DialogHosting.h"

HHOOK g_messageHook = nullptr;

namespace {
int g_hookedDialogs = 0;
}

int HookedDialogCount()
{
    return g_hookedDialogs;
}

LRESULT CALLBACK GetMessageHookProc(int code, WPARAM wParam, LPARAM lParam)
{
    AFX_MANAGE_STATE(AfxGetStaticModuleState());
    if (code >= 0 && wParam == PM_REMOVE) {
        // The answer never stops the message: the host dispatches it anyway.
        if (CWinApp *app = AfxGetApp())
            app->PreTranslateMessage(reinterpret_cast<MSG *>(lParam));
    }
    return CallNextHookEx(g_messageHook, code, wParam, lParam);
}

void ResendKey(WORD virtualKey)
{
    INPUT input = {};
    input.type = INPUT_KEYBOARD;
    input.ki.wVk = virtualKey;
    input.ki.wScan = 0;
    input.ki.dwFlags = 0;
    input.ki.time = 0;
    input.ki.dwExtraInfo = 0;
    SendInput(1, &input, sizeof(INPUT));
    input.ki.dwFlags = KEYEVENTF_KEYUP;
    SendInput(1, &input, sizeof(INPUT));
}

IMPLEMENT_DYNAMIC(DialogHosting, CDialog)

BEGIN_MESSAGE_MAP(DialogHosting, CDialog)
ON_WM_CLOSE()
ON_WM_SIZE()
ON_MESSAGE(WM_ENTERSIZEMOVE, OnEnterSizeMove)
ON_MESSAGE(WM_EXITSIZEMOVE, OnExitSizeMove)
ON_WM_MOVING()
ON_WM_SIZING()
END_MESSAGE_MAP()

DialogHosting::DialogHosting(UINT templateId, unsigned style)
    : CDialog(templateId, nullptr)
    , closed(false)
    , m_style(style)
    , m_inHook(false)
{
}

DialogHosting::~DialogHosting()
{
    // A window still open goes now; with it this dialog leaves the hook.
    if (m_hWnd)
        ::DestroyWindow(m_hWnd);
    LeaveMessageHook();
}

KVWindowManager *DialogHosting::CurrentWindowManager()
{
    return g_host ? g_host->GetWindowManager() : nullptr;
}

BOOL DialogHosting::PreTranslateMessage(MSG *pMsg)
{
    const bool filtered = g_host && g_host->FilterMessage(pMsg) != 0;
    if (m_style & HookedHosting) {
        if (!filtered)
            return TRUE;
        ResendKey(WORD(pMsg->wParam));
        return CDialog::PreTranslateMessage(pMsg);
    }
    if (filtered)
        return TRUE;
    return CDialog::PreTranslateMessage(pMsg);
}

BOOL DialogHosting::OnInitDialog()
{
    return CDialog::OnInitDialog();
}

void DialogHosting::OnCancel()
{
    if (m_style & RemoveWindowOnCancel) {
        if (KVWindowManager *manager = CurrentWindowManager())
            manager->RemoveWindow(HostAdapter());
    }
    DestroyWindow();
}

void DialogHosting::PostNcDestroy()
{
    CDialog::PostNcDestroy();
    closed = true;
    UnregisterFromHost();
    LeaveMessageHook();
}

void DialogHosting::JoinMessageHook()
{
    if (m_inHook || !(m_style & HookedHosting))
        return;
    m_inHook = true;
    if (g_hookedDialogs++ == 0) {
        g_messageHook = SetWindowsHookExA(WH_GETMESSAGE, GetMessageHookProc,
            AfxGetStaticModuleState()->instance, GetCurrentThreadId());
    }
}

void DialogHosting::LeaveMessageHook()
{
    if (!m_inHook)
        return;
    m_inHook = false;
    if (--g_hookedDialogs == 0) {
        UnhookWindowsHookEx(g_messageHook);
        g_messageHook = nullptr;
    }
}

LRESULT DialogHosting::OnEnterSizeMove(WPARAM wParam, LPARAM lParam)
{
    (void)wParam;
    (void)lParam;
    if (KVWindowManager *manager = CurrentWindowManager())
        manager->BeginMoveSize(HostAdapter());
    return 0;
}

LRESULT DialogHosting::OnExitSizeMove(WPARAM wParam, LPARAM lParam)
{
    (void)wParam;
    (void)lParam;
    if (KVWindowManager *manager = CurrentWindowManager())
        manager->EndMoveSize(HostAdapter());
    if (m_style & RepaintAfterSizing)
        RepaintWhole();
    return 0;
}

void DialogHosting::OnMoving(UINT fwSide, LPRECT pRect)
{
    (void)fwSide;
    (void)pRect;
    if (KVWindowManager *manager = CurrentWindowManager())
        manager->MoveSize(HostAdapter());
}

void DialogHosting::OnSizing(UINT fwSide, LPRECT pRect)
{
    (void)fwSide;
    (void)pRect;
    if (KVWindowManager *manager = CurrentWindowManager())
        manager->MoveSize(HostAdapter());
    RelayContent();
}

void DialogHosting::OnSize(UINT nType, int cx, int cy)
{
    CDialog::OnSize(nType, cx, cy);
    if (m_style & RepaintAfterSizing)
        RepaintWhole();
}

void DialogHosting::RepaintWhole()
{
    ::InvalidateRect(m_hWnd, nullptr, TRUE);
}
