// The designer dialog opened by its menu command, its pages and navigator.
#include "designer_support.h"

#include "CExportDialog.h"
#include "DragWidget.h"
#include "ExportComponent.h"
#include "DesignerPrompts.h"
#include "ExportDialogOpening.h"
#include "ExportWidget.h"

#include <QApplication>
#include <QComboBox>
#include <QDialog>
#include <QScreen>
#include <QTimer>
#include <QTreeWidget>

#include <algorithm>
#include <functional>

namespace {

// Runs the designer's question, opens the dialog from the chosen answer and then works its page
// tree, checking widgets, geometry and the calls a recording host receives. WindowTest goes in
// through AskAndOpenDesigner and reads the result from the global g_exportDialog, which also holds
// the design that was open before. PagesTest skips the question and calls the handlers of a
// designer made by newDesigner. Both lean on one layout rule: every page owns two neighbouring
// canvases, portrait first, and canvases follow the order of the pages.
class WindowTest : public DesignerTest
{
protected:
    // Queues the answer, runs the command and pumps events before looking at the global. A null
    // choice plays a cancelled question; the pointer returned is then that of the design already
    // open, if there is one.
    ExportWidget *open(const QString &choice)
    {
        itemAnswers = { choice };
        AskAndOpenDesigner(PagesmithDesigner);
        Pump();
        return g_exportDialog ? g_exportDialog->exportWidget : nullptr;
    }
    // Compares whole entries, so a call recorded with its arguments, such as
    // "KVWindowManager::NotifyDisconnected(-1)", is found only when spelled out with them.
    int count(const std::string &call) const
    {
        return int(std::count(host->calls.begin(), host->calls.end(), call));
    }
};

TEST_F(WindowTest, AspectRatioQuestionOpensARegisteredDesigner)
{
    ExportWidget *designer = open(QStringLiteral("Aspect ratio 1.777"));
    // Asserted, not expected, because the next checks index questions[0].
    ASSERT_EQ(questions.size(), 1u);
    EXPECT_EQ(questions[0].title, QStringLiteral("Export to XML files"));
    // The comparison is exact, so the 23 trailing spaces belong to the label and trimming it fails
    // the test.
    EXPECT_EQ(questions[0].label,
        QStringLiteral("Select an aspect ratio for Android UI") + QString(23, ' '));
    EXPECT_EQ(questions[0].items, (QStringList { "Aspect ratio 1.5", "Aspect ratio 1.777" }));
    ASSERT_NE(designer, nullptr);
    // The dialog keeps the whole choice, while the designer keeps only the number behind the
    // words: "Aspect ratio 1.777" becomes "1.777".
    EXPECT_EQ(g_exportDialog->text, QStringLiteral("Aspect ratio 1.777"));
    EXPECT_EQ(designer->aspectRatio, QStringLiteral("1.777"));
    EXPECT_EQ(designer->pageProperties->topLevelItem(0)->text(0), QStringLiteral("Aspect ratio"));
    EXPECT_EQ(designer->pageProperties->topLevelItem(0)->text(1), QStringLiteral("1.777"));
    QTreeWidgetItem *page = NavigatorItem(designer, { "Section", "Page 0" });
    ASSERT_NE(page, nullptr);
    EXPECT_TRUE(page->isExpanded());
    EXPECT_EQ(page->child(0)->text(0), QStringLiteral("Portrait"));
    EXPECT_EQ(page->child(1)->text(0), QStringLiteral("Landscape"));
    EXPECT_EQ(designer->navigator->headerItem()->text(0), QStringLiteral("+ New Page"));
    // One page gives two canvases. Page position n has its portrait canvas at 2n and its landscape
    // canvas at 2n + 1.
    ASSERT_EQ(designer->canvases.size(), 2);
    EXPECT_EQ(designer->currentCanvas, designer->canvases.at(0));
    EXPECT_TRUE(designer->canvases.at(0)->isVisible());
    EXPECT_TRUE(designer->canvases.at(1)->isHidden());
    // The landscape rectangle is the portrait one with both axes swapped. The long side fits the
    // ratio: 320 * 1.777 = 568.64, rounded to 569.
    EXPECT_EQ(designer->canvases.at(0)->geometry(), QRect(130, 5, 320, 569));
    EXPECT_EQ(designer->canvases.at(1)->geometry(), QRect(5, 130, 569, 320));

    RECT rect {};
    g_exportDialog->GetWindowRect(&rect);
    EXPECT_EQ(rect.right - rect.left, 1170);
    EXPECT_EQ(rect.bottom - rect.top, 670);
    // The content is smaller than the window rectangle by 18 in width and 45 in height, here 1152
    // x 625.
    EXPECT_EQ(designer->size(), QSize(1170 - 18, 670 - 45));
    EXPECT_EQ(count("KVWindowManager::RegisterLayoutManager"), 1);
    EXPECT_EQ(count("KVWindowManager::AddWindow"), 1);
    EXPECT_EQ(host->layoutManagers.size(), 1u);
}

TEST_F(WindowTest, QuestionsAppearCentredOnTheScreenNotOnTheMainWindow)
{
    QWidget *mainWindow = KvWidgetFromHwnd(MainWindow());
    ASSERT_NE(mainWindow, nullptr);
    // Kept so that the main window, which this test did not create, can be put back at the end.
    const QRect mainGeometry = mainWindow->geometry();
    mainWindow->setGeometry(0, 0, 300, 200); // its centre well away from the screen's
    Pump();
    const QRect screen = QGuiApplication::primaryScreen()->geometry();
    DesignerPrompts::Restore(); // Qt's own dialog, cancelled once it shows
    for (DesignerVariant variant : { PagesmithDesigner, OlderDesigner }) {
        SCOPED_TRACE(variant == OlderDesigner ? "mode" : "aspect ratio");
        QRect shown;
        // A std::function declared ahead of its value, because the lambda has to name itself to
        // try again.
        std::function<void()> cancelWhenShown;
        cancelWhenShown = [&] {
            // The question runs modally inside AskAndOpenDesigner, so only a timer can reach the
            // dialog while that call waits.
            QWidget *dialog = QApplication::activeModalWidget();
            if (!dialog || !dialog->isVisible()) {
                // The dialog may not be up at the first tick; look again after 10 ms until it is.
                QTimer::singleShot(10, cancelWhenShown);
                return;
            }
            // Taken before reject(), while the dialog is still on the screen. The frame is
            // included, since the whole window is what should be centred.
            shown = dialog->frameGeometry();
            static_cast<QDialog *>(dialog)->reject();
        };
        // Must be started before the call below, which returns only after the dialog has been
        // dismissed.
        QTimer::singleShot(0, cancelWhenShown);
        AskAndOpenDesigner(variant);
        ASSERT_FALSE(shown.isEmpty());
        // QRect::center() rounds to whole pixels, so an odd size on an even screen may be off by
        // one.
        EXPECT_LE((shown.center() - screen.center()).manhattanLength(), 1)
            << shown.x() << "," << shown.y() << " " << shown.width() << "x" << shown.height();
        EXPECT_EQ(g_exportDialog, nullptr);
    }
    mainWindow->setGeometry(mainGeometry);
}

TEST_F(WindowTest, CancelKeepsTheOpenDesignAndAnotherChoiceReplacesIt)
{
    ExportWidget *designer = open(QStringLiteral("Aspect ratio 1.5"));
    ASSERT_NE(designer, nullptr);
    CExportDialog *first = g_exportDialog;
    // This component marks the design: it must survive the cancelled question and be gone after
    // the replacement.
    designer->currentCanvas->AddComponent(QStringLiteral("dial"), QPoint(10, 10));
    EXPECT_EQ(open(QString()), designer);
    EXPECT_EQ(g_exportDialog, first);
    EXPECT_EQ(designer->currentCanvas->components.size(), 1);

    ExportWidget *replaced = open(QStringLiteral("Aspect ratio 1.777"));
    ASSERT_NE(replaced, nullptr);
    EXPECT_EQ(replaced->aspectRatio, QStringLiteral("1.777"));
    EXPECT_TRUE(replaced->currentCanvas->components.isEmpty());
    // Counted over the whole test, the cancelled question included, so a count of one means that
    // only the replacement took a window out.
    EXPECT_EQ(count("KVWindowManager::RemoveWindow"), 1);
    EXPECT_EQ(count("KVWindowManager::UnregisterLayoutManager"), 1);
}

TEST_F(WindowTest, ResizingTheWindowResizesTheDesigner)
{
    ExportWidget *designer = open(QStringLiteral("Aspect ratio 1.5"));
    ASSERT_NE(designer, nullptr);
    RECT rect {};
    g_exportDialog->GetWindowRect(&rect);
    // The outer size 1000 x 600 has to leave 982 x 555 for the designer.
    ASSERT_TRUE(KvSimulateMoveSize(g_exportDialog->GetSafeHwnd(), rect.left, rect.top, 1000, 600));
    Pump();
    EXPECT_EQ(designer->size(), QSize(1000 - 18, 600 - 45));
}

TEST_F(WindowTest, LostTargetClosesTheDesigner)
{
    ASSERT_NE(open(QStringLiteral("Aspect ratio 1.5")), nullptr);
    // Makes the counts below start at zero, without the calls made while opening.
    host->clearCalls();
    PostCloseDesigner();
    Pump();
    // The global still points at the dialog object after its window has closed; the closed flag
    // tells the two states apart.
    EXPECT_TRUE(g_exportDialog->closed);
    EXPECT_EQ(count("KVWindowManager::RemoveWindow"), 1);
    PostCloseDesigner(); // nothing left to close
    Pump();
    EXPECT_EQ(count("KVWindowManager::RemoveWindow"), 1);
}

// Fills a canvas with six kinds of control and saves a picture of it. Only the saving is checked,
// not the pixels.
TEST_F(WindowTest, ShotOfTheDesignerWithControls)
{
    ExportWidget *designer = open(QStringLiteral("Aspect ratio 1.5"));
    ASSERT_NE(designer, nullptr);
    DragWidget *canvas = designer->currentCanvas;
    ExportComponent *title = canvas->AddComponent(QStringLiteral("text"), QPoint(16, 16));
    title->SetValue(QStringLiteral("caption"), QStringLiteral("Engine"));
    canvas->AddComponent(QStringLiteral("editbox"), QPoint(16, 64));
    canvas->AddComponent(QStringLiteral("slider"), QPoint(16, 112));
    canvas->AddComponent(QStringLiteral("dial"), QPoint(200, 112));
    canvas->AddComponent(QStringLiteral("lcd"), QPoint(200, 190));
    canvas->AddComponent(QStringLiteral("cargauge"), QPoint(16, 270));
    Pump();
    EXPECT_TRUE(SaveShot(g_exportDialog->winWidget, QStringLiteral("designer-pagesmith.png")));
}

// Each test starts with a designer that has the single page "Page 0".
class PagesTest : public DesignerTest
{
protected:
    void SetUp() override
    {
        DesignerTest::SetUp();
        designer = newDesigner();
    }
    // Reads the names in tree order from whatever the member designer points at, so a test can
    // redirect it to another designer.
    QStringList pageNames() const
    {
        QStringList names;
        QTreeWidgetItem *section = designer->SectionItem();
        for (int i = 0; i < section->childCount(); ++i)
            names << section->child(i)->text(0);
        return names;
    }
    ExportWidget *designer = nullptr;
};

TEST_F(PagesTest, NewPagesAreNumberedOnwardsAndRemovingRenumbersNothing)
{
    // A click on the navigator's header adds a page; three clicks make Page 1 to Page 3.
    for (int i = 0; i < 3; ++i)
        designer->OnTreeHeaderClick(0);
    EXPECT_EQ(pageNames(), (QStringList { "Page 0", "Page 1", "Page 2", "Page 3" }));
    EXPECT_EQ(designer->canvases.size(), 8);
    // Adding pages does not change which canvas is shown.
    EXPECT_EQ(designer->currentCanvas, designer->canvases.at(0));
    designer->RemovePage(NavigatorItem(designer, { "Section", "Page 2" }));
    EXPECT_EQ(designer->canvases.size(), 6);
    // Removing a page clears the current canvas even when a different page was shown, so code that
    // uses currentCanvas must allow for null here.
    EXPECT_EQ(designer->currentCanvas, nullptr);
    // Page 0's canvas was shown: no canvas is left shown.
    for (DragWidget *canvas : designer->canvases)
        EXPECT_TRUE(canvas->isHidden());
    designer->OnTreeHeaderClick(0);
    // The number comes from a running counter, not from the count of pages: three pages are left,
    // yet the new one is "Page 4".
    EXPECT_EQ(pageNames(), (QStringList { "Page 0", "Page 1", "Page 3", "Page 4" }));
    EXPECT_TRUE(NavigatorItem(designer, { "Section", "Page 4" })->isExpanded());
}

TEST_F(PagesTest, NavigatorItemsShowTheirCanvas)
{
    designer->OnTreeHeaderClick(0);
    // Expected index for each kind of item: Page 1 with Landscape gives 2 * 1 + 1 = 3, a page item
    // stands for its portrait canvas, and the section for the first canvas.
    struct Case
    {
        QStringList path;
        int canvas;
    } cases[] = {
        { { "Section", "Page 1", "Landscape" }, 3 },
        { { "Section", "Page 1" }, 2 },
        { { "Section", "Page 0", "Landscape" }, 1 },
        { { "Section" }, 0 },
    };
    for (const Case &c : cases) {
        // A component is added before each switch, so the check on the property tree below has to
        // hold after the canvas was edited.
        designer->currentCanvas->AddComponent(QStringLiteral("text"), QPoint(5, 5));
        designer->OnNavigatorChanged(NavigatorItem(designer, c.path), 0);
        EXPECT_EQ(designer->currentCanvas, designer->canvases.at(c.canvas))
            << c.path.join('/').toStdString();
        // Exactly one canvas is visible after each switch.
        for (int i = 0; i < designer->canvases.size(); ++i)
            EXPECT_EQ(designer->canvases.at(i)->isHidden(), i != c.canvas);
        EXPECT_EQ(TopTree(designer), designer->pageProperties);
    }
}

TEST_F(PagesTest, WithoutPagesClicksChangeNothingUntilAPageIsAdded)
{
    designer->RemovePage(NavigatorItem(designer, { "Section", "Page 0" }));
    EXPECT_TRUE(designer->canvases.isEmpty());
    // With no canvas left, the section has no first canvas to show; the click must leave the
    // current canvas null.
    designer->OnNavigatorChanged(designer->SectionItem(), 0);
    EXPECT_EQ(designer->currentCanvas, nullptr);
    designer->OnTreeHeaderClick(0);
    EXPECT_EQ(pageNames(), QStringList { "Page 1" });
    // The item is named Page 1 but stands first, so its landscape canvas is at index 1, not 3:
    // position decides, not the number in the name.
    designer->OnNavigatorChanged(NavigatorItem(designer, { "Section", "Page 1", "Landscape" }), 0);
    EXPECT_EQ(designer->currentCanvas, designer->canvases.at(1));
}

TEST_F(PagesTest, RightClickOutsidePageItemsSelectsWithoutAMenu)
{
    designer->OnTreeHeaderClick(0);
    QTreeWidget *navigator = designer->navigator;
    QTreeWidgetItem *portrait = NavigatorItem(designer, { "Section", "Page 1", "Portrait" });
    // Returns at once: only a page item opens the menu, which would wait.
    designer->ShowContextMenu(navigator->visualItemRect(portrait).center());
    EXPECT_EQ(designer->currentCanvas, designer->canvases.at(2));
    designer->ShowContextMenu(navigator->visualItemRect(designer->SectionItem()).center());
    EXPECT_EQ(designer->currentCanvas, designer->canvases.at(0));
    // A point just above the lower edge of the viewport, below the last item. Nothing lies there,
    // so the selection stays.
    designer->ShowContextMenu(QPoint(5, navigator->viewport()->height() - 2));
    EXPECT_EQ(designer->currentCanvas, designer->canvases.at(0));
    EXPECT_EQ(designer->canvases.size(), 4);
}

TEST_F(PagesTest, ImportKeepsThePageCounter)
{
    designer->OnTreeHeaderClick(0);
    itemAnswers = { QStringLiteral("Portrait") };
    folderAnswers = { dir.path() };
    designer->OnClickExport();
    auto *other = newDesigner();
    // The import is pointed at the M7 folder below the one given to the export.
    folderAnswers = { dir.path() + QStringLiteral("/M7") };
    other->OnClickImport();
    other->OnTreeHeaderClick(0);
    // Lets pageNames() read the importing designer.
    designer = other;
    // The import brings in Page 0 and Page 1 but leaves the new designer's counter at 1, so the
    // next page is a second "Page 1". Page names are therefore no unique keys.
    EXPECT_EQ(pageNames(), (QStringList { "Page 0", "Page 1", "Page 1" }));
}

} // namespace
