// The menu commands, the savable-window factory and TargetDisconnected in the
// loaded plug-in, on a layout in a documents folder of our own.
#include <gtest/gtest.h>

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QPointer>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTimer>
#include <QTreeView>

#include "HostInstall.h"
#include "PluginLoader.h"
#include "RecordingHost.h"
#include "kv_qt_window.h"
#include "panel_layout_writer.h"
#include "panel_support.h"

namespace {

using Strings = std::vector<std::string>;

const char kScripts[] = R"(import ctypes, os, time
lib = ctypes.CDLL("libScriptoraPanel.so")
lib.SliderSetValue.argtypes = [ctypes.c_char_p, ctypes.c_int]
LOG = os.path.join(os.path.dirname(os.path.abspath(__file__)), "calls.log")
RESTARTING = os.path.join(os.path.dirname(os.path.abspath(__file__)), "restarting")

def note(text):
    with open(LOG, "a") as log:
        log.write(text + "\n")

def wait():
    note("wait begin")
    # The test marks the restart just before it starts waiting for this call.
    deadline = time.time() + 20
    while not os.path.exists(RESTARTING) and time.time() < deadline:
        time.sleep(0.01)
    time.sleep(0.2)
    lib.SliderSetValue(b"s", 50)
    time.sleep(0.2)
    note("wait end")

def later():
    note("later")
)";

const char kInit[] = R"(import slow
try:
    runs += 1
except NameError:
    runs = 1

def init():
    slow.note("init %d" % runs)
)";

class CommandsTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        qputenv("XDG_DOCUMENTS_DIR", documents.path().toLocal8Bit());
        ASSERT_TRUE(RegisterHostInstall(install.path().toStdString()));
        host.setModelId("T");
        host.addChannel("speed", 12.5f, "km/h");
        host.mainWindow = KvRegisterMainWindow(&mainWindow);
        mainWindow.resize(1000, 800);
        mainWindow.show();
        modelFolder = documents.path() + "/Korvane/Tessaro/Plugins/KV_Scriptora/T";
        WriteModel(2);
        ASSERT_TRUE(Plugin().startUp(host));
        host.clearCalls();
    }

    void TearDown() override
    {
        // Close whatever is open, while this host is still the plug-in's.
        Plugin().targetDisconnected();
        PumpUntil([] { return KvPumpMessages() == 0; }, 2000);
        QCoreApplication::processEvents();
    }

    void WriteModel(int pages)
    {
        LayoutSection section { "S", {} };
        for (int i = 0; i < pages; ++i) {
            section.pages.append({ "P" + QByteArray::number(i),
                { { "button", "0 0 80 30",
                      { { "caption", "run" }, { "clicked_event", "slow wait" } } },
                    { "button", "0 40 80 30",
                        { { "caption", "init" }, { "clicked_event", "init init" } } },
                    { "slider", "0 80 80 30",
                        { { "id", "s" }, { "valueChanged_event", "slow later" },
                            { "read_channel", "speed" } } } } });
        }
        WriteLayout(modelFolder, "T", { section });
        QDir().mkpath(modelFolder + "/scripts");
        WriteScript("slow.py", kScripts);
        WriteScript("init.py", kInit);
    }

    void WriteScript(const char *name, const char *text)
    {
        QFile file(modelFolder + "/scripts/" + name);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        file.write(text);
    }

    QStringList Log() const
    {
        QFile file(modelFolder + "/scripts/calls.log");
        if (!file.open(QIODevice::ReadOnly))
            return {};
        return QString::fromUtf8(file.readAll()).split('\n', Qt::SkipEmptyParts);
    }

    bool LogReaches(int lines)
    {
        return PumpUntil([&] { return Log().size() >= lines; });
    }

    KVControlWindow *Panel() const
    {
        return host.controlWindows.empty() ? nullptr : host.controlWindows.back();
    }

    QWidget *PanelWidget() const
    {
        return Panel() ? KvWidgetFromHwnd(Panel()->GetHwnd()) : nullptr;
    }

    QPushButton *Button(const QString &caption) const
    {
        for (QPushButton *button : PanelWidget()->findChildren<QPushButton *>()) {
            if (button->text() == caption && button->isVisibleTo(PanelWidget()))
                return button;
        }
        return nullptr;
    }

    // The About box is the one window of the layer with an OK button.
    static HWND VisibleAboutBox()
    {
        for (QWidget *widget : QApplication::topLevelWidgets()) {
            const HWND hwnd = KvHwndFromWidget(widget);
            if (hwnd && widget->isVisible() && GetDlgItem(hwnd, IDOK))
                return hwnd;
        }
        return nullptr;
    }

    Strings WindowCalls() const
    {
        Strings kept;
        for (const std::string &call : host.calls) {
            if (call.rfind("KVWindowManager::", 0) == 0 || call == "KVItemServer::GetItem(Model_ID)"
                || call == "KVHost::GetMainWindow")
                kept.push_back(call);
        }
        return kept;
    }

    QTemporaryDir documents;
    QTemporaryDir install;
    QString modelFolder;
    QWidget mainWindow;
    RecordingHost host;
    MessageBoxRecorder boxes;
};

TEST_F(CommandsTest, LoadPluginOpensRegistersShowsAndRunsInit)
{
    Plugin().menuClicked(0);

    EXPECT_EQ(WindowCalls(),
        (Strings { "KVHost::GetMainWindow", "KVItemServer::GetItem(Model_ID)",
            "KVHost::GetMainWindow", "KVWindowManager::RegisterControlWindow",
            "KVWindowManager::RegisterLayoutManager", "KVWindowManager::AddWindow",
            "KVWindowManager::ActivateWindow(1)" }));
    ASSERT_NE(Panel(), nullptr);
    EXPECT_EQ(Panel()->IsControlWindow(), 1);
    ASSERT_EQ(host.addedWindows.size(), 1u);
    KVWindow *adapter = host.addedWindows.begin()->second;
    EXPECT_EQ(adapter->IsControlWindow(), 0);
    EXPECT_EQ(adapter->GetHwnd(), Panel()->GetHwnd());
    EXPECT_TRUE(IsWindowVisible(Panel()->GetHwnd()));
    EXPECT_TRUE(PanelWidget()->isAncestorOf(QApplication::focusWidget())
        || PanelWidget() == QApplication::focusWidget());
    ASSERT_TRUE(LogReaches(1));
    EXPECT_EQ(Log(), QStringList { "init 1" });
    EXPECT_TRUE(boxes.shown.isEmpty()) << boxes.texts().join("|").constData();
}

TEST_F(CommandsTest, NoActivationWithoutAToken)
{
    host.addWindowResult = 0;
    Plugin().menuClicked(0);
    EXPECT_TRUE(host.callsStartingWith("KVWindowManager::ActivateWindow").empty());
    ASSERT_NE(Panel(), nullptr);
    EXPECT_TRUE(IsWindowVisible(Panel()->GetHwnd()));
}

TEST_F(CommandsTest, MissingPiecesOpenNothing)
{
    host.setModelId("");
    Plugin().menuClicked(0);
    EXPECT_EQ(
        WindowCalls(), (Strings { "KVHost::GetMainWindow", "KVItemServer::GetItem(Model_ID)" }));
    EXPECT_TRUE(boxes.shown.isEmpty());

    host.setModelId("Other");
    Plugin().menuClicked(0);
    ASSERT_EQ(boxes.shown.size(), 1);
    EXPECT_TRUE(boxes.shown[0].text.startsWith("Can not find the XML file."));
    EXPECT_EQ(Panel(), nullptr);
}

TEST_F(CommandsTest, ModelIdThatIsNotOneFolderNameIsAFailedLookup)
{
    // "T/.." would name the folder above T as the layout folder, with a main
    // file T/...xml there, and the panel's close would clean up its scripts.
    WriteLayout(modelFolder, "..", { { "S", { { "P", {} } } } });
    const QString outside = documents.path() + "/Korvane/Tessaro/Plugins/KV_Scriptora/scripts";
    ASSERT_TRUE(QDir().mkpath(outside));
    QFile compiled(outside + "/kept.pyc");
    ASSERT_TRUE(compiled.open(QIODevice::WriteOnly));
    compiled.close();

    for (const char *modelId : { "T/..", ".." }) {
        SCOPED_TRACE(modelId);
        host.setModelId(modelId);
        for (const int command : { 0, 1 }) {
            boxes.shown.clear();
            Plugin().menuClicked(command);
            EXPECT_EQ(boxes.texts(), QList<QByteArray> { "Can't get Model ID string." }) << command;
        }
        EXPECT_EQ(Panel(), nullptr);
        EXPECT_TRUE(host.addedWindows.empty());
        Plugin().targetDisconnected();
        PumpUntil([] { return KvPumpMessages() == 0; }, 2000);
        EXPECT_TRUE(compiled.exists());
    }
}

TEST_F(CommandsTest, LoadWhileOpenRereadsRestartsAndKeepsTheLayout)
{
    Plugin().menuClicked(0);
    ASSERT_TRUE(LogReaches(1));
    KVControlWindow *panel = Panel();
    KVWindow *adapter = host.addedWindows.begin()->second;
    QTreeView *navigator = PanelWidget()->findChild<QTreeView *>();
    ASSERT_NE(navigator, nullptr);
    EXPECT_EQ(navigator->model()->rowCount(navigator->model()->index(0, 0)), 2);

    WriteModel(3);
    host.clearCalls();
    Plugin().menuClicked(0);

    EXPECT_EQ(WindowCalls(),
        (Strings { "KVHost::GetMainWindow", "KVItemServer::GetItem(Model_ID)",
            "KVWindowManager::AddWindow", "KVWindowManager::ActivateWindow(2)" }));
    ASSERT_EQ(host.addedWindows.count(2), 1u);
    EXPECT_EQ(host.addedWindows.at(2), adapter);
    EXPECT_EQ(Panel(), panel);
    EXPECT_EQ(PanelWidget()->findChild<QTreeView *>(), navigator);
    EXPECT_EQ(navigator->model()->rowCount(navigator->model()->index(0, 0)), 2);
    // A new engine: the init module starts counting again.
    ASSERT_TRUE(LogReaches(2));
    EXPECT_EQ(Log(), (QStringList { "init 1", "init 1" }));
}

TEST_F(CommandsTest, UnreadableLayoutLeavesEngineAndPanelAlone)
{
    Plugin().menuClicked(0);
    ASSERT_TRUE(LogReaches(1));
    QPointer<QPushButton> init = Button("init");
    ASSERT_FALSE(init.isNull());

    QFile main(modelFolder + "/T.xml");
    ASSERT_TRUE(main.open(QIODevice::WriteOnly | QIODevice::Truncate));
    main.write("<plugin><section>");
    main.close();
    host.clearCalls();
    Plugin().menuClicked(0);

    ASSERT_EQ(boxes.shown.size(), 1);
    EXPECT_TRUE(boxes.shown[0].text.startsWith("XML parsing error."))
        << boxes.shown[0].text.constData();
    EXPECT_EQ(
        WindowCalls(), (Strings { "KVHost::GetMainWindow", "KVItemServer::GetItem(Model_ID)" }));
    ASSERT_FALSE(init.isNull());

    // The same engine runs the next call: the module keeps its count.
    init->click();
    ASSERT_TRUE(LogReaches(2));
    EXPECT_EQ(Log(), (QStringList { "init 1", "init 2" }));
}

TEST_F(CommandsTest, RestartWaitsForTheRunningCallAndRunsLaterCallsAfterInit)
{
    Plugin().menuClicked(0);
    ASSERT_TRUE(LogReaches(1));
    Button("run")->click();
    ASSERT_TRUE(LogReaches(2));

    // The running call changes the slider while the restart waits; the
    // slider's event is requested then and runs on the new engine after init.
    QFile(modelFolder + "/scripts/restarting").open(QIODevice::WriteOnly);
    Plugin().menuClicked(0);
    ASSERT_TRUE(LogReaches(5));
    EXPECT_EQ(Log(), (QStringList { "init 1", "wait begin", "wait end", "init 1", "later" }));
}

TEST_F(CommandsTest, SavedPanelFactoryNeitherAddsNorShows)
{
    using Table = SavableWindowEntry *();
    SavableWindowEntry *table = Plugin().entry<Table>("SavableWindows")();
    ASSERT_NE(table, nullptr);
    EXPECT_STREQ(table[0].name, "PluginDialog");
    ASSERT_NE(table[0].factory, nullptr);
    EXPECT_EQ(table[1].name, nullptr);
    EXPECT_EQ(table[1].factory, nullptr);

    KVWindow *adapter = table[0].factory(nullptr);
    ASSERT_NE(adapter, nullptr);
    EXPECT_EQ(adapter->IsControlWindow(), 0);
    EXPECT_STREQ(adapter->GetWindowKind(), "Text");
    EXPECT_TRUE(IsWindow(adapter->GetHwnd()));
    EXPECT_FALSE(IsWindowVisible(adapter->GetHwnd()));
    EXPECT_TRUE(host.callsStartingWith("KVWindowManager::AddWindow").empty());
    EXPECT_EQ(host.callsStartingWith("KVWindowManager::RegisterControlWindow").size(), 1u);
    ASSERT_TRUE(LogReaches(1));
}

TEST_F(CommandsTest, TargetDisconnectedClosesOpenDialogsThenNotifies)
{
    Plugin().targetDisconnected();
    EXPECT_EQ(host.calls, Strings { "KVWindowManager::NotifyDisconnected(-1)" });

    Plugin().menuClicked(0);
    Plugin().menuClicked(1);
    Plugin().menuClicked(3);
    const HWND panel = Panel()->GetHwnd();
    ASSERT_GE(host.addedWindows.size(), 2u);
    KVWindow *debugger = host.addedWindows.rbegin()->second;
    const HWND debuggerWindow = debugger->GetHwnd();
    ASSERT_TRUE(IsWindow(debuggerWindow));
    const HWND about = VisibleAboutBox();
    ASSERT_NE(about, nullptr);
    host.clearCalls();

    Plugin().targetDisconnected();
    // Posted, not sent: both windows still exist when the host is told.
    EXPECT_EQ(host.calls, Strings { "KVWindowManager::NotifyDisconnected(-1)" });
    EXPECT_TRUE(IsWindow(panel));
    ASSERT_TRUE(PumpUntil([&] { return !IsWindow(panel) && !IsWindow(debuggerWindow); }));
    EXPECT_FALSE(host.callsStartingWith("KVWindowManager::UnregisterControlWindow").empty());
    // The About box is left open.
    EXPECT_TRUE(IsWindow(about));
    EXPECT_TRUE(IsWindowVisible(about));
    EXPECT_EQ(VisibleAboutBox(), about);

    // Closed dialogs are not closed again.
    host.clearCalls();
    Plugin().targetDisconnected();
    EXPECT_EQ(host.calls, Strings { "KVWindowManager::NotifyDisconnected(-1)" });
}

TEST_F(CommandsTest, ExportBoxesBelongToThePanelWhileItExists)
{
    auto debug = Plugin().entry<void(const char *)>("Debug");
    auto write = Plugin().entry<void(const char *, float)>("KV_WriteNoOpChannel");
    Plugin().menuClicked(0);
    ASSERT_TRUE(LogReaches(1));
    const HWND panel = Panel()->GetHwnd();
    debug("shown");
    write("nowhere", 1.f);
    ASSERT_EQ(boxes.shown.size(), 2);
    EXPECT_EQ(boxes.shown[0].owner, panel);
    EXPECT_EQ(boxes.shown[1].owner, panel);
    EXPECT_EQ(boxes.shown[1].text, "Channel does not exist.");

    // Once the panel's window is gone the boxes have no owner.
    PostMessageA(panel, WM_CLOSE, 0, 0);
    ASSERT_TRUE(PumpUntil([&] { return !IsWindow(panel); }));
    boxes.shown.clear();
    debug("again");
    ASSERT_EQ(boxes.shown.size(), 1);
    EXPECT_EQ(boxes.shown[0].owner, nullptr);
}

TEST_F(CommandsTest, MenuIndexIsTheLow16Bits)
{
    Plugin().menuClicked(0x10000 | 0);
    EXPECT_NE(Panel(), nullptr);
    host.clearCalls();
    Plugin().menuClicked(7);
    // Index 2 asks the older designer's mode question; cancel it.
    QTimer::singleShot(0, [] {
        if (QWidget *question = QApplication::activeModalWidget())
            question->close();
    });
    Plugin().menuClicked(2);
    EXPECT_EQ(
        WindowCalls(), (Strings { "KVItemServer::GetItem(Model_ID)", "KVHost::GetMainWindow" }));
}

} // namespace
