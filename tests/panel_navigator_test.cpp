// The navigator and its page views over parsed layouts: which page view is
// shown, the position the exports read, and what the pages collect.
#include <gtest/gtest.h>

#include <QStandardItemModel>
#include <QTemporaryDir>
#include <QTreeView>

#include "GlueWidget.h"
#include "Globals.h"
#include "LiveLayout.h"
#include "PageWindow.h"
#include "QtXmlParser.h"
#include "RecordingHost.h"
#include "XmlControl.h"
#include "panel_layout_writer.h"
#include "panel_host_globals.h"
#include "panel_support.h"

namespace {

LayoutControl Control(const QByteArray &type, QList<QPair<QByteArray, QByteArray>> attrs = {})
{
    return LayoutControl { type, "10 10 100 30", attrs };
}

LayoutPage Page(const QByteArray &name, QList<LayoutControl> controls = { Control("button") })
{
    return LayoutPage { name, controls };
}

class NavigatorTest : public ::testing::Test
{
protected:
    void SetUp() override { WireHostGlobals(recording); }

    void TearDown() override
    {
        DeleteLiveLayoutControls();
        delete glue;
        delete parser;
        ClearHostGlobals();
    }

    GlueWidget *Build(const QList<LayoutSection> &sections)
    {
        const QString path = WriteLayout(folder.path(), "M", sections);
        parser = new QtXmlParser;
        EXPECT_TRUE(parser->Parse(path.toUtf8()));
        glue = new GlueWidget(&panel, parser);
        return glue;
    }

    void Click(int section, int page = -1)
    {
        const QAbstractItemModel *model = glue->navigator->model();
        QModelIndex index = model->index(section, 0);
        if (page >= 0)
            index = model->index(page, 0, index);
        ASSERT_TRUE(index.isValid());
        emit glue->navigator->clicked(index);
    }

    QList<PageWindow *> ShownPages() const
    {
        QList<PageWindow *> shown;
        for (PageWindow *view : *glue->pageViews) {
            if (!view->isHidden())
                shown.append(view);
        }
        return shown;
    }

    PageWindow *OnlyShownPage() const
    {
        const QList<PageWindow *> shown = ShownPages();
        return shown.size() == 1 ? shown.first() : nullptr;
    }

    QPair<int, int> Position() const { return { g_currentSectionIndex, g_currentPageIndex }; }

    RecordingHost recording;
    MessageBoxRecorder boxes;
    QTemporaryDir folder;
    QWidget panel;
    QtXmlParser *parser = nullptr;
    GlueWidget *glue = nullptr;
};

TEST_F(NavigatorTest, BuildsOnePageViewPerPageAndTheTable)
{
    Build({ { "A", { Page("a1", { Control("button"), Control("text") }), Page("a2") } },
        { "B", { Page("b1", { Control("checkbox") }) } } });

    ASSERT_EQ(glue->pageViews->size(), 3);
    EXPECT_EQ(glue->pageViews->at(0)->objectName(), "a1");
    EXPECT_EQ(glue->pageViews->at(0)->geometry(), QRect(170, 0, 630, 700));
    EXPECT_EQ(glue->geometry(), QRect(0, 0, 800, 700));
    EXPECT_EQ(glue->navigator->geometry(), QRect(0, 0, 170, 700));
    EXPECT_EQ(OnlyShownPage(), glue->pageViews->at(0));
    EXPECT_EQ(Position(), qMakePair(0, 0));

    ASSERT_EQ(g_sectionPageTable.size(), 2);
    ASSERT_EQ(g_sectionPageTable.at(0).size(), 2);
    EXPECT_EQ(g_sectionPageTable.at(0).at(0), glue->pageViews->at(0)->controls);
    EXPECT_EQ(g_sectionPageTable.at(1).at(0), glue->pageViews->at(2)->controls);
    EXPECT_EQ(CurrentPageControls()->size(), 2);

    const QStandardItemModel *model = qobject_cast<QStandardItemModel *>(glue->navigator->model());
    ASSERT_NE(model, nullptr);
    EXPECT_EQ(model->rowCount(), 2);
    EXPECT_EQ(model->item(0)->text(), "A");
    EXPECT_EQ(model->item(0)->child(1)->text(), "a2");
    EXPECT_FALSE(model->item(0)->isEditable());
    EXPECT_FALSE(model->item(0)->child(0)->isEditable());
    EXPECT_EQ(model->horizontalHeaderItem(0)->text(), QString());
    EXPECT_TRUE(glue->navigator->isExpanded(model->index(1, 0)));
}

TEST_F(NavigatorTest, PageClickShowsThatPageAndMovesThePosition)
{
    Build({ { "A", { Page("a1"), Page("a2") } }, { "B", { Page("b1"), Page("b2") } } });

    Click(1, 1);
    EXPECT_EQ(Position(), qMakePair(1, 1));
    EXPECT_EQ(OnlyShownPage(), glue->pageViews->at(3));
    EXPECT_EQ(glue->currentPage, glue->pageViews->at(3));
    EXPECT_EQ(CurrentPageControls(), glue->pageViews->at(3)->controls);
}

TEST_F(NavigatorTest, SectionClickShowsItsFirstPage)
{
    Build({ { "A", { Page("a1"), Page("a2") } }, { "B", { Page("b1"), Page("b2") } } });
    Click(0, 1);

    Click(1);
    EXPECT_EQ(Position(), qMakePair(1, 0));
    EXPECT_EQ(OnlyShownPage(), glue->pageViews->at(2));
}

TEST_F(NavigatorTest, SectionWithoutPagesLeavesPositionAndViewAlone)
{
    Build({ { "A", { Page("a1"), Page("a2") } }, { "Empty", {} } });
    Click(0, 1);

    Click(1);
    EXPECT_EQ(Position(), qMakePair(0, 1));
    EXPECT_EQ(OnlyShownPage(), glue->pageViews->at(1));
}

TEST_F(NavigatorTest, TwoPagesOfOneNameShowTheLaterViewAtTheClickedPosition)
{
    Build({ { "A", { Page("same", { Control("text") }) } },
        { "B", { Page("same", { Control("button"), Control("button") }) } } });

    Click(0, 0);
    EXPECT_EQ(Position(), qMakePair(0, 0));
    EXPECT_EQ(OnlyShownPage(), glue->pageViews->at(1));
    // The exports reach the controls of the clicked page, not of the view shown.
    EXPECT_EQ(CurrentPageControls(), glue->pageViews->at(0)->controls);

    Click(1, 0);
    EXPECT_EQ(Position(), qMakePair(1, 0));
    EXPECT_EQ(OnlyShownPage(), glue->pageViews->at(1));
}

TEST_F(NavigatorTest, FirstSectionWithoutPagesShowsTheNextPageButFindsNoControls)
{
    Build({ { "Empty", {} }, { "B", { Page("b1") } } });

    EXPECT_EQ(OnlyShownPage(), glue->pageViews->at(0));
    EXPECT_EQ(Position(), qMakePair(0, 0));
    EXPECT_EQ(CurrentPageControls(), nullptr);

    Click(1, 0);
    ASSERT_NE(CurrentPageControls(), nullptr);
    EXPECT_EQ(CurrentPageControls()->size(), 1);
}

TEST_F(NavigatorTest, LayoutWithoutSectionsShowsNothing)
{
    Build({});
    EXPECT_TRUE(glue->pageViews->isEmpty());
    EXPECT_EQ(glue->currentPage, nullptr);
    EXPECT_TRUE(g_sectionPageTable.isEmpty());
    EXPECT_EQ(CurrentPageControls(), nullptr);
}

TEST_F(NavigatorTest, RebuildRefillsTheTableAndResetsThePosition)
{
    Build({ { "A", { Page("a1"), Page("a2") } } });
    Click(0, 1);
    DeleteLiveLayoutControls();
    delete glue;
    glue = new GlueWidget(&panel, parser);
    EXPECT_EQ(Position(), qMakePair(0, 0));
    EXPECT_EQ(g_sectionPageTable.size(), 1);
}

TEST(LiveLayoutTable, PositionsOutsideTheTableFindNoControls)
{
    XmlControlList controls;
    g_sectionPageTable = { { &controls }, {} };
    const struct
    {
        int section;
        int page;
        bool found;
    } cases[] = { { 0, 0, true }, { 0, 1, false }, { 1, 0, false }, { 2, 0, false },
        { -1, 0, false }, { 0, -1, false } };
    for (const auto &c : cases) {
        EXPECT_EQ(LiveLayoutControls(c.section, c.page) != nullptr, c.found)
            << c.section << "," << c.page;
    }
    g_sectionPageTable.clear();
    EXPECT_EQ(LiveLayoutControls(0, 0), nullptr);
}

TEST_F(NavigatorTest, FactoryTypesAndBindings)
{
    recording.addChannel("speed", 1.0f, "km/h");
    recording.addChannel("rpm", 2.0f, "rpm");
    Build({ { "A",
        { Page("p",
            { Control("Button"), Control("button", { { "read_channel", "speed" } }),
                Control("slider", { { "read_channel", "speed" } }), Control("unknown"),
                Control("text", { { "read_channel", "rpm" } }), Control("text") }) } } });

    PageWindow *view = glue->pageViews->at(0);
    // "Button" and "unknown" make no control.
    ASSERT_EQ(view->controls->size(), 4);
    EXPECT_EQ(view->controls->at(0)->record->type, "button");
    EXPECT_EQ(view->controls->at(1)->record->type, "slider");

    // Only the slider and the bound label bring channel information; the
    // button's "read_channel" binds nothing.
    ASSERT_EQ(view->bindings->size(), 2);
    EXPECT_EQ(*glue->channelIds, *view->bindings);
    EXPECT_EQ(reinterpret_cast<KVChannelRecord *>(view->bindings->at(0)),
        &recording.channel("speed")->record);
    EXPECT_EQ(reinterpret_cast<KVChannelRecord *>(view->bindings->at(1)),
        &recording.channel("rpm")->record);
}

TEST_F(NavigatorTest, ChannelIdsFollowPageOrder)
{
    recording.addChannel("one", 1.0f);
    recording.addChannel("two", 2.0f);
    Build({ { "A", { Page("p1", { Control("dial", { { "read_channel", "two" } }) }) } },
        { "B", { Page("p2", { Control("lcd", { { "read_channel", "one" } }) }) } } });

    ASSERT_EQ(glue->channelIds->size(), 2);
    EXPECT_EQ(
        glue->channelIds->at(0), reinterpret_cast<KVChannelId>(&recording.channel("two")->record));
    EXPECT_EQ(
        glue->channelIds->at(1), reinterpret_cast<KVChannelId>(&recording.channel("one")->record));
}

} // namespace
