// The exports on the scripting panel itself: a value that a script sets on a
// control bound to a channel is the panel's to replace at its next refresh,
// and a closed panel leaves the exports nothing to reach.
#include <gtest/gtest.h>

#include <QTemporaryDir>

#include <cstdlib>
#include <functional>
#include <string>

#include "LiveLayout.h"
#include "MainDialog.h"
#include "MenuCommands.h"
#include "ProgressbarExports.h"
#include "QtXmlParser.h"
#include "RecordingHost.h"
#include "ScriptoraGlobals.h"
#include "TextExports.h"
#include "panel_layout_writer.h"
#include "panel_host_globals.h"
#include "panel_support.h"

namespace {

std::string Take(char *buffer)
{
    std::string text = buffer ? buffer : "";
    std::free(buffer);
    return text;
}

class BoundControlTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        WireHostGlobals(recording);
        g_layoutFolder = folder.path().toLocal8Bit();
    }

    void TearDown() override
    {
        delete g_mainDialog;
        g_mainDialog = nullptr;
        ClearHostGlobals();
        g_layoutFolder.clear();
    }

    void Open(const LayoutControl &control)
    {
        const QString path
            = WriteLayout(folder.path() + "/layout", "M", { { "s", { { "p", { control } } } } });
        auto *parser = new QtXmlParser;
        ASSERT_TRUE(parser->Parse(path.toUtf8()));
        g_mainDialog = new MainDialog;
        CreateMainDialog(nullptr, parser);
        ASSERT_TRUE(IsWindow(g_mainDialog->GetSafeHwnd()));
        g_mainDialog->ShowWindow(SW_SHOW);
    }

    RecordingHost recording;
    BoxRecorder boxes;
    QTemporaryDir folder;
};

TEST_F(BoundControlTest, ScriptValueLastsUntilTheNextRefreshAndEndsWithThePanel)
{
    const struct
    {
        const char *what;
        LayoutControl control;
        std::function<void()> set;
        std::function<std::string()> read;
        std::string setValue;
        std::string refreshed;
        std::string closed;
    } cases[] = {
        { "label", { "text", "0 0 80 30", { { "id", "w" }, { "read_channel", "speed" } } },
            [] { TextSetText("w", "from script"); }, [] { return Take(Text("w")); }, "from script",
            "42.9 km/h", "" },
        { "progress bar",
            { "progressbar", "0 0 80 30", { { "id", "w" }, { "read_channel", "speed" } } },
            [] { ProgressbarSetValue("w", 10); },
            [] { return std::to_string(ProgressbarValue("w")); }, "10", "42", "0" },
    };
    recording.addChannel("speed", 42.94f, "km/h", 1);
    for (const auto &c : cases) {
        SCOPED_TRACE(c.what);
        Open(c.control);
        g_mainDialog->Refresh();
        c.set();
        EXPECT_EQ(c.read(), c.setValue);
        g_mainDialog->Refresh();
        EXPECT_EQ(c.read(), c.refreshed);
        // The closed panel's controls are gone: nothing is reached any more.
        g_mainDialog->DestroyWindow();
        c.set();
        EXPECT_EQ(c.read(), c.closed);
        delete g_mainDialog;
        g_mainDialog = nullptr;
    }
}

} // namespace
