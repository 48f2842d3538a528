// Export of the design as page files and their import, with the questions and
// messages on the way.
#include "designer_support.h"

#include "designer_import_writer.h"

#include "DragWidget.h"
#include "ExportComponent.h"
#include "ExportWidget.h"

#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QTimer>
#include <QTreeWidget>

namespace {

// These are the three answers of the export's mode question, in the order it lists them. They are
// handed back as the user's choice, so each text must match the offered one exactly.
const QString kPortraitMode = QStringLiteral("Portrait");
const QString kLandscapeMode = QStringLiteral("Landscape");
const QString kBothModes = QStringLiteral("Portrait and Landscape");

// Drives a designer as a user would, with the dialogs answered from lists. A test fills
// itemAnswers, folderAnswers or boxes.answers before the click, since the questions come up inside
// the call, and then reads what was asked from questions, folderCaptions and boxes.shown. The
// results are checked as bytes on disk and as canvases in memory. A new designer holds one page,
// and a page has two neighbouring canvases, so page n made here has portrait at 2n and landscape
// at 2n + 1.
class FilesTest : public DesignerTest
{
protected:
    void SetUp() override
    {
        DesignerTest::SetUp();
        designer = newDesigner();
    }

    // The export makes a folder named after the model ID inside the chosen one, so choosing
    // dir.path() puts the files here while the ID is M7.
    QString target() const { return dir.path() + QStringLiteral("/M7"); }
    QByteArray file(const QString &name) const { return ReadAll(target() + '/' + name); }

    // Page 0: three controls in portrait, two in landscape; page 1: a dial in portrait.
    void buildDesign()
    {
        // The header click adds Page 1 and with it canvases 2 and 3, so it must come before the
        // dial is placed on canvas 2 below.
        designer->OnTreeHeaderClick(0);
        DragWidget *portrait = designer->canvases.at(0);
        ExportComponent *text = portrait->AddComponent(QStringLiteral("text"), QPoint(10, 10));
        text->SetValue(QStringLiteral("caption"), QStringLiteral("Speed"));
        text->StyleCombo()->setCurrentIndex(1);
        portrait->AddComponent(QStringLiteral("slider"), QPoint(10, 60));
        ExportComponent *edit = portrait->AddComponent(QStringLiteral("editbox"), QPoint(10, 120));
        // Index 1 is the write direction and index -1 leaves no channel chosen. Together they make
        // the export write an empty write_channel attribute in place of a read_channel.
        edit->DirectionCombo()->setCurrentIndex(1);
        edit->ChannelCombo()->setCurrentIndex(-1);
        DragWidget *landscape = designer->canvases.at(1);
        landscape->AddComponent(QStringLiteral("cargauge"), QPoint(20, 20));
        ExportComponent *lcd = landscape->AddComponent(QStringLiteral("lcd"), QPoint(200, 20));
        lcd->ChannelCombo()->setCurrentIndex(1);
        designer->canvases.at(2)->AddComponent(QStringLiteral("dial"), QPoint(30, 30));
    }

    // The folder is the parent of the one the files go to; left empty, it stands for the temporary
    // folder. Both answer lists are assigned rather than appended to, so an answer left over from
    // an earlier call cannot be used here.
    void exportAs(const QString &mode, const QString &folder = QString())
    {
        itemAnswers = { mode };
        folderAnswers = { folder.isEmpty() ? dir.path() : folder };
        designer->OnClickExport();
    }

    // Unlike exportAs, this takes the folder that holds the top file itself. A test that exported
    // to dir.path() therefore imports from target().
    void importFrom(const QString &folder)
    {
        folderAnswers = { folder };
        designer->OnClickImport();
    }

    // Some tests swap in a second designer, after which exportAs and importFrom act on that one.
    ExportWidget *designer = nullptr;
};

// A page lists an orientation and then a file name for each orientation exported. The file name is
// made of the model ID, the page's position and "_p" or "_l". The position counts, not the page's
// name: an imported page called "Main" is still written to M7_Page0_l.xml.
const QByteArray kPortraitTop = TopFileText("aspect_ratio", "1.5", "Section",
    { TopPageText("Page 0", { { "orientation", "portrait" }, { "filename", "M7_Page0_p.xml" } }),
        TopPageText(
            "Page 1", { { "orientation", "portrait" }, { "filename", "M7_Page1_p.xml" } }) });

// A rect is x, y, width and height, so its first two numbers are the points given in buildDesign.
// The slider's range is minimum, maximum and step. The editbox carries write_channel because its
// direction was switched, and the value is empty because no channel was chosen.
const QByteArray kPage0Portrait = PageFileText({
    ControlText(
        "text", "10 10 150 35", { { "id", "0" }, { "caption", "Speed" }, { "style", "bold" } }),
    ControlText("slider", "10 60 150 35",
        { { "id", "1" }, { "style", "horizontal" }, { "range", "0 100 1" },
            { "read_channel", "Engine speed" } }),
    ControlText("editbox", "10 120 150 35", { { "id", "2" }, { "write_channel", "" } }),
});

// The ids run on from the portrait canvas, which took 0 to 2. This same text is expected when
// landscape is exported alone, so controls on canvases that are not written still use up their
// ids. The gauge's range has two more numbers after the step, its low and high values.
const QByteArray kPage0Landscape = PageFileText({
    ControlText("cargauge", "20 20 150 150",
        { { "id", "3" }, { "range", "0 100 1 0 100" }, { "read_channel", "Engine speed" } }),
    ControlText("lcd", "200 20 64 64", { { "id", "4" }, { "read_channel", "Vehicle speed" } }),
});

// The dial is the sixth control of the whole design and keeps id 5 even in a portrait export,
// where the two landscape controls before it are left out.
const QByteArray kPage1Portrait = PageFileText({
    ControlText("dial", "30 30 50 50",
        { { "id", "5" }, { "range", "0 100 1" }, { "read_channel", "Engine speed" } }),
});

TEST_F(FilesTest, PortraitExportWritesTheTopFileAndPortraitPagesOnly)
{
    buildDesign();
    exportAs(kPortraitMode);
    EXPECT_EQ(file("TopXml_M7.xml"), kPortraitTop);
    EXPECT_EQ(file("M7_Page0_p.xml"), kPage0Portrait);
    EXPECT_EQ(file("M7_Page1_p.xml"), kPage1Portrait);
    // Comparing the whole list, rather than looking for single names, also proves that no
    // landscape file was written.
    EXPECT_EQ(
        FilesIn(target()), (QStringList { "M7_Page0_p.xml", "M7_Page1_p.xml", "TopXml_M7.xml" }));
    // One box means that success was reported without a replace question, as the target folder did
    // not exist yet.
    ASSERT_EQ(boxes.shown.size(), 1);
    EXPECT_EQ(boxes.shown[0].text, "Export XML files for Android successfully.");
    EXPECT_EQ(boxes.shown[0].caption, "Export");
    EXPECT_EQ(boxes.shown[0].type, UINT(MB_OK | MB_ICONINFORMATION));
}

TEST_F(FilesTest, ExportAsksForTheModeAndTheFolder)
{
    exportAs(kBothModes);
    ASSERT_EQ(questions.size(), 1u);
    EXPECT_EQ(questions[0].title, QStringLiteral("Export to XML files"));
    // The label is pinned by its total length and its beginning, so a change in the blanks or text
    // after the beginning is noticed when it alters the length.
    EXPECT_EQ(questions[0].label.size(), 60);
    EXPECT_TRUE(questions[0].label.startsWith(QStringLiteral("Select a mode to export ")));
    EXPECT_EQ(questions[0].items, (QStringList { kPortraitMode, kLandscapeMode, kBothModes }));
    EXPECT_EQ(questions[0].flags,
        Qt::Dialog | Qt::WindowTitleHint | Qt::CustomizeWindowHint | Qt::WindowCloseButtonHint);
    ASSERT_EQ(folderCaptions.size(), 1u);
    // The recorded entry joins the dialog's caption, start folder and options with bars; the
    // options are compared as their number.
    EXPECT_EQ(folderCaptions[0],
        QStringLiteral("Choose Or Create Directory|/home|")
            + QString::number(int(QFileDialog::DontResolveSymlinks)));
}

TEST_F(FilesTest, LandscapeAndBothModesNameTheirPageFiles)
{
    buildDesign();
    exportAs(kLandscapeMode);
    EXPECT_EQ(
        FilesIn(target()), (QStringList { "M7_Page0_l.xml", "M7_Page1_l.xml", "TopXml_M7.xml" }));
    // Landscape is written without portrait here, yet the first id in the file is still 3.
    EXPECT_EQ(file("M7_Page0_l.xml"), kPage0Landscape);
    EXPECT_TRUE(file("TopXml_M7.xml")
                    .contains("            <attr name=\"orientation\" value=\"landscape\"/>\n"
                              "            <attr name=\"filename\" value=\"M7_Page0_l.xml\"/>\n"));
    // The folder exists by now, so this run replaces what the first one wrote. Two pages in two
    // orientations and the top file make five files.
    exportAs(kBothModes);
    EXPECT_EQ(FilesIn(target()).size(), 5);
    // The two lines are matched as one piece, which fixes the order inside a page: the portrait
    // record ends with its file name and the landscape record follows at once.
    EXPECT_TRUE(file("TopXml_M7.xml")
                    .contains("            <attr name=\"filename\" value=\"M7_Page1_p.xml\"/>\n"
                              "            <attr name=\"orientation\" value=\"landscape\"/>\n"));
}

// With its last page gone the design can still be exported. The section is written with nothing in
// it, and no page file appears beside the top file.
TEST_F(FilesTest, SectionWithoutPagesGivesAnEmptySection)
{
    designer->RemovePage(NavigatorItem(designer, { "Section", "Page 0" }));
    exportAs(kPortraitMode);
    EXPECT_EQ(file("TopXml_M7.xml"), TopFileText("aspect_ratio", "1.5", "Section", {}));
    EXPECT_EQ(FilesIn(target()), QStringList { "TopXml_M7.xml" });
}

// Names are compared with regard to case: "page 1" beside "Page 1" passes and gets as far as the
// mode question, while two pages called "Page 1" are refused.
TEST_F(FilesTest, DuplicatePageNamesStopTheExportBeforeAnyQuestion)
{
    struct Case
    {
        const char *second;
        bool duplicate;
    } cases[] = { { "page 1", false }, { "Page 1", true } };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.second);
        // Both records are emptied in each round, so the counts below belong to one case.
        boxes.shown.clear();
        questions.clear();
        // Two clicks add the pages at child 1 and child 2, which are then renamed. Page 0 stays as
        // it is and takes no part in the comparison.
        designer->OnTreeHeaderClick(0);
        designer->OnTreeHeaderClick(0);
        QTreeWidgetItem *section = designer->SectionItem();
        section->child(1)->setText(0, QStringLiteral("Page 1"));
        section->child(2)->setText(0, QString::fromLatin1(c.second));
        designer->OnClickExport();
        if (c.duplicate) {
            ASSERT_EQ(boxes.shown.size(), 1);
            EXPECT_EQ(
                boxes.shown[0].text, "Export error.\r\n\nPage name \"Page 1\" is duplicated.");
            EXPECT_EQ(boxes.shown[0].caption, "Error");
            EXPECT_EQ(boxes.shown[0].owner, nullptr);
            EXPECT_EQ(boxes.shown[0].type, UINT(MB_OK | MB_ICONERROR));
            // The names have to be checked first, so that the user is not asked for a mode and a
            // folder in vain.
            EXPECT_TRUE(questions.empty());
        } else {
            EXPECT_EQ(questions.size(), 1u);
        }
        // The later page goes first, because removing child 1 would move child 2 down to its
        // place. Both must go, since the next round again expects its new pages at 1 and 2.
        designer->RemovePage(section->child(2));
        designer->RemovePage(section->child(1));
    }
}

// Each case breaks off at a different point: at the mode, at the folder, or at a model ID that
// gives the target folder no name. All three end silently, with no box and nothing created.
TEST_F(FilesTest, CancelledQuestionsAndAnEmptyModelIdWriteNothing)
{
    struct Case
    {
        const char *name;
        QString mode;
        QString folder;
        std::string modelId;
    } cases[] = {
        { "mode cancelled", QString(), QStringLiteral("x"), "M7" },
        { "folder cancelled", kPortraitMode, QString(), "M7" },
        { "empty Model ID", kPortraitMode, QStringLiteral("x"), "" },
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        host->setModelId(c.modelId);
        itemAnswers = { c.mode };
        // The "x" in a case only marks the folder question as answered; the real path is put in
        // here. An empty string is what a cancelled folder dialog returns.
        folderAnswers = { c.folder.isEmpty() ? QString() : dir.path() };
        boxes.shown.clear();
        designer->OnClickExport();
        EXPECT_TRUE(boxes.shown.empty());
        EXPECT_TRUE(FilesIn(dir.path()).isEmpty());
        // The folder must not exist either, so it may be made only after both answers are in.
        EXPECT_FALSE(QDir(target()).exists());
    }
}

TEST_F(FilesTest, ExistingTargetFolderIsClearedOnlyAfterOk)
{
    // The folder is made by hand with one XML file and one other file, neither written by an
    // export, to show what the clearing takes.
    ASSERT_TRUE(QDir(dir.path()).mkdir(QStringLiteral("M7")));
    QFile foreign(target() + QStringLiteral("/notes.xml"));
    ASSERT_TRUE(foreign.open(QIODevice::WriteOnly));
    foreign.close();
    QFile kept(target() + QStringLiteral("/readme.txt"));
    ASSERT_TRUE(kept.open(QIODevice::WriteOnly));
    kept.close();

    // The answer must be in place before the export, as the box is raised within the call. After
    // Cancel both files have to be there still.
    boxes.answers = { IDCANCEL };
    exportAs(kPortraitMode);
    ASSERT_EQ(boxes.shown.size(), 1);
    EXPECT_EQ(boxes.shown[0].text, "Do you want to replace XML files?");
    EXPECT_EQ(boxes.shown[0].caption, "Export XML files");
    EXPECT_EQ(boxes.shown[0].type, UINT(MB_OKCANCEL | MB_ICONINFORMATION));
    EXPECT_EQ(FilesIn(target()), (QStringList { "notes.xml", "readme.txt" }));

    exportAs(kPortraitMode);
    // The clearing goes by file type: notes.xml is gone although no export wrote it, and
    // readme.txt stays. The lists are compared in order, and capitals sort before small letters
    // here.
    EXPECT_EQ(FilesIn(target()), (QStringList { "M7_Page0_p.xml", "TopXml_M7.xml", "readme.txt" }));
}

TEST_F(FilesTest, FileThatCannotBeWrittenIsReportedInsteadOfSuccess)
{
    // A folder that bears the top file's name cannot be opened as a file, so the write fails on
    // any platform. Making it also creates M7, which is why the replace question comes up first.
    ASSERT_TRUE(QDir(dir.path()).mkpath(QStringLiteral("M7/TopXml_M7.xml")));
    exportAs(kPortraitMode);
    ASSERT_EQ(boxes.shown.size(), 2); // the replace question, then the error
    EXPECT_EQ(boxes.shown[1].caption, "Error");
    EXPECT_EQ(boxes.shown[1].text.toStdString(),
        "Export error.\r\n\nCan not write the file \""
            + (target() + QStringLiteral("/TopXml_M7.xml")).toStdString() + "\".");
    // A failed export must put the shown canvas back just as a successful one does, or the user
    // would be left looking at another page.
    EXPECT_EQ(designer->currentCanvas, designer->canvases.at(0));
    EXPECT_FALSE(designer->currentCanvas->isHidden());
}

// The export shows the canvases in turn to write them. Starting from canvas 3, the last one and
// not the default, reveals an export that merely returns to the first canvas or leaves two
// visible.
TEST_F(FilesTest, ExportLeavesTheDesignAndTheShownCanvasAsTheyWere)
{
    buildDesign();
    designer->SelectCanvas(NavigatorItem(designer, { "Section", "Page 1", "Landscape" }));
    exportAs(kBothModes);
    EXPECT_EQ(designer->currentCanvas, designer->canvases.at(3));
    for (int i = 0; i < designer->canvases.size(); ++i)
        EXPECT_EQ(designer->canvases.at(i)->isHidden(), i != 3) << i;
}

TEST_F(FilesTest, ImportOfBothModesGivesEveryCanvasBackAndExportsTheSameFiles)
{
    buildDesign();
    exportAs(kBothModes);
    const QString first = target();
    const QStringList names = FilesIn(first);

    // The second designer starts with another ratio, so the 1.5 checked below can only have come
    // from the file. After the swap the helpers work on this designer.
    auto *other = newDesigner(QStringLiteral("Aspect ratio 1.777"));
    std::swap(designer, other);
    importFrom(first);
    EXPECT_EQ(designer->aspectRatio, QStringLiteral("1.5"));
    EXPECT_EQ(designer->pageProperties->topLevelItem(0)->text(1), QStringLiteral("1.5"));
    ASSERT_EQ(designer->canvases.size(), 4);
    EXPECT_EQ(designer->canvases.at(0)->components.size(), 3);
    EXPECT_EQ(designer->canvases.at(1)->components.size(), 2);
    EXPECT_EQ(designer->canvases.at(2)->components.size(), 1);
    EXPECT_EQ(designer->canvases.at(3)->components.size(), 0);
    // The short side is 320 and the long side is 320 * 1.5 = 480. Landscape swaps both the sides
    // and the offsets.
    EXPECT_EQ(designer->canvases.at(0)->geometry(), QRect(130, 50, 320, 480));
    EXPECT_EQ(designer->canvases.at(1)->geometry(), QRect(50, 130, 480, 320));
    EXPECT_EQ(designer->currentCanvas, designer->canvases.at(0));
    EXPECT_FALSE(designer->canvases.at(0)->isHidden());
    // Placing controls must not leave one of them selected or its tree in front; after an import
    // the user sees the page's own properties.
    EXPECT_EQ(TopTree(designer), designer->pageProperties);
    for (DragWidget *canvas : designer->canvases)
        for (ExportComponent *component : canvas->components)
            EXPECT_FALSE(component->IsSelected());
    ExportComponent *text = designer->canvases.at(0)->components.at(0);
    EXPECT_EQ(text->StyleCombo()->currentText(), QStringLiteral("bold"));

    QDir(dir.path()).mkdir(QStringLiteral("again"));
    boxes.shown.clear();
    // The second export goes to a folder of its own so that both sets of files exist to be
    // compared. Equal bytes cover ids, order and attributes that the counts above do not show.
    exportAs(kBothModes, dir.path() + QStringLiteral("/again"));
    const QString second = dir.path() + QStringLiteral("/again/M7");
    EXPECT_EQ(FilesIn(second), names);
    for (const QString &name : names)
        EXPECT_EQ(ReadAll(second + '/' + name), ReadAll(first + '/' + name)) << name.toStdString();
}

// A file with one orientation still gives the page both canvases, the other one empty. The second
// round starts from the first one's result: canvas 0 holds the imported text and a new one, canvas
// 1 a new lcd. The landscape export then writes the lcd alone, and importing it must empty canvas
// 0.
TEST_F(FilesTest, ImportOfOneOrientationFillsThatCanvasOnly)
{
    struct Case
    {
        QString mode;
        int filled;
    } cases[] = { { kPortraitMode, 0 }, { kLandscapeMode, 1 } };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.mode.toStdString());
        designer->canvases.at(0)->AddComponent(QStringLiteral("text"), QPoint(5, 5));
        designer->canvases.at(1)->AddComponent(QStringLiteral("lcd"), QPoint(5, 5));
        exportAs(c.mode);
        importFrom(target());
        ASSERT_EQ(designer->canvases.size(), 2);
        EXPECT_EQ(designer->canvases.at(c.filled)->components.size(), 1);
        EXPECT_EQ(designer->canvases.at(1 - c.filled)->components.size(), 0);
        // The first canvas is shown even when the controls went to the landscape one.
        EXPECT_EQ(designer->currentCanvas, designer->canvases.at(0));
        EXPECT_EQ(designer->SectionItem()->child(0)->childCount(), 2);
    }
}

// Opening for writing empties an existing file, so tests may call this again for the same path.
// The file is closed when the function returns, which puts the text on disk before an import reads
// it. A failed assertion leaves this function only; the test goes on.
void WriteFile(const QString &path, const QByteArray &text)
{
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(text);
}

// Uses handwritten files with short, repeated and unknown attributes, which the export would not
// produce, to fix how the import treats each of them.
TEST_F(FilesTest, ImportedAttributesSetTheRowsAndTheChannels)
{
    WriteFile(dir.path() + "/TopXml_M7.xml",
        "<plugin aspect_ratio=\"1.777\"><section name=\"Dash\">"
        "<page name=\"Main\"><attr name=\"orientation\" value=\"landscape\"/>"
        "<attr name=\"filename\" value=\"p.xml\"/></page>"
        "<page name=\"Ghost\"><attr name=\"orientation\" value=\"portrait\"/></page>"
        "</section></plugin>");
    WriteFile(dir.path() + "/p.xml",
        "<page>"
        "<control type=\"slider\" rect=\"10 20 150 35\"><attr name=\"range\" value=\"5 50\"/>"
        "<attr name=\"write_channel\" value=\"SPEED\"/></control>"
        "<control type=\"cargauge\" rect=\"200 10 150 150\">"
        "<attr name=\"range\" value=\"0 200 2 10 150\"/>"
        "<attr name=\"read_channel\" value=\"nothing\"/></control>"
        "<control type=\"lcd\" rect=\"1 1 64 64\"><attr name=\"read_channel\" value=\"cool\"/>"
        "<attr name=\"read_channel\" value=\"Engine\"/></control>"
        "<control type=\"button\" rect=\"1 1 64 64\"/>"
        "<control type=\"text\" rect=\"1 100 150 35\"><attr name=\"caption\" value=\"Hi\"/>"
        "<attr name=\"style\" value=\"italic\"/></control>"
        "</page>");
    importFrom(dir.path());
    EXPECT_EQ(designer->SectionItem()->text(0), QStringLiteral("Dash"));
    ASSERT_EQ(designer->SectionItem()->childCount(), 1); // "Ghost" names no file
    ASSERT_EQ(designer->canvases.size(), 2);
    DragWidget *landscape = designer->canvases.at(1);
    // The long side is 320 * 1.777 = 568.64, rounded to 569. The offsets fit a canvas centred in a
    // square of 580: (580 - 320) / 2 = 130 and (580 - 569) / 2 = 5.5, cut to 5.
    EXPECT_EQ(landscape->geometry(), QRect(5, 130, 569, 320));
    EXPECT_EQ(designer->canvases.at(0)->geometry(), QRect(130, 5, 320, 569));
    ASSERT_EQ(landscape->components.size(), 4); // the button is not a type of this designer
    ExportComponent *slider = landscape->components.at(0);
    EXPECT_EQ(slider->geometry(), QRect(10, 20, 150, 35));
    EXPECT_EQ(slider->Value(QStringLiteral("minimum")), QStringLiteral("5"));
    EXPECT_EQ(slider->Value(QStringLiteral("maximum")), QStringLiteral("50"));
    // The file's range has two numbers only, so the step keeps the value a new slider starts with.
    EXPECT_EQ(slider->Value(QStringLiteral("stepsize")), QStringLiteral("1"));
    // The name of the attribute sets the direction: write_channel switches it, read_channel leaves
    // it.
    EXPECT_EQ(slider->Direction(), QStringLiteral("Write Channel"));
    // "SPEED" is in two names: the first one is taken.
    EXPECT_EQ(slider->ChannelCombo()->currentText(), QStringLiteral("Engine speed"));
    ExportComponent *gauge = landscape->components.at(1);
    EXPECT_EQ(gauge->Value(QStringLiteral("lowValue")), QStringLiteral("10"));
    EXPECT_EQ(gauge->Value(QStringLiteral("highValue")), QStringLiteral("150"));
    // A channel name that matches nothing clears the choice instead of leaving the first channel
    // selected, which would tie the gauge to a wrong one.
    EXPECT_EQ(gauge->ChannelCombo()->currentIndex(), -1);
    ExportComponent *lcd = landscape->components.at(2);
    // "cool" matches a part of the name without regard to case. Of the two read_channel attributes
    // the first one counts, so "Engine" has no effect.
    EXPECT_EQ(lcd->ChannelCombo()->currentText(), QStringLiteral("Coolant temperature"));
    ExportComponent *text = landscape->components.at(3);
    EXPECT_EQ(text->Value(QStringLiteral("caption")), QStringLiteral("Hi"));
    // "italic" is not among the styles on offer, so the text keeps its normal one.
    EXPECT_EQ(text->StyleCombo()->currentText(), QStringLiteral("normal"));

    // The unmatched channel exports empty.
    boxes.shown.clear();
    exportAs(kLandscapeMode);
    EXPECT_TRUE(file("M7_Page0_l.xml")
                    .contains("        <attr name=\"range\" value=\"0 200 2 10 150\"/>\n"
                              "        <attr name=\"read_channel\" value=\"\"/>\n"));
}

// Canvases follow the order of the file, and an orientation a page lacks is added empty after the
// one it has. Page B lists landscape alone, so its landscape canvas is number 2 and its portrait
// canvas number 3, the reverse of a page made in the designer.
TEST_F(FilesTest, UnusualOrientationsStillGiveTwoCanvasesPerPage)
{
    struct Case
    {
        const char *name;
        const char *pages;
        int canvases;
        QVector<int> filled; // components per canvas
        QVector<QRect> rects;
    } cases[] = {
        { "no orientation: portrait",
            "<page name=\"A\"><attr name=\"filename\" value=\"p.xml\"/></page>", 2, { 1, 0 },
            { QRect(130, 50, 320, 480), QRect(50, 130, 480, 320) } },
        { "odd number of records",
            "<page name=\"A\"><attr name=\"orientation\" value=\"portrait\"/>"
            "<attr name=\"filename\" value=\"p.xml\"/><attr name=\"orientation\" "
            "value=\"landscape\"/>"
            "<attr name=\"filename\" value=\"p.xml\"/></page>"
            "<page name=\"B\"><attr name=\"orientation\" value=\"landscape\"/>"
            "<attr name=\"filename\" value=\"p.xml\"/></page>",
            4, { 1, 1, 1, 0 },
            { QRect(130, 50, 320, 480), QRect(50, 130, 480, 320), QRect(50, 130, 480, 320),
                QRect(130, 50, 320, 480) } },
    };
    // All pages share this one file with a single control, so a canvas holds 1 if it was read from
    // a file and 0 if it was added to complete the pair.
    WriteFile(dir.path() + "/p.xml", "<page><control type=\"lcd\" rect=\"1 1 64 64\"/></page>");
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        WriteFile(dir.path() + "/TopXml_M7.xml",
            QByteArray("<plugin aspect_ratio=\"1.5\"><section name=\"S\">") + c.pages
                + "</section></plugin>");
        importFrom(dir.path());
        // Both cases import into the same designer. The second must end with 4 canvases and not 6,
        // so the pages of the first have to be gone.
        ASSERT_EQ(designer->canvases.size(), c.canvases);
        EXPECT_EQ(designer->SectionItem()->childCount(), c.canvases / 2);
        for (int i = 0; i < c.canvases; ++i) {
            EXPECT_EQ(designer->canvases.at(i)->components.size(), c.filled.at(i)) << i;
            EXPECT_EQ(designer->canvases.at(i)->geometry(), c.rects.at(i)) << i;
        }
    }
}

TEST_F(FilesTest, RefusedImportsKeepTheDesign)
{
    // This control is the mark of the old design: as long as it is found on canvas 0, a refused
    // import has replaced nothing.
    designer->canvases.at(0)->AddComponent(QStringLiteral("text"), QPoint(5, 5));
    WriteFile(dir.path() + "/TopXml_M7.xml",
        "<plugin aspect_ratio=\"1.777\"><section name=\"A\"/><section name=\"B\"/></plugin>");
    importFrom(dir.path());
    ASSERT_EQ(boxes.shown.size(), 1);
    EXPECT_EQ(boxes.shown[0].text, "Only support one section.");
    EXPECT_EQ(boxes.shown[0].caption, "Error");
    EXPECT_EQ(boxes.shown[0].owner, nullptr);
    // The ratio row already shows the file's value when the refusal comes; what stays are the
    // canvases and their controls.
    EXPECT_EQ(designer->pageProperties->topLevelItem(0)->text(1), QStringLiteral("1.777"));
    EXPECT_EQ(designer->canvases.size(), 2);
    EXPECT_EQ(designer->canvases.at(0)->components.size(), 1);

    WriteFile(dir.path() + "/TopXml_M7.xml",
        "<plugin aspect_ratio=\"1.5\"><section name=\"A\"><page name=\"P\">"
        "<attr name=\"filename\" value=\"missing.xml\"/></page></section></plugin>");
    boxes.shown.clear();
    importFrom(dir.path());
    ASSERT_EQ(boxes.shown.size(), 1);
    // A result of 0 from rfind with position 0 means that the text starts with the given one. The
    // parser's own words after it are left open.
    EXPECT_EQ(boxes.shown[0].text.toStdString().rfind("XML parsing error.\r\n\nLocation: "
                      + dir.path().toStdString() + "/missing.xml\r\n\n",
                  0),
        0u);
    // The page file is found missing only after the top file was accepted, so the old canvases may
    // not be dropped before the page files have been read.
    EXPECT_EQ(designer->canvases.at(0)->components.size(), 1);

    // The file now exists but its control element is never closed, so the parser fails instead of
    // the opening, and the message gives the place.
    WriteFile(dir.path() + "/missing.xml", "<page><control></page>");
    boxes.shown.clear();
    importFrom(dir.path());
    ASSERT_EQ(boxes.shown.size(), 1);
    EXPECT_EQ(
        boxes.shown[0].text.toStdString().rfind("XML parsing error.\r\n\nLocation: "
                + dir.path().toStdString() + "/missing.xml\r\n\nParse error at line 1, colum ",
            0),
        0u);
    EXPECT_EQ(designer->canvases.at(0)->components.size(), 1);

    boxes.shown.clear();
    importFrom(dir.path() + QStringLiteral("/nowhere"));
    ASSERT_EQ(boxes.shown.size(), 1);
    EXPECT_EQ(
        boxes.shown[0].text.toStdString().rfind("Can not find the XML file.\r\n\nLocation: ", 0),
        0u);

    boxes.shown.clear();
    // A cancelled folder dialog is no error and must raise no box.
    folderAnswers = { QString() };
    designer->OnClickImport();
    EXPECT_TRUE(boxes.shown.empty());
    EXPECT_EQ(designer->canvases.at(0)->components.size(), 1);
}

// Both designers read the same page file and skip the types they do not offer, without a message
// and without losing the controls that follow.
TEST_F(FilesTest, ImportPlacesOnlyTheTypesItsDesignerOffers)
{
    // One control of every type the panel shows, in the order its pages try them.
    const char *const everyType[] = { "text", "button", "combobox", "checkbox", "groupbox",
        "slider", "spinbox", "dial", "switch", "lcd", "editbox", "gauge", "progressbar", "table",
        "richeditbox", "radiobutton", "cargauge", "qmlcargauge" };
    std::vector<XmlElementText> controls;
    for (const char *type : everyType)
        controls.push_back(ControlText(type, "10 10 50 50", {}));
    WriteFile(dir.path() + "/P.xml", PageFileText(controls));

    struct Case
    {
        const char *name;
        DesignerVariant variant;
        // The top file differs with the designer: the older one keeps a mode on the plugin element
        // and gives its pages no orientation.
        QByteArray top;
        QStringList placed;
    } cases[] = {
        { "designer", PagesmithDesigner,
            TopFileText("aspect_ratio", "1.5", "S",
                { TopPageText("P", { { "orientation", "portrait" }, { "filename", "P.xml" } }) }),
            { "text", "slider", "dial", "lcd", "editbox", "cargauge" } },
        { "older designer", OlderDesigner,
            TopFileText("mode", "portrait", "S", { TopPageText("P", { { "filename", "P.xml" } }) }),
            { "text", "button", "slider", "dial", "lcd", "editbox", "qmlcargauge" } },
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        WriteFile(dir.path() + "/TopXml_M7.xml", c.top);
        // The fixture's designer serves the first case; the older variant needs one of its own.
        // The list must match in order too, so placed controls keep the order of the file.
        ExportWidget *importer = c.variant == OlderDesigner
            ? newDesigner(QStringLiteral("portrait"), OlderDesigner)
            : designer;
        folderAnswers = { dir.path() };
        importer->OnClickImport();
        ASSERT_TRUE(boxes.shown.empty());
        QStringList placed;
        for (ExportComponent *component : importer->canvases.at(0)->components)
            placed.append(component->type);
        EXPECT_EQ(placed, c.placed);
    }
}

TEST_F(FilesTest, ImportOfAPageOfManyControlsKeepsEveryOneInOrderWithItsProperties)
{
    // Enough controls for the work Qt defers for each one to pile up.
    const int controls = 200;
    const QString source = dir.path() + QStringLiteral("/source");
    QDir().mkpath(source);
    // The helper returns the path of the page file it wrote, which is the text the later exports
    // are measured against.
    const QString pagePath = WriteManyControlsExport(source, "M7", controls);
    importFrom(source);
    ASSERT_TRUE(boxes.shown.empty());
    ASSERT_EQ(designer->canvases.size(), 2);
    DragWidget *portrait = designer->canvases.at(0);
    ASSERT_EQ(portrait->components.size(), controls);
    EXPECT_EQ(designer->currentCanvas, portrait);
    EXPECT_EQ(TopTree(designer), designer->pageProperties);
    // Both must be on again once the import returns. With updates off the window would no longer
    // repaint, and a disabled layout would not fit the trees to their place.
    EXPECT_TRUE(designer->updatesEnabled());
    EXPECT_TRUE(designer->propertyLayout->isEnabled());
    // Exported before any of its trees is looked at, too.
    const QString untouched = dir.path() + QStringLiteral("/untouched");
    QDir().mkpath(untouched);
    exportAs(kPortraitMode, untouched);
    EXPECT_EQ(ReadAll(untouched + QStringLiteral("/M7/M7_Page0_p.xml")), ReadAll(pagePath));
    // Deferred events run here, so the geometry read next is the final one. All the trees share
    // the cell of the page's tree and must therefore have its exact size.
    Pump();
    const QRect cell = designer->pageProperties->geometry();
    for (ExportComponent *component : portrait->components) {
        EXPECT_FALSE(component->IsSelected());
        ASSERT_NE(component->Tree(), nullptr);
        EXPECT_TRUE(component->Tree()->isVisible());
        EXPECT_EQ(component->Tree()->geometry(), cell);
    }

    // Exported again, the page is the file it came from, byte for byte.
    exportAs(kPortraitMode);
    EXPECT_EQ(file("M7_Page0_p.xml"), ReadAll(pagePath));
    EXPECT_EQ(file("TopXml_M7.xml"), ReadAll(source + QStringLiteral("/TopXml_M7.xml")));
}

TEST_F(FilesTest, ImportOfManyControlsRunsNoQueuedWorkBeforeItEnds)
{
    // A call or timer queued before the import (a close the host posted, a
    // refresh) would find a half-built canvas if the import ran it.
    const int controls = 100;
    const QString source = dir.path() + QStringLiteral("/source");
    QDir().mkpath(source);
    WriteManyControlsExport(source, "M7", controls);
    // The value -2 stands for a designer without canvases, which keeps that state apart from the
    // -1 of a callback that has not run and from a count of controls.
    auto placed = [this] {
        return designer->canvases.isEmpty() ? -2 : designer->canvases.first()->components.size();
    };
    int placedAtCall = -1;
    int placedAtTimer = -1;
    // A posted call and a zero timer reach the event loop by different ways, so both are tried.
    // Either would run during the import if it processed events.
    QMetaObject::invokeMethod(
        designer, [&] { placedAtCall = placed(); }, Qt::QueuedConnection);
    QTimer::singleShot(0, designer, [&] { placedAtTimer = placed(); });
    importFrom(source);
    EXPECT_EQ(placedAtCall, -1);
    EXPECT_EQ(placedAtTimer, -1);
    // Now the loop runs, and both callbacks must find the finished canvas. Their references to
    // local variables hold because this happens before the test returns.
    Pump();
    EXPECT_EQ(placedAtCall, controls);
    EXPECT_EQ(placedAtTimer, controls);
}

TEST_F(FilesTest, ImportedControlShowsItsTreeWhenPressedAndThePageTreeOtherwise)
{
    const QString source = dir.path() + QStringLiteral("/source");
    QDir().mkpath(source);
    WriteManyControlsExport(source, "M7", 12);
    importFrom(source);
    DragWidget *portrait = designer->canvases.at(0);
    ASSERT_EQ(portrait->components.size(), 12);
    EXPECT_EQ(TopTree(designer), designer->pageProperties);
    ExportComponent *slider = portrait->components.at(8);
    ASSERT_EQ(slider->type, QStringLiteral("slider"));
    // The import leaves the slider's tree behind the page's. The press has to select the slider
    // and bring its tree up in full size, with the imported values in its rows.
    Press(slider, QPoint(5, 5));
    EXPECT_TRUE(slider->IsSelected());
    QWidget *top = TopTree(designer);
    ASSERT_EQ(top, slider->Tree());
    EXPECT_TRUE(top->isVisible());
    EXPECT_EQ(top->geometry(), designer->pageProperties->geometry());
    EXPECT_EQ(slider->Row(QStringLiteral("maximum"))->text(1), QStringLiteral("108"));
    EXPECT_EQ(slider->Row(QStringLiteral("stepsize"))->text(1), QStringLiteral("4"));
    EXPECT_EQ(slider->DirectionCombo()->currentText(), QStringLiteral("Read Channel"));
    EXPECT_EQ(slider->ChannelCombo()->currentText(), QStringLiteral("Coolant temperature"));
    // Another one's tree goes on top; the canvas's own press shows the page's.
    ExportComponent *dial = portrait->components.at(9);
    Press(dial, QPoint(5, 5));
    EXPECT_EQ(TopTree(designer), dial->Tree());
    Press(portrait, QPoint(300, 470));
    EXPECT_EQ(TopTree(designer), designer->pageProperties);
    EXPECT_FALSE(slider->IsSelected());
    EXPECT_FALSE(dial->IsSelected());
}

TEST_F(FilesTest, PasteOfImportedControlsCopiesTheirValues)
{
    const QString source = dir.path() + QStringLiteral("/source");
    QDir().mkpath(source);
    WriteManyControlsExport(source, "M7", 12);
    importFrom(source);
    DragWidget *portrait = designer->canvases.at(0);
    // The order matters: the copy takes what is selected, and the paste appends to the same
    // canvas. The copy of control i is therefore found at 12 + i.
    portrait->OnSelectAllShortcut();
    portrait->OnCopy();
    portrait->OnPaste();
    ASSERT_EQ(portrait->components.size(), 24);
    // Gathers a control's texts by row name and by choice. A row that a type does not have is
    // asked of the original and of the copy alike, so one list serves all types.
    auto values = [](ExportComponent *component) {
        QStringList texts;
        for (const char *row :
            { "caption", "minimum", "maximum", "stepsize", "lowValue", "highValue" })
            texts << component->Value(QString::fromLatin1(row));
        for (ExportComponent::Choice choice : { ExportComponent::StyleChoice,
                 ExportComponent::DirectionChoice, ExportComponent::ChannelChoice })
            texts << component->ChoiceText(choice);
        return texts;
    };
    for (int i = 0; i < 12; ++i) {
        ExportComponent *original = portrait->components.at(i);
        ExportComponent *pasted = portrait->components.at(12 + i);
        EXPECT_EQ(pasted->type, original->type) << i;
        EXPECT_EQ(values(pasted), values(original)) << i;
    }
    // Bold text, write channels and ranges all came across.
    ExportComponent *boldText = portrait->components.at(12);
    EXPECT_EQ(boldText->StyleCombo()->currentText(), QStringLiteral("bold"));
    ExportComponent *writingEdit = portrait->components.at(12 + 1);
    EXPECT_EQ(writingEdit->Direction(), QStringLiteral("Write Channel"));
    EXPECT_EQ(writingEdit->ChannelCombo()->currentText(), QStringLiteral("Vehicle speed"));
}

TEST_F(FilesTest, ExportShowingACanvasForTheFirstTimeLeavesItsLastTreeOnTop)
{
    // Each canvas is shown to be written; one shown for the first time resizes,
    // and so raises, each of its controls' trees.
    buildDesign();
    exportAs(kBothModes);
    auto *other = newDesigner();
    // The swap brings in a designer whose other canvases have not been shown yet; the first
    // designer was needed only to write the files.
    std::swap(designer, other);
    importFrom(target());
    ASSERT_EQ(designer->canvases.size(), 4);
    EXPECT_EQ(TopTree(designer), designer->pageProperties);
    QDir(dir.path()).mkdir(QStringLiteral("again"));
    exportAs(kBothModes, dir.path() + QStringLiteral("/again"));
    // The canvases are written in order and canvas 3 is empty, so the dial on canvas 2 is the last
    // control whose tree gets raised.
    ExportComponent *dial = designer->canvases.at(2)->components.at(0);
    EXPECT_EQ(TopTree(designer), dial->Tree());
    EXPECT_EQ(dial->Tree()->topLevelItem(1)->text(0), QStringLiteral("Dial"));
    // Shown again, no canvas raises anything.
    exportAs(kBothModes, dir.path() + QStringLiteral("/again"));
    EXPECT_EQ(TopTree(designer), dial->Tree());
    // Choosing a canvas in the navigator puts the page's tree in front again, whatever the export
    // left there.
    designer->SelectCanvas(NavigatorItem(designer, { "Section", "Page 0", "Landscape" }));
    EXPECT_EQ(TopTree(designer), designer->pageProperties);
}

} // namespace
