// The exports on the scripting panel itself: a value that a script sets on a
// control bound to a channel is the panel's to replace at its next refresh,
// and a closed panel leaves the exports nothing to reach.
#include <gtest/gtest.h>

#include <QAbstractItemModel>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTreeView>

#include <cstdlib>
#include <functional>
#include <string>

#include "ButtonExports.h"
#include "GlueWidget.h"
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

    void Open(const LayoutControl &control) { Open({ { "s", { { "p", { control } } } } }); }

    void Open(const QList<LayoutSection> &sections)
    {
        const QString path = WriteLayout(folder.path() + "/layout", "M", sections);
        auto *parser = new QtXmlParser;
        ASSERT_TRUE(parser->Parse(path.toUtf8()));
        g_mainDialog = new MainDialog;
        CreateMainDialog(nullptr, parser);
        ASSERT_TRUE(IsWindow(g_mainDialog->GetSafeHwnd()));
        g_mainDialog->ShowWindow(SW_SHOW);
    }

    RecordingHost recording;
    MessageBoxRecorder boxes;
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

QString ButtonCaption(int page, int index)
{
    return dynamic_cast<QPushButton *>(LiveLayoutControls(0, page)->at(index))->text();
}

TEST_F(BoundControlTest, ExportsReachThePageTheNavigatorShows)
{
    Open({ { "s",
        { { "p1",
              { { "button", "0 0 80 30", { { "id", "ok" }, { "caption", "one" } } },
                  { "button", "0 40 80 30",
                      { { "id", "ok" }, { "id", "ok" }, { "caption", "two" } } } } },
            { "p2",
                { { "text", "0 0 80 30", { { "id", "ok" } } },
                    { "button", "0 40 80 30",
                        { { "id", "ok" }, { "caption", "three" } } } } } } } });

    EXPECT_EQ(Take(ButtonText("ok")), "one");
    ButtonSetText("ok", "every");
    EXPECT_EQ(ButtonCaption(0, 0), "every");
    EXPECT_EQ(ButtonCaption(0, 1), "every");
    EXPECT_EQ(ButtonCaption(1, 1), "three");

    QTreeView *navigator = g_mainDialog->glueWidget->navigator;
    const QModelIndex section = navigator->model()->index(0, 0);
    g_mainDialog->glueWidget->OnNavigatorChanged(navigator->model()->index(1, 0, section));
    EXPECT_EQ(Take(ButtonText("ok")), "three");
    ButtonSetText("ok", "second page");
    EXPECT_EQ(ButtonCaption(0, 0), "every");
    EXPECT_EQ(ButtonCaption(1, 1), "second page");

    g_mainDialog->DestroyWindow();
    EXPECT_EQ(Take(ButtonText("ok")), "");
}

} // namespace
