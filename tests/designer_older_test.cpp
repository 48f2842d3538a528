// The older designer inside ScriptoraPanel: one orientation, one canvas per
// page, its own control types and files.
#include "designer_support.h"

#include "CExportDialog.h"
#include "DragWidget.h"
#include "ExportComponent.h"
#include "ExportDialogOpening.h"
#include "ExportWidget.h"

#include <QAbstractSlider>
#include <QComboBox>
#include <QDial>
#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QScrollBar>
#include <QSlider>
#include <QTreeWidget>

#include <iterator>

namespace {

// Runs the older designer through the same scripted dialogs and compares its files and canvases.
// The mode is fixed when the designer is made, so an export asks for a folder but not for a mode,
// and page n is simply canvas n. Tests build a page, export it and either compare the bytes or
// read them into a second designer; some work on the dialog's own designer instead, by pointing
// the designer field at it.
class OlderTest : public DesignerTest
{
protected:
    void SetUp() override
    {
        DesignerTest::SetUp();
        designer = newDesigner(QStringLiteral("portrait"), OlderDesigner);
    }
    QString target() const { return dir.path() + QStringLiteral("/M7"); }
    QByteArray file(const QString &name) const { return ReadAll(target() + '/' + name); }
    void exportTo(const QString &folder)
    {
        folderAnswers = { folder };
        designer->OnClickExport();
    }
    // The order of the calls fixes the indexes used by the tests: text 0, button 1, gauge 2,
    // editbox 3, lcd 4. It is also the order of the ids in the file.
    void buildPage()
    {
        DragWidget *canvas = designer->canvases.at(0);
        ExportComponent *text = canvas->AddComponent(QStringLiteral("text"), QPoint(10, 10));
        text->SetValue(QStringLiteral("caption"), QStringLiteral("Hello"));
        text->StyleCombo()->setCurrentIndex(1);
        canvas->AddComponent(QStringLiteral("button"), QPoint(10, 60));
        canvas->AddComponent(QStringLiteral("qmlcargauge"), QPoint(10, 120));
        ExportComponent *edit = canvas->AddComponent(QStringLiteral("editbox"), QPoint(170, 10));
        edit->DirectionCombo()->setCurrentIndex(1);
        edit->ChannelCombo()->setCurrentIndex(1);
        canvas->AddComponent(QStringLiteral("lcd"), QPoint(170, 60));
    }

    ExportWidget *designer = nullptr;
};

// The orientation stands once, as the mode of the plugin element, so pages carry a file name alone
// and that name has no orientation suffix.
const QByteArray kOlderTop = TopFileText(
    "mode", "portrait", "Section", { TopPageText("Page 0", { { "filename", "M7_Page0.xml" } }) });

// The gauge's two colours are written with a leading "#", which the rows do not have: the
// highValueColor row holds cc0000.
const QByteArray kOlderPage = PageFileText({
    ControlText(
        "text", "10 10 150 35", { { "id", "0" }, { "caption", "Hello" }, { "style", "bold" } }),
    ControlText("button", "10 60 150 35", { { "id", "1" }, { "caption", "Button" } }),
    ControlText("qmlcargauge", "10 120 150 150",
        { { "id", "2" }, { "style", "full" }, { "color", "#0066FF #cc0000" }, { "caption", "Km/h" },
            { "text_size", "8 15 12" }, { "range", "0 220 20 180 10 10" },
            { "read_channel", "Engine speed" } }),
    ControlText(
        "editbox", "170 10 150 35", { { "id", "3" }, { "write_channel", "Vehicle speed" } }),
    ControlText("lcd", "170 60 64 64", { { "id", "4" }, { "read_channel", "Engine speed" } }),
});

TEST_F(OlderTest, ModeQuestionOpensTheOlderDialog)
{
    itemAnswers = { QStringLiteral("Landscape") };
    AskAndOpenDesigner(OlderDesigner);
    Pump();
    ASSERT_EQ(questions.size(), 1u);
    // The blanks at the end belong to the expected label, so it is compared with all 31 of them.
    EXPECT_EQ(
        questions[0].label, QStringLiteral("Select a mode for Android UI") + QString(31, ' '));
    EXPECT_EQ(questions[0].items, (QStringList { "Portrait", "Landscape" }));
    ASSERT_NE(g_exportDialog, nullptr);
    // The answer is offered with a capital but kept in small letters, the form the plugin element
    // needs.
    EXPECT_EQ(g_exportDialog->text, QStringLiteral("landscape"));
    ExportWidget *older = g_exportDialog->exportWidget;
    EXPECT_EQ(older->Mode(), QStringLiteral("landscape"));
    ASSERT_EQ(older->canvases.size(), 1);
    EXPECT_EQ(older->canvases.at(0)->geometry(), QRect(15, 95, 480, 320));
    EXPECT_EQ(older->currentCanvas, older->canvases.at(0));
    // The older designer has no page properties; its tree is an empty placeholder, and the page
    // item has no orientations under it.
    EXPECT_EQ(older->pageProperties->topLevelItemCount(), 0);
    EXPECT_EQ(older->pageProperties->columnWidth(0), 155);
    EXPECT_EQ(NavigatorItem(older, { "Section", "Page 0" })->childCount(), 0);
    RECT rect {};
    g_exportDialog->GetWindowRect(&rect);
    EXPECT_EQ(rect.right - rect.left, 1190);
    EXPECT_EQ(rect.bottom - rect.top, 600);

    folderAnswers = { dir.path() };
    older->OnClickExport();
    EXPECT_TRUE(file("TopXml_M7.xml").contains("<plugin mode=\"landscape\">"));
}

TEST_F(OlderTest, ShotOfTheOlderDesigner)
{
    itemAnswers = { QStringLiteral("Portrait") };
    AskAndOpenDesigner(OlderDesigner);
    ASSERT_NE(g_exportDialog, nullptr);
    // From here buildPage works on the designer inside the dialog, as the picture is taken of that
    // window. Pump then lets layout and painting finish first.
    designer = g_exportDialog->exportWidget;
    buildPage();
    Pump();
    EXPECT_TRUE(SaveShot(g_exportDialog->winWidget, QStringLiteral("designer-older.png")));
}

TEST_F(OlderTest, ExportWritesOnePageFilePerPageWithTheOlderAttributes)
{
    buildPage();
    exportTo(dir.path());
    EXPECT_EQ(file("TopXml_M7.xml"), kOlderTop);
    EXPECT_EQ(file("M7_Page0.xml"), kOlderPage);
    EXPECT_TRUE(questions.empty()); // no mode question
    ASSERT_EQ(boxes.shown.size(), 1);
    EXPECT_EQ(boxes.shown[0].text, "Export XML files for Android successfully.");
}

// Removing a control only hides it: the list still counts five, so the indexes of the others do
// not move. The export passes over the hidden button and numbers the remaining four 0 to 3, which
// is why id 3 is expected and id 4 is not.
TEST_F(OlderTest, RemovedControlsAreHiddenAndSkippedWithConsecutiveIds)
{
    buildPage();
    DragWidget *canvas = designer->canvases.at(0);
    canvas->components.at(1)->RemoveFromPage();
    EXPECT_EQ(canvas->components.size(), 5);
    EXPECT_TRUE(canvas->components.at(1)->isHidden());
    exportTo(dir.path());
    const QByteArray page = file("M7_Page0.xml");
    EXPECT_FALSE(page.contains("type=\"button\""));
    EXPECT_TRUE(page.contains("<attr name=\"id\" value=\"3\"/>"));
    EXPECT_FALSE(page.contains("<attr name=\"id\" value=\"4\"/>"));
}

// The older export overwrites but does not clear the folder. M7_Page1.xml from the first run stays
// on disk after its page is removed, while the new top file no longer names it.
TEST_F(OlderTest, ExportKeepsOldFilesAndAnEmptyModelIdWritesIntoTheChosenFolder)
{
    designer->OnTreeHeaderClick(0);
    exportTo(dir.path());
    designer->RemovePage(NavigatorItem(designer, { "Section", "Page 1" }));
    boxes.shown.clear();
    exportTo(dir.path());
    ASSERT_EQ(boxes.shown.size(), 2);
    EXPECT_EQ(boxes.shown[0].text, "Do you want to replace XML files?");
    EXPECT_EQ(FilesIn(target()), (QStringList { "M7_Page0.xml", "M7_Page1.xml", "TopXml_M7.xml" }));
    EXPECT_FALSE(file("TopXml_M7.xml").contains("Page 1"));

    // Without a model ID there is no subfolder, and the files go straight into the chosen one.
    // Their names simply lack the ID, as in "TopXml_.xml".
    host->setModelId("");
    const QString plain = dir.path() + QStringLiteral("/plain");
    QDir().mkpath(plain);
    exportTo(plain);
    EXPECT_EQ(FilesIn(plain), (QStringList { "TopXml_.xml", "_Page0.xml" }));
}

TEST_F(OlderTest, DuplicatePageNamesUseTheOlderText)
{
    designer->OnTreeHeaderClick(0);
    designer->SectionItem()->child(1)->setText(0, QStringLiteral("Page 0"));
    exportTo(dir.path());
    ASSERT_EQ(boxes.shown.size(), 1);
    EXPECT_EQ(boxes.shown[0].text, "Export error.\r\n\nPage \"Page 0\" is duplicated");
    // The names are checked before the folder is asked for, so a refusal costs the user no answer.
    EXPECT_TRUE(folderCaptions.empty());
}

TEST_F(OlderTest, ImportRebuildsPagesAndTheGaugeRows)
{
    buildPage();
    designer->OnTreeHeaderClick(0);
    designer->canvases.at(1)->AddComponent(QStringLiteral("dial"), QPoint(5, 5));
    ExportComponent *gauge = designer->canvases.at(0)->components.at(2);
    gauge->StyleCombo()->setCurrentIndex(1);
    gauge->SetValue(QStringLiteral("lowValueColor"), QStringLiteral("112233"));
    gauge->SetValue(QStringLiteral("maximum"), QStringLiteral("300"));
    exportTo(dir.path());
    // Page 1's file is replaced after the export by one with a range of 0 to 50, so the dial's
    // preview can be told from a new one. It must be closed before the import reads it.
    QFile top(target() + QStringLiteral("/M7_Page1.xml"));
    ASSERT_TRUE(top.open(QIODevice::WriteOnly));
    top.write("<page><control type=\"dial\" rect=\"5 5 50 50\">"
              "<attr name=\"range\" value=\"0 50 1\"/></control></page>");
    top.close();

    // The importing designer starts in landscape, so the portrait mode checked below can only come
    // from the file.
    auto *other = newDesigner(QStringLiteral("landscape"), OlderDesigner);
    folderAnswers = { target() };
    other->OnClickImport();
    EXPECT_EQ(other->Mode(), QStringLiteral("portrait"));
    ASSERT_EQ(other->canvases.size(), 2);
    EXPECT_EQ(other->canvases.at(0)->geometry(), QRect(90, 15, 320, 480));
    EXPECT_EQ(other->currentCanvas, other->canvases.at(0));
    EXPECT_TRUE(other->canvases.at(1)->isHidden());
    EXPECT_EQ(NavigatorItem(other, { "Section", "Page 1" })->childCount(), 0);
    DragWidget *canvas = other->canvases.at(0);
    ASSERT_EQ(canvas->components.size(), 5);
    ExportComponent *button = canvas->components.at(1);
    EXPECT_EQ(qobject_cast<QLineEdit *>(button->Preview())->text(), QStringLiteral("Button"));
    ExportComponent *imported = canvas->components.at(2);
    EXPECT_EQ(imported->StyleCombo()->currentText(), QStringLiteral("segment"));
    EXPECT_EQ(imported->Value(QStringLiteral("lowValueColor")), QStringLiteral("112233"));
    EXPECT_EQ(imported->Value(QStringLiteral("highValueColor")), QStringLiteral("cc0000"));
    EXPECT_EQ(imported->Value(QStringLiteral("maximum")), QStringLiteral("300"));
    EXPECT_EQ(imported->Value(QStringLiteral("subDivs")), QStringLiteral("10"));
    EXPECT_EQ(canvas->components.at(3)->Direction(), QStringLiteral("Write Channel"));
    for (ExportComponent *component : canvas->components)
        EXPECT_FALSE(component->IsSelected());
    auto *dial = qobject_cast<QDial *>(other->canvases.at(1)->components.at(0)->Preview());
    ASSERT_NE(dial, nullptr);
    EXPECT_DOUBLE_EQ(dial->notchTarget(), 2.0);
}

// A tree item that is given the text it already holds reports no change. An import relying on that
// report would leave the preview untouched for "0 100 1", so the range has to reach the preview in
// any case.
TEST_F(OlderTest, ImportedRangeSetsThePreviewEvenWhenTheRowsAlreadyHoldIt)
{
    // The slider counts in steps: "10 60 2" gives 10 / 2 = 5 to 60 / 2 = 30. The other figures fit
    // whole-number division of the span, a tenth for ticks (100 / 10 = 10, 25 / 10 = 2) and a
    // twentieth for notches (100 / 20 = 5, 50 / 20 = 2).
    struct Case
    {
        const char *type;
        const char *range;
        int minimum;
        int maximum;
        int tickInterval; // slider
        double notchTarget; // dial
    } cases[] = {
        { "slider", "0 100 1", 0, 100, 10, 0 }, // the rows' own values
        { "dial", "0 100 1", 0, 100, 0, 5 },
        { "slider", "10 60 2", 5, 30, 2, 0 },
        { "dial", "0 50 1", 0, 50, 0, 2 },
    };
    std::vector<XmlElementText> controls;
    for (const Case &c : cases)
        controls.push_back(ControlText(c.type, "5 5 150 50", { { "range", c.range } }));
    QFile top(dir.path() + QStringLiteral("/TopXml_M7.xml"));
    QFile page(dir.path() + QStringLiteral("/M7_Page0.xml"));
    ASSERT_TRUE(top.open(QIODevice::WriteOnly) && page.open(QIODevice::WriteOnly));
    top.write(kOlderTop);
    page.write(PageFileText(controls));
    top.close();
    page.close();

    folderAnswers = { dir.path() };
    designer->OnClickImport();
    ASSERT_EQ(designer->canvases.size(), 1);
    const QList<ExportComponent *> placed = designer->canvases.at(0)->components;
    // The counts must agree before the loop, which takes cases[i] as the expectation for control
    // i.
    ASSERT_EQ(placed.size(), int(std::size(cases)));
    for (int i = 0; i < placed.size(); ++i) {
        const Case &c = cases[i];
        SCOPED_TRACE(std::string(c.type) + " " + c.range);
        auto *preview = qobject_cast<QAbstractSlider *>(placed.at(i)->Preview());
        ASSERT_NE(preview, nullptr);
        EXPECT_EQ(preview->minimum(), c.minimum);
        EXPECT_EQ(preview->maximum(), c.maximum);
        // A preview is either a slider or a dial, so the casts pick the figure to check; the 0 in
        // the other column is not looked at.
        if (auto *slider = qobject_cast<QSlider *>(preview)) {
            EXPECT_EQ(slider->tickInterval(), c.tickInterval);
        }
        if (auto *dial = qobject_cast<QDial *>(preview)) {
            EXPECT_DOUBLE_EQ(dial->notchTarget(), c.notchTarget);
        }
    }
}

TEST_F(OlderTest, GaugeRowsAreTakenAsTypedAndColoursAreMasked)
{
    ExportComponent *gauge
        = designer->canvases.at(0)->AddComponent(QStringLiteral("qmlcargauge"), QPoint(5, 5));
    EXPECT_FALSE(gauge->IsSelected());
    // 500 lies above the gauge's maximum and is kept as typed. Raising the minimum afterwards does
    // not pull the low value along either.
    EditRow(gauge, QStringLiteral("lowValue"), QStringLiteral("500"));
    EXPECT_EQ(gauge->Value(QStringLiteral("lowValue")), QStringLiteral("500"));
    EditRow(gauge, QStringLiteral("minimum"), QStringLiteral("40"));
    EXPECT_EQ(gauge->Value(QStringLiteral("lowValue")), QStringLiteral("500"));
    emit gauge->Tree()->itemClicked(gauge->Row(QStringLiteral("lowValueColor")), 1);
    ASSERT_NE(gauge->editor, nullptr);
    // In the mask H demands a hex digit and h allows one. The mask alone limits the input, so no
    // validator is set.
    EXPECT_EQ(gauge->editor->inputMask(), QStringLiteral("Hhhhhh"));
    EXPECT_EQ(gauge->editor->validator(), nullptr);
    emit gauge->Tree()->itemClicked(gauge->Row(QStringLiteral("highValueColor")), 1);
    ASSERT_NE(gauge->editor, nullptr);
    EXPECT_EQ(gauge->editor->inputMask(), QStringLiteral("Hhhhhh"));
    EXPECT_EQ(gauge->editor->validator(), nullptr);
    // A press takes the open editor away; the row keeps its value.
    Press(gauge, QPoint(10, 10));
    EXPECT_EQ(gauge->editor, nullptr);
    EXPECT_EQ(gauge->Value(QStringLiteral("highValueColor")), QStringLiteral("cc0000"));
}

TEST_F(OlderTest, NewPageGoesUnderTheItemAtTheTopOfTheNavigator)
{
    // The small height makes the tree scroll, without which Page 3 could not be brought to the
    // top.
    designer->navigator->resize(120, 60);
    for (int i = 0; i < 6; ++i)
        designer->OnTreeHeaderClick(0);
    EXPECT_EQ(designer->SectionItem()->childCount(), 7);
    designer->navigator->scrollToItem(
        NavigatorItem(designer, { "Section", "Page 3" }), QAbstractItemView::PositionAtTop);
    designer->OnTreeHeaderClick(0);
    // The parent of a new page is whatever item is at the viewport's corner. The first six clicks
    // found the section there; after scrolling it is Page 3, which gets the page as its child.
    QTreeWidgetItem *top = designer->navigator->itemAt(0, 0);
    ASSERT_NE(top, nullptr);
    EXPECT_EQ(top->text(0), QStringLiteral("Page 3"));
    ASSERT_EQ(top->childCount(), 1);
    EXPECT_EQ(top->child(0)->text(0), QStringLiteral("Page 7"));
    EXPECT_EQ(designer->canvases.size(), 8);
}

// A press on the bare canvas, even with the right button, opens no menu and keeps the label
// selected. It only brings the empty properties tree to the front.
TEST_F(OlderTest, CanvasPressKeepsTheSelectionAndRaisesThePlaceholder)
{
    ExportComponent *label
        = designer->canvases.at(0)->AddComponent(QStringLiteral("text"), QPoint(5, 5));
    label->SetSelected(true);
    Press(designer->canvases.at(0), QPoint(200, 300), Qt::RightButton);
    EXPECT_TRUE(label->IsSelected());
    EXPECT_EQ(TopTree(designer), designer->pageProperties);
    EXPECT_EQ(designer->canvases.at(0)->menu, nullptr);
}

TEST_F(OlderTest, ArrowKeysMoveNothing)
{
    ExportComponent *label
        = designer->canvases.at(0)->AddComponent(QStringLiteral("text"), QPoint(50, 50));
    // The label is selected first, so that the keys have a control they could move.
    label->SetSelected(true);
    for (int key : { Qt::Key_Left, Qt::Key_Up, Qt::Key_Right, Qt::Key_Down }) {
        KeyOn(label, key);
        EXPECT_EQ(label->pos(), QPoint(50, 50)) << key;
    }
}

} // namespace
