// The About command of both built plug-ins as the first thing a host without a
// Qt application calls: the plug-in makes the application and shows the box.
// Each case runs in a child process of its own, so that neither plug-in finds
// an application that the other one made.
#include "PluginLoader.h"
#include "RecordingHost.h"
#include "plugin_support.h"

#include <QCoreApplication>

#include <gtest/gtest.h>

#include <cstdio>
#include <ostream>
#include <unistd.h>

namespace {

struct AboutFirstCase
{
    const char *plugin;
    int aboutIndex;
};

void PrintTo(const AboutFirstCase &c, std::ostream *os)
{
    *os << c.plugin;
}

// Exits 0 when the box shows; otherwise says why on stderr.
[[noreturn]] void OpenAboutFirst(const AboutFirstCase &c)
{
    RecordingHost host;
    PluginLoader plugin;
    if (!plugin.load(PluginPath(c.plugin)) || !plugin.startUp(host)) {
        std::fprintf(stderr, "not loaded: %s\n", plugin.error().c_str());
        _exit(2);
    }
    plugin.menuClicked(c.aboutIndex);
    if (!QCoreApplication::instance()) {
        std::fputs("no Qt application after the command\n", stderr);
        _exit(3);
    }
    Pump();
    if (AboutBoxes().size() != 1) {
        std::fprintf(stderr, "%zu About boxes shown\n", AboutBoxes().size());
        _exit(4);
    }
    // Leave without tearing down what the plug-in made.
    _exit(0);
}

class AboutFirstTest : public ::testing::TestWithParam<AboutFirstCase>
{
};

TEST_P(AboutFirstTest, ShowsTheBoxInAHostWithoutQt)
{
    ASSERT_EQ(QCoreApplication::instance(), nullptr);
    EXPECT_EXIT(OpenAboutFirst(GetParam()), ::testing::ExitedWithCode(0), "");
}

INSTANTIATE_TEST_SUITE_P(Plugins, AboutFirstTest,
    ::testing::Values(
        AboutFirstCase { "ScriptoraPanel", 3 }, AboutFirstCase { "PagesmithPanel", 1 }),
    [](const ::testing::TestParamInfo<AboutFirstCase> &info) { return info.param.plugin; });

} // namespace
