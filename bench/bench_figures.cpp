/*
 * Reduces timing samples to a median, minimum and maximum, prints them beside an anchor's, and
 * reads memory figures from /proc. The two set-up functions act on the whole process; the
 * environment defaults must be in place before the QApplication is constructed, which is when Qt
 * picks its platform.
 */
#include "bench_figures.h"

#include <QByteArray>
#include <QFile>
#include <QString>
#include <QtGlobal>

#include <algorithm>
#include <cstdio>

Figures Summarise(std::vector<double> samples)
{
    if (samples.empty())
        return {};
    std::sort(samples.begin(), samples.end());
    // An even count takes the upper of the two middle samples: 1, 2, 3, 10 gives index 2, so 3.
    return { samples[samples.size() / 2], samples.front(), samples.back() };
}

void PrintAgainst(const char *label, const Figures &ours, const Figures &anchor, const char *unit)
{
    // An anchor without samples has median 0 and prints as 0.00x.
    const double ratio = anchor.median > 0.0 ? ours.median / anchor.median : 0.0;
    std::printf("%-52s %6.2fx   ours median %9.3f min %9.3f max %9.3f %s;"
                "  anchor median %9.3f min %9.3f max %9.3f %s\n",
        label, ratio, ours.median, ours.min, ours.max, unit, anchor.median, anchor.min, anchor.max,
        unit);
    std::fflush(stdout);
}

long StatusKilobytes(const char *field)
{
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly))
        return 0;
    const QByteArray prefix = QByteArray(field) + ':';
    for (const QByteArray &line : status.readAll().split('\n')) {
        // "VmRSS:   5120 kB" becomes 5120; the colon in the prefix keeps a longer field name from
        // matching.
        if (line.startsWith(prefix))
            return line.mid(prefix.size()).trimmed().split(' ').value(0).toLong();
    }
    return 0;
}

namespace {

QtMessageHandler g_nextHandler = nullptr;

void DropPlatformNotes(QtMsgType type, const QMessageLogContext &context, const QString &message)
{
    if (message.startsWith(QLatin1String("This plugin does not support"))
        || message.startsWith(QLatin1String("QStandardPaths: XDG_RUNTIME_DIR")))
        return;
    if (g_nextHandler)
        g_nextHandler(type, context, message);
    else
        std::fprintf(stderr, "%s\n", qPrintable(message));
}

} // namespace

void DefaultToOffscreenSoftware()
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    if (qEnvironmentVariableIsEmpty("QT_QUICK_BACKEND"))
        qputenv("QT_QUICK_BACKEND", "software");
}

void QuietPlatformNotes()
{
    // Install once: a second call would get DropPlatformNotes back as the previous handler, which
    // would then call itself endlessly.
    g_nextHandler = qInstallMessageHandler(&DropPlatformNotes);
}
