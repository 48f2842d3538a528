// One refresh of a shown page of 500 bound controls of the refreshed types,
// laid out on a grid: the Refresh call alone, and the call with the repaint
// it causes. Anchor: 500 labels on the same grid taking a text each, then
// repainting.
//
//   refresh_bench [runs]
#include <QApplication>
#include <QElapsedTimer>
#include <QLabel>
#include <QTemporaryDir>

#include <cstdio>
#include <cstdlib>
#include <iterator>
#include <string>
#include <vector>

#include "Globals.h"
#include "LiveLayout.h"
#include "XmlControl.h"
#include "MainDialog.h"
#include "RecordingHost.h"
#include "ScriptoraGlobals.h"
#include "SimChannel.h"
#include "bench_support.h"
#include "panel_layout_writer.h"

namespace {

// Makes 25 rows of 20 columns, a grid of 560 x 650 pixels.
const int kControls = 500;
// The grid fills the page view of the panel's window at its own size.
const int kColumns = 20;
const QSize kCell(28, 26);

const char *const kRefreshedTypes[] = { "text", "combobox", "slider", "spinbox", "dial", "lcd",
    "editbox", "gauge", "progressbar", "richeditbox", "cargauge", "qmlcargauge" };

// The cell without its last 2 pixels each way, which leaves a gap. Control 499 is in column 19,
// row 24, at (532, 624), and measures 26 x 24.
QRect CellRect(int i)
{
    return QRect(QPoint((i % kColumns) * kCell.width(), (i / kColumns) * kCell.height()),
        kCell - QSize(2, 2));
}

// Whether the page view shows the whole grid in the window.
bool GridInView()
{
    // The list holds controls, not widgets, so the cast goes across to the widget side and gives
    // null if there is none, which counts as not in view. Needs an open panel with at least one
    // control.
    auto *control = dynamic_cast<QWidget *>(CurrentPageControls()->last());
    QWidget *view = control ? control->parentWidget() : nullptr;
    // Testing the last cell is enough: it is the bottom right corner of the grid.
    return view && view->visibleRegion().boundingRect().contains(CellRect(kControls - 1));
}

// Registers channel i with the host and writes control i bound to the same name. It runs before
// the panel opens, so the channels exist by the time the layout is loaded.
QString WriteBoundPage(BenchHost &bench, const QString &root)
{
    LayoutPage page { "bound", {} };
    for (int i = 0; i < kControls; ++i) {
        const std::string channel = "ch" + std::to_string(i);
        bench.host.addChannel(channel, float(i) / 3.0f, "km/h");
        const QRect r = CellRect(i);
        const QByteArray rect = QByteArray::number(r.x()) + ' ' + QByteArray::number(r.y()) + ' '
            + QByteArray::number(r.width()) + ' ' + QByteArray::number(r.height());
        page.controls.append({ kRefreshedTypes[i % std::size(kRefreshedTypes)], rect,
            { { "id", "c" + QByteArray::number(i) },
                { "read_channel", QByteArray::fromStdString(channel) } } });
    }
    return WriteLayout(bench.UseLayoutFolder(root, "B"), "B", { { "s", { page } } });
}

// Both vectors get one entry per TimeOnce call, so equal indices belong to the same run.
struct Samples
{
    std::vector<double> call;
    std::vector<double> withRepaint;
};

// Times change() alone and with the painting it leaves to do.
template <class Change> void TimeOnce(QWidget *window, Change change, Samples *samples)
{
    // Finishes painting left from earlier, which would otherwise be charged to this sample.
    SettlePainting(window, false);
    QElapsedTimer timer;
    timer.start();
    change();
    samples->call.push_back(timer.nsecsElapsed() / 1e6);
    SettlePainting(window, false);
    // Runs on from the same start, so this figure contains the call and isn't the repaint alone.
    samples->withRepaint.push_back(timer.nsecsElapsed() / 1e6);
}

} // namespace

int main(int argc, char **argv)
{
    DefaultToOffscreenSoftware();
    QuietPlatformNotes();
    QApplication app(argc, argv);
    const int runs = argc > 1 ? std::max(1, std::atoi(argv[1])) : 30;
    BenchHost bench;
    QTemporaryDir folder;

    QWidget *panel = OpenPanel(WriteBoundPage(bench, folder.path()));

    QWidget labels;
    // The same window size as the panel's, so both sides repaint a surface of equal extent.
    labels.resize(panel->size());
    std::vector<QLabel *> texts;
    for (int i = 0; i < kControls; ++i) {
        auto *label = new QLabel(&labels);
        // Shifted right by 170 pixels, the strip the navigator takes up in the panel. The label
        // belongs to the window, and the vector only points to it.
        label->setGeometry(CellRect(i).translated(170, 0));
        texts.push_back(label);
    }
    labels.show();
    SettlePainting(&labels, true);

    Samples ours, anchor;
    float step = 0.0f;
    char text[64];
    for (int run = 0; run < runs; ++run) {
        // Follows the amount added to the channels, so label i shows what channel i holds. In run
        // 3, label 10 gets 10/3 + 1.5, shown as "4.8 km/h".
        step += 0.5f;
        // Done outside TimeOnce, so changing the channels isn't timed.
        for (SimChannel *channel : bench.host.channels())
            channel->current += 0.5f;
        TimeOnce(
            panel, [] { g_mainDialog->Refresh(); }, &ours);
        TimeOnce(
            &labels,
            [&] {
                // Includes formatting the number, so the anchor's time covers making each text as
                // well as setting it.
                for (int i = 0; i < kControls; ++i) {
                    std::snprintf(text, sizeof text, "%.1f km/h", double(float(i) / 3.0f + step));
                    texts[size_t(i)]->setText(QString::fromLatin1(text));
                }
            },
            &anchor);
    }
    // Printed before ClosePanel because GridInView and the window size need the open panel. "not
    // all" warns that part of the grid lay outside the view, where it causes no painting.
    std::printf("%d bound controls on a %d-column grid (%s in view), window %dx%d, %d runs, "
                "platform %s\n",
        kControls, kColumns, GridInView() ? "all" : "not all", panel->width(), panel->height(),
        runs, qPrintable(app.platformName()));
    PrintAgainst(
        "refresh call vs 500 QLabel::setText", Summarise(ours.call), Summarise(anchor.call), "ms");
    PrintAgainst("refresh call + repaint vs setText + repaint", Summarise(ours.withRepaint),
        Summarise(anchor.withRepaint), "ms");
    if (bench.messageBoxes())
        std::printf("warning: %d message boxes\n", bench.messageBoxes());
    ClosePanel();
    return 0;
}
