// A script's export call (SliderValue, the slider found by its id as the last
// control of the page shown) on pages of 50, 500 and 5000 controls, through
// the built plug-in: its runner, the hand-over to the GUI thread waiting in
// its event loop, and the page's lookup. Anchors, from the same script: a Qt
// BlockingQueuedConnection round trip and a plain ctypes call. Then the same
// export called on the GUI thread itself, where it runs at once: the lookup
// and the operation without the hand-over, against the script's call.
//
//   export_bench
#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QFile>
#include <QTemporaryDir>
#include <QTimer>
#include <QWidget>

#include <cstdio>
#include <cstdlib>
#include <iterator>
#include <map>
#include <vector>

#include "HostInstall.h"
#include "PluginLoader.h"
#include "bench_figures.h"
#include "RecordingHost.h"
#include "kv_qt_window.h"
#include "kv_testing.h"
#include "panel_layout_writer.h"

extern "C" void KvExportBench_Prepare();

namespace {

int CountedBox(void *, HWND, const char *, const char *, UINT)
{
    static int boxes = 0;
    std::fprintf(stderr, "message box %d during the bench\n", ++boxes);
    return IDOK;
}

// One page of count controls of cheap kinds, the slider "target" last.
QList<LayoutSection> PageOf(int count)
{
    static const char *const kinds[] = { "text", "button", "checkbox", "editbox", "slider" };
    LayoutPage page { "page", {} };
    for (int i = 0; i < count; ++i) {
        const bool last = i == count - 1;
        const QByteArray rect = QByteArray::number((i % 20) * 50) + ' '
            + QByteArray::number((i / 20) * 24 % 2000) + " 48 22";
        page.controls.append({ last ? "slider" : kinds[i % std::size(kinds)], rect,
            { { "id", last ? "target" : "c" + QByteArray::number(i) } } });
    }
    return { { "s", { page } } };
}

QString WriteModel(const QString &documents, const QByteArray &modelId, int count)
{
    const QString folder
        = documents + "/Korvane/Tessaro/Plugins/KV_Scriptora/" + QString::fromUtf8(modelId);
    WriteLayout(folder, modelId, PageOf(count));
    QDir().mkpath(folder + "/scripts");
    QFile::remove(folder + "/scripts/init.py");
    if (!QFile::copy(
            QStringLiteral(KV_SOURCE_DIR "/bench/export_bench.py"), folder + "/scripts/init.py")) {
        std::fprintf(stderr, "cannot copy the bench script\n");
        std::exit(1);
    }
    return folder + "/result.txt";
}

// Waits in the event loop, as the host's GUI thread does, until the result
// file is there.
std::map<QByteArray, Figures> WaitForResult(const QString &path)
{
    QEventLoop loop;
    QTimer poll;
    QObject::connect(&poll, &QTimer::timeout, [&] {
        if (QFile::exists(path))
            loop.quit();
    });
    QTimer::singleShot(300000, &loop, [&] {
        std::fprintf(stderr, "no result after 5 minutes\n");
        std::exit(1);
    });
    poll.start(50);
    loop.exec();
    QFile file(path);
    file.open(QIODevice::ReadOnly);
    std::map<QByteArray, Figures> rows;
    for (const QByteArray &line : file.readAll().split('\n')) {
        const QList<QByteArray> words = line.split(' ');
        if (words.size() == 4)
            rows[words[0]] = { words[1].toDouble(), words[2].toDouble(), words[3].toDouble() };
    }
    return rows;
}

// Per-call figures of SliderValue called on the GUI thread, over blocks of
// 100 calls.
Figures OnGuiThread(const PluginLoader &plugin)
{
    using SliderValueCall = int (*)(const char *);
    const auto sliderValue = reinterpret_cast<SliderValueCall>(plugin.symbol("SliderValue"));
    if (!sliderValue)
        return {};
    std::vector<double> samples;
    volatile int sink = 0;
    for (int block = 0; block < 200; ++block) {
        QElapsedTimer timer;
        timer.start();
        for (int call = 0; call < 100; ++call)
            sink = sink + sliderValue("target");
        samples.push_back(double(timer.nsecsElapsed()) / 100.0 / 1000.0);
    }
    return Summarise(samples);
}

void Print(const char *label, const Figures &ours, const Figures &anchor)
{
    PrintAgainst(label, ours, anchor, "us");
}

} // namespace

int main(int argc, char **argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QTemporaryDir folder;
    const QString documents = folder.path() + "/Documents";
    qputenv("XDG_DOCUMENTS_DIR", QFile::encodeName(documents));
    qputenv("KV_EXPORT_BENCH_ANCHOR", KV_EXPORT_BENCH_ANCHOR);
    QuietPlatformNotes();
    QApplication app(argc, argv);
    KvSetMessageBoxHandler(&CountedBox, nullptr);
    KvExportBench_Prepare();

    RecordingHost host;
    host.recording = false;
    QWidget mainWindow;
    mainWindow.resize(1000, 800);
    host.mainWindow = KvRegisterMainWindow(&mainWindow);
    mainWindow.show();
    if (!RegisterHostInstall(QFile::encodeName(folder.path() + "/install").toStdString())) {
        std::fprintf(stderr, "cannot register the host's install entry\n");
        return 1;
    }
    PluginLoader plugin;
    if (!plugin.load(KV_SCRIPTORA_PANEL) || !plugin.startUp(host)) {
        std::fprintf(stderr, "cannot load %s: %s\n", KV_SCRIPTORA_PANEL, plugin.error().c_str());
        return 1;
    }

    std::printf("per-call figures over blocks of 100 calls from the script's worker\n");
    Figures first {};
    Figures firstOnGuiThread {};
    for (int count : { 50, 500, 5000 }) {
        const QByteArray modelId = "E" + QByteArray::number(count);
        const QString result = WriteModel(documents, modelId, count);
        host.setModelId(modelId.toStdString());
        plugin.menuClicked(0);
        std::map<QByteArray, Figures> rows = WaitForResult(result);
        if (rows["found"].median != 7)
            std::printf("warning: the script did not reach the slider \"target\"\n");
        const QByteArray label = "SliderValue, " + QByteArray::number(count) + " controls";
        Print((label + " vs BlockingQueuedConnection").constData(), rows["SliderValue"],
            rows["BlockingQueued"]);
        Print((label + " vs ctypes call").constData(), rows["SliderValue"], rows["ctypes"]);
        if (count == 50)
            first = rows["SliderValue"];
        else
            Print((label + " vs 50 controls").constData(), rows["SliderValue"], first);
        const Figures onGuiThread = OnGuiThread(plugin);
        const QByteArray guiLabel
            = "SliderValue on the GUI thread, " + QByteArray::number(count) + " controls";
        Print((guiLabel + " vs the script's call").constData(), onGuiThread, rows["SliderValue"]);
        if (count == 50)
            firstOnGuiThread = onGuiThread;
        else
            Print((guiLabel + " vs 50 controls").constData(), onGuiThread, firstOnGuiThread);
        plugin.targetDisconnected();
        QEventLoop settle;
        QTimer::singleShot(200, &settle, &QEventLoop::quit);
        settle.exec();
    }
    return 0;
}
