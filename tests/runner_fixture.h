// Loads the runner's stand-in plug-in the way a host does (RTLD_LOCAL) and
// gives each test a fresh engine on a copy of the script fixtures.
#ifndef RUNNER_FIXTURE_H
#define RUNNER_FIXTURE_H

#include <gtest/gtest.h>

#include <QApplication>
#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QList>
#include <QString>
#include <QTemporaryDir>
#include <QThread>

#include <dlfcn.h>

#include "MessageBoxRecorder.h"

class QWidget;

struct RunnerPlugin
{
    int (*restart)(const char *, const char *, int);
    void (*run)(const char *, const char *);
    int (*wait)(int);
    int (*pending)();
    const char *(*debugLog)();
    void (*setDebugLog)(const char *);
    void (*openComponent)(QWidget *, int, int);
    void (*printfString)(const char *);
    int (*offGuiRequests)();
    int (*floodCalls)();
    void (*stopFlood)(int);

    static RunnerPlugin &Get()
    {
        static RunnerPlugin plugin = Load();
        return plugin;
    }

private:
    template <class T> static void Resolve(void *handle, const char *name, T &slot)
    {
        slot = reinterpret_cast<T>(dlsym(handle, name));
        if (!slot)
            ADD_FAILURE() << "missing symbol " << name;
    }

    static RunnerPlugin Load()
    {
        RunnerPlugin p {};
        void *handle = dlopen(qgetenv("KV_RUNNER_PLUGIN").constData(), RTLD_NOW | RTLD_LOCAL);
        if (!handle) {
            ADD_FAILURE() << dlerror();
            return p;
        }
        Resolve(handle, "KvRunnerTest_Restart", p.restart);
        Resolve(handle, "KvRunnerTest_Run", p.run);
        Resolve(handle, "KvRunnerTest_Wait", p.wait);
        Resolve(handle, "KvRunnerTest_Pending", p.pending);
        Resolve(handle, "KvRunnerTest_DebugLog", p.debugLog);
        Resolve(handle, "KvRunnerTest_SetDebugLog", p.setDebugLog);
        Resolve(handle, "KvRunnerTest_OpenComponent", p.openComponent);
        Resolve(handle, "PrintfString", p.printfString);
        Resolve(handle, "KvRunnerTest_OffGuiRequests", p.offGuiRequests);
        Resolve(handle, "KvRunnerTest_FloodCalls", p.floodCalls);
        Resolve(handle, "KvRunnerTest_StopFlood", p.stopFlood);
        return p;
    }
};

class RunnerTest : public ::testing::Test
{
protected:
    static constexpr char kPluginsFolder[] = "/opt/host/Plugins";

    void SetUp() override
    {
        ASSERT_TRUE(m_layout.isValid());
        CopyFixtures();
        m_boxes.shown.clear();
        m_boxes.Start();
        ASSERT_TRUE(P().restart(Layout().constData(), kPluginsFolder, 10000));
        P().run("init", "init");
        ASSERT_TRUE(P().wait(10000));
        P().setDebugLog("");
    }

    void TearDown() override
    {
        EXPECT_TRUE(P().wait(20000));
        m_boxes.Stop();
    }

    static RunnerPlugin &P() { return RunnerPlugin::Get(); }
    QByteArray Layout() const { return QFile::encodeName(m_layout.path()); }
    QString ScriptsFolder() const { return m_layout.path() + QStringLiteral("/scripts"); }
    QString Log() const { return QString::fromUtf8(P().debugLog()); }

    void RunAndWait(const char *module, const char *function)
    {
        P().run(module, function);
        ASSERT_TRUE(P().wait(20000)) << module << " " << function;
    }

    void WriteScript(const QString &name, const QByteArray &text)
    {
        QFile file(ScriptsFolder() + QLatin1Char('/') + name);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        file.write(text);
    }

    MessageBoxRecorder m_boxes { false };

private:
    void CopyFixtures()
    {
        QDir source(QString::fromLocal8Bit(qgetenv("KV_RUNNER_SCRIPTS")));
        QDir().mkpath(ScriptsFolder());
        const QStringList files = source.entryList({ QStringLiteral("*.py") }, QDir::Files);
        ASSERT_FALSE(files.isEmpty()) << source.path().toStdString();
        for (const QString &name : files)
            QFile::copy(source.filePath(name), ScriptsFolder() + QLatin1Char('/') + name);
    }

    QTemporaryDir m_layout;
};

#endif // RUNNER_FIXTURE_H
