// The scripting panel's two heavy paths: reading and building a large layout,
// and one refresh of a page full of bound controls.
//
//   panel_bench [runs]
#include <QApplication>
#include <QElapsedTimer>
#include <QTemporaryDir>

#include <sys/resource.h>

#include <algorithm>
#include <cstdio>
#include <string>
#include <vector>

#include "Globals.h"
#include "LiveLayout.h"
#include "MainDialog.h"
#include "MenuCommands.h"
#include "QtXmlParser.h"
#include "RecordingHost.h"
#include "ScriptoraGlobals.h"
#include "kv_testing.h"
#include "panel_layout_writer.h"

namespace {

// In KiB on Linux. The value is the process's peak so far and doesn't drop after ClosePanel.
long PeakKilobytes()
{
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return usage.ru_maxrss;
}

// Takes a copy, so sorting leaves the caller's order alone. For an even count it returns the upper
// of the two middle values: of four, the third. An empty vector gives 0.
double Median(std::vector<double> values)
{
    std::sort(values.begin(), values.end());
    return values.empty() ? 0.0 : values[values.size() / 2];
}

int SilentBox(void *, HWND, const char *, const char *, UINT)
{
    return IDOK;
}

// Formats without looking anything up, so that the refresh is what is timed.
KVString g_text{};
// One buffer shared by all calls through g_text, so a returned text holds only until the next
// call. The longest finite float takes 39 digits, and with sign, decimal, unit and terminator 48
// bytes, which fits.
char g_buffer[64];

void KVHOSTCALL FormatQuickly(void *, float value, KVString **text)
{
    std::snprintf(g_buffer, sizeof g_buffer, "%.1f km/h", double(value));
    g_text.text = g_buffer;
    *text = &g_text;
}

struct Opened {
    double parseMs;
    double buildMs;
};

// Times the two phases apart: reading the files into the parser, then creating the dialog from it.
// g_mainDialog is set before CreateMainDialog, which isn't handed the dialog.
Opened OpenPanel(const QString &mainFile)
{
    QElapsedTimer timer;
    timer.start();
    QtXmlParser *parser = new QtXmlParser;
    if (!parser->Parse(mainFile.toUtf8())) {
        std::fprintf(stderr, "the generated layout did not parse\n");
        std::exit(1);
    }
    const double parseMs = timer.nsecsElapsed() / 1e6;
    timer.restart();
    g_mainDialog = new MainDialog;
    CreateMainDialog(nullptr, parser);
    // Inside the build time, so work that the dialog queued for the event loop is counted too.
    QCoreApplication::processEvents();
    return {parseMs, timer.nsecsElapsed() / 1e6};
}

// The window is destroyed before its object is deleted, and the pointer is cleared before events
// run, so handlers can't reach the deleted dialog through it.
void ClosePanel()
{
    g_mainDialog->DestroyWindow();
    delete g_mainDialog;
    g_mainDialog = nullptr;
    QCoreApplication::processEvents();
}

} // namespace

int main(int argc, char **argv)
{
    // Both variables must be set before QApplication is constructed, which reads the platform
    // name. They replace values from the user's environment.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    qputenv("QT_QUICK_BACKEND", "software");
    QApplication app(argc, argv);
    const int runs = argc > 1 ? std::max(1, std::atoi(argv[1])) : 5;
    KvSetMessageBoxHandler(&SilentBox, nullptr);

    RecordingHost host;
    host.recording = false;
    // A copy of the host's table, so replacing FormatValue leaves the host's own untouched. The
    // copy lives in main, which is why g_hostFunctions is cleared before main returns.
    KVHostFunctions functions = *host.functions();
    functions.FormatValue = &FormatQuickly;
    g_host = host.host();
    g_hostFunctions = &functions;
    g_itemServer = host.itemServer();
    g_channelManager = host.channelManager();
    g_windowManager = host.windowManager();

    QTemporaryDir folder;
    g_layoutFolder = folder.path().toLocal8Bit();

    // 100 pages of 50 controls of every type in turn.
    const QString large = WriteLayout(folder.path() + "/large", "L", GeneratedLayout(10, 10, 50, false));
    std::vector<double> parse, build;
    // Read after the layout is generated, so that work isn't counted as growth from loading.
    const long before = PeakKilobytes();
    for (int run = 0; run < runs; ++run) {
        const Opened opened = OpenPanel(large);
        parse.push_back(opened.parseMs);
        build.push_back(opened.buildMs);
        ClosePanel();
    }
    const long afterLoad = PeakKilobytes();
    std::printf("load 100 pages x 50 controls: parse %.1f ms, build %.1f ms (median of %d), "
                "peak memory +%ld KiB (total %ld KiB)\n",
                Median(parse), Median(build), runs, afterLoad - before, afterLoad);

    // One page of 500 controls of the refreshed types, each bound.
    static const char *const refreshed[] = {"text",   "combobox", "slider",      "spinbox",
                                            "dial",   "lcd",      "editbox",     "gauge",
                                            "progressbar", "richeditbox", "cargauge", "qmlcargauge"};
    LayoutPage page{"bound", {}};
    // The twelve types take turns: the first eight get 42 controls and the last four 41. Control i
    // reads the channel registered for it in the same step.
    for (int i = 0; i < 500; ++i) {
        const std::string channel = "ch" + std::to_string(i);
        host.addChannel(channel, float(i) / 3.0f, "km/h");
        page.controls.append({refreshed[i % 12], "0 0 40 30",
                              {{"item", "x"}, {"read_channel", QByteArray::fromStdString(channel)}}});
    }
    const QString bound = WriteLayout(folder.path() + "/bound", "B", {{"s", {page}}});
    OpenPanel(bound);
    g_mainDialog->ShowWindow(SW_SHOW);
    std::vector<double> refresh;
    // At least 20 refreshes whatever the argument, 40 for 10 runs. The vector is therefore not
    // empty when min_element is dereferenced below.
    for (int run = 0; run < std::max(runs * 4, 20); ++run) {
        // Moves every channel before the timer starts. A step of 0.5 changes the text at one
        // decimal, so a refresh has new values to show.
        for (SimChannel *channel : host.channels())
            channel->current += 0.5f;
        QElapsedTimer timer;
        timer.start();
        g_mainDialog->Refresh();
        refresh.push_back(timer.nsecsElapsed() / 1e6);
        // Repainting happens after the sample is taken and isn't part of the refresh time.
        QCoreApplication::processEvents();
    }
    const long afterRefresh = PeakKilobytes();
    std::printf("refresh of a page with 500 bound controls: %.2f ms median, %.2f ms min "
                "(%zu runs), peak memory %ld KiB\n",
                Median(refresh), *std::min_element(refresh.begin(), refresh.end()), refresh.size(),
                afterRefresh);
    // The panel goes first, while the host globals are still valid. They are cleared afterwards
    // because they point at locals of main.
    ClosePanel();
    g_host = nullptr;
    g_hostFunctions = nullptr;
    g_itemServer = nullptr;
    g_channelManager = nullptr;
    g_windowManager = nullptr;
    return 0;
}
