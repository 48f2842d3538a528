/*
 * Builds the panel inside the bench process and waits for its painting. BenchHost wires the host
 * globals, UseLayoutFolder sets the layout folder, OpenPanel parses and shows a layout, and
 * ClosePanel takes it down. The message box count, the format buffer and the function table are
 * process-wide, so a second BenchHost would share them.
 */
#include "bench_support.h"

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QEvent>
#include <QFile>
#include <QWidget>

#include <cstdio>
#include <cstdlib>

#include "Globals.h"
#include "MainDialog.h"
#include "MenuCommands.h"
#include "QWinWidget.h"
#include "QtXmlParser.h"
#include "ScriptoraGlobals.h"
#include "kv_testing.h"
#include "panel_host_globals.h"

namespace {

// Installed on the application, so it sees the events of child widgets too; it counts and returns
// false, which lets delivery go on.
class PaintWork : public QObject
{
public:
    explicit PaintWork(QWidget *window)
        : window(window)
    {
    }

    bool eventFilter(QObject *object, QEvent *event) override
    {
        switch (event->type()) {
        case QEvent::Paint:
            ++events;
            if (object == window)
                windowPainted = true;
            break;
        case QEvent::UpdateRequest:
        case QEvent::Expose:
            ++events;
            break;
        default:
            break;
        }
        return false;
    }

    QWidget *window;
    long events = 0;
    bool windowPainted = false;
};

} // namespace

void SettlePainting(QWidget *window, bool firstPaint)
{
    PaintWork work(window);
    qApp->installEventFilter(&work);
    QElapsedTimer timer;
    timer.start();
    for (;;) {
        // One turn may queue further painting, so the loop ends only after a turn that adds
        // nothing to the count. Without firstPaint a single idle turn is enough.
        const long before = work.events;
        QCoreApplication::processEvents();
        const bool quiet = work.events == before;
        if (quiet && (!firstPaint || work.windowPainted))
            break;
        if (timer.elapsed() > 20000) {
            std::fprintf(stderr, "painting did not settle within 20 s\n");
            break;
        }
    }
    qApp->removeEventFilter(&work);
}

namespace {

int g_boxes = 0;

int CountedBox(void *, HWND, const char *, const char *, UINT)
{
    ++g_boxes;
    return IDOK;
}

KVString g_text {};
char g_buffer[64];

void KVHOSTCALL FormatQuickly(void *, float value, KVString **text)
{
    // The result points into one static buffer, so it holds only until the next call; 12.34 gives
    // "12.3 km/h".
    std::snprintf(g_buffer, sizeof g_buffer, "%.1f km/h", double(value));
    g_text.text = g_buffer;
    *text = &g_text;
}

KVHostFunctions g_functions;

} // namespace

BenchHost::BenchHost()
{
    host.recording = false;
    KvSetMessageBoxHandler(&CountedBox, nullptr);
    // The table is copied and one entry replaced, so the other entries still lead to the host.
    g_functions = *host.functions();
    g_functions.FormatValue = &FormatQuickly;
    WireHostGlobals(host, &g_functions);
}

BenchHost::~BenchHost()
{
    ClearHostGlobals();
}

int BenchHost::messageBoxes() const
{
    return g_boxes;
}

QString BenchHost::UseLayoutFolder(const QString &root, const QByteArray &modelId)
{
    host.setModelId(modelId.toStdString());
    const QString scene = QStringLiteral(KV_SOURCE_DIR)
        + "/examples/demo/Documents/Korvane/Tessaro/Plugins/KV_Scriptora/qml/main.qml";
    QDir().mkpath(root + "/qml");
    // A scene already there is kept, so several models can share one root.
    if (!QFile::exists(root + "/qml/main.qml") && !QFile::copy(scene, root + "/qml/main.qml")) {
        std::fprintf(stderr, "cannot copy the QML scene %s\n", qPrintable(scene));
        std::exit(1);
    }
    const QString folder = root + '/' + QString::fromUtf8(modelId);
    g_layoutFolder = QFile::encodeName(folder);
    return folder;
}

// g_mainDialog holds one panel, so ClosePanel comes before the next OpenPanel. A layout that does
// not parse ends the process, so callers have no failure to check for.
QWidget *OpenPanel(const QString &mainFile)
{
    auto *parser = new QtXmlParser;
    if (!parser->Parse(QFile::encodeName(mainFile))) {
        std::fprintf(stderr, "the layout %s did not parse\n", qPrintable(mainFile));
        std::exit(1);
    }
    g_mainDialog = new MainDialog;
    CreateMainDialog(nullptr, parser);
    g_mainDialog->ShowWindow(SW_SHOW);
    QWidget *window = g_mainDialog->winWidget->window();
    SettlePainting(window, true);
    return window;
}

void ClosePanel()
{
    g_mainDialog->DestroyWindow();
    delete g_mainDialog;
    g_mainDialog = nullptr;
    // Events the teardown left queued are handled here, before the caller's next work.
    QCoreApplication::processEvents();
}
