#include "panel_support.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QThread>

#include "PluginLoader.h"
#include "kv_testing.h"

#include <gtest/gtest.h>

#include <cstdlib>

bool PumpUntil(const std::function<bool()> &done, int timeoutMs)
{
    QElapsedTimer timer;
    timer.start();
    while (!done()) {
        if (timer.elapsed() > timeoutMs)
            return false;
        QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
        QThread::msleep(2);
    }
    return true;
}

std::string ScriptoraPanelPath()
{
    return std::string(std::getenv("KV_BUILD_DIR")) + "/lib/libScriptoraPanel.so";
}

PluginLoader &Plugin()
{
    static PluginLoader loader;
    if (!loader.isLoaded()) {
        EXPECT_TRUE(loader.load(ScriptoraPanelPath())) << loader.error();
    }
    return loader;
}
