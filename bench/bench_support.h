// What the benches that build the scripting panel in-process share: waiting
// until a window has painted, and the panel built from a layout.
#ifndef BENCH_SUPPORT_H
#define BENCH_SUPPORT_H

#include <QByteArray>
#include <QString>

#include "RecordingHost.h"
#include "bench_figures.h"

class QWidget;

// Runs the event loop until every paint the widgets of window have pending
// is done: a turn of the loop delivers no paint, update request or expose
// any more. With firstPaint, also until the window itself has painted.
void SettlePainting(QWidget *window, bool firstPaint);

// The recording host wired into the library's host pointers, formatting
// without a look-up so that the panel's own work is what is timed, and
// message boxes counted instead of shown.
class BenchHost
{
public:
    BenchHost();
    ~BenchHost();
    BenchHost(const BenchHost &) = delete;
    BenchHost &operator=(const BenchHost &) = delete;

    // The folder a layout of model modelId goes in below root, with the
    // demo's QML scene copied where the panel looks for it; the host offers
    // modelId and the panel reads that folder.
    QString UseLayoutFolder(const QString &root, const QByteArray &modelId);
    int messageBoxes() const;

    RecordingHost host;
};

// Parses the main file, builds the panel on it, shows it in its top-level
// window and waits until that has painted; returns the window.
QWidget *OpenPanel(const QString &mainFile);
void ClosePanel();

#endif // BENCH_SUPPORT_H
