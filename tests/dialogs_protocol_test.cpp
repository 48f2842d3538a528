// The window protocol of the hosted dialogs: the one message hook, the two
// pre-translations, closing, and the move and size reports.
#include "dialogs_support.h"

#include "EntryPoints.h"

#include <QApplication>
#include <QKeyEvent>
#include <QWidget>

#include <algorithm>

namespace {

// Sends keys, closes, moves and resizes to the panel, the debugger window and the designer, and
// compares what the recording host sees, in order, with the state the dialogs end in. Panel and
// designer share one message hook through which the host gets to filter messages; the debugger
// window installs none, but its keys pass the hook while another dialog keeps it alive. The tests
// read and swap the globals g_messageHook, g_host and g_windowManager. HostCallsWithout drops
// calls by prefix, so that filter calls do not clutter an expected order.
std::vector<std::string> HostCallsWithout(const RecordingHost &host, const std::string &prefix)
{
    std::vector<std::string> calls;
    for (const std::string &call : host.calls) {
        // Searching backwards from position 0 can match only at the start, so this asks whether
        // the call begins with the prefix.
        if (call.rfind(prefix, 0) != 0)
            calls.push_back(call);
    }
    return calls;
}

// Counts by the beginning of the entry, so anything recorded after the name does not matter.
int FilterCalls(const RecordingHost &host)
{
    return int(std::count_if(host.calls.begin(), host.calls.end(),
        [](const std::string &call) { return call.rfind("KVHost::FilterMessage", 0) == 0; }));
}

} // namespace

// ---------------------------------------------------------------- the hook

TEST_F(DialogsTest, OneHookWhileAnyHookedDialogIsOpen)
{
    EXPECT_EQ(g_messageHook, nullptr);
    TestPanel *panel = openPanel();
    const HHOOK hook = g_messageHook;
    ASSERT_NE(hook, nullptr);
    EXPECT_EQ(HookedDialogCount(), 1);

    CExportDialog *designer = openDesigner();
    // The second dialog joins the existing hook: the handle stays the same and only the count of
    // users grows.
    EXPECT_EQ(g_messageHook, hook);
    EXPECT_EQ(HookedDialogCount(), 2);
    EXPECT_EQ(KvInstalledHookCount(WH_GETMESSAGE), 1);

    TestDebugger *debugger = openDebugger();
    EXPECT_EQ(HookedDialogCount(), 2) << "the debugger window is not hooked";

    // The panel installed the hook, yet closing it must leave the hook in place for the designer.
    close(panel);
    EXPECT_TRUE(panel->closed);
    EXPECT_EQ(g_messageHook, hook);
    EXPECT_EQ(HookedDialogCount(), 1);

    close(designer);
    EXPECT_TRUE(designer->closed);
    // The last hooked dialog takes the hook with it, even though the debugger window is still
    // open.
    EXPECT_EQ(g_messageHook, nullptr);
    EXPECT_EQ(HookedDialogCount(), 0);
    EXPECT_EQ(KvInstalledHookCount(WH_GETMESSAGE), 0);
    EXPECT_FALSE(debugger->closed);
}

TEST_F(DialogsTest, KeyIsPreTranslatedOnceWithTwoHookedDialogs)
{
    TestPanel *panel = openPanel();
    openDesigner();
    // The filter answers 0, meaning the host does not claim the key, so it goes on to the edit
    // field.
    FilterKeys(0);
    Focus(panel->edit);
    ClickKey(panel->edit, Qt::Key_B);
    Pump();
    // Were each hooked dialog to filter on its own, every message would be listed twice.
    const std::vector<FilteredKey> expected
        = { { WM_KEYDOWN, 'B', false }, { WM_KEYUP, 'B', false } };
    EXPECT_EQ(filteredKeys, expected);
    EXPECT_EQ(panel->edit->text(), QStringLiteral("b")) << "the key still reaches the widget";
}

TEST_F(DialogsTest, DebuggerWindowAloneInstallsNoHook)
{
    TestDebugger *debugger = openDebugger();
    // Even a filter that claims every key sees nothing here, since without a hook no message is
    // offered to it.
    FilterKeys(1);
    ClickKey(KvWidgetFromHwnd(debugger->GetSafeHwnd()), Qt::Key_Escape);
    Pump();
    EXPECT_TRUE(filteredKeys.empty());
    EXPECT_EQ(g_messageHook, nullptr);
}

// ---------------------------------------------------------------- pre-translation

struct PreTranslationCase
{
    const char *name;
    bool debugger; // the key goes to the debugger window, else to the panel
    bool withHost;
    int filterAnswer;
    bool resent; // the same key comes back as an injected press and release
    bool standard; // the dialog's standard key handling ran: Escape is the cancel command
};

// DialogsTest already is a gtest fixture, so only the parameter interface is added; TestWithParam
// would bring in a second Test base.
class PreTranslationTest : public DialogsTest,
                           public ::testing::WithParamInterface<PreTranslationCase>
{
};

TEST_P(PreTranslationTest, FilterAnswerDecides)
{
    const PreTranslationCase &c = GetParam();
    // Opened in the debugger cases too. The debugger window installs no hook of its own, so
    // without the panel its keys would never reach the filter.
    TestPanel *panel = openPanel();
    TestDebugger *debugger = c.debugger ? openDebugger() : nullptr;
    // The cast gives both branches a common type.
    DialogHosting *target = c.debugger ? static_cast<DialogHosting *>(debugger) : panel;
    panel->countCancels = true;
    if (debugger)
        debugger->countCancels = true;
    // A reference, so the check at the end reads the count as it stands after the key was handled.
    const int &cancels = c.debugger ? debugger->cancels : panel->cancels;
    FilterKeys(c.filterAnswer);
    // Taken away only after the dialogs are open, so the key handling alone has to cope without a
    // host.
    if (!c.withHost)
        g_host = nullptr;

    QWidget *widget = KvWidgetFromHwnd(target->GetSafeHwnd());
    Focus(widget);
    // Only a press is sent. A key release in the filtered list can therefore come only from the
    // resent pair.
    QKeyEvent press(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
    QApplication::sendEvent(widget, &press);
    Pump();

    // A filter that answers 1 for the panel gives three entries: the real press, then the injected
    // press and release, which pass the filter as well.
    std::vector<FilteredKey> expected;
    if (c.withHost) {
        expected.push_back({ WM_KEYDOWN, VK_ESCAPE, false });
        if (c.resent) {
            expected.push_back({ WM_KEYDOWN, VK_ESCAPE, true });
            expected.push_back({ WM_KEYUP, VK_ESCAPE, true });
        }
    }
    EXPECT_EQ(filteredKeys, expected);
    EXPECT_EQ(cancels, c.standard ? 1 : 0);
}

// The two kinds of dialog read the answer in opposite ways. For the hooked panel, 1 sends the key
// again and runs the standard handling, while 0 or no host does neither. For the debugger window,
// 1 ends the matter, and 0 or no host leads to the standard handling, where Escape cancels.
INSTANTIATE_TEST_SUITE_P(Dialogs, PreTranslationTest,
    ::testing::Values(PreTranslationCase { "HookedFilterYes", false, true, 1, true, true },
        PreTranslationCase { "HookedFilterNo", false, true, 0, false, false },
        PreTranslationCase { "HookedNoHost", false, false, 1, false, false },
        PreTranslationCase { "DebuggerFilterYes", true, true, 1, false, false },
        PreTranslationCase { "DebuggerFilterNo", true, true, 0, false, true },
        PreTranslationCase { "DebuggerNoHost", true, false, 1, false, true }),
    [](const ::testing::TestParamInfo<PreTranslationCase> &info) { return info.param.name; });

TEST_F(DialogsTest, ResentKeyReachesTheContentAgain)
{
    TestPanel *panel = openPanel();
    FilterKeys(1);
    Focus(panel->edit);
    ClickKey(panel->edit, Qt::Key_A);
    Pump();
    // Each of the two messages is answered by a fresh press and release.
    const std::vector<FilteredKey> expected
        = { { WM_KEYDOWN, 'A', false }, { WM_KEYDOWN, 'A', true }, { WM_KEYUP, 'A', true },
              { WM_KEYUP, 'A', false }, { WM_KEYDOWN, 'A', true }, { WM_KEYUP, 'A', true } };
    // Only the number of entries, the count of each injected message and the first entry are
    // checked, because the injected keys may arrive before or after the original release.
    EXPECT_EQ(filteredKeys.size(), expected.size());
    EXPECT_EQ(
        std::count(filteredKeys.begin(), filteredKeys.end(), FilteredKey { WM_KEYDOWN, 'A', true }),
        2);
    EXPECT_EQ(
        std::count(filteredKeys.begin(), filteredKeys.end(), FilteredKey { WM_KEYUP, 'A', true }),
        2);
    EXPECT_EQ(filteredKeys.front(), (FilteredKey { WM_KEYDOWN, 'A', false }));
    // One letter comes from the original press and one from each of the two resent pairs.
    EXPECT_EQ(panel->edit->text(), QStringLiteral("aaa"));
    EXPECT_FALSE(panel->closed) << "keys of the Qt content are no dialog commands";
}

TEST_F(DialogsTest, HostThatFiltersEveryKeyGetsTheResentKeyOnlyOnce)
{
    TestPanel *panel = openPanel();
    // Answers 1 to every message, injected ones included. The dialog itself has to recognise a key
    // it has already resent, or the resending would never end.
    host->filterPolicy = [this](MSG *msg) {
        if (msg->message >= WM_KEYFIRST && msg->message <= WM_KEYLAST)
            filteredKeys.push_back(
                FilteredKey { msg->message, msg->wParam, KvIsInjectedMessage(msg) != FALSE });
        return 1;
    };
    Focus(panel->edit);
    QKeyEvent press(QEvent::KeyPress, Qt::Key_A, Qt::NoModifier, QStringLiteral("a"));
    QApplication::sendEvent(panel->edit, &press);
    // Several rounds, so that a key resent again and again would show up as extra entries.
    for (int i = 0; i < 4; ++i)
        Pump();
    const std::vector<FilteredKey> expected
        = { { WM_KEYDOWN, 'A', false }, { WM_KEYDOWN, 'A', true }, { WM_KEYUP, 'A', true } };
    EXPECT_EQ(filteredKeys, expected);
}

// ---------------------------------------------------------------- closing

TEST_F(DialogsTest, CloseOfPanelDestroysWindowAndKeepsObject)
{
    TestPanel *panel = openPanel();
    const HWND hwnd = panel->GetSafeHwnd();
    // Remembered so that the check after closing can tell the same content from a new one.
    QWinWidget *content = panel->winWidget;
    host->clearCalls();
    close(panel);
    EXPECT_FALSE(IsWindow(hwnd));
    EXPECT_TRUE(panel->closed);
    EXPECT_EQ(panel->GetSafeHwnd(), nullptr);
    EXPECT_EQ(panel->unregistrations, 1);
    EXPECT_EQ(panel->winWidget, content) << "the content outlives the window";
    // The content has to be detached before the window goes, since a Qt parent deletes its
    // children.
    EXPECT_EQ(content->parentWidget(), nullptr);
    EXPECT_FALSE(content->isVisible());
    EXPECT_EQ(FilterCalls(*host), 1) << "WM_CLOSE is pre-translated as it leaves the queue";
    EXPECT_TRUE(host->windowArguments.empty()) << "the panel's teardown is its own";
}

TEST_F(DialogsTest, CloseOfDebuggerRemovesAdapterBeforeTeardown)
{
    TestDebugger *debugger = openDebugger();
    host->clearCalls();
    close(debugger);
    EXPECT_TRUE(debugger->closed);
    // The full list is compared without dropping filter calls: no hooked dialog is open, so
    // WM_CLOSE reaches the debugger window unfiltered.
    const std::vector<std::string> expected = { "KVHost::GetWindowManager",
        "KVWindowManager::RemoveWindow", "KVWindowManager::UnregisterLayoutManager" };
    EXPECT_EQ(host->calls, expected);
    ASSERT_EQ(host->windowArguments.size(), 1u);
    // What is removed is the adapter member, not the debugger's own KVWindow face; they are
    // different objects with different addresses.
    EXPECT_EQ(host->windowArguments[0].second, static_cast<KVWindow *>(&debugger->window));
}

TEST_F(DialogsTest, CloseOfDesignerUnregistersAdapterAndLayoutManager)
{
    CExportDialog *designer = openDesigner();
    host->clearCalls();
    close(designer);
    const std::vector<std::string> expected = { "KVHost::GetWindowManager",
        "KVWindowManager::RemoveWindow", "KVWindowManager::UnregisterLayoutManager" };
    // The designer is hooked, so its WM_CLOSE also produces filter calls, which are left out here.
    EXPECT_EQ(HostCallsWithout(*host, "KVHost::FilterMessage"), expected);
    ASSERT_EQ(host->windowArguments.size(), 1u);
    EXPECT_EQ(host->windowArguments[0].second, static_cast<KVWindow *>(&designer->window));
}

TEST_F(DialogsTest, OkAndCancelOfPlainDialogHideIt)
{
    CDialog dialog(109, nullptr);
    ASSERT_TRUE(dialog.Create(109, CWnd::FromHandle(MainWindow())));
    for (UINT command : { UINT(IDOK), UINT(IDCANCEL) }) {
        dialog.ShowWindow(SW_SHOW);
        // SendMessage returns after the command was handled, so no pumping is needed before the
        // checks.
        dialog.SendMessage(WM_COMMAND, command, 0);
        EXPECT_TRUE(IsWindow(dialog.GetSafeHwnd()));
        EXPECT_FALSE(dialog.IsWindowVisible()) << command;
    }
    dialog.ShowWindow(SW_SHOW);
    // On a plain dialog WM_CLOSE only hides the window, whereas the hosted dialogs above lose
    // theirs.
    dialog.SendMessage(WM_CLOSE);
    EXPECT_FALSE(dialog.IsWindowVisible());
}

// ---------------------------------------------------------------- moves and resizes

struct MoveSizeCase
{
    const char *name;
    bool debugger;
    bool resize;
    // Names without the "KVWindowManager::" prefix, in the order they must arrive.
    std::vector<std::string> reports;
    // How often the content is laid out again; only a change of size calls for it.
    int relayouts;
    int invalidations;
};

class MoveSizeTest : public DialogsTest, public ::testing::WithParamInterface<MoveSizeCase>
{
};

TEST_P(MoveSizeTest, ReportsReachWindowManagerWithAdapter)
{
    const MoveSizeCase &c = GetParam();
    TestPanel *panel = c.debugger ? nullptr : openPanel();
    TestDebugger *debugger = c.debugger ? openDebugger() : nullptr;
    DialogHosting *dialog = c.debugger ? static_cast<DialogHosting *>(debugger) : panel;
    KVWindow *adapter = c.debugger ? static_cast<KVWindow *>(&debugger->window)
                                   : static_cast<KVWindow *>(&panel->window);
    // A stale cached manager must not be used: the handlers fetch it afresh.
    RecordingHost stale;
    g_windowManager = stale.windowManager();
    host->clearCalls();

    // Opening already counted some invalidations, so the case states only the increase.
    const int invalidationsBefore = KvInvalidateCount(dialog->GetSafeHwnd(), nullptr, nullptr);
    RECT rect {};
    dialog->GetWindowRect(&rect);
    // The window is shifted by 10 and 20 in every case, so the resize cases move and grow at once.
    const int grow = c.resize ? 40 : 0;
    ASSERT_TRUE(KvSimulateMoveSize(dialog->GetSafeHwnd(), rect.left + 10, rect.top + 20,
        rect.right - rect.left + grow, rect.bottom - rect.top + grow));

    std::vector<std::string> expected;
    // The manager is asked for again before each report: three reports make six host calls.
    for (const std::string &report : c.reports) {
        expected.push_back("KVHost::GetWindowManager");
        expected.push_back("KVWindowManager::" + report);
    }
    EXPECT_EQ(host->calls, expected);
    ASSERT_EQ(host->windowArguments.size(), c.reports.size());
    // The manager must always get the adapter, the same pointer it is given when the window is
    // removed.
    for (const auto &call : host->windowArguments)
        EXPECT_EQ(call.second, adapter) << call.first;
    EXPECT_TRUE(stale.calls.empty());
    EXPECT_EQ(c.debugger ? debugger->relayouts : panel->relayouts, c.relayouts);
    BOOL erase = FALSE;
    BOOL whole = FALSE;
    EXPECT_EQ(KvInvalidateCount(dialog->GetSafeHwnd(), &erase, &whole) - invalidationsBefore,
        c.invalidations);
    if (c.invalidations > 0) {
        EXPECT_TRUE(erase);
        EXPECT_TRUE(whole);
    }
    // The stale host ends with this test, so the global must not go on pointing at its manager.
    g_windowManager = host->windowManager();
}

// The panel never invalidates itself. The debugger window does so once for the move and once more
// when the size changes, which makes 1 for a move and 2 for a resize.
INSTANTIATE_TEST_SUITE_P(Dialogs, MoveSizeTest,
    ::testing::Values(MoveSizeCase { "PanelResize", false, true,
                          { "BeginMoveSize", "MoveSize", "EndMoveSize" }, 1, 0 },
        MoveSizeCase {
            "PanelMove", false, false, { "BeginMoveSize", "MoveSize", "EndMoveSize" }, 0, 0 },
        MoveSizeCase {
            "DebuggerResize", true, true, { "BeginMoveSize", "MoveSize", "EndMoveSize" }, 1, 2 },
        MoveSizeCase {
            "DebuggerMove", true, false, { "BeginMoveSize", "MoveSize", "EndMoveSize" }, 0, 1 }),
    [](const ::testing::TestParamInfo<MoveSizeCase> &info) { return info.param.name; });

TEST_F(DialogsTest, NoHostCallsWithoutHostButContentIsReLaid)
{
    TestPanel *panel = openPanel();
    // Removed after opening, so only the move and size handlers run without a host.
    g_host = nullptr;
    host->clearCalls();
    RECT rect {};
    panel->GetWindowRect(&rect);
    KvSimulateMoveSize(panel->GetSafeHwnd(), rect.left, rect.top, 500, 400);
    EXPECT_TRUE(host->calls.empty());
    // Laying out the content does not depend on the reports and must happen even when none can be
    // sent.
    EXPECT_EQ(panel->relayouts, 1);
}

TEST_F(DialogsTest, RealQtResizeOfShownDialogIsReported)
{
    TestPanel *panel = openPanel();
    Pump();
    host->clearCalls();
    // Resized through the Qt widget instead of the simulated messages; the host must see the same
    // three reports.
    KvWidgetFromHwnd(panel->GetSafeHwnd())->resize(640, 480);
    Pump();
    EXPECT_EQ(host->callsStartingWith("KVWindowManager::"),
        (std::vector<std::string> { "KVWindowManager::BeginMoveSize", "KVWindowManager::MoveSize",
            "KVWindowManager::EndMoveSize" }));
    EXPECT_EQ(panel->relayouts, 1);
}

TEST_F(DialogsTest, LayerPlacementIsNoUserMove)
{
    TestPanel *panel = openPanel();
    host->clearCalls();
    // A placement made by the program itself is kept apart from the Qt resize in the test above:
    // the size takes effect, but the host hears nothing.
    panel->SetWindowPos(
        nullptr, 0, 0, 800, 700, SWP_NOZORDER | SWP_NOACTIVATE | SWP_NOSENDCHANGING);
    Pump();
    EXPECT_TRUE(host->calls.empty());
    RECT rect {};
    panel->GetWindowRect(&rect);
    EXPECT_EQ(rect.right - rect.left, 800);
    EXPECT_EQ(rect.bottom - rect.top, 700);
}

TEST_F(DialogsTest, LayerPlacementKeepsWhatItsFlagsExclude)
{
    TestPanel *panel = openPanel();
    const UINT quiet = SWP_NOZORDER | SWP_NOACTIVATE;
    panel->SetWindowPos(nullptr, 40, 50, 800, 700, quiet);
    // The position is read back and used as the base for the later checks.
    RECT before {};
    panel->GetWindowRect(&before);
    // With SWP_NOMOVE the two zeros are ignored and do not send the window to the corner.
    panel->SetWindowPos(nullptr, 0, 0, 600, 500, SWP_NOMOVE | quiet);
    RECT rect {};
    panel->GetWindowRect(&rect);
    EXPECT_EQ(rect.left, before.left);
    EXPECT_EQ(rect.top, before.top);
    EXPECT_EQ(rect.right - rect.left, 600);
    EXPECT_EQ(rect.bottom - rect.top, 500);
    // With SWP_NOSIZE the zero width and height are ignored. The move goes from 40, 50 to 70, 80,
    // which is 30 on each axis.
    panel->SetWindowPos(nullptr, 70, 80, 0, 0, SWP_NOSIZE | quiet);
    panel->GetWindowRect(&rect);
    EXPECT_EQ(rect.left, before.left + 30);
    EXPECT_EQ(rect.top, before.top + 30);
    EXPECT_EQ(rect.right - rect.left, 600);
    EXPECT_EQ(rect.bottom - rect.top, 500);
}

// ---------------------------------------------------------------- lost target

TEST_F(DialogsTest, TargetDisconnectedClosesOpenDesignerThenNotifies)
{
    CExportDialog *designer = openDesigner();
    host->clearCalls();
    TargetDisconnected();
    EXPECT_FALSE(designer->closed) << "WM_CLOSE is posted, not sent";
    EXPECT_EQ(
        host->calls, (std::vector<std::string> { "KVWindowManager::NotifyDisconnected(-1)" }));
    Pump();
    EXPECT_TRUE(designer->closed);
    // The notification goes out first. Removal follows only when the posted message is handled, so
    // during the notification the designer is still registered.
    EXPECT_EQ(HostCallsWithout(*host, "KVHost::FilterMessage"),
        (std::vector<std::string> { "KVWindowManager::NotifyDisconnected(-1)",
            "KVHost::GetWindowManager", "KVWindowManager::RemoveWindow",
            "KVWindowManager::UnregisterLayoutManager" }));
    host->clearCalls();
    // The designer object still exists after closing, so the second call has to notice that its
    // window is gone.
    TargetDisconnected();
    Pump();
    EXPECT_EQ(host->calls, (std::vector<std::string> { "KVWindowManager::NotifyDisconnected(-1)" }))
        << "a closed designer is not closed again";
}

TEST_F(DialogsTest, DesignerWindowTakesItsOwnTitleSizeAndStyle)
{
    CExportDialog *designer = openDesigner();
    char title[64];
    designer->GetWindowText(title, int(sizeof title));
    EXPECT_STREQ(title, "Android User Interface");
    RECT rect {};
    designer->GetWindowRect(&rect);
    EXPECT_EQ(rect.right - rect.left, 1170);
    EXPECT_EQ(rect.bottom - rect.top, 670);
    EXPECT_TRUE(designer->GetExStyle() & WS_EX_DLGMODALFRAME);
    // While the window is open, the content is a child of the dialog's widget.
    EXPECT_EQ(designer->winWidget->parentWidget(), KvWidgetFromHwnd(designer->GetSafeHwnd()));
    EXPECT_TRUE(designer->winWidget->isVisible());
}
