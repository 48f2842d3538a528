// The designer's import of a page file with many controls: from the Import
// button of a designer on screen to the rebuilt canvas painted, and then a
// press on the last control until its property tree is painted on top. Each
// figure is a ratio to an anchor run in the same process: as many plain line
// edits built on a window and painted.
//
//   import_bench [runs [controls...]]   (controls: 250 500 1000 2000 unless given)
#include "DesignerPrompts.h"
#include "DragWidget.h"
#include "ExportComponent.h"
#include "ExportWidget.h"
#include "Globals.h"
#include "RecordingHost.h"
#include "designer_import_writer.h"
#include "kv_testing.h"

#include "afxwin.h"

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QGridLayout>
#include <QLineEdit>
#include <QMouseEvent>
#include <QTemporaryDir>
#include <QTreeWidget>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <vector>

KV_DEFINE_MODULE_STATE("ImportBench")

namespace {

QString g_folder;

QString AnswerFolder(QWidget *, const QString &, const QString &, QFileDialog::Options)
{
    return g_folder;
}

int CountBox(void *counter, HWND, const char *, const char *, UINT)
{
    ++*static_cast<int *>(counter);
    return IDOK;
}

double Median(std::vector<double> values)
{
    std::sort(values.begin(), values.end());
    return values.empty() ? 0.0 : values[values.size() / 2];
}

// The tree a user sees on top of the property pane.
QWidget *TopTreeOf(ExportWidget &designer)
{
    QWidget *top = nullptr;
    for (QObject *child : designer.propertyLayout->parentWidget()->children())
        if (auto *tree = qobject_cast<QTreeWidget *>(child))
            top = tree;
    return top;
}

// Builds a line edit for each control on a window, where the import's
// controls would be, shows the window and waits for it to be painted.
double AnchorMs(int controls)
{
    QElapsedTimer timer;
    timer.start();
    {
        QWidget window;
        window.resize(480, 640);
        for (int i = 0; i < controls; ++i) {
            auto *edit = new QLineEdit(QStringLiteral("Edit"), &window);
            edit->setGeometry(1 + i % 150, 1 + (i * 7) % 300, 150, 35);
        }
        window.show();
        QApplication::processEvents();
    }
    return timer.nsecsElapsed() / 1e6;
}

struct ImportTimes
{
    double importMs;
    double pressMs;
    int placed;
};

ImportTimes Import()
{
    ExportWidget designer(QStringLiteral("Aspect ratio 1.5"), nullptr, nullptr);
    designer.show();
    QApplication::processEvents();
    QElapsedTimer timer;
    timer.start();
    designer.OnClickImport();
    // What the import leaves queued is part of the wait for the new canvas.
    QApplication::processEvents();
    ImportTimes times {};
    times.importMs = timer.nsecsElapsed() / 1e6;
    times.placed = designer.canvases.isEmpty() ? 0 : designer.canvases.first()->components.size();
    if (times.placed == 0)
        return times;
    ExportComponent *last = designer.canvases.first()->components.last();
    timer.restart();
    QMouseEvent press(QEvent::MouseButtonPress, QPoint(5, 5), last->mapToGlobal(QPoint(5, 5)),
        Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(last, &press);
    QApplication::processEvents();
    times.pressMs = timer.nsecsElapsed() / 1e6;
    if (TopTreeOf(designer) != last->Tree())
        times.placed = -1;
    return times;
}

} // namespace

int main(int argc, char **argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    const int runs = argc > 1 ? std::max(1, std::atoi(argv[1])) : 3;
    std::vector<int> counts;
    for (int i = 2; i < argc; ++i)
        counts.push_back(std::max(1, std::atoi(argv[i])));
    if (counts.empty())
        counts = { 250, 500, 1000, 2000 };

    RecordingHost host;
    host.setModelId("M7");
    host.setItem("Engine speed", "0", "Engine");
    host.setItem("Vehicle speed", "0", "Vehicle");
    host.setItem("Coolant temperature", "0", "Engine");
    g_itemServer = host.itemServer();
    int boxes = 0;
    KvSetMessageBoxHandler(&CountBox, &boxes);
    DesignerPrompts::askFolder = &AnswerFolder;

    QTemporaryDir dir;
    if (!dir.isValid())
        return 1;
    std::printf("%-10s %10s %10s %10s %8s %8s\n", "controls", "import ms", "press ms", "anchor ms",
        "import", "press");
    for (int controls : counts) {
        g_folder = dir.path() + QLatin1Char('/') + QString::number(controls);
        QDir().mkpath(g_folder);
        WriteManyControlsExport(g_folder, "M7", controls);
        std::vector<double> imports;
        std::vector<double> presses;
        std::vector<double> anchors;
        for (int run = 0; run < runs; ++run) {
            anchors.push_back(AnchorMs(controls));
            const ImportTimes times = Import();
            if (times.placed != controls || boxes != 0) {
                std::fprintf(stderr, "import placed %d of %d controls, %d messages\n", times.placed,
                    controls, boxes);
                return 1;
            }
            imports.push_back(times.importMs);
            presses.push_back(times.pressMs);
        }
        const double import = Median(imports);
        const double press = Median(presses);
        const double anchor = Median(anchors);
        std::printf("%-10d %10.1f %10.1f %10.1f %8.2f %8.3f\n", controls, import, press, anchor,
            anchor > 0 ? import / anchor : 0.0, anchor > 0 ? press / anchor : 0.0);
    }
    DesignerPrompts::Restore();
    KvSetMessageBoxHandler(nullptr, nullptr);
    g_itemServer = nullptr;
    return 0;
}
