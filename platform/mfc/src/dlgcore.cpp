#include "afxwin.h"
#include "kv_qt_window.h"

#include <QApplication>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QScreen>
#include <QWidget>

#include <cstring>
#include <unordered_map>
#include <vector>

namespace {

// This library's windows, and wrappers of the other handles it was asked about.
std::unordered_map<HWND, CWnd *> &PermanentMap()
{
    static std::unordered_map<HWND, CWnd *> map;
    return map;
}

std::unordered_map<HWND, CWnd *> &TemporaryMap()
{
    static std::unordered_map<HWND, CWnd *> map;
    return map;
}

void PruneTemporaryMap()
{
    auto &map = TemporaryMap();
    for (auto it = map.begin(); it != map.end();) {
        if (!IsWindow(it->first)) {
            it->second->m_hWnd = nullptr;
            delete it->second;
            it = map.erase(it);
        } else {
            ++it;
        }
    }
}

struct TemplateEntry
{
    const AFX_DLGTEMPLATE *dialogTemplate;
    AFX_MODULE_STATE *module;
};

std::vector<TemplateEntry> &Templates()
{
    static std::vector<TemplateEntry> templates;
    return templates;
}

const AFX_DLGTEMPLATE *FindTemplateOf(AFX_MODULE_STATE *module, UINT id)
{
    for (const TemplateEntry &entry : Templates()) {
        if (entry.module == module && entry.dialogTemplate->id == id)
            return entry.dialogTemplate;
    }
    return nullptr;
}

int Round(int numerator, int denominator)
{
    return numerator >= 0 ? (numerator + denominator / 2) / denominator
                          : -((-numerator + denominator / 2) / denominator);
}

Qt::WindowFlags WindowFlagsOf(const AFX_DLGTEMPLATE &t)
{
    Qt::WindowFlags flags = (t.exStyle & WS_EX_TOOLWINDOW) ? Qt::Tool : Qt::Dialog;
    flags |= Qt::CustomizeWindowHint;
    if ((t.style & WS_CAPTION) == WS_CAPTION)
        flags |= Qt::WindowTitleHint;
    if (t.style & WS_SYSMENU)
        flags |= Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint;
    return flags;
}

QFont FontOf(const AFX_DLGTEMPLATE &t)
{
    QFont font;
    if (t.fontName && (t.style & DS_SETFONT)) {
        font.setFamily(QString::fromLatin1(t.fontName));
        font.setPointSize(t.pointSize);
    }
    return font;
}

QWidget *MakeControl(const AFX_DLGITEM &item, QWidget *parent)
{
    const QString text = QString::fromLocal8Bit(item.text ? item.text : "");
    const bool button = std::strcmp(item.windowClass, "BUTTON") == 0;
    if (button && (item.style & 0xF) == BS_GROUPBOX)
        return new QGroupBox(text, parent);
    if (button) {
        auto *push = new QPushButton(text, parent);
        push->setDefault((item.style & 0xF) == BS_DEFPUSHBUTTON);
        push->setFocusPolicy((item.style & WS_TABSTOP) ? Qt::StrongFocus : Qt::NoFocus);
        return push;
    }
    auto *label = new QLabel(text, parent);
    label->setWordWrap(true);
    label->setAlignment(
        (item.style & SS_CENTER) ? Qt::AlignHCenter | Qt::AlignTop : Qt::AlignLeft | Qt::AlignTop);
    return label;
}

} // namespace

// ---------------------------------------------------------------- templates

AFX_DLGRESOURCE::AFX_DLGRESOURCE(const AFX_DLGTEMPLATE &dialogTemplate)
{
    Templates().push_back(TemplateEntry { &dialogTemplate, AfxGetStaticModuleState() });
}

const AFX_DLGTEMPLATE *AfxFindDialogTemplate(UINT id)
{
    if (const AFX_DLGTEMPLATE *found = FindTemplateOf(AfxGetModuleState(), id))
        return found;
    return FindTemplateOf(AfxGetStaticModuleState(), id);
}

int AfxDialogUnitsToPixelsX(int x)
{
    return Round(x * 6, 4);
}

int AfxDialogUnitsToPixelsY(int y)
{
    return Round(y * 13, 8);
}

// ---------------------------------------------------------------- run-time classes

BOOL CRuntimeClass::IsDerivedFrom(const CRuntimeClass *base) const
{
    for (const CRuntimeClass *c = this; c; c = c->m_pBaseClass) {
        if (c == base)
            return TRUE;
    }
    return FALSE;
}

const CRuntimeClass CObject::classCObject = { "CObject", nullptr };

const CRuntimeClass *CObject::GetRuntimeClass() const
{
    return &classCObject;
}

CObject::~CObject() = default;

BOOL CObject::IsKindOf(const CRuntimeClass *runtimeClass) const
{
    return GetRuntimeClass()->IsDerivedFrom(runtimeClass);
}

IMPLEMENT_DYNAMIC(CCmdTarget, CObject)
IMPLEMENT_DYNAMIC(CWnd, CCmdTarget)
IMPLEMENT_DYNAMIC(CDialog, CWnd)

const AFX_MSGMAP *CCmdTarget::GetMessageMap() const
{
    return GetThisMessageMap();
}

const AFX_MSGMAP *CCmdTarget::GetThisMessageMap()
{
    static const AFX_MSGMAP_ENTRY entries[] = { { 0, 0, 0, nullptr } };
    static const AFX_MSGMAP map = { nullptr, &entries[0] };
    return &map;
}

// ---------------------------------------------------------------- CWnd

BEGIN_MESSAGE_MAP(CWnd, CCmdTarget)
END_MESSAGE_MAP()

CWnd::CWnd()
    : m_hWnd(nullptr)
    , m_currentMsg {}
{
}

CWnd::~CWnd()
{
    if (m_hWnd && FromHandlePermanent(m_hWnd) == this)
        ::DestroyWindow(m_hWnd);
    if (m_hWnd)
        Detach();
}

CWnd *CWnd::FromHandlePermanent(HWND hWnd)
{
    auto &map = PermanentMap();
    auto found = map.find(hWnd);
    return found == map.end() ? nullptr : found->second;
}

CWnd *CWnd::FromHandle(HWND hWnd)
{
    if (!hWnd)
        return nullptr;
    if (CWnd *own = FromHandlePermanent(hWnd))
        return own;
    if (!IsWindow(hWnd))
        return nullptr;
    PruneTemporaryMap();
    auto &map = TemporaryMap();
    auto found = map.find(hWnd);
    if (found != map.end())
        return found->second;
    CWnd *wrapper = new CWnd;
    wrapper->m_hWnd = hWnd;
    map.emplace(hWnd, wrapper);
    return wrapper;
}

BOOL CWnd::WalkPreTranslateTree(HWND hWndStop, MSG *pMsg)
{
    if (!pMsg)
        return FALSE;
    for (HWND hWnd = pMsg->hwnd; hWnd && hWnd != hWndStop; hWnd = ::GetParent(hWnd)) {
        if (CWnd *wnd = FromHandlePermanent(hWnd)) {
            if (wnd->PreTranslateMessage(pMsg))
                return TRUE;
        }
    }
    return FALSE;
}

BOOL CWnd::Attach(HWND hWnd)
{
    if (!hWnd || m_hWnd)
        return FALSE;
    m_hWnd = hWnd;
    PermanentMap()[hWnd] = this;
    return TRUE;
}

HWND CWnd::Detach()
{
    HWND hWnd = m_hWnd;
    if (hWnd) {
        auto &map = PermanentMap();
        auto found = map.find(hWnd);
        if (found != map.end() && found->second == this)
            map.erase(found);
    }
    m_hWnd = nullptr;
    return hWnd;
}

BOOL CWnd::ShowWindow(int nCmdShow)
{
    return ::ShowWindow(m_hWnd, nCmdShow);
}

CWnd *CWnd::SetFocus()
{
    return FromHandle(::SetFocus(m_hWnd));
}

void CWnd::CenterWindow(CWnd *pAlternateOwner)
{
    if (!m_hWnd)
        return;
    HWND center = pAlternateOwner ? pAlternateOwner->m_hWnd : ::GetParent(m_hWnd);
    RECT self {};
    ::GetWindowRect(m_hWnd, &self);
    QRect area;
    RECT owner {};
    if (center && ::IsWindowVisible(center) && ::GetWindowRect(center, &owner)) {
        area = QRect(QPoint(owner.left, owner.top), QPoint(owner.right - 1, owner.bottom - 1));
    } else if (QScreen *screen = QGuiApplication::primaryScreen()) {
        area = screen->availableGeometry();
    }
    const int width = self.right - self.left;
    const int height = self.bottom - self.top;
    int x = area.center().x() + 1 - width / 2;
    int y = area.center().y() + 1 - height / 2;
    if (QScreen *screen = QGuiApplication::screenAt(area.center())) {
        const QRect work = screen->availableGeometry();
        x = qMax(work.left(), qMin(x, work.right() + 1 - width));
        y = qMax(work.top(), qMin(y, work.bottom() + 1 - height));
    }
    ::SetWindowPos(m_hWnd, nullptr, x, y, -1, -1, SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
}

void CWnd::SetWindowText(LPCSTR lpszString)
{
    ::SetWindowTextA(m_hWnd, lpszString);
}

int CWnd::GetWindowText(LPSTR lpszStringBuf, int nMaxCount) const
{
    return ::GetWindowTextA(m_hWnd, lpszStringBuf, nMaxCount);
}

void CWnd::MoveWindow(int x, int y, int nWidth, int nHeight, BOOL bRepaint)
{
    ::MoveWindow(m_hWnd, x, y, nWidth, nHeight, bRepaint);
}

void CWnd::MoveWindow(const RECT *lpRect, BOOL bRepaint)
{
    if (lpRect)
        MoveWindow(lpRect->left, lpRect->top, lpRect->right - lpRect->left,
            lpRect->bottom - lpRect->top, bRepaint);
}

BOOL CWnd::SetWindowPos(const CWnd *pWndInsertAfter, int x, int y, int cx, int cy, UINT nFlags)
{
    return ::SetWindowPos(
        m_hWnd, pWndInsertAfter ? pWndInsertAfter->m_hWnd : nullptr, x, y, cx, cy, nFlags);
}

void CWnd::GetWindowRect(LPRECT lpRect) const
{
    ::GetWindowRect(m_hWnd, lpRect);
}

void CWnd::GetClientRect(LPRECT lpRect) const
{
    ::GetClientRect(m_hWnd, lpRect);
}

void CWnd::Invalidate(BOOL bErase)
{
    ::InvalidateRect(m_hWnd, nullptr, bErase);
}

BOOL CWnd::EnableWindow(BOOL bEnable)
{
    return ::EnableWindow(m_hWnd, bEnable);
}

BOOL CWnd::IsWindowVisible() const
{
    return ::IsWindowVisible(m_hWnd);
}

BOOL CWnd::IsWindowEnabled() const
{
    return ::IsWindowEnabled(m_hWnd);
}

CWnd *CWnd::GetParent() const
{
    return FromHandle(::GetParent(m_hWnd));
}

CWnd *CWnd::GetDlgItem(int nID) const
{
    return FromHandle(::GetDlgItem(m_hWnd, nID));
}

DWORD CWnd::GetStyle() const
{
    return DWORD(::GetWindowLongA(m_hWnd, GWL_STYLE));
}

DWORD CWnd::GetExStyle() const
{
    return DWORD(::GetWindowLongA(m_hWnd, GWL_EXSTYLE));
}

BOOL CWnd::ModifyStyle(DWORD dwRemove, DWORD dwAdd, UINT nFlags)
{
    (void)nFlags;
    const DWORD style = GetStyle();
    const DWORD changed = (style & ~dwRemove) | dwAdd;
    if (changed == style)
        return FALSE;
    ::SetWindowLongA(m_hWnd, GWL_STYLE, LONG(changed));
    return TRUE;
}

BOOL CWnd::ModifyStyleEx(DWORD dwRemove, DWORD dwAdd, UINT nFlags)
{
    (void)nFlags;
    const DWORD style = GetExStyle();
    const DWORD changed = (style & ~dwRemove) | dwAdd;
    if (changed == style)
        return FALSE;
    ::SetWindowLongA(m_hWnd, GWL_EXSTYLE, LONG(changed));
    return TRUE;
}

LRESULT CWnd::SendMessage(UINT message, WPARAM wParam, LPARAM lParam)
{
    return ::SendMessageA(m_hWnd, message, wParam, lParam);
}

BOOL CWnd::PostMessage(UINT message, WPARAM wParam, LPARAM lParam)
{
    return ::PostMessageA(m_hWnd, message, wParam, lParam);
}

void CWnd::BeginModalState()
{
    ::EnableWindow(m_hWnd, FALSE);
}

// Not counted: one end enables the window again however often it began.
void CWnd::EndModalState()
{
    ::EnableWindow(m_hWnd, TRUE);
}

BOOL CWnd::DestroyWindow()
{
    if (!m_hWnd)
        return FALSE;
    return ::DestroyWindow(m_hWnd);
}

BOOL CWnd::PreTranslateMessage(MSG *pMsg)
{
    (void)pMsg;
    return FALSE;
}

LRESULT CWnd::AfxWndProc(HWND hWnd, UINT message, WPARAM wParam, LPARAM lParam)
{
    AFX_MANAGE_STATE(AfxGetStaticModuleState());
    CWnd *wnd = FromHandlePermanent(hWnd);
    if (!wnd)
        return ::DefWindowProcA(hWnd, message, wParam, lParam);
    const LRESULT result = wnd->WindowProc(message, wParam, lParam);
    if (message == WM_NCDESTROY)
        wnd->OnNcDestroyed();
    return result;
}

LRESULT CWnd::WindowProc(UINT message, WPARAM wParam, LPARAM lParam)
{
    const MSG previous = m_currentMsg;
    m_currentMsg = MSG { m_hWnd, message, wParam, lParam, 0, POINT { 0, 0 } };
    LRESULT result = 0;
    if (message == WM_COMMAND) {
        if (!OnCommand(wParam, lParam))
            result = DefWindowProc(message, wParam, lParam);
    } else if (!OnWndMsg(message, wParam, lParam, &result)) {
        result = DefWindowProc(message, wParam, lParam);
    }
    m_currentMsg = previous;
    return result;
}

LRESULT CWnd::DefWindowProc(UINT message, WPARAM wParam, LPARAM lParam)
{
    return ::DefWindowProcA(m_hWnd, message, wParam, lParam);
}

BOOL CWnd::OnCommand(WPARAM wParam, LPARAM lParam)
{
    LRESULT result = 0;
    return OnWndMsg(WM_COMMAND, wParam, lParam, &result);
}

BOOL CWnd::OnWndMsg(UINT message, WPARAM wParam, LPARAM lParam, LRESULT *pResult)
{
    for (const AFX_MSGMAP *map = GetMessageMap(); map;
         map = map->pfnGetBaseMap ? map->pfnGetBaseMap() : nullptr) {
        for (const AFX_MSGMAP_ENTRY *entry = map->lpEntries; entry->thunk; ++entry) {
            if (entry->nMessage != message)
                continue;
            if (message == WM_COMMAND
                && (entry->nID != LOWORD(wParam) || entry->nCode != HIWORD(wParam)))
                continue;
            *pResult = entry->thunk(this, wParam, lParam);
            return TRUE;
        }
    }
    return FALSE;
}

LRESULT CWnd::Default()
{
    return DefWindowProc(m_currentMsg.message, m_currentMsg.wParam, m_currentMsg.lParam);
}

void CWnd::OnClose()
{
    Default();
}

void CWnd::OnDestroy()
{
    Default();
}

void CWnd::OnSize(UINT nType, int cx, int cy)
{
    (void)nType;
    (void)cx;
    (void)cy;
    Default();
}

void CWnd::OnMoving(UINT fwSide, LPRECT pRect)
{
    (void)fwSide;
    (void)pRect;
    Default();
}

void CWnd::OnSizing(UINT fwSide, LPRECT pRect)
{
    (void)fwSide;
    (void)pRect;
    Default();
}

void CWnd::PostNcDestroy() { }

void CWnd::OnNcDestroyed()
{
    Detach();
    PostNcDestroy();
}

// ---------------------------------------------------------------- CDialog

BEGIN_MESSAGE_MAP(CDialog, CWnd)
ON_COMMAND(IDOK, OnOK)
ON_COMMAND(IDCANCEL, OnCancel)
END_MESSAGE_MAP()

CDialog::CDialog()
    : CDialog(0, nullptr)
{
}

CDialog::CDialog(UINT nIDTemplate, CWnd *pParentWnd)
    : m_nIDTemplate(nIDTemplate)
    , m_pParentWnd(pParentWnd)
    , m_nModalResult(-1)
{
}

CDialog::~CDialog() = default;

BOOL CDialog::Create(UINT nIDTemplate, CWnd *pParentWnd)
{
    const AFX_DLGTEMPLATE *dialogTemplate = AfxFindDialogTemplate(nIDTemplate);
    if (!dialogTemplate)
        return FALSE;
    m_nIDTemplate = nIDTemplate;
    return CreateIndirect(*dialogTemplate, pParentWnd);
}

BOOL CDialog::CreateIndirect(const AFX_DLGTEMPLATE &t, CWnd *pParentWnd)
{
    if (m_hWnd || !QApplication::instance())
        return FALSE;
    if (pParentWnd)
        m_pParentWnd = pParentWnd;
    const HWND parent = m_pParentWnd ? m_pParentWnd->m_hWnd : nullptr;
    const bool child = t.style & WS_CHILD;

    auto *widget = new QWidget(nullptr, child ? Qt::Widget : WindowFlagsOf(t));
    widget->setWindowTitle(QString::fromLocal8Bit(t.title ? t.title : ""));
    widget->resize(AfxDialogUnitsToPixelsX(t.cx), AfxDialogUnitsToPixelsY(t.cy));
    if (!(t.style & WS_THICKFRAME) && !child)
        widget->setFixedSize(widget->size());

    KvWindowParams params;
    params.parent = parent;
    params.proc = &CWnd::AfxWndProc;
    params.flags = KV_WINDOW_OWNS_WIDGET | (child ? KV_WINDOW_CHILD : 0u);
    params.style = t.style & ~DWORD(WS_VISIBLE);
    params.exStyle = t.exStyle;
    const HWND hWnd = KvCreateWindow(widget, params);
    if (!hWnd) {
        delete widget;
        return FALSE;
    }
    Attach(hWnd);
    PlaceFromTemplate(t, parent);
    CreateControls(t);

    SendMessage(WM_INITDIALOG, 0, 0);
    if (!m_hWnd || !IsWindow(m_hWnd))
        return FALSE;
    if (t.style & WS_VISIBLE)
        ShowWindow(SW_SHOWNORMAL);
    return TRUE;
}

void CDialog::PlaceFromTemplate(const AFX_DLGTEMPLATE &t, HWND parent)
{
    int x = AfxDialogUnitsToPixelsX(t.x);
    int y = AfxDialogUnitsToPixelsY(t.y);
    if (!(t.style & WS_CHILD)) {
        if (QWidget *owner = KvWidgetFromHwnd(parent)) {
            const QPoint origin = owner->mapToGlobal(QPoint(0, 0));
            x += origin.x();
            y += origin.y();
        }
    }
    ::SetWindowPos(m_hWnd, nullptr, x, y, 0, 0, SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
    if (t.style & DS_CENTER)
        CenterWindow();
}

void CDialog::CreateControls(const AFX_DLGTEMPLATE &t)
{
    QWidget *dialog = KvWidgetFromHwnd(m_hWnd);
    const QFont font = FontOf(t);
    for (int i = 0; i < t.itemCount; ++i) {
        const AFX_DLGITEM &item = t.items[i];
        QWidget *control = MakeControl(item, dialog);
        control->setFont(font);
        control->setGeometry(AfxDialogUnitsToPixelsX(item.x), AfxDialogUnitsToPixelsY(item.y),
            AfxDialogUnitsToPixelsX(item.cx), AfxDialogUnitsToPixelsY(item.cy));
        control->setVisible(item.style & WS_VISIBLE);
        control->setEnabled(!(item.style & WS_DISABLED));
        // The first control of a template is on top, as with the system's dialogs.
        control->lower();
        KvWindowParams params;
        params.parent = m_hWnd;
        params.flags = KV_WINDOW_CHILD | KV_WINDOW_OWNS_WIDGET;
        params.style = item.style | WS_CHILD;
        params.exStyle = item.exStyle;
        params.id = item.id;
        const HWND hControl = KvCreateWindow(control, params);
        if (auto *button = qobject_cast<QPushButton *>(control)) {
            const HWND hDlg = m_hWnd;
            const int id = item.id;
            QObject::connect(button, &QPushButton::clicked, button, [hDlg, hControl, id] {
                ::SendMessageA(hDlg, WM_COMMAND, MAKEWPARAM(id, BN_CLICKED), LPARAM(hControl));
            });
        }
    }
}

void CDialog::EndDialog(int nResult)
{
    m_nModalResult = nResult;
    if (m_hWnd)
        ::ShowWindow(m_hWnd, SW_HIDE);
}

BOOL CDialog::PreTranslateMessage(MSG *pMsg)
{
    if (!pMsg || !m_hWnd)
        return FALSE;
    if (pMsg->message < WM_KEYFIRST || pMsg->message > WM_KEYLAST)
        return FALSE;
    return ::IsDialogMessageA(m_hWnd, pMsg);
}

BOOL CDialog::OnInitDialog()
{
    return TRUE;
}

void CDialog::OnOK()
{
    EndDialog(IDOK);
}

void CDialog::OnCancel()
{
    EndDialog(IDCANCEL);
}

LRESULT CDialog::WindowProc(UINT message, WPARAM wParam, LPARAM lParam)
{
    if (message == WM_INITDIALOG)
        return OnInitDialog();
    return CWnd::WindowProc(message, wParam, lParam);
}

LRESULT CDialog::DefWindowProc(UINT message, WPARAM wParam, LPARAM lParam)
{
    // The dialog manager's default: closing is the cancel command.
    if (message == WM_CLOSE) {
        SendMessage(WM_COMMAND, MAKEWPARAM(IDCANCEL, 0), 0);
        return 0;
    }
    return CWnd::DefWindowProc(message, wParam, lParam);
}
