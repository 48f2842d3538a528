#include "runner_fixture.h"

#include <QElapsedTimer>
#include <QEventLoop>
#include <QHeaderView>
#include <QPushButton>
#include <QRegularExpression>
#include <QStringList>
#include <QTableWidget>
#include <QTimer>
#include <QWidget>

#include <chrono>
#include <memory>
#include <thread>

namespace {

const char kKind1Box[] = "PythonError: __invalid_path_or_syntax\r\n";
const char kKind1Log[] = "PythonError: __invalid_path_or_syntax.\r\n";

QStringList Rows(QWidget &window)
{
    QStringList rows;
    auto *table = window.findChild<QTableWidget *>();
    if (!table)
        return { QStringLiteral("<no table>") };
    for (int r = 0; r < table->rowCount(); ++r)
        rows << (table->item(r, 0) ? table->item(r, 0)->text() : QStringLiteral("<no item>"));
    return rows;
}

// A stand-in for the debugger window: each Open builds the content afresh.
class DebuggerWindow
{
public:
    void Open()
    {
        m_window = std::make_unique<QWidget>();
        RunnerPlugin::Get().openComponent(m_window.get(), 500, 400);
    }
    QWidget &Widget() { return *m_window; }
    QStringList Rows() { return ::Rows(*m_window); }

private:
    std::unique_ptr<QWidget> m_window;
};

class PaintCounter : public QWidget
{
public:
    int paints = 0;

protected:
    void paintEvent(QPaintEvent *) override { ++paints; }
};

// Runs the event loop for ms the way a host's message loop does, ended from
// another thread so that the end never hangs on the loop's own timers.
void ExecFor(int ms)
{
    QEventLoop loop;
    std::thread ender([&loop, ms] {
        std::this_thread::sleep_for(std::chrono::milliseconds(ms));
        QMetaObject::invokeMethod(&loop, "quit", Qt::QueuedConnection);
    });
    loop.exec();
    ender.join();
}

} // namespace

using DebuggerLogTest = RunnerTest;

TEST_F(DebuggerLogTest, ScriptTextsShowNewestFirstAndAgainOnReopen)
{
    DebuggerWindow window;
    window.Open();
    RunAndWait("printer", "abc");
    EXPECT_EQ(window.Rows(), QStringList({ "c", "b", "a" }));
    EXPECT_EQ(Log(), "a;b;c;");
    window.Open();
    EXPECT_EQ(window.Rows(), QStringList({ "c", "b", "a" }));
    EXPECT_TRUE(m_boxes.shown.isEmpty());
}

TEST_F(DebuggerLogTest, TextWithSemicolonSplitsWhenTheWindowOpensAgain)
{
    DebuggerWindow window;
    window.Open();
    RunAndWait("printer", "semicolon");
    EXPECT_EQ(window.Rows(), QStringList({ "x;y" }));
    window.Open();
    EXPECT_EQ(window.Rows(), QStringList({ "y", "x" }));
}

TEST_F(DebuggerLogTest, EmptyTextGivesAnEmptyRowAndEntry)
{
    DebuggerWindow window;
    window.Open();
    RunAndWait("printer", "empty");
    RunAndWait("printer", "raw_none");
    EXPECT_EQ(window.Rows(), QStringList({ "", "" }));
    EXPECT_EQ(Log(), ";;");
}

TEST_F(DebuggerLogTest, ClearAllEmptiesTheLogAndTheTable)
{
    DebuggerWindow window;
    window.Open();
    RunAndWait("printer", "abc");
    auto *button = window.Widget().findChild<QPushButton *>();
    ASSERT_TRUE(button);
    EXPECT_EQ(button->text(), "Clear All");
    button->click();
    EXPECT_TRUE(window.Rows().isEmpty());
    EXPECT_EQ(Log(), "");
    window.Open();
    EXPECT_TRUE(window.Rows().isEmpty());
}

TEST_F(DebuggerLogTest, EntriesLoggedWhileClosedShowOnOpen)
{
    RunAndWait("printer", "no_such_function");
    RunAndWait("printer", "second");
    DebuggerWindow window;
    window.Open();
    EXPECT_EQ(window.Rows(),
        QStringList({ "second",
            "PythonError: __invalid_function\r\nCan't find <no_such_function> "
            "function in <printer.py> file" }));
}

TEST_F(DebuggerLogTest, ComponentLayoutFollowsTheWindowSize)
{
    DebuggerWindow window;
    window.Open();
    auto *table = window.Widget().findChild<QTableWidget *>();
    auto *button = window.Widget().findChild<QPushButton *>();
    ASSERT_TRUE(table && button);
    EXPECT_EQ(table->geometry(), QRect(0, 0, 480, 300));
    EXPECT_EQ(table->columnWidth(0), 480);
    EXPECT_EQ(table->horizontalHeaderItem(0)->text(), "Output");
    EXPECT_EQ(table->verticalScrollBarPolicy(), Qt::ScrollBarAlwaysOn);
    EXPECT_EQ(button->geometry(), QRect(399, 319, 80, 30));
}

TEST_F(DebuggerLogTest, ABurstOfEntriesReachesTheOpenWindowInOneUpdate)
{
    DebuggerWindow window;
    window.Open();
    auto *table = window.Widget().findChild<QTableWidget *>();
    ASSERT_TRUE(table);
    int insertions = 0;
    QObject::connect(table->model(), &QAbstractItemModel::rowsInserted, [&] { ++insertions; });
    QStringList newestFirst;
    for (int i = 0; i < 1000; ++i) {
        P().printfString(QByteArray::number(i).constData());
        newestFirst.prepend(QString::number(i));
    }
    QCoreApplication::processEvents();
    EXPECT_EQ(insertions, 1);
    EXPECT_EQ(window.Rows(), newestFirst);
}

TEST_F(DebuggerLogTest, LogKeepsTheNewestEntriesBelowANoteOfHowManyWereDropped)
{
    DebuggerWindow window;
    window.Open();
    const int total = 25000;
    for (int i = 0; i < total; ++i)
        P().printfString(QByteArray::number(i).constData());
    QCoreApplication::processEvents();

    QStringList parts = Log().split(QLatin1Char(';'));
    ASSERT_EQ(parts.takeLast(), "");
    const QString note = parts.takeFirst();
    const QRegularExpressionMatch match
        = QRegularExpression(QStringLiteral("^\\((\\d+) earlier entries dropped\\)$")).match(note);
    ASSERT_TRUE(match.hasMatch()) << note.toStdString();
    const int kept = parts.size();
    EXPECT_LE(kept, 10000);
    EXPECT_EQ(match.captured(1).toInt(), total - kept);
    EXPECT_EQ(parts.first(), QString::number(total - kept));
    EXPECT_EQ(parts.last(), QString::number(total - 1));

    // The open window and a window opened now show the same rows.
    const QStringList live = window.Rows();
    window.Open();
    EXPECT_EQ(live, window.Rows());
    EXPECT_EQ(live.size(), kept + 1);
    EXPECT_EQ(live.first(), QString::number(total - 1));
    EXPECT_EQ(live.last(), note);
}

using ScriptCallTest = RunnerTest;

TEST_F(ScriptCallTest, SecondRequestWaitsForTheFirstAndRunsItsOwnFunction)
{
    P().run("printer", "slow_first");
    P().run("printer", "second");
    ASSERT_TRUE(P().wait(20000));
    EXPECT_EQ(Log(), "first;second;");
}

TEST_F(ScriptCallTest, EditedScriptIsPickedUpByTheNextCall)
{
    WriteScript("edited.py", "from kvlib import log\ndef f():\n    log('v1')\n");
    RunAndWait("edited", "f");
    WriteScript("edited.py", "from kvlib import log\ndef f():\n    log('v2')\n");
    RunAndWait("edited", "f");
    WriteScript("edited.py", "from kvlib import log\ndef g():\n    log('v3')\n");
    RunAndWait("edited", "g");
    EXPECT_EQ(Log(), "v1;v2;v3;");
}

TEST_F(ScriptCallTest, QuietOutcomesLeaveNoBoxAndTheNextCallRuns)
{
    // Raised exceptions, exits and interrupts end only the call, silently;
    // a non-callable name is not called.
    const char *functions[] = { "raises", "exits", "system_exit", "interrupt", "not_callable" };
    for (const char *function : functions) {
        P().setDebugLog("");
        RunAndWait("printer", function);
        RunAndWait("printer", "second");
        EXPECT_TRUE(Log() == "second;" || Log() == "before raise;second;")
            << function << ": " << Log().toStdString();
    }
    EXPECT_TRUE(m_boxes.shown.isEmpty());
}

TEST_F(ScriptCallTest, ModuleThatCannotBeImportedIsReportedWithItsPrintout)
{
    struct Case
    {
        const char *module;
        const char *printoutHas;
    } cases[] = {
        { "broken", "SyntaxError" },
        { "exit_at_import", "SystemExit: 5" },
        { "no_such_module", "ModuleNotFoundError: No module named 'no_such_module'" },
    };
    for (const Case &c : cases) {
        m_boxes.shown.clear();
        P().setDebugLog("");
        RunAndWait(c.module, "anything");
        ASSERT_EQ(m_boxes.shown.size(), 1) << c.module;
        const RecordedBox box = m_boxes.shown.first();
        ASSERT_TRUE(box.text.startsWith(kKind1Box)) << box.text.constData();
        const QByteArray printout = box.text.mid(int(sizeof kKind1Box) - 1);
        EXPECT_TRUE(printout.contains(c.printoutHas)) << printout.constData();
        EXPECT_EQ(box.caption, "Error");
        EXPECT_EQ(box.type & MB_ICONMASK, UINT(MB_ICONERROR));
        EXPECT_EQ(box.owner, nullptr);
        EXPECT_TRUE(box.onGuiThread);
        EXPECT_EQ(Log(), QString::fromUtf8(kKind1Log + printout + ";"));
    }
    RunAndWait("printer", "second");
    EXPECT_TRUE(Log().endsWith("second;"));
}

TEST_F(ScriptCallTest, ReloadThatFailsIsReportedAndTheOldModuleStays)
{
    WriteScript("flaky.py", "from kvlib import log\ndef f():\n    log('ok')\n");
    RunAndWait("flaky", "f");
    WriteScript("flaky.py", "def f(:\n");
    RunAndWait("flaky", "f");
    ASSERT_EQ(m_boxes.shown.size(), 1);
    EXPECT_TRUE(m_boxes.shown.first().text.startsWith(kKind1Box));
    WriteScript("flaky.py", "from kvlib import log\ndef f():\n    log('ok again')\n");
    RunAndWait("flaky", "f");
    EXPECT_TRUE(Log().startsWith("ok;"));
    EXPECT_TRUE(Log().endsWith(";ok again;"));
}

TEST_F(ScriptCallTest, MissingFunctionHasTheExactText)
{
    RunAndWait("printer", "nope");
    const QByteArray text = "PythonError: __invalid_function\r\nCan't find <nope> function in "
                            "<printer.py> file";
    ASSERT_EQ(m_boxes.shown.size(), 1);
    EXPECT_EQ(m_boxes.shown.first().text, text);
    EXPECT_EQ(m_boxes.shown.first().caption, "Error");
    EXPECT_EQ(m_boxes.shown.first().type & MB_ICONMASK, UINT(MB_ICONERROR));
    EXPECT_EQ(Log(), QString::fromUtf8(text + ";"));
}

TEST_F(ScriptCallTest, EventRaisedWhileARequestIsCarriedOutRunsAfterTheCall)
{
    RunAndWait("printer", "fires_event");
    EXPECT_EQ(Log(), "before event;after event;event ran;");
    EXPECT_EQ(P().offGuiRequests(), 0);
}

TEST_F(ScriptCallTest, ModulePathEndsWithTheFourFoldersInOrder)
{
    RunAndWait("printer", "module_path");
    const QString scripts = ScriptsFolder();
    EXPECT_EQ(Log(), scripts + "|" + kPluginsFolder + "|" + scripts + "/DLLs|" + scripts + "/Lib;");
}

TEST_F(ScriptCallTest, PrintfStringOnTheGuiThreadRunsAtOnce)
{
    P().printfString("direct");
    EXPECT_EQ(Log(), "direct;");
}

using EngineRestartTest = RunnerTest;

TEST_F(EngineRestartTest, WaitsForEarlierCallsThenRunsInitAheadOfCallsQueuedMeanwhile)
{
    P().run("restart", "mark_then_fire");
    ASSERT_TRUE(P().restart(Layout().constData(), kPluginsFolder, 10000));
    // The call ended inside the wait; the event it raised waits for "init".
    EXPECT_EQ(Log(), "old call ends;");
    P().run("init", "init");
    ASSERT_TRUE(P().wait(20000));
    EXPECT_EQ(Log(), "old call ends;init fresh;queued fresh;");
}

TEST_F(EngineRestartTest, CallThatDoesNotEndDefersTheRestartBehindIt)
{
    P().run("restart", "wait_for_file");
    P().run("printer", "second");
    EXPECT_FALSE(P().restart(Layout().constData(), kPluginsFolder, 200));
    P().run("restart", "after");
    P().run("init", "init");
    EXPECT_FALSE(P().wait(300));
    EXPECT_EQ(Log(), "");
    WriteScript("stop", "");
    ASSERT_TRUE(P().wait(20000));
    EXPECT_EQ(Log(), "stuck call ends;second;init fresh;after;");
}

TEST_F(EngineRestartTest, WaitingRequestsAreBoundedAndEachBurstOfDropsIsLogged)
{
    const QString dropped = "Too many script calls waiting: printer empty and later ones are "
                            "dropped;";
    for (int burst = 1; burst <= 2; ++burst) {
        SCOPED_TRACE(burst);
        P().setDebugLog("");
        QFile::remove(ScriptsFolder() + "/stop");
        P().run("restart", "wait_for_file");
        // The stuck call must be running, not waiting, when the flood comes.
        for (int i = 0; i < 1000 && P().pending() > 0; ++i)
            QThread::msleep(10);
        ASSERT_EQ(P().pending(), 0);
        for (int i = 0; i < 1100; ++i)
            P().run("printer", "empty");
        EXPECT_EQ(P().pending(), 1000);
        EXPECT_EQ(Log(), dropped);
        WriteScript("stop", "");
        ASSERT_TRUE(P().wait(60000));
        const QString log = Log();
        EXPECT_TRUE(log.startsWith(dropped + "stuck call ends;")) << log.left(200).toStdString();
        EXPECT_EQ(log.count(QLatin1Char(';')), 1002);
    }
}

TEST_F(EngineRestartTest, ThreadStartedByAScriptDoesNotHangTheRestart)
{
    RunAndWait("restart", "start_lingering_thread");
    ASSERT_TRUE(P().restart(Layout().constData(), kPluginsFolder, 10000));
    P().run("init", "init");
    RunAndWait("printer", "second");
    RunAndWait("restart", "stop_lingering_thread");
    for (int i = 0; i < 200 && !Log().contains("thread ends"); ++i) {
        QThread::msleep(10);
        P().wait(100);
    }
    EXPECT_TRUE(Log().startsWith("thread started;init fresh;second;")) << Log().toStdString();
    EXPECT_TRUE(Log().contains("thread ends;"));
}

TEST_F(EngineRestartTest, NextModelSeesNoneOfTheOldModelsModulesPathsOrStateWhileItsThreadRuns)
{
    // Model A: a module "util" with state, a module found through a folder the
    // script put on the path itself, and a thread that goes on running.
    WriteScript("util.py", "WHO = 'A'\nhits = 0\n");
    QDir(ScriptsFolder()).mkdir("extra");
    WriteScript("extra/a_only.py", "");
    WriteScript("model_a.py",
        "import os, sys, threading\n"
        "import util\n"
        "from kvlib import log\n"
        "def start():\n"
        "    sys.path.append(os.path.join(os.path.dirname(__file__), 'extra'))\n"
        "    import a_only\n"
        "    util.hits += 1\n"
        "    sys.kv_stop_a = threading.Event()\n"
        "    def body():\n"
        "        sys.kv_stop_a.wait(30)\n"
        "        log('old thread: util %s %d' % (util.WHO, util.hits))\n"
        "    threading.Thread(target=body).start()\n");
    RunAndWait("model_a", "start");

    QTemporaryDir modelB;
    ASSERT_TRUE(modelB.isValid());
    const QString scriptsB = modelB.path() + "/scripts";
    QDir().mkpath(scriptsB);
    auto writeB = [&](const char *name, const QByteArray &text) {
        QFile file(scriptsB + "/" + name);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(text);
    };
    writeB("kvlib.py", [&] {
        QFile kvlib(ScriptsFolder() + "/kvlib.py");
        return kvlib.open(QIODevice::ReadOnly) ? kvlib.readAll() : QByteArray();
    }());
    writeB("util.py", "WHO = 'B'\nhits = 0\n");
    writeB("init.py",
        "import importlib.util, sys\n"
        "import util\n"
        "from kvlib import log\n"
        "def init():\n"
        "    unseen = [m for m in ('a_only', 'model_a', 'printer')\n"
        "              if m not in sys.modules and importlib.util.find_spec(m) is None]\n"
        "    log('util %s %d %s' % (util.WHO, util.hits, util.__file__))\n"
        "    log('unseen ' + ' '.join(unseen))\n"
        "def stop():\n"
        "    sys.kv_stop_a.set()\n");

    ASSERT_TRUE(P().restart(QFile::encodeName(modelB.path()).constData(), kPluginsFolder, 10000));
    RunAndWait("init", "init");
    EXPECT_EQ(Log().toStdString(),
        ("util B 0 " + scriptsB + "/util.py;unseen a_only model_a printer;").toStdString());

    P().setDebugLog("");
    RunAndWait("init", "stop");
    for (int i = 0; i < 200 && Log().isEmpty(); ++i) {
        QThread::msleep(10);
        P().wait(100);
    }
    EXPECT_EQ(Log().toStdString(), "old thread: util A 1;");
}

using GuiHandOverTest = RunnerTest;

TEST_F(GuiHandOverTest, ExportsBackToBackLeaveTheGuiItsTimersAndPaints)
{
    PaintCounter widget;
    widget.resize(60, 40);
    widget.show();
    for (int i = 0; i < 200 && widget.paints == 0; ++i)
        P().wait(10);
    ASSERT_GT(widget.paints, 0);

    constexpr int kPeriodMs = 200;
    constexpr int kWindowMs = 1500;
    for (const char *function : { "one_thread", "two_threads" }) {
        SCOPED_TRACE(function);
        P().stopFlood(0);
        const int callsBefore = P().floodCalls();
        P().run("flood", function);
        QElapsedTimer started;
        started.start();
        while (P().floodCalls() - callsBefore < 100 && started.elapsed() < 10000)
            QCoreApplication::processEvents();

        QElapsedTimer clock;
        QList<qint64> ticks;
        QTimer refresh;
        refresh.setTimerType(Qt::PreciseTimer);
        refresh.setInterval(kPeriodMs);
        QObject::connect(&refresh, &QTimer::timeout, [&] { ticks << clock.elapsed(); });
        bool singleShotFired = false;
        QTimer::singleShot(kPeriodMs + 100, &widget, [&] { singleShotFired = true; });
        widget.paints = 0;
        widget.update();
        const int callsAtStart = P().floodCalls();
        clock.start();
        refresh.start();
        ExecFor(kWindowMs);
        refresh.stop();
        const int callsInWindow = P().floodCalls() - callsAtStart;
        P().stopFlood(1);
        ASSERT_TRUE(P().wait(20000));

        EXPECT_GT(callsInWindow, 1000);
        EXPECT_TRUE(singleShotFired);
        EXPECT_GT(widget.paints, 0);
        ASSERT_GE(ticks.size(), kWindowMs / kPeriodMs - 1);
        qint64 previous = 0;
        for (qint64 tick : qAsConst(ticks)) {
            EXPECT_LE(tick - previous, kPeriodMs + 20) << "tick at " << tick << " ms";
            previous = tick;
        }
    }
}

int main(int argc, char **argv)
{
    QApplication app(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
