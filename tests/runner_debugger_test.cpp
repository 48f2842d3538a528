#include "runner_fixture.h"

#include "HostInstall.h"
#include "RecordingHost.h"

#include <QHeaderView>
#include <QPushButton>
#include <QTableWidget>
#include <QWidget>

#include <algorithm>
#include <memory>

class CDebuggerDialog;

namespace {

struct DebuggerHooks
{
    void (*startDebugging)();
    CDebuggerDialog *(*dialog)();
    int (*preTranslate)(MSG *);
    KVWindow *(*adapter)();
    KVLayoutManager *(*layoutFace)();
    KVWindow *(*windowFace)();
    int32_t (*initialize)(int32_t, KVHost *, KVHostFunctions *);

    static DebuggerHooks &Get()
    {
        static DebuggerHooks hooks = [] {
            RunnerPlugin::Get();
            DebuggerHooks h {};
            void *self = dlopen(qgetenv("KV_RUNNER_PLUGIN").constData(), RTLD_NOW | RTLD_NOLOAD);
            h.startDebugging
                = reinterpret_cast<void (*)()>(dlsym(self, "KvRunnerTest_StartDebugging"));
            h.dialog = reinterpret_cast<CDebuggerDialog *(*)()>(
                dlsym(self, "KvRunnerTest_DebuggerDialog"));
            h.preTranslate = reinterpret_cast<int (*)(MSG *)>(
                dlsym(self, "KvRunnerTest_DebuggerPreTranslate"));
            h.adapter
                = reinterpret_cast<KVWindow *(*)()>(dlsym(self, "KvRunnerTest_DebuggerAdapter"));
            h.layoutFace = reinterpret_cast<KVLayoutManager *(*)()>(
                dlsym(self, "KvRunnerTest_DebuggerLayoutFace"));
            h.windowFace
                = reinterpret_cast<KVWindow *(*)()>(dlsym(self, "KvRunnerTest_DebuggerWindowFace"));
            h.initialize = reinterpret_cast<int32_t (*)(int32_t, KVHost *, KVHostFunctions *)>(
                dlsym(self, "InitializeDockablePlugIn"));
            return h;
        }();
        return hooks;
    }
};

QTableWidget *OutputTable()
{
    for (QWidget *widget : QApplication::allWidgets()) {
        auto *table = qobject_cast<QTableWidget *>(widget);
        if (table && table->horizontalHeaderItem(0)
            && table->horizontalHeaderItem(0)->text() == "Output")
            return table;
    }
    return nullptr;
}

QStringList OutputRows()
{
    QStringList rows;
    if (QTableWidget *table = OutputTable()) {
        for (int r = 0; r < table->rowCount(); ++r)
            rows << table->item(r, 0)->text();
    }
    return rows;
}

class DebuggerWindowTest : public RunnerTest
{
protected:
    void SetUp() override
    {
        RunnerTest::SetUp();
        m_host = std::make_unique<RecordingHost>();
        m_host->setModelId("M1");
        ASSERT_TRUE(RegisterHostInstall("/opt/tessaro/"));
        H().initialize(0, m_host->host(), m_host->functions());
        m_host->clearCalls();
    }

    void TearDown() override
    {
        if (HWND hwnd = OpenWindow())
            SendMessageA(hwnd, WM_CLOSE, 0, 0);
        RunnerTest::TearDown();
    }

    static DebuggerHooks &H() { return DebuggerHooks::Get(); }
    HWND OpenWindow()
    {
        KVWindow *adapter = H().adapter();
        HWND hwnd = adapter ? adapter->GetHwnd() : nullptr;
        return hwnd && IsWindow(hwnd) ? hwnd : nullptr;
    }
    size_t WindowManagerCalls() const
    {
        return m_host->callsStartingWith("KVWindowManager::").size();
    }

    std::unique_ptr<RecordingHost> m_host;
};

} // namespace

TEST_F(DebuggerWindowTest, StartDebuggingOpensRegistersAndShowsTheWindow)
{
    H().startDebugging();
    HWND hwnd = OpenWindow();
    ASSERT_TRUE(hwnd);
    EXPECT_TRUE(IsWindowVisible(hwnd));
    char title[64] = {};
    GetWindowTextA(hwnd, title, sizeof title);
    EXPECT_STREQ(title, "Debugger Window");

    const auto &managers = m_host->layoutManagers;
    EXPECT_NE(std::find(managers.begin(), managers.end(), H().layoutFace()), managers.end());
    ASSERT_EQ(m_host->addedWindows.size(), 1u);
    EXPECT_EQ(m_host->addedWindows.begin()->second, H().adapter());
    EXPECT_EQ(m_host->callsStartingWith("KVWindowManager::ActivateWindow"),
        std::vector<std::string> { "KVWindowManager::ActivateWindow("
            + std::to_string(m_host->addedWindows.begin()->first) + ")" });

    const int token = m_host->addedWindows.begin()->first;
    EXPECT_EQ(m_host->calls,
        (std::vector<std::string> { "KVItemServer::GetItem(Model_ID)", "KVHost::GetMainWindow",
            "KVWindowManager::RegisterLayoutManager", "KVWindowManager::AddWindow",
            "KVWindowManager::ActivateWindow(" + std::to_string(token) + ")" }));

    KVWindow *adapter = H().adapter();
    EXPECT_EQ(adapter->IsControlWindow(), 0);
    EXPECT_STREQ(adapter->GetWindowKind(), "WindowOnly");
    EXPECT_EQ(adapter->GetHost(), m_host->host());
    EXPECT_EQ(adapter->Reserved4(7), 1);

    RunAndWait("printer", "abc");
    EXPECT_EQ(OutputRows(), QStringList({ "c", "b", "a" }));
}

TEST_F(DebuggerWindowTest, StartDebuggingWhileOpenDoesNothing)
{
    H().startDebugging();
    CDebuggerDialog *first = H().dialog();
    m_host->clearCalls();
    H().startDebugging();
    EXPECT_EQ(H().dialog(), first);
    EXPECT_EQ(WindowManagerCalls(), 0u);
}

TEST_F(DebuggerWindowTest, EmptyModelIdOpensNothing)
{
    H().startDebugging();
    SendMessageA(OpenWindow(), WM_CLOSE, 0, 0);
    CDebuggerDialog *closed = H().dialog();
    m_host->setModelId("");
    m_host->clearCalls();
    H().startDebugging();
    EXPECT_EQ(H().dialog(), closed);
    EXPECT_EQ(OpenWindow(), nullptr);
    EXPECT_EQ(WindowManagerCalls(), 0u);
    EXPECT_TRUE(m_boxes.shown.isEmpty());
}

TEST_F(DebuggerWindowTest, KeyTheHostFiltersIsHandled)
{
    H().startDebugging();
    MSG message = { OpenWindow(), WM_KEYDOWN, 'A', 0, 0, { 0, 0 } };
    m_host->filterPolicy = [](MSG *) { return 1; };
    EXPECT_EQ(H().preTranslate(&message), TRUE);
    EXPECT_EQ(m_host->callsStartingWith("KVHost::FilterMessage").size(), 1u);
}

TEST_F(DebuggerWindowTest, CloseRemovesTheAdapterAndLogSurvivesForTheNextWindow)
{
    H().startDebugging();
    KVWindow *adapter = H().adapter();
    KVLayoutManager *layout = H().layoutFace();
    SendMessageA(OpenWindow(), WM_CLOSE, 0, 0);
    EXPECT_EQ(OpenWindow(), nullptr);
    ASSERT_FALSE(m_host->windowArguments.empty());
    EXPECT_EQ(m_host->windowArguments.back(), std::make_pair(std::string("RemoveWindow"), adapter));
    const auto &managers = m_host->layoutManagers;
    EXPECT_EQ(std::find(managers.begin(), managers.end(), layout), managers.end());

    // Logged while no window is open: a script's text and a script error.
    RunAndWait("printer", "second");
    RunAndWait("printer", "gone");
    H().startDebugging();
    ASSERT_TRUE(OpenWindow());
    EXPECT_EQ(OutputRows(),
        QStringList({ "PythonError: __invalid_function\r\nCan't find <gone> function in "
                      "<printer.py> file",
            "second" }));
}

TEST_F(DebuggerWindowTest, FirstOpeningLaysTheContentOutForTheWholeWindowRectangle)
{
    H().startDebugging();
    HWND hwnd = OpenWindow();
    ASSERT_TRUE(hwnd);
    RECT rect {};
    GetWindowRect(hwnd, &rect);
    RECT client {};
    GetClientRect(hwnd, &client);
    // The frame must be known by now, or the check below proves nothing.
    ASSERT_NE(rect.right - rect.left, client.right);
    const int w = rect.right - rect.left;
    const int h = rect.bottom - rect.top;
    QTableWidget *table = OutputTable();
    ASSERT_TRUE(table);
    EXPECT_EQ(table->parentWidget()->size(), QSize(w, h));
    EXPECT_EQ(table->size(), QSize(w - 20, h - 100));
    EXPECT_EQ(table->columnWidth(0), w - 20);
    auto *button = table->parentWidget()->findChild<QPushButton *>();
    ASSERT_TRUE(button);
    EXPECT_EQ(button->geometry(), QRect(w - 101, h - 81, 80, 30));
}

TEST_F(DebuggerWindowTest, SizingRelaysTheContentToTheWindowRectangle)
{
    H().startDebugging();
    HWND hwnd = OpenWindow();
    SetWindowPos(hwnd, nullptr, 0, 0, 700, 500, SWP_NOMOVE | SWP_NOZORDER);
    RECT rect {};
    GetWindowRect(hwnd, &rect);
    RECT sizing = rect;
    m_host->clearCalls();
    SendMessageA(hwnd, WM_SIZING, 0, reinterpret_cast<LPARAM>(&sizing));
    EXPECT_EQ(m_host->callsStartingWith("KVWindowManager::MoveSize").size(), 1u);
    const int w = rect.right - rect.left;
    const int h = rect.bottom - rect.top;
    QTableWidget *table = OutputTable();
    ASSERT_TRUE(table);
    EXPECT_EQ(table->size(), QSize(w - 20, h - 100));
    EXPECT_EQ(table->columnWidth(0), w - 20);
}

int main(int argc, char **argv)
{
    QApplication app(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
