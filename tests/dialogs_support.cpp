#include "dialogs_support.h"

#include <QApplication>
#include <QKeyEvent>
#include <QWidget>

KV_DEFINE_MODULE_STATE("DialogsTest")

namespace {
CWinApp s_app("DialogsTest");
} // namespace

TestPanel::TestPanel()
    : DialogHosting(101, PanelHosting)
    , window(this)
{
}

TestPanel::~TestPanel()
{
    delete winWidget;
}

BOOL TestPanel::OnInitDialog()
{
    DialogHosting::OnInitDialog();
    window.owner = this;
    winWidget = new QWinWidget(this);
    edit = new QLineEdit(winWidget);
    edit->setGeometry(0, 0, 200, 24);
    winWidget->adjustSize();
    winWidget->move(0, 0);
    winWidget->show();
    JoinMessageHook();
    return TRUE;
}

void TestPanel::OnCancel()
{
    ++cancels;
    if (!countCancels)
        DialogHosting::OnCancel();
}

void TestDebugger::OnCancel()
{
    ++cancels;
    if (!countCancels)
        DialogHosting::OnCancel();
}

TestDebugger::TestDebugger()
    : DialogHosting(102, DebuggerHosting)
    , window(this)
{
}

BOOL TestDebugger::OnInitDialog()
{
    DialogHosting::OnInitDialog();
    window.owner = this;
    return TRUE;
}

void TestDebugger::UnregisterFromHost()
{
    if (g_windowManager)
        g_windowManager->UnregisterLayoutManager(this);
}

std::ostream &operator<<(std::ostream &out, const FilteredKey &key)
{
    return out << "{0x" << std::hex << key.message << ", 0x" << key.key << std::dec
               << (key.injected ? ", injected}" : "}");
}

void DialogsTest::SetUp()
{
    host = std::make_unique<RecordingHost>();
    host->mainWindow = MainWindow();
    host->placeAddedWindows = false;
    g_host = host->host();
    g_windowManager = host->windowManager();
}

void DialogsTest::TearDown()
{
    for (auto &dialog : dialogs) {
        if (dialog->GetSafeHwnd())
            dialog->DestroyWindow();
    }
    Pump();
    dialogs.clear();
    delete g_exportDialog;
    g_exportDialog = nullptr;
    g_host = nullptr;
    g_windowManager = nullptr;
    host.reset();
    EXPECT_EQ(HookedDialogCount(), 0);
    EXPECT_EQ(g_messageHook, nullptr);
}

void DialogsTest::FilterKeys(int answer)
{
    host->filterPolicy = [this, answer](MSG *msg) {
        if (msg->message < WM_KEYFIRST || msg->message > WM_KEYLAST)
            return 0;
        const bool injected = KvIsInjectedMessage(msg);
        filteredKeys.push_back(FilteredKey { msg->message, msg->wParam, injected });
        return injected ? 0 : answer;
    };
}

TestPanel *DialogsTest::openPanel()
{
    auto *panel = new TestPanel;
    dialogs.emplace_back(panel);
    EXPECT_TRUE(panel->Create(101, CWnd::FromHandle(MainWindow())));
    panel->ShowWindow(SW_SHOW);
    return panel;
}

TestDebugger *DialogsTest::openDebugger()
{
    auto *debugger = new TestDebugger;
    dialogs.emplace_back(debugger);
    EXPECT_TRUE(debugger->Create(102, CWnd::FromHandle(MainWindow())));
    debugger->ShowWindow(SW_SHOW);
    return debugger;
}

CExportDialog *DialogsTest::openDesigner()
{
    delete g_exportDialog;
    g_exportDialog = new CExportDialog(QStringLiteral("Aspect ratio 1.5"));
    EXPECT_TRUE(CreateExportDialog(MainWindow()));
    g_exportDialog->ShowWindow(SW_SHOW);
    return g_exportDialog;
}

void DialogsTest::close(CDialog *dialog)
{
    PostMessageA(dialog->GetSafeHwnd(), WM_CLOSE, 0, 0);
    Pump();
}

void ClickKey(QWidget *widget, int qtKey)
{
    const QString text
        = qtKey >= Qt::Key_A && qtKey <= Qt::Key_Z ? QString(QChar(qtKey)).toLower() : QString();
    QKeyEvent press(QEvent::KeyPress, qtKey, Qt::NoModifier, text);
    QApplication::sendEvent(widget, &press);
    QKeyEvent release(QEvent::KeyRelease, qtKey, Qt::NoModifier, text);
    QApplication::sendEvent(widget, &release);
}

void Pump()
{
    for (int i = 0; i < 5; ++i) {
        QCoreApplication::processEvents();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        KvPumpMessages();
    }
}

HWND MainWindow()
{
    static QWidget *mainWidget = [] {
        auto *widget = new QWidget;
        widget->setWindowTitle(QStringLiteral("Host"));
        widget->setGeometry(20, 20, 760, 560);
        widget->show();
        KvRegisterMainWindow(widget);
        return widget;
    }();
    return KvHwndFromWidget(mainWidget);
}

void Focus(QWidget *widget)
{
    QApplication::setActiveWindow(widget->window());
    widget->setFocus(Qt::OtherFocusReason);
}

int main(int argc, char **argv)
{
    QApplication app(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
