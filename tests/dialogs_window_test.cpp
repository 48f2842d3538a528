// The system layer's windows over Qt widgets: the queue and its hooks, the
// hook chain, destruction, placement, texts and synthetic keys.
#include "dialogs_support.h"

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QWidget>

namespace {

std::vector<std::string> g_log;

void Log(const std::string &entry)
{
    g_log.push_back(entry);
}

LRESULT RecordingProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam)
{
    Log("proc " + std::to_string(message) + " " + std::to_string(wParam));
    return DefWindowProcA(hwnd, message, wParam, lParam);
}

LRESULT FirstHook(int code, WPARAM wParam, LPARAM lParam)
{
    const MSG *msg = reinterpret_cast<const MSG *>(lParam);
    Log("first " + std::to_string(msg->message) + (wParam == PM_REMOVE ? " removed" : ""));
    return CallNextHookEx(nullptr, code, wParam, lParam);
}

LRESULT SecondHook(int code, WPARAM wParam, LPARAM lParam)
{
    const MSG *msg = reinterpret_cast<const MSG *>(lParam);
    Log("second " + std::to_string(msg->message));
    return CallNextHookEx(nullptr, code, wParam, lParam);
}

struct OwnWindow
{
    OwnWindow(HWND parent = nullptr, unsigned flags = KV_WINDOW_OWNS_WIDGET)
        : widget(new QWidget)
    {
        KvWindowParams params;
        params.parent = parent;
        params.proc = RecordingProc;
        params.flags = flags;
        hwnd = KvCreateWindow(widget, params);
    }
    QWidget *widget;
    HWND hwnd;
};

class WindowLayerTest : public ::testing::Test
{
protected:
    void SetUp() override { g_log.clear(); }
    void TearDown() override
    {
        for (HHOOK hook : hooks)
            UnhookWindowsHookEx(hook);
        Pump();
    }
    void hook(HOOKPROC proc)
    {
        hooks.push_back(SetWindowsHookExA(WH_GETMESSAGE, proc, nullptr, GetCurrentThreadId()));
    }
    std::vector<HHOOK> hooks;
};

} // namespace

TEST_F(WindowLayerTest, PostedMessageGoesThroughNewestHookFirstThenProc)
{
    OwnWindow window;
    hook(SecondHook);
    hook(FirstHook);
    ASSERT_TRUE(PostMessageA(window.hwnd, WM_USER + 1, 5, 0));
    EXPECT_TRUE(g_log.empty()) << "posting does not deliver";
    EXPECT_EQ(KvPumpMessages(), 1);
    const std::vector<std::string> expected
        = { "first 1025 removed", "second 1025", "proc 1025 5" };
    EXPECT_EQ(g_log, expected);
    DestroyWindow(window.hwnd);
}

TEST_F(WindowLayerTest, PostedMessagesArePumpedFromTheEventLoopInOrder)
{
    OwnWindow window;
    PostMessageA(window.hwnd, WM_USER, 1, 0);
    PostMessageA(window.hwnd, WM_USER, 2, 0);
    QCoreApplication::processEvents();
    EXPECT_EQ(g_log, (std::vector<std::string> { "proc 1024 1", "proc 1024 2" }));
    DestroyWindow(window.hwnd);
}

TEST_F(WindowLayerTest, PostToDestroyedWindowFails)
{
    OwnWindow window;
    ASSERT_TRUE(DestroyWindow(window.hwnd));
    EXPECT_FALSE(PostMessageA(window.hwnd, WM_CLOSE, 0, 0));
    EXPECT_FALSE(IsWindow(window.hwnd));
    EXPECT_FALSE(DestroyWindow(window.hwnd));
}

TEST_F(WindowLayerTest, MessageForWindowDestroyedWhileQueuedIsDropped)
{
    OwnWindow window;
    hook(FirstHook);
    PostMessageA(window.hwnd, WM_USER, 1, 0);
    DestroyWindow(window.hwnd);
    g_log.clear();
    KvPumpMessages();
    EXPECT_EQ(g_log, (std::vector<std::string> { "first 1024 removed" }));
}

TEST_F(WindowLayerTest, UnhookedHookIsSkippedAndUnknownHandleRefused)
{
    OwnWindow window;
    hook(SecondHook);
    hook(FirstHook);
    ASSERT_TRUE(UnhookWindowsHookEx(hooks.back()));
    EXPECT_FALSE(UnhookWindowsHookEx(hooks.back()));
    hooks.pop_back();
    SendMessageA(window.hwnd, WM_USER, 0, 0);
    PostMessageA(window.hwnd, WM_USER, 0, 0);
    KvPumpMessages();
    EXPECT_EQ(g_log, (std::vector<std::string> { "proc 1024 0", "second 1024", "proc 1024 0" }))
        << "sent messages skip the hooks";
    DestroyWindow(window.hwnd);
}

TEST_F(WindowLayerTest, DestroyWindowEndsWithNcDestroyAfterChildren)
{
    OwnWindow parent;
    OwnWindow child(parent.hwnd, KV_WINDOW_CHILD | KV_WINDOW_OWNS_WIDGET);
    OwnWindow owned(parent.hwnd);
    QPointer<QWidget> childWidget = child.widget;
    ASSERT_EQ(GetParent(child.hwnd), parent.hwnd);
    EXPECT_TRUE(IsChild(parent.hwnd, child.hwnd));
    EXPECT_FALSE(IsChild(parent.hwnd, owned.hwnd)) << "an owned window is no child";
    ASSERT_TRUE(DestroyWindow(parent.hwnd));
    const std::vector<std::string> expected
        = { "proc 2 0", "proc 2 0", "proc 130 0", "proc 2 0", "proc 130 0", "proc 130 0" };
    EXPECT_EQ(g_log, expected);
    EXPECT_FALSE(IsWindow(child.hwnd));
    EXPECT_FALSE(IsWindow(owned.hwnd));
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(childWidget.isNull());
}

TEST_F(WindowLayerTest, CloseBoxBecomesCloseMessage)
{
    OwnWindow window;
    window.widget->show();
    g_log.clear();
    window.widget->close();
    EXPECT_EQ(g_log,
        (std::vector<std::string> { "proc 274 61536", "proc 16 0", "proc 2 0", "proc 130 0" }));
    EXPECT_FALSE(IsWindow(window.hwnd));
}

TEST_F(WindowLayerTest, WidgetDeletedByQtEndsItsWindow)
{
    OwnWindow window(nullptr, 0);
    delete window.widget;
    EXPECT_FALSE(IsWindow(window.hwnd));
    EXPECT_EQ(g_log, (std::vector<std::string> { "proc 2 0", "proc 130 0" }));
}

TEST_F(WindowLayerTest, PlacementAndRectangles)
{
    OwnWindow window;
    window.widget->show();
    ASSERT_TRUE(SetWindowPos(window.hwnd, nullptr, 30, 40, 300, 200, SWP_NOZORDER));
    RECT rect {};
    ASSERT_TRUE(GetWindowRect(window.hwnd, &rect));
    EXPECT_EQ(rect.left, 30);
    EXPECT_EQ(rect.top, 40);
    EXPECT_EQ(rect.right - rect.left, 300);
    EXPECT_EQ(rect.bottom - rect.top, 200);
    RECT client {};
    ASSERT_TRUE(GetClientRect(window.hwnd, &client));
    EXPECT_EQ(client.left, 0);
    EXPECT_EQ(client.right, window.widget->width());
    g_log.clear();
    ASSERT_TRUE(SetWindowPos(window.hwnd, nullptr, 50, 60, 0, 0, SWP_NOSIZE | SWP_NOZORDER));
    EXPECT_EQ(g_log, (std::vector<std::string> { "proc 3 0" })) << "a move sends no WM_SIZE";
    EXPECT_FALSE(GetWindowRect(nullptr, &rect));
    DestroyWindow(window.hwnd);
}

TEST_F(WindowLayerTest, PlacementFlagsKeepThePositionOrTheSize)
{
    struct Case
    {
        const char *name;
        UINT flags;
        QRect expected;
        std::vector<std::string> messages;
    } cases[] = {
        { "no move", SWP_NOMOVE, { 30, 40, 400, 250 }, { "proc 5 0" } },
        { "no size", SWP_NOSIZE, { 70, 80, 300, 200 }, { "proc 3 0" } },
        { "neither", SWP_NOMOVE | SWP_NOSIZE, { 30, 40, 300, 200 }, {} },
        { "both", 0, { 70, 80, 400, 250 }, { "proc 5 0", "proc 3 0" } },
    };
    for (const Case &c : cases) {
        OwnWindow window;
        window.widget->show();
        ASSERT_TRUE(SetWindowPos(window.hwnd, nullptr, 30, 40, 300, 200, SWP_NOZORDER));
        g_log.clear();
        ASSERT_TRUE(SetWindowPos(
            window.hwnd, nullptr, 70, 80, 400, 250, c.flags | SWP_NOZORDER | SWP_NOACTIVATE));
        RECT rect {};
        ASSERT_TRUE(GetWindowRect(window.hwnd, &rect));
        EXPECT_EQ(rect.left, c.expected.x()) << c.name;
        EXPECT_EQ(rect.top, c.expected.y()) << c.name;
        EXPECT_EQ(rect.right - rect.left, c.expected.width()) << c.name;
        EXPECT_EQ(rect.bottom - rect.top, c.expected.height()) << c.name;
        EXPECT_EQ(g_log, c.messages) << c.name;
        DestroyWindow(window.hwnd);
    }
}

TEST_F(WindowLayerTest, TextsOfWindowsAndControls)
{
    OwnWindow window;
    auto *label = new QLabel(window.widget);
    KvWindowParams params;
    params.parent = window.hwnd;
    params.flags = KV_WINDOW_CHILD;
    params.id = 42;
    const HWND hLabel = KvCreateWindow(label, params);
    ASSERT_EQ(GetDlgItem(window.hwnd, 42), hLabel);
    EXPECT_EQ(GetDlgCtrlID(hLabel), 42);

    SetWindowTextA(window.hwnd, "Title");
    SetWindowTextA(hLabel, "Label text");
    EXPECT_EQ(window.widget->windowTitle(), QStringLiteral("Title"));
    EXPECT_EQ(label->text(), QStringLiteral("Label text"));
    char buffer[6];
    EXPECT_EQ(GetWindowTextA(hLabel, buffer, int(sizeof buffer)), 5);
    EXPECT_STREQ(buffer, "Label") << "truncated and terminated";
    EXPECT_EQ(GetWindowTextA(hLabel, buffer, 0), 0);
    DestroyWindow(window.hwnd);
}

TEST_F(WindowLayerTest, SendInputDeliversPressAndReleaseToFocusWidget)
{
    OwnWindow window;
    auto *edit = new QLineEdit(window.widget);
    window.widget->show();
    Focus(edit);
    Pump();
    g_log.clear();
    hook([](int code, WPARAM wParam, LPARAM lParam) -> LRESULT {
        const MSG *msg = reinterpret_cast<const MSG *>(lParam);
        Log(std::string(msg->message == WM_KEYDOWN ? "down " : "up ") + char(msg->wParam)
            + (KvIsInjectedMessage(msg) ? " injected" : ""));
        return CallNextHookEx(nullptr, code, wParam, lParam);
    });
    INPUT inputs[2] = {};
    inputs[0].type = INPUT_KEYBOARD;
    inputs[0].ki.wVk = 'Q';
    inputs[1] = inputs[0];
    inputs[1].ki.dwFlags = KEYEVENTF_KEYUP;
    EXPECT_EQ(SendInput(2, inputs, int(sizeof(INPUT)) - 1), 0u) << "a wrong record size";
    EXPECT_EQ(SendInput(2, inputs, int(sizeof(INPUT))), 2u);
    EXPECT_TRUE(g_log.empty()) << "the keys arrive from the event loop";
    Pump();
    EXPECT_EQ(g_log, (std::vector<std::string> { "down Q injected", "up Q injected" }));
    EXPECT_EQ(edit->text(), QStringLiteral("q"));

    // A key the widget ignores travels to its parents: still one message.
    g_log.clear();
    ClickKey(edit, Qt::Key_F5);
    EXPECT_EQ(g_log.size(), 2u);
    DestroyWindow(window.hwnd);
}

TEST(VirtualKeys, QtKeysMapToVirtualKeyCodes)
{
    const std::vector<std::pair<int, WORD>> keys = { { Qt::Key_A, 'A' }, { Qt::Key_Z, 'Z' },
        { Qt::Key_0, '0' }, { Qt::Key_Escape, VK_ESCAPE }, { Qt::Key_Return, VK_RETURN },
        { Qt::Key_Enter, VK_RETURN }, { Qt::Key_Tab, VK_TAB }, { Qt::Key_F1, VK_F1 },
        { Qt::Key_F12, VK_F1 + 11 }, { Qt::Key_Left, VK_LEFT }, { Qt::Key_Delete, VK_DELETE },
        { Qt::Key_unknown, 0 } };
    for (const auto &key : keys)
        EXPECT_EQ(KvVirtualKeyFromQtKey(key.first, 0), key.second) << key.first;
    EXPECT_EQ(KvVirtualKeyFromQtKey(Qt::Key_5, Qt::KeypadModifier), 0x65);
}

TEST(DialogUnits, FixedDialogBaseUnits)
{
    EXPECT_EQ(AfxDialogUnitsToPixelsX(487), 731);
    EXPECT_EQ(AfxDialogUnitsToPixelsY(425), 691);
    EXPECT_EQ(AfxDialogUnitsToPixelsX(232), 348);
    EXPECT_EQ(AfxDialogUnitsToPixelsY(112), 182);
}

TEST(DialogTemplates, SizesStylesAndTitles)
{
    struct Expected
    {
        UINT id;
        short cx;
        short cy;
        DWORD style;
        DWORD exStyle;
        const char *title;
    };
    const DWORD sizing
        = WS_POPUP | WS_CAPTION | WS_SYSMENU | WS_THICKFRAME | DS_SETFONT | DS_FIXEDSYS;
    for (const Expected &e : { Expected { 101, 487, 425, sizing, WS_EX_TOOLWINDOW, "Dialog" },
             Expected { 102, 414, 249, sizing, WS_EX_TOOLWINDOW, "Dialog" },
             Expected { 108, 392, 175, sizing, 0, "Dialog" },
             Expected { 109, 232, 112,
                 WS_POPUP | WS_CAPTION | WS_SYSMENU | DS_MODALFRAME | DS_SETFONT | DS_FIXEDSYS
                     | DS_CENTER,
                 0, "" } }) {
        const AFX_DLGTEMPLATE *t = AfxFindDialogTemplate(e.id);
        ASSERT_NE(t, nullptr) << e.id;
        EXPECT_TRUE(t->extended);
        EXPECT_EQ(t->x, 0);
        EXPECT_EQ(t->y, 0);
        EXPECT_EQ(t->cx, e.cx) << e.id;
        EXPECT_EQ(t->cy, e.cy) << e.id;
        EXPECT_EQ(t->style, e.style) << e.id;
        EXPECT_EQ(t->exStyle, e.exStyle) << e.id;
        EXPECT_STREQ(t->title, e.title);
        EXPECT_STREQ(t->fontName, "MS Shell Dlg");
        EXPECT_EQ(t->pointSize, 8);
    }
    EXPECT_EQ(AfxFindDialogTemplate(4711), nullptr);
}

TEST(DialogTemplates, DialogFromTemplateHasItsSizeAndControls)
{
    CDialog dialog;
    ASSERT_TRUE(dialog.Create(109, CWnd::FromHandle(MainWindow())));
    RECT client {};
    dialog.GetClientRect(&client);
    EXPECT_EQ(client.right, 348);
    EXPECT_EQ(client.bottom, 182);
    CWnd *ok = dialog.GetDlgItem(IDOK);
    ASSERT_NE(ok, nullptr);
    char text[16];
    ok->GetWindowText(text, int(sizeof text));
    EXPECT_STREQ(text, "OK");
    EXPECT_EQ(ok->GetStyle() & 0xF, DWORD(BS_DEFPUSHBUTTON));
    EXPECT_EQ(dialog.GetParent()->GetSafeHwnd(), MainWindow());
    EXPECT_FALSE(dialog.IsWindowVisible()) << "shown by its command, not by the template";
}
