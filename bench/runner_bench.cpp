// Runs bench/runner_bench.py on the runner's stand-in plug-in inside a Qt
// event loop, then measures the GUI thread's CPU use while nothing runs.
#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QTemporaryDir>
#include <QTimer>

#include <cstdio>
#include <ctime>
#include <dlfcn.h>

namespace {

double ThreadCpuSeconds()
{
    timespec ts{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &ts);
    return double(ts.tv_sec) + double(ts.tv_nsec) / 1e9;
}

template <class T>
T Symbol(void *handle, const char *name)
{
    auto symbol = reinterpret_cast<T>(dlsym(handle, name));
    if (!symbol) {
        std::fprintf(stderr, "missing %s\n", name);
        std::exit(1);
    }
    return symbol;
}

// Runs the event loop until the runner is idle.
void RunUntilIdle(QApplication &app, int (*wait)(int))
{
    QTimer poll;
    QObject::connect(&poll, &QTimer::timeout, [&] {
        if (wait(0))
            app.quit();
    });
    poll.start(100);
    app.exec();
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
    auto run = Symbol<void (*)(const char *, const char *)>(plugin, "KvRunnerTest_Run");
    auto wait = Symbol<int (*)(int)>(plugin, "KvRunnerTest_Wait");

    QTemporaryDir layout;
    QDir().mkpath(layout.path() + "/scripts");
    QFile::copy(qEnvironmentVariable("KV_RUNNER_BENCH_SCRIPT"),
                layout.path() + "/scripts/runner_bench.py");
    restart(QFile::encodeName(layout.path()).constData(), "/nonexistent/Plugins", 10000);

    run("runner_bench", "main");
    RunUntilIdle(app, wait);

    // Idle: the event loop with nothing to do, Python started and waiting.
    const double idleSeconds = 3.0;
    QElapsedTimer wall;
    wall.start();
    const double cpuBefore = ThreadCpuSeconds();
    QTimer::singleShot(int(idleSeconds * 1000), &app, &QApplication::quit);
    app.exec();
    const double cpu = ThreadCpuSeconds() - cpuBefore;
    std::printf("GUI thread idle: %.3f ms CPU over %.1f s (%.3f %%)\n", cpu * 1000.0,
                wall.elapsed() / 1000.0, 100.0 * cpu / (wall.elapsed() / 1000.0));
    return 0;
}
