// The designer's import of a page file with many controls: from the Import
// button to the rebuilt canvas. Each figure is a ratio to a plain stream-reader
// pass over the same page file, run in the same process.
//
//   import_bench [runs [controls...]]   (controls: 250 500 1000 2000 unless given)
#include "DesignerPrompts.h"
#include "DragWidget.h"
#include "ExportWidget.h"
#include "Globals.h"
#include "RecordingHost.h"
#include "designer_import_writer.h"
#include "kv_testing.h"

#include "afxwin.h"

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QTemporaryDir>
#include <QXmlStreamReader>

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

// Reads every token of the page file and counts its elements.
double AnchorMs(const QString &pagePath, int *elements)
{
    QElapsedTimer timer;
    timer.start();
    QFile file(pagePath);
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text))
        std::abort();
    QXmlStreamReader reader(&file);
    *elements = 0;
    while (!reader.atEnd())
        if (reader.readNext() == QXmlStreamReader::StartElement)
            ++*elements;
    return timer.nsecsElapsed() / 1e6;
}

double ImportMs(int *placed)
{
    ExportWidget designer(QStringLiteral("Aspect ratio 1.5"), nullptr, nullptr);
    designer.show();
    QElapsedTimer timer;
    timer.start();
    designer.OnClickImport();
    // What the import leaves queued is part of the wait for the new canvas.
    QApplication::processEvents();
    const double ms = timer.nsecsElapsed() / 1e6;
    *placed = designer.canvases.isEmpty() ? 0 : designer.canvases.first()->components.size();
    return ms;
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
    std::printf("%-10s %12s %12s %10s\n", "controls", "import ms", "anchor ms", "ratio");
    for (int controls : counts) {
        g_folder = dir.path() + QLatin1Char('/') + QString::number(controls);
        QDir().mkpath(g_folder);
        const QString pagePath = WriteManyControlsExport(g_folder, "M7", controls);
        std::vector<double> imports;
        std::vector<double> anchors;
        for (int run = 0; run < runs; ++run) {
            int elements = 0;
            anchors.push_back(AnchorMs(pagePath, &elements));
            int placed = 0;
            imports.push_back(ImportMs(&placed));
            if (placed != controls || boxes != 0) {
                std::fprintf(stderr, "import placed %d of %d controls, %d messages\n", placed,
                    controls, boxes);
                return 1;
            }
        }
        const double import = Median(imports);
        const double anchor = Median(anchors);
        std::printf("%-10d %12.1f %12.2f %10.0f\n", controls, import, anchor,
            anchor > 0 ? import / anchor : 0.0);
    }
    DesignerPrompts::Restore();
    KvSetMessageBoxHandler(nullptr, nullptr);
    g_itemServer = nullptr;
    return 0;
}
