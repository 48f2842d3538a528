// The window protocol that the library's hosted dialogs (the scripting panel,
// the debugger window, the designer dialog) share with the host.
//
// How to build a hosted dialog on it:
//
//     class CDebuggerDialog : public DialogHosting,
//                             public WindowOnlyFaces<CDebuggerDialog> {
//     public:
//         CDebuggerDialog() : DialogHosting(102, DebuggerHosting), window(this) {}
//         BOOL OnInitDialog() override;   // DialogHosting::OnInitDialog() first,
//                                         // window.owner = this, build the Qt content,
//                                         // JoinMessageHook() last (hooked dialogs)
//         my_window<CDebuggerDialog> window;
//     protected:
//         KVWindow *HostAdapter() override { return &window; }
//         void RelayContent() override;      // WM_SIZING, after the host's MoveSize
//         void UnregisterFromHost() override; // PostNcDestroy, after closed is set
//     };
//
// The base's message map already sends WM_CLOSE to the default handling (the
// cancel command, so OnCancel) and routes WM_SIZE, WM_ENTERSIZEMOVE,
// WM_EXITSIZEMOVE, WM_MOVING and WM_SIZING to the handlers below; override
// PreTranslateMessage, OnCancel or PostNcDestroy only to add to them, calling
// the DialogHosting version.
//
// The scripting panel implements KVControlWindow, KVControl and
// KVLayoutManager itself (PanelFaces below gives it the fixed answers).
#ifndef DIALOG_HOSTING_H
#define DIALOG_HOSTING_H

#include "afxwin.h"

#include "Globals.h"
#include "KVFaces.h"
#include "channel_group.h"

// ---------------------------------------------------------------- the message hook

// The library's one WH_GETMESSAGE hook, null while no hooked dialog window exists.
extern HHOOK g_messageHook;
// Hooked dialog windows that exist now.
int HookedDialogCount();

LRESULT CALLBACK GetMessageHookProc(int code, WPARAM wParam, LPARAM lParam);
// A fresh press and release of virtualKey.
void ResendKey(WORD virtualKey);

// ---------------------------------------------------------------- the adapter

// What the host's window manager receives for a dialog: answers 0 to
// IsControlWindow itself and hands every other operation to the owner's
// KVWindow face.
template <class T> class my_window : public KVWindow
{
public:
    explicit my_window(T *ownerDialog = nullptr)
        : owner(ownerDialog)
    {
    }

    KVHost *KVHOSTCALL GetHost() override { return face()->GetHost(); }
    int KVHOSTCALL IsControlWindow() override { return 0; }
    void KVHOSTCALL Reserved2() override { face()->Reserved2(); }
    HWND KVHOSTCALL GetHwnd() override { return face()->GetHwnd(); }
    int KVHOSTCALL Reserved4(int a) override { return face()->Reserved4(a); }
    int KVHOSTCALL Reserved5() override { return face()->Reserved5(); }
    void KVHOSTCALL Disable() override { face()->Disable(); }
    void KVHOSTCALL Enable() override { face()->Enable(); }
    const char *KVHOSTCALL GetWindowKind() override { return face()->GetWindowKind(); }
    void KVHOSTCALL Reserved9(int a) override { face()->Reserved9(a); }
    int KVHOSTCALL Reserved10() override { return face()->Reserved10(); }
    void KVHOSTCALL Reserved11(int a, int b) override { face()->Reserved11(a, b); }
    void KVHOSTCALL Reserved12(int a) override { face()->Reserved12(a); }
    void KVHOSTCALL Repaint(int ignored) override { face()->Repaint(ignored); }
    void KVHOSTCALL Reserved14(int a, int b) override { face()->Reserved14(a, b); }
    void KVHOSTCALL Reserved15() override { face()->Reserved15(); }

    T *owner;

private:
    KVWindow *face() const { return static_cast<KVWindow *>(owner); }
};

// ---------------------------------------------------------------- the dialog base

enum HostingStyle : unsigned {
    // Joins the message hook; the host's filter answer makes it resend the key
    // and run the standard handling; cancelling destroys the window.
    HookedHosting = 0x1,
    // Repaints the whole window when a move or resize ends and on WM_SIZE.
    RepaintAfterSizing = 0x2,
    // Cancelling first takes the adapter out of the window manager.
    RemoveWindowOnCancel = 0x4,
};

constexpr unsigned PanelHosting = HookedHosting;
constexpr unsigned DebuggerHosting = RepaintAfterSizing | RemoveWindowOnCancel;
constexpr unsigned DesignerHosting = HookedHosting | RepaintAfterSizing;

class DialogHosting : public CDialog
{
    DECLARE_DYNAMIC(DialogHosting)
public:
    // False until the dialog's window has been destroyed.
    bool closed;

    BOOL PreTranslateMessage(MSG *pMsg) override;

    unsigned hostingStyle() const { return m_style; }

protected:
    DialogHosting(UINT templateId, unsigned style);
    ~DialogHosting() override;

    // The dialog's my_window<T>.
    virtual KVWindow *HostAdapter() = 0;
    // Re-lays the Qt content on WM_SIZING.
    virtual void RelayContent() { }
    // Unregisters from the host once the window is gone.
    virtual void UnregisterFromHost() { }

    BOOL OnInitDialog() override;
    void OnCancel() override;
    void PostNcDestroy() override;

    // Hooked dialogs call this at the end of OnInitDialog, once their Qt
    // content is shown; PostNcDestroy leaves the hook again.
    void JoinMessageHook();
    void LeaveMessageHook();

    // The window manager fetched afresh from the host, null without a host.
    static KVWindowManager *CurrentWindowManager();

    LRESULT OnEnterSizeMove(WPARAM wParam, LPARAM lParam);
    LRESULT OnExitSizeMove(WPARAM wParam, LPARAM lParam);
    void OnMoving(UINT fwSide, LPRECT pRect);
    void OnSizing(UINT fwSide, LPRECT pRect);
    void OnSize(UINT nType, int cx, int cy);

    DECLARE_MESSAGE_MAP()

private:
    void RepaintWhole();

    unsigned m_style;
    bool m_inHook;
};

// ---------------------------------------------------------------- fixed answers

// KVWindow and KVLayoutManager of the debugger window and the designer
// dialog ("WindowOnly"). D derives from DialogHosting and from this.
template <class D> class WindowOnlyFaces : public KVWindow, public KVLayoutManager
{
public:
    KVHost *KVHOSTCALL GetHost() override { return g_host; }
    int KVHOSTCALL IsControlWindow() override { return 0; }
    void KVHOSTCALL Reserved2() override { }
    HWND KVHOSTCALL GetHwnd() override { return dialog()->GetSafeHwnd(); }
    int KVHOSTCALL Reserved4(int) override { return 1; }
    int KVHOSTCALL Reserved5() override { return 1; }
    void KVHOSTCALL Disable() override { dialog()->BeginModalState(); }
    void KVHOSTCALL Enable() override { dialog()->EndModalState(); }
    const char *KVHOSTCALL GetWindowKind() override { return "WindowOnly"; }
    void KVHOSTCALL Reserved9(int) override { }
    int KVHOSTCALL Reserved10() override { return 0; }
    void KVHOSTCALL Reserved11(int, int) override { }
    void KVHOSTCALL Reserved12(int) override { }
    void KVHOSTCALL Repaint(int) override
    {
        ::InvalidateRect(dialog()->GetSafeHwnd(), nullptr, TRUE);
    }
    void KVHOSTCALL Reserved14(int, int) override { }
    void KVHOSTCALL Reserved15() override { }

    void KVHOSTCALL Reserved0(int, int) override { }
    void KVHOSTCALL Reserved1(int) override { }
    void KVHOSTCALL Reserved2(int) override { }
    void KVHOSTCALL Reserved3(int, int) override { }
    void KVHOSTCALL Reserved4(int, int) override { }
    void KVHOSTCALL Reserved5(int, int) override { }
    void KVHOSTCALL Reserved6(int, int) override { }
    void KVHOSTCALL ApplyDefaultLayout(int) override { dialog()->CenterWindow(); }
    void KVHOSTCALL ReleaseLayout() override { }
    void KVHOSTCALL Reserved9() override { }

private:
    D *dialog() { return static_cast<D *>(this); }
};

// The fixed answers of the scripting panel's KVControlWindow, KVControl and
// KVLayoutManager ("Text"). D derives from DialogHosting and from
// PanelFaces<D>, and provides Refresh(), ApplyDefaultLayout(int),
// ReleaseLayout(), its channel ids as PanelChannelIds() (a QVector, QList or
// std::vector of KVChannelId, by reference) and its selected index as
// PanelSelectedIndex() (an int&). KVWindow and KVControl both have a
// Reserved15() with different results, so each face answers in its own part.
template <class D> class PanelWindowFace : public KVControlWindow
{
public:
    KVHost *KVHOSTCALL GetHost() override { return g_host; }
    int KVHOSTCALL IsControlWindow() override { return 1; }
    void KVHOSTCALL Reserved2() override { }
    HWND KVHOSTCALL GetHwnd() override { return dialog()->GetSafeHwnd(); }
    int KVHOSTCALL Reserved4(int) override { return 1; }
    int KVHOSTCALL Reserved5() override { return 1; }
    void KVHOSTCALL Disable() override { }
    void KVHOSTCALL Enable() override { }
    const char *KVHOSTCALL GetWindowKind() override { return "Text"; }
    void KVHOSTCALL Reserved9(int) override { }
    int KVHOSTCALL Reserved10() override { return 0; }
    void KVHOSTCALL Reserved11(int, int) override { }
    void KVHOSTCALL Reserved12(int) override { }
    void KVHOSTCALL Repaint(int) override { }
    void KVHOSTCALL Reserved14(int, int) override { }
    void KVHOSTCALL Reserved15() override { }
    KVControl *KVHOSTCALL GetControl() override { return dialog(); }
    void KVHOSTCALL Reserved17() override { }
    int KVHOSTCALL Reserved18(int) override { return 0; }

private:
    D *dialog() { return static_cast<D *>(this); }
};

template <class D> class PanelControlFace : public KVControl
{
public:
    void KVHOSTCALL Reserved0() override { }
    int KVHOSTCALL AddChannel(KVChannelId id) override
    {
        return ChannelGroupRules::AddChannel(ids(), dialog()->PanelSelectedIndex(), id);
    }
    void KVHOSTCALL RemoveChannel(KVChannelId id) override
    {
        ChannelGroupRules::RemoveChannel(ids(), dialog()->PanelSelectedIndex(), id);
    }
    int KVHOSTCALL GetChannelCount() override { return int(ids().size()); }
    KVChannelId KVHOSTCALL GetChannel(unsigned index) override
    {
        return ChannelGroupRules::GetChannel(ids(), index);
    }
    int KVHOSTCALL FindChannel(KVChannelId id, int *index) override
    {
        return ChannelGroupRules::FindChannel(ids(), id, index);
    }
    void KVHOSTCALL Reserved6() override { }
    void KVHOSTCALL Reserved7(int, int, int) override { }
    int KVHOSTCALL Reserved8() override { return 0; }
    KVControlWindow *KVHOSTCALL GetControlWindow() override { return dialog(); }
    int KVHOSTCALL Reserved11() override { return 0; }
    KVChannelId KVHOSTCALL GetSelectedChannel() override
    {
        return ChannelGroupRules::GetSelectedChannel(ids(), dialog()->PanelSelectedIndex());
    }
    void KVHOSTCALL Reserved13(int) override { }
    int KVHOSTCALL Reserved14() override { return 0; }
    int KVHOSTCALL Reserved15() override { return 1; }
    void KVHOSTCALL Reserved16(int, int *b, int *c) override
    {
        if (b)
            *b = 0;
        if (c)
            *c = 0;
    }
    void KVHOSTCALL Reserved17(int, int) override { }

private:
    D *dialog() { return static_cast<D *>(this); }
    auto &ids() { return dialog()->PanelChannelIds(); }
};

// ApplyDefaultLayout and ReleaseLayout are D's.
class PanelLayoutFace : public KVLayoutManager
{
public:
    void KVHOSTCALL Reserved0(int, int) override { }
    void KVHOSTCALL Reserved1(int) override { }
    void KVHOSTCALL Reserved2(int) override { }
    void KVHOSTCALL Reserved3(int, int) override { }
    void KVHOSTCALL Reserved4(int, int) override { }
    void KVHOSTCALL Reserved5(int, int) override { }
    void KVHOSTCALL Reserved6(int, int) override { }
    void KVHOSTCALL Reserved9() override { }
};

template <class D>
class PanelFaces : public PanelWindowFace<D>, public PanelControlFace<D>, public PanelLayoutFace
{
};

#endif // DIALOG_HOSTING_H
