// Windows and dialogs of the framework: CWnd over the system layer's window
// handles, a small message map, and modeless CDialog built from dialog
// templates held as data by each library.
#ifndef KV_AFXDLG_H
#define KV_AFXDLG_H

#include "windows.h"

// Named ahead of its definition because the message thunks below take a CWnd pointer.
class CWnd;

// ---------------------------------------------------------------- run-time classes

struct CRuntimeClass
{
    const char *m_lpszClassName;
    // Points at the base class's own static object, so the bases form a chain that can be followed
    // upwards.
    const CRuntimeClass *m_pBaseClass;
    BOOL IsDerivedFrom(const CRuntimeClass *base) const;
};

// Pastes the name into the static member's name: RUNTIME_CLASS(CDialog) becomes
// (&CDialog::classCDialog). The class must therefore have been declared with DECLARE_DYNAMIC, or
// declare such a member by hand as CObject does.
#define RUNTIME_CLASS(class_name) (&class_name::class##class_name)

// Leaves the access at public, so a class has to state the access it wants for what follows. The
// override needs a base with a virtual GetRuntimeClass, which is why CObject writes its two
// members out.
#define DECLARE_DYNAMIC(class_name)                                                                \
public:                                                                                            \
    static const CRuntimeClass class##class_name;                                                  \
    const CRuntimeClass *GetRuntimeClass() const override;

// Belongs in exactly one source file per class, since it defines the static member. The
// initializer holds just a literal and an address, so it does not depend on the order in which
// files are initialized.
#define IMPLEMENT_DYNAMIC(class_name, base_class_name)                                             \
    const CRuntimeClass class_name::class##class_name                                              \
        = { #class_name, RUNTIME_CLASS(base_class_name) };                                         \
    const CRuntimeClass *class_name::GetRuntimeClass() const                                       \
    {                                                                                              \
        return RUNTIME_CLASS(class_name);                                                          \
    }

// ---------------------------------------------------------------- message maps

typedef LRESULT (*AFX_MSG_THUNK)(CWnd *wnd, WPARAM wParam, LPARAM lParam);

// One row of a message map. The entry macros leave nCode and nID at 0 for messages other than
// WM_COMMAND, and the row that ends a table is all zeros with a null thunk.
struct AFX_MSGMAP_ENTRY
{
    UINT nMessage;
    UINT nCode; // WM_COMMAND: notification code
    UINT nID; // WM_COMMAND: control or command id
    // The macros put a lambda here; it captures nothing, which is what lets it turn into a plain
    // function pointer.
    AFX_MSG_THUNK thunk;
};

struct AFX_MSGMAP
{
    // A function rather than a pointer to the map, because each map is a static inside a function
    // and is reached by calling it.
    const AFX_MSGMAP *(*pfnGetBaseMap)();
    const AFX_MSGMAP_ENTRY *lpEntries;
};

// Leaves the access at protected. The static function names the map of one given class, while the
// virtual one gives the map of the object's actual class; a derived map takes the address of the
// static one to link to its base.
#define DECLARE_MESSAGE_MAP()                                                                      \
protected:                                                                                         \
    static const AFX_MSGMAP *GetThisMessageMap();                                                  \
    const AFX_MSGMAP *GetMessageMap() const override;

// Opens a function body and an array that only END_MESSAGE_MAP closes, so nothing but entry macros
// may stand between the two. As the entries are written inside a member function, their lambdas
// may call protected and private handlers. ThisClass goes unused in a map without entries, hence
// the attribute.
#define BEGIN_MESSAGE_MAP(theClass, baseClass)                                                     \
    const AFX_MSGMAP *theClass::GetMessageMap() const                                              \
    {                                                                                              \
        return GetThisMessageMap();                                                                \
    }                                                                                              \
    const AFX_MSGMAP *theClass::GetThisMessageMap()                                                \
    {                                                                                              \
        using ThisClass [[maybe_unused]] = theClass;                                               \
        using TheBaseClass = baseClass;                                                            \
        static const AFX_MSGMAP_ENTRY _messageEntries[] = {

// Adds the closing row with the null thunk, then ties the table to the base class's map function.
// Both the table and the map are static, so the returned pointer stays good for the whole run.
#define END_MESSAGE_MAP()                                                                          \
    {                                                                                              \
        0, 0, 0, nullptr                                                                           \
    }                                                                                              \
    }                                                                                              \
    ;                                                                                              \
    static const AFX_MSGMAP messageMap                                                             \
        = { &TheBaseClass::GetThisMessageMap, &_messageEntries[0] };                               \
    return &messageMap;                                                                            \
    }

// Wraps a handler call as a thunk. The cast to ThisClass is unchecked, so the window passed in
// must be an object of that class or of one derived from it. The body has to return a value
// itself, and it is a single macro argument: a comma outside parentheses would split it.
#define AFX_THUNK(body)                                                                            \
    [](CWnd *afxWnd, WPARAM wParam, LPARAM lParam) -> LRESULT {                                    \
        (void)wParam;                                                                              \
        (void)lParam;                                                                              \
        ThisClass *self = static_cast<ThisClass *>(afxWnd);                                        \
        body;                                                                                      \
    }

// void OnSize(UINT nType, int cx, int cy)
#define ON_WM_SIZE()                                                                               \
    {                                                                                              \
        WM_SIZE, 0, 0,                                                                             \
            AFX_THUNK(self->OnSize(UINT(wParam), int(LOWORD(lParam)), int(HIWORD(lParam)));        \
                      return 0)                                                                    \
    }                                                                                              \
    ,
// void OnMoving(UINT fwSide, LPRECT pRect)
#define ON_WM_MOVING()                                                                             \
    {                                                                                              \
        WM_MOVING, 0, 0,                                                                           \
            AFX_THUNK(self->OnMoving(UINT(wParam), reinterpret_cast<LPRECT>(lParam)); return TRUE) \
    }                                                                                              \
    ,
// void OnSizing(UINT fwSide, LPRECT pRect)
#define ON_WM_SIZING()                                                                             \
    {                                                                                              \
        WM_SIZING, 0, 0,                                                                           \
            AFX_THUNK(self->OnSizing(UINT(wParam), reinterpret_cast<LPRECT>(lParam)); return TRUE) \
    }                                                                                              \
    ,
// void OnEnterSizeMove() / void OnExitSizeMove()
#define ON_WM_ENTERSIZEMOVE()                                                                      \
    {                                                                                              \
        WM_ENTERSIZEMOVE, 0, 0, AFX_THUNK(self->OnEnterSizeMove(); return 0)                       \
    }                                                                                              \
    ,
// Like its counterpart above, it passes neither parameter on and answers 0.
#define ON_WM_EXITSIZEMOVE()                                                                       \
    {                                                                                              \
        WM_EXITSIZEMOVE, 0, 0, AFX_THUNK(self->OnExitSizeMove(); return 0)                         \
    }                                                                                              \
    ,
// void OnClose()
#define ON_WM_CLOSE()                                                                              \
    {                                                                                              \
        WM_CLOSE, 0, 0, AFX_THUNK(self->OnClose(); return 0)                                       \
    }                                                                                              \
    ,
// void OnDestroy()
#define ON_WM_DESTROY()                                                                            \
    {                                                                                              \
        WM_DESTROY, 0, 0, AFX_THUNK(self->OnDestroy(); return 0)                                   \
    }                                                                                              \
    ,
// LRESULT memberFxn(WPARAM, LPARAM)
#define ON_MESSAGE(message, memberFxn)                                                             \
    { UINT(message), 0, 0, AFX_THUNK(return self->memberFxn(wParam, lParam)) },
// void memberFxn()
#define ON_COMMAND(id, memberFxn)                                                                  \
    {                                                                                              \
        WM_COMMAND, 0, UINT(id), AFX_THUNK(self->memberFxn(); return 0)                            \
    }                                                                                              \
    ,
// The same 0 that ON_COMMAND puts into nCode, so for one id and handler ON_COMMAND and
// ON_BN_CLICKED make equal entries.
#define BN_CLICKED 0
#define ON_BN_CLICKED(id, memberFxn)                                                               \
    {                                                                                              \
        WM_COMMAND, BN_CLICKED, UINT(id), AFX_THUNK(self->memberFxn(); return 0)                   \
    }                                                                                              \
    ,

// ---------------------------------------------------------------- dialog templates

// One control of a dialog template. Positions and sizes in dialog units.
struct AFX_DLGITEM
{
    const char *windowClass; // "BUTTON" or "STATIC"
    const char *text;
    int id;
    // Item positions are in dialog units and must be converted before they are used as pixels,
    // each axis with its own factor.
    short x;
    short y;
    short cx;
    short cy;
    DWORD style;
    DWORD exStyle;
};

// A dialog template as the resource compiler lays it out, held as data.
struct AFX_DLGTEMPLATE
{
    UINT id;
    BOOL extended; // the extended template form
    DWORD style;
    DWORD exStyle;
    short x;
    short y;
    short cx;
    short cy;
    const char *title;
    const char *fontName;
    // The conversion functions below take no font, so neither this nor fontName changes how units
    // become pixels.
    WORD pointSize;
    // A plain pointer that the template does not free; the array has to outlive the template's use
    // and hold at least itemCount items.
    const AFX_DLGITEM *items;
    int itemCount;
};

// A library's dialog template resource: defining one at namespace scope makes
// the template known to that library's module state.
class AFX_DLGRESOURCE
{
public:
    // At namespace scope this runs during static initialization. The order between source files is
    // not fixed, so a lookup made from another file's static initializer may come too early.
    explicit AFX_DLGRESOURCE(const AFX_DLGTEMPLATE &dialogTemplate);
};

// The template of the current module state, or null.
const AFX_DLGTEMPLATE *AfxFindDialogTemplate(UINT id);

// Dialog units to pixels over a fixed dialog base unit of 6 x 13 pixels (the
// dialog font at 8 points): x * 6 / 4 and y * 13 / 8, rounded.
int AfxDialogUnitsToPixelsX(int x);
// 8 units down are 13 pixels, and 10 are 16.25, so 16. Because of the rounding, a converted height
// can differ from the distance between converted edges: units 1 and 2 become 2 and 3, one pixel
// apart, while a height of 1 becomes 2.
int AfxDialogUnitsToPixelsY(int y);

// ---------------------------------------------------------------- CObject, CCmdTarget, CWnd

class CObject
{
public:
    static const CRuntimeClass classCObject;
    virtual const CRuntimeClass *GetRuntimeClass() const;
    // Virtual, so an object may be deleted through a pointer to any of its bases.
    virtual ~CObject();
    BOOL IsKindOf(const CRuntimeClass *runtimeClass) const;
};

class CCmdTarget : public CObject
{
    DECLARE_DYNAMIC(CCmdTarget)
public:
    // Written by hand because DECLARE_MESSAGE_MAP adds override, and CObject has no such function
    // to override.
    virtual const AFX_MSGMAP *GetMessageMap() const;

protected:
    // Protected is enough for derived classes, whose maps take this function's address from inside
    // their own members.
    static const AFX_MSGMAP *GetThisMessageMap();
};

// Ties a C++ object to a window handle. A derived class steps in either by overriding the virtual
// functions, such as WindowProc, OnCommand or PostNcDestroy, or by adding entries to its own
// message map. CDialog does both.
class CWnd : public CCmdTarget
{
    DECLARE_DYNAMIC(CWnd)
public:
    CWnd();
    ~CWnd() override;

    HWND m_hWnd;

    // The CWnd of this library for the handle; for any other live handle a
    // temporary wrapper that lasts while the handle lives.
    static CWnd *FromHandle(HWND hWnd);
    // Only this library's own windows.
    static CWnd *FromHandlePermanent(HWND hWnd);
    // Asks each window of this library from pMsg's window up through its
    // parents, stopping below hWndStop; TRUE when one handled the message.
    static BOOL WalkPreTranslateTree(HWND hWndStop, MSG *pMsg);

    // Reads the member without testing the object, so it needs a real CWnd; calling it through a
    // null pointer is not allowed.
    HWND GetSafeHwnd() const { return m_hWnd; }

    BOOL ShowWindow(int nCmdShow);
    CWnd *SetFocus();
    void CenterWindow(CWnd *pAlternateOwner = nullptr);
    void SetWindowText(LPCSTR lpszString);
    int GetWindowText(LPSTR lpszStringBuf, int nMaxCount) const;
    void MoveWindow(int x, int y, int nWidth, int nHeight, BOOL bRepaint = TRUE);
    void MoveWindow(const RECT *lpRect, BOOL bRepaint = TRUE);
    BOOL SetWindowPos(const CWnd *pWndInsertAfter, int x, int y, int cx, int cy, UINT nFlags);
    void GetWindowRect(LPRECT lpRect) const;
    void GetClientRect(LPRECT lpRect) const;
    void Invalidate(BOOL bErase = TRUE);
    BOOL EnableWindow(BOOL bEnable = TRUE);
    BOOL IsWindowVisible() const;
    BOOL IsWindowEnabled() const;
    CWnd *GetParent() const;
    CWnd *GetDlgItem(int nID) const;
    DWORD GetStyle() const;
    DWORD GetExStyle() const;
    BOOL ModifyStyle(DWORD dwRemove, DWORD dwAdd, UINT nFlags = 0);
    BOOL ModifyStyleEx(DWORD dwRemove, DWORD dwAdd, UINT nFlags = 0);
    // Gives back the LRESULT of the handling, whereas PostMessage has just a BOOL to return and
    // cannot deliver the handler's answer.
    LRESULT SendMessage(UINT message, WPARAM wParam = 0, LPARAM lParam = 0);
    // A posted message is handled later, so a pointer in lParam must not refer to a local variable
    // of the caller.
    BOOL PostMessage(UINT message, WPARAM wParam = 0, LPARAM lParam = 0);

    // The modal state of a window that a modal loop elsewhere has disabled.
    void BeginModalState();
    void EndModalState();

    virtual BOOL DestroyWindow();
    // TRUE means that the message has been used up and needs no further handling.
    virtual BOOL PreTranslateMessage(MSG *pMsg);

    // The window procedure of this library's windows.
    static LRESULT AfxWndProc(HWND hWnd, UINT message, WPARAM wParam, LPARAM lParam);

protected:
    virtual LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam);
    virtual LRESULT DefWindowProc(UINT message, WPARAM wParam, LPARAM lParam);
    virtual BOOL OnCommand(WPARAM wParam, LPARAM lParam);
    virtual void PostNcDestroy();

    // Whether the message was handled and what it answered are told apart, because most map
    // entries answer 0 for a handled message and the result alone could not show it.
    BOOL OnWndMsg(UINT message, WPARAM wParam, LPARAM lParam, LRESULT *pResult);
    // The default handling of the message being handled.
    LRESULT Default();

    // These handlers are not virtual. A derived class's OnClose merely hides this one and is
    // called for WM_CLOSE through an entry in that class's own map, where the thunk casts to that
    // class.
    void OnClose();
    void OnDestroy();
    // The sizes arrive as the low and high words of lParam, each 16 bits without a sign:
    // 0x00C80140 gives cx 320 and cy 200.
    void OnSize(UINT nType, int cx, int cy);
    // pRect is the message's own rectangle, passed on from lParam, so a change made through it is
    // seen by the sender. The map entry answers TRUE, which is how WM_MOVING and WM_SIZING report
    // that they were processed.
    void OnMoving(UINT fwSide, LPRECT pRect);
    void OnSizing(UINT fwSide, LPRECT pRect);

    // Makes hWnd this object's window.
    BOOL Attach(HWND hWnd);
    HWND Detach();

    // Lets CDialog use the private members below, and the protected ones on any CWnd, not only on
    // dialogs. Friendship is not inherited, so classes derived from CDialog do not get this
    // access.
    friend class CDialog;

private:
    void OnNcDestroyed();

    // Default takes no arguments, so the message under way has to be kept with the object.
    MSG m_currentMsg;

    DECLARE_MESSAGE_MAP()
};

// ---------------------------------------------------------------- CDialog

class CDialog : public CWnd
{
    DECLARE_DYNAMIC(CDialog)
public:
    CDialog();
    // Explicit, so a bare number is not silently turned into a dialog where one is expected.
    explicit CDialog(UINT nIDTemplate, CWnd *pParentWnd = nullptr);
    ~CDialog() override;

    // Modeless: the window of template nIDTemplate of the current module state.
    virtual BOOL Create(UINT nIDTemplate, CWnd *pParentWnd = nullptr);
    // Goes through the virtual form, so an override of that one is reached from here too. A class
    // that declares its own Create hides this overload unless it brings it back with a using
    // declaration.
    BOOL Create(CWnd *pParentWnd = nullptr) { return Create(m_nIDTemplate, pParentWnd); }
    // Takes the template itself, so no id has to be looked up in a module state.
    BOOL CreateIndirect(const AFX_DLGTEMPLATE &dialogTemplate, CWnd *pParentWnd = nullptr);
    void EndDialog(int nResult);

    BOOL PreTranslateMessage(MSG *pMsg) override;
    virtual BOOL OnInitDialog();
    // OnOK and OnCancel are virtual, unlike the handlers of CWnd, so a derived class can replace
    // them by overriding.
    virtual void OnOK();
    virtual void OnCancel();

    // Read by the Create that takes only a parent, so it must hold a template's id before that
    // call; the other Create gets its id as an argument.
    UINT m_nIDTemplate;
    // A plain pointer that does not keep the parent alive.
    CWnd *m_pParentWnd;

protected:
    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;
    LRESULT DefWindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;

    // Switches the access to protected, so private has to be stated again for the members below.
    DECLARE_MESSAGE_MAP()

private:
    void CreateControls(const AFX_DLGTEMPLATE &dialogTemplate);
    void PlaceFromTemplate(const AFX_DLGTEMPLATE &dialogTemplate, HWND parent);

    int m_nModalResult;
};

#endif // KV_AFXDLG_H
