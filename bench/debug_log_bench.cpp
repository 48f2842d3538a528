// A script floods the debugger log with PrintfString, with the debugger's
// window open and closed, while a timer stands in for the host's refresh.
// Figures: the flood's time and the longest the refresh timer was held up,
// each as a ratio to an anchor run of as many plain hand-overs, and the
// memory the log took.
#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QTemporaryDir>
#include <QTimer>
#include <QWidget>

#include <cstdio>
#include <dlfcn.h>
#include <unistd.h>

namespace {

template <class T> T Symbol(void *handle, const char *name)
{
    auto symbol = reinterpret_cast<T>(dlsym(handle, name));
    if (!symbol) {
        std::fprintf(stderr, "missing %s\n", name);
        std::exit(1);
    }
    return symbol;
}

double ResidentMegabytes()
{
    long pages = 0;
    long resident = 0;
    if (FILE *statm = std::fopen("/proc/self/statm", "r")) {
        if (std::fscanf(statm, "%ld %ld", &pages, &resident) != 2)
            resident = 0;
        std::fclose(statm);
    }
    return double(resident) * double(sysconf(_SC_PAGESIZE)) / (1024.0 * 1024.0);
}

struct Plugin
{
    void (*run)(const char *, const char *);
    int (*wait)(int);
    void (*openComponent)(QWidget *, int, int);
    void (*setDebugLog)(const char *);
};

struct Figures
{
    double seconds;
    double longestGapMs;
};

// Runs one script function in the event loop, with a 20 ms timer ticking.
Figures Measure(QApplication &app, const Plugin &p, const char *function)
{
    QElapsedTimer wall;
    QElapsedTimer sinceTick;
    double longestGap = 0;
    QTimer refresh;
    QObject::connect(&refresh, &QTimer::timeout, [&] {
        longestGap = qMax(longestGap, double(sinceTick.nsecsElapsed()) / 1e6);
        sinceTick.restart();
        if (p.wait(0))
            app.quit();
    });
    wall.start();
    sinceTick.start();
    p.run("debug_log_bench", function);
    refresh.start(20);
    app.exec();
    return { double(wall.nsecsElapsed()) / 1e9, longestGap };
}

} // namespace

int main(int argc, char **argv)
{
    QApplication app(argc, argv);
    void *plugin = dlopen(qgetenv("KV_RUNNER_PLUGIN").constData(), RTLD_NOW | RTLD_LOCAL);
    if (!plugin) {
        std::fprintf(stderr, "%s\n", dlerror());
        return 1;
    }
    auto restart = Symbol<int (*)(const char *, const char *, int)>(plugin, "KvRunnerTest_Restart");
    const Plugin p { Symbol<void (*)(const char *, const char *)>(plugin, "KvRunnerTest_Run"),
        Symbol<int (*)(int)>(plugin, "KvRunnerTest_Wait"),
        Symbol<void (*)(QWidget *, int, int)>(plugin, "KvRunnerTest_OpenComponent"),
        Symbol<void (*)(const char *)>(plugin, "KvRunnerTest_SetDebugLog") };

    QTemporaryDir layout;
    QDir().mkpath(layout.path() + "/scripts");
    QFile::copy(qEnvironmentVariable("KV_DEBUG_LOG_BENCH_SCRIPT"),
        layout.path() + "/scripts/debug_log_bench.py");
    QFile init(layout.path() + "/scripts/init.py");
    if (!init.open(QIODevice::WriteOnly) || init.write("def init():\n    pass\n") < 0)
        return 1;
    init.close();
    // Calls behind a restart wait for its "init".
    restart(QFile::encodeName(layout.path()).constData(), "/nonexistent/Plugins", 10000);
    p.run("init", "init");
    if (!p.wait(10000))
        return 1;

    const Figures anchor = Measure(app, p, "anchor");
    std::printf("anchor, 300000 plain hand-overs: %.2f s, refresh held up at most %.1f ms\n",
        anchor.seconds, anchor.longestGapMs);

    const double before = ResidentMegabytes();
    const Figures closed = Measure(app, p, "flood");
    std::printf("300000 PrintfString, window closed: time %.2fx anchor, refresh gap %.2fx anchor "
                "(%.1f ms), resident memory +%.0f MB\n",
        closed.seconds / anchor.seconds, closed.longestGapMs / anchor.longestGapMs,
        closed.longestGapMs, ResidentMegabytes() - before);

    QWidget window;
    window.resize(625, 409);
    p.openComponent(&window, 625, 409);
    window.show();
    const Figures open = Measure(app, p, "flood");
    std::printf("300000 PrintfString, window open:   time %.2fx anchor, refresh gap %.2fx anchor "
                "(%.1f ms), resident memory +%.0f MB\n",
        open.seconds / anchor.seconds, open.longestGapMs / anchor.longestGapMs, open.longestGapMs,
        ResidentMegabytes() - before);
    return 0;
}
