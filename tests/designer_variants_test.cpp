// The two designers side by side where they differ: their panes, a control's
// tree and row editor, the section's context menu, and an imported range.
#include "designer_support.h"

#include "DragWidget.h"
#include "ExportComponent.h"
#include "ExportWidget.h"

#include <QApplication>
#include <QDir>
#include <QFocusEvent>
#include <QLineEdit>
#include <QSlider>
#include <QSplitter>
#include <QTreeWidget>

namespace {

const struct Designer
{
    const char *name;
    DesignerVariant variant;
    const char *choice;
    // The navigator, canvas and property panes as laid out in the designer's
    // default size.
    QList<int> paneWidths;
    int propertyColumnWidth;
    bool treeTracksMouse;
    bool emptiedEditorClosesOnFocusOut;
    // The canvases shown for "Page 1", then after the section's context menu.
    int pageOneCanvas;
    int canvasAfterSectionMenu;
    // A slider's preview once imported with the range its rows already hold.
    int importedSliderMaximum;
} kDesigners[] = {
    { "designer", PagesmithDesigner, "Aspect ratio 1.5", { 186, 709, 227 }, 135, true, true, 2, 0,
        99 },
    { "older designer", OlderDesigner, "portrait", { 208, 623, 291 }, 155, false, false, 1, 1,
        100 },
};

class VariantsTest : public DesignerTest
{
protected:
    ExportWidget *designerOf(const Designer &d)
    {
        return newDesigner(QString::fromLatin1(d.choice), d.variant);
    }
};

TEST_F(VariantsTest, PanesTreesAndRowEditorsFollowTheDesigner)
{
    for (const Designer &d : kDesigners) {
        SCOPED_TRACE(d.name);
        ExportWidget *designer = designerOf(d);
        Pump();
        auto *splitter = designer->findChild<QSplitter *>();
        ASSERT_NE(splitter, nullptr);
        EXPECT_EQ(splitter->sizes(), d.paneWidths);
        EXPECT_EQ(designer->pageProperties->columnWidth(0), d.propertyColumnWidth);

        ExportComponent *label
            = designer->currentCanvas->AddComponent(QStringLiteral("text"), QPoint(10, 10));
        ASSERT_NE(label->Tree(), nullptr);
        EXPECT_EQ(label->Tree()->hasMouseTracking(), d.treeTracksMouse);
        emit label->Tree()->itemClicked(label->Row(QStringLiteral("X")), 1);
        ASSERT_NE(label->editor, nullptr);
        label->editor->clear();
        QFocusEvent out(QEvent::FocusOut);
        QApplication::sendEvent(label->editor, &out);
        EXPECT_EQ(label->editor == nullptr, d.emptiedEditorClosesOnFocusOut);
        EXPECT_EQ(label->Value(QStringLiteral("X")), QStringLiteral("10"));
    }
}

TEST_F(VariantsTest, SectionMenuShowsTheFirstCanvasWhereTheDesignerSaysSo)
{
    for (const Designer &d : kDesigners) {
        SCOPED_TRACE(d.name);
        ExportWidget *designer = designerOf(d);
        designer->OnTreeHeaderClick(0);
        designer->OnNavigatorChanged(NavigatorItem(designer, { "Section", "Page 1" }), 0);
        ASSERT_EQ(designer->currentCanvas, designer->canvases.at(d.pageOneCanvas));
        // Returns at once: only a page item opens the menu, which would wait.
        designer->ShowContextMenu(
            designer->navigator->visualItemRect(designer->SectionItem()).center());
        EXPECT_EQ(designer->currentCanvas, designer->canvases.at(d.canvasAfterSectionMenu));
    }
}

TEST_F(VariantsTest, ImportedRangeTheRowsHoldReachesThePreviewWhereTheDesignerSaysSo)
{
    for (const Designer &d : kDesigners) {
        SCOPED_TRACE(d.name);
        const QString folder = dir.path() + QLatin1Char('/') + QString::number(d.variant);
        ASSERT_TRUE(QDir().mkpath(folder));
        ExportWidget *designer = designerOf(d);
        // Its rows hold 0 100 1.
        designer->currentCanvas->AddComponent(QStringLiteral("slider"), QPoint(10, 10));
        itemAnswers = { QStringLiteral("Portrait") };
        folderAnswers = { folder };
        designer->OnClickExport();

        ExportWidget *imported = designerOf(d);
        folderAnswers = { folder + QStringLiteral("/M7") };
        imported->OnClickImport();
        ASSERT_FALSE(imported->canvases.isEmpty());
        ASSERT_EQ(imported->canvases.at(0)->components.size(), 1);
        ExportComponent *slider = imported->canvases.at(0)->components.at(0);
        EXPECT_EQ(slider->Value(QStringLiteral("maximum")), QStringLiteral("100"));
        auto *preview = qobject_cast<QSlider *>(slider->Preview());
        ASSERT_NE(preview, nullptr);
        EXPECT_EQ(preview->maximum(), d.importedSliderMaximum);
    }
}

} // namespace
