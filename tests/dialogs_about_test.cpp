// The About boxes of both built plug-ins, opened through their menu commands
// the way the host opens them.
#include "PluginLoader.h"
#include "RecordingHost.h"
#include "kv_qt_window.h"
#include "plugin_support.h"

#include <QApplication>
#include <QDir>
#include <QLabel>
#include <QPushButton>
#include <QWidget>

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>

namespace {

// Loads each built plug-in against a recording host, sends it menu commands and checks the About
// box that results: its texts, place, parent and lifetime. MainWidget supplies the window the host
// reports as its own, which has to be set before the plug-in starts, and AboutBoxes finds the
// boxes afterwards. Events are pumped between a command and the look at its result. The last two
// tests check that a lost target or a design command without a model id leaves the windows alone.
QWidget *MainWidget()
{
    return HostMainWindow(QRect(20, 20, 760, 560));
}

// From the top of the box down.
QStringList LabelTexts(QWidget *box)
{
    // findChildren follows the object tree, not the screen, so the labels are sorted by their y
    // position.
    QList<QLabel *> labels = box->findChildren<QLabel *>();
    std::sort(labels.begin(), labels.end(),
        [](const QLabel *a, const QLabel *b) { return a->y() < b->y(); });
    QStringList texts;
    for (const QLabel *label : labels)
        texts << label->text();
    return texts;
}

void Shoot(QWidget *box, const char *file)
{
    // Pictures are taken only when KV_SHOTS_DIR names a folder; without it the tests run the same
    // and write nothing.
    const char *dir = std::getenv("KV_SHOTS_DIR");
    if (!dir)
        return;
    QDir().mkpath(QString::fromLocal8Bit(dir));
    box->grab().save(QString::fromLocal8Bit(dir) + QLatin1Char('/') + QLatin1String(file));
}

struct AboutCase
{
    const char *plugin;
    int aboutIndex;
    std::vector<int> idleIndexes; // commands that open nothing here
    const char *productLine;
    const char *shot;
};

class AboutBoxTest : public ::testing::TestWithParam<AboutCase>
{
protected:
    void SetUp() override
    {
        // Set before startUp so that the plug-in can find a main window from its first call on.
        host.mainWindow = KvHwndFromWidget(MainWidget());
        ASSERT_TRUE(plugin.load(PluginPath(GetParam().plugin))) << plugin.error();
        ASSERT_TRUE(plugin.startUp(host));
        // Drops the calls made during start-up, so later checks see only what the commands cause.
        host.clearCalls();
    }

    // Declared before the plug-in and therefore destroyed after it: the host outlives the loader
    // that was started with it.
    RecordingHost host;
    PluginLoader plugin;
};

} // namespace

TEST_P(AboutBoxTest, OwnTextsCentredOverMainWindowAndNeverRegistered)
{
    const AboutCase &c = GetParam();
    // Only the low 16 bits choose the command: 0x10003 has to act like 3. The second click below
    // sends the plain index and must open the same box.
    plugin.menuClicked(0x10000 + c.aboutIndex);
    Pump();
    std::vector<QWidget *> boxes = AboutBoxes();
    ASSERT_EQ(boxes.size(), 1u);
    QWidget *box = boxes.front();
    EXPECT_EQ(box->windowTitle(), QString());
    EXPECT_EQ(LabelTexts(box),
        (QStringList { QString::fromLatin1(c.productLine), QStringLiteral("Version 1.97.8428"),
            QStringLiteral("Built 09:59:10 May 06 2016") }));
    auto *ok = box->findChild<QPushButton *>();
    ASSERT_NE(ok, nullptr);
    EXPECT_EQ(ok->text(), QStringLiteral("OK"));
    EXPECT_TRUE(ok->isVisible());
    // The box belongs to the host's main window although it is never registered with the window
    // manager.
    EXPECT_EQ(GetParent(KvHwndFromWidget(box)), KvHwndFromWidget(MainWidget()));
    const QPoint centre = box->frameGeometry().center();
    const QPoint mainCentre = MainWidget()->frameGeometry().center();
    EXPECT_LE((centre - mainCentre).manhattanLength(), 2);
    EXPECT_TRUE(host.callsStartingWith("KVWindowManager::").empty());
    Shoot(box, c.shot);

    // The next command replaces the box.
    const HWND first = KvHwndFromWidget(box);
    plugin.menuClicked(c.aboutIndex);
    Pump();
    // Checked through the saved handle, because the widget behind box may already be deleted.
    EXPECT_FALSE(IsWindow(first));
    ASSERT_EQ(AboutBoxes().size(), 1u);

    // OK hides the box; the object stays until the next command.
    QWidget *second = AboutBoxes().front();
    // Taken before the click, so the window can be examined however the button treats it.
    const HWND secondHwnd = KvHwndFromWidget(second);
    second->findChild<QPushButton *>()->click();
    EXPECT_TRUE(IsWindow(secondHwnd));
    EXPECT_FALSE(IsWindowVisible(secondHwnd));

    for (int index : c.idleIndexes) {
        plugin.menuClicked(index);
        Pump();
        // Neither a new box nor the dismissed one may show after these commands.
        EXPECT_TRUE(AboutBoxes().empty()) << index;
    }
    EXPECT_TRUE(host.callsStartingWith("KVWindowManager::").empty());
    plugin.menuClicked(c.aboutIndex); // leaves a box open for the next case to ignore
    Pump();
    // Hidden so that it does not disturb a later test that counts the boxes shown.
    AboutBoxes().front()->hide();
}

INSTANTIATE_TEST_SUITE_P(Plugins, AboutBoxTest,
    ::testing::Values(
        AboutCase { "ScriptoraPanel", 3, { 4, 7 }, "Plugin Scriptora", "about_scriptora.png" },
        AboutCase { "PagesmithPanel", 1, { 2, 3 }, "Plugin Android User Interface",
            "about_pagesmith.png" }),
    [](const ::testing::TestParamInfo<AboutCase> &info) { return info.param.plugin; });

TEST(PagesmithTarget, DisconnectWithoutDesignerOnlyNotifiesAndLeavesAboutBox)
{
    RecordingHost host;
    host.mainWindow = KvHwndFromWidget(MainWidget());
    PluginLoader plugin;
    ASSERT_TRUE(plugin.load(PluginPath("PagesmithPanel"))) << plugin.error();
    ASSERT_TRUE(plugin.startUp(host));
    plugin.menuClicked(1);
    Pump();
    ASSERT_EQ(AboutBoxes().size(), 1u);
    host.clearCalls();
    plugin.targetDisconnected();
    Pump();
    // The whole list is compared: with no designer open, the notification is the only call, and no
    // window is removed.
    EXPECT_EQ(host.calls, (std::vector<std::string> { "KVWindowManager::NotifyDisconnected(-1)" }));
    EXPECT_EQ(AboutBoxes().size(), 1u);
    AboutBoxes().front()->hide();
}

TEST(PagesmithTarget, DesignCommandWithoutModelIdDoesNothing)
{
    RecordingHost host;
    host.mainWindow = KvHwndFromWidget(MainWidget());
    host.setModelId("");
    PluginLoader plugin;
    ASSERT_TRUE(plugin.load(PluginPath("PagesmithPanel"))) << plugin.error();
    ASSERT_TRUE(plugin.startUp(host));
    host.clearCalls();
    // Compared as a difference, since widgets of earlier tests may still exist.
    const size_t windows = QApplication::topLevelWidgets().size();
    plugin.menuClicked(0);
    Pump();
    EXPECT_EQ(QApplication::topLevelWidgets().size(), windows);
    EXPECT_TRUE(host.callsStartingWith("KVWindowManager::").empty());
}

int main(int argc, char **argv)
{
    // Qt needs the application before the first widget is made. It lives until all tests have run,
    // so the plug-ins here find one already present.
    QApplication app(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
