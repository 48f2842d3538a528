// What every benchmark shares: figures over several runs printed against an
// anchor run in the same process, and the process's memory.
#ifndef BENCH_FIGURES_H
#define BENCH_FIGURES_H

#include <vector>

struct Figures
{
    double median = 0.0;
    double min = 0.0;
    double max = 0.0;
};

Figures Summarise(std::vector<double> samples);

// "label  ratio 1.23x  ours median .. min .. max ..;  anchor median .. min .. max ..".
void PrintAgainst(const char *label, const Figures &ours, const Figures &anchor, const char *unit);

// A field of /proc/self/status in KiB ("VmHWM", "VmRSS").
long StatusKilobytes(const char *field);

// Runs on the offscreen platform with Qt Quick's software backend unless
// QT_QPA_PLATFORM and QT_QUICK_BACKEND say otherwise.
void DefaultToOffscreenSoftware();

// Drops the offscreen platform's notes about what it cannot do (raise,
// setParent), which both sides of a comparison cause.
void QuietPlatformNotes();

#endif // BENCH_FIGURES_H
