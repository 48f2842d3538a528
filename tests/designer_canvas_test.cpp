// Canvases, the palette's drops, placed controls and their property trees.
#include "designer_support.h"

#include "DesignerPrompts.h"
#include "DragWidget.h"
#include "ExportComponent.h"
#include "ExportWidget.h"

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QDrag>
#include <QDropEvent>
#include <QFocusEvent>
#include <QLabel>
#include <QMenu>
#include <QMimeData>
#include <QPointer>
#include <QDial>
#include <QLineEdit>
#include <QSlider>
#include <QTreeWidget>

#include <functional>
#include <string>
#include <vector>

namespace {

// Builds a new designer for each test and keeps the canvas it opens with, 320 x 480 pixels. The
// limits in the cases below follow from that size and from a control's own, 150 x 35 for a label
// or slider.
class CanvasTest : public DesignerTest
{
protected:
    void SetUp() override
    {
        DesignerTest::SetUp();
        designer = newDesigner();
        canvas = designer->currentCanvas;
    }
    // Each new control becomes the sole selection and its property tree comes to the top. Tests
    // that need two selected controls select the earlier one again, and tests that need none clear
    // the selection themselves.
    ExportComponent *add(const char *type, QPoint at = QPoint(10, 10))
    {
        return canvas->AddComponent(QString::fromLatin1(type), at);
    }

    ExportWidget *designer = nullptr;
    DragWidget *canvas = nullptr;
};

// The slider icon's top-left corner, the same in both palettes of the next test. It serves both to
// name the icon in a drop and to find the place to press on the palette.
const QPoint kSliderIcon(52, 42);

// A drop looks its type up by the corner its icon has in the palette, so a moved icon would drop
// the wrong control or none. The test ties the drawn labels and TypeAt to one table.
TEST_F(CanvasTest, PalettesHoldTheirIconsWhereTheDropsLookThemUp)
{
    struct Icon
    {
        const char *tooltip;
        QRect rect;
        const char *type;
    };
    const std::vector<Icon> pagesmith = {
        { "Lable", { 16, 16, 20, 20 }, "text" },
        { "TextBox", { 52, 10, 32, 32 }, "editbox" },
        { "LCD number", { 10, 42, 32, 32 }, "lcd" },
        { "Slider", { 52, 42, 32, 32 }, "slider" },
        { "Dial", { 10, 84, 32, 32 }, "dial" },
        { "Gauge", { 52, 84, 32, 32 }, "cargauge" },
    };
    // The corner (10, 42) belongs to the LCD number in the first palette and to the button in this
    // one, so TypeAt needs the variant.
    const std::vector<Icon> older = {
        { "Lable", { 16, 16, 20, 20 }, "text" },
        { "TextBox", { 52, 10, 32, 32 }, "editbox" },
        { "Button", { 10, 42, 32, 32 }, "button" },
        { "Slider", { 52, 42, 32, 32 }, "slider" },
        { "Dial", { 10, 84, 32, 32 }, "dial" },
        { "Gauge", { 52, 84, 32, 32 }, "qmlcargauge" },
        { "LCD number", { 10, 126, 32, 32 }, "lcd" },
    };
    const std::pair<DesignerVariant, const std::vector<Icon> *> variants[]
        = { { PagesmithDesigner, &pagesmith }, { OlderDesigner, &older } };
    for (const auto &variant : variants) {
        DragWidget palette(nullptr, QStringLiteral("drag"), nullptr, variant.first);
        // Labels come back in the order they were created, which must be the order of the table.
        // Direct children alone are taken, so nothing nested is counted.
        const QList<QLabel *> labels
            = palette.findChildren<QLabel *>(QString(), Qt::FindDirectChildrenOnly);
        ASSERT_EQ(labels.size(), int(variant.second->size()));
        for (int i = 0; i < labels.size(); ++i) {
            const Icon &icon = variant.second->at(i);
            SCOPED_TRACE(icon.tooltip);
            EXPECT_EQ(labels.at(i)->toolTip(), QString::fromLatin1(icon.tooltip));
            EXPECT_EQ(labels.at(i)->pos(), icon.rect.topLeft());
            EXPECT_EQ(labels.at(i)->pixmap(Qt::ReturnByValue).size(), icon.rect.size());
            EXPECT_FALSE(labels.at(i)->pixmap(Qt::ReturnByValue).isNull());
            EXPECT_EQ(DragWidget::TypeAt(icon.rect.topLeft(), variant.first),
                QString::fromLatin1(icon.type));
        }
        EXPECT_EQ(palette.menu, nullptr);
    }
}

// A drop that does not fit is not refused: the control is still made, but at (1, 1). A slider is
// 150 x 35, so at x = 200 it would end at 350, past 320, and at y = 460 it would end at 495, past
// 480.
TEST_F(CanvasTest, DropPlacesTheIconsControlOrFallsBackToTheCorner)
{
    struct Case
    {
        QPoint topLeft;
        QPoint expected;
    } cases[] = {
        { { 20, 40 }, { 20, 40 } }, { { -3, 40 }, { 1, 1 } }, // left of the canvas
        { { 200, 40 }, { 1, 1 } }, // 200 + 150 > 320
        { { 20, 460 }, { 1, 1 } }, // below the bottom
    };
    for (const Case &c : cases) {
        DropIcon(canvas, kSliderIcon, c.topLeft);
        ExportComponent *placed = canvas->components.last();
        EXPECT_EQ(placed->type, QStringLiteral("slider"));
        EXPECT_EQ(placed->geometry(), QRect(c.expected, QSize(150, 35)));
        EXPECT_EQ(placed->Value(QStringLiteral("X")), QString::number(c.expected.x()));
    }
    EXPECT_EQ(canvas->components.size(), 4);
    // Only the last one dropped is selected.
    for (int i = 0; i < 3; ++i)
        EXPECT_FALSE(canvas->components.at(i)->IsSelected());
    EXPECT_TRUE(canvas->components.last()->IsSelected());
}

// The drag loop as the platform runs it: the drop lands on the target canvas
// with the modifiers held, and the drag ends with the action the drop took.
DragWidget *s_dropTarget = nullptr;
// Read by DropOnTarget, which gets its input through these variables; the test sets them before it
// presses on the palette.
Qt::KeyboardModifiers s_dropModifiers;
QImage s_greyedDuringDrag;

// Stands in for the drag loop. It keeps a picture of the icon, hands the target one drop at (40,
// 40) and returns the action taken, or IgnoreAction when the drop was not accepted.
Qt::DropAction DropOnTarget(QDrag *drag, Qt::DropActions actions, Qt::DropAction)
{
    if (auto *palette = qobject_cast<DragWidget *>(drag->parent()))
        if (auto *label = qobject_cast<QLabel *>(palette->childAt(kSliderIcon)))
            s_greyedDuringDrag = label->pixmap(Qt::ReturnByValue).toImage();
    QDropEvent drop(QPoint(40, 40), actions, drag->mimeData(), Qt::LeftButton, s_dropModifiers);
    // event is protected in QWidget but public in QObject, and being virtual it still reaches the
    // canvas's own handler.
    static_cast<QObject *>(s_dropTarget)->event(&drop);
    return drop.isAccepted() ? drop.dropAction() : Qt::IgnoreAction;
}

// A Move tells a drag's source that it may remove what was dragged. In a palette the icon has to
// stay and work again, so the same icon is dragged three times, twice with Shift.
TEST_F(CanvasTest, PaletteKeepsItsIconsWhateverActionTheDropTakes)
{
    DragWidget *palette = nullptr;
    for (DragWidget *child : designer->findChildren<DragWidget *>())
        if (child->kind == QLatin1String("drag"))
            palette = child;
    ASSERT_NE(palette, nullptr);
    // A QPointer turns null if the palette deletes or replaces its icon, which a picture or a
    // count alone could miss.
    const QPointer<QLabel> icon = qobject_cast<QLabel *>(palette->childAt(kSliderIcon));
    ASSERT_FALSE(icon.isNull());
    const QImage before = icon->pixmap(Qt::ReturnByValue).toImage();
    s_dropTarget = canvas;
    DesignerPrompts::runDrag = &DropOnTarget;
    struct Case
    {
        const char *name;
        Qt::KeyboardModifiers modifiers;
        Qt::DropAction taken;
    } cases[] = {
        { "plain drag copies", Qt::NoModifier, Qt::CopyAction },
        { "Shift proposes Move", Qt::ShiftModifier, Qt::MoveAction },
        { "Shift again, same icon", Qt::ShiftModifier, Qt::MoveAction },
    };
    int placed = 0;
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        s_dropModifiers = c.modifiers;
        // Checks that Qt really proposes the expected action for these modifiers; otherwise the
        // Shift cases could pass without a Move taking place.
        QDropEvent probe(
            QPoint(), Qt::CopyAction | Qt::MoveAction, nullptr, Qt::LeftButton, c.modifiers);
        ASSERT_EQ(probe.proposedAction(), c.taken);
        Press(palette, kSliderIcon + QPoint(5, 5));
        Pump();
        ASSERT_EQ(canvas->components.size(), ++placed);
        EXPECT_EQ(canvas->components.last()->type, QStringLiteral("slider"));
        EXPECT_NE(s_greyedDuringDrag, before);
        EXPECT_EQ(palette->findChildren<QLabel *>(QString(), Qt::FindDirectChildrenOnly).size(), 6);
        ASSERT_FALSE(icon.isNull());
        EXPECT_EQ(palette->childAt(kSliderIcon), icon.data());
        EXPECT_TRUE(icon->isVisible());
        EXPECT_EQ(icon->pixmap(Qt::ReturnByValue).toImage(), before);
    }
}

// Two drops that give nothing: one from (3, 3), where no icon has its corner, and one whose data
// is plain text. The word "slider" in that text must not be taken for a type, and the event stays
// unaccepted.
TEST_F(CanvasTest, DropOfAnUnknownIconOrFormatCreatesNothing)
{
    DropIcon(canvas, QPoint(3, 3), QPoint(20, 20));
    EXPECT_TRUE(canvas->components.isEmpty());
    QMimeData mime;
    mime.setText(QStringLiteral("slider"));
    QDropEvent drop(QPoint(20, 20), Qt::CopyAction, &mime, Qt::LeftButton, Qt::NoModifier);
    static_cast<QObject *>(canvas)->event(&drop);
    EXPECT_TRUE(canvas->components.isEmpty());
    EXPECT_FALSE(drop.isAccepted());
}

// Checks a control as it is straight after it was added. The group rows are written as name=value
// and split at the first "=", so "caption=Label" gives the row caption and the value Label.
TEST_F(CanvasTest, NewControlsHaveTheTypesSizeAndDefaults)
{
    struct Case
    {
        const char *type;
        QSize size;
        QStringList rows; // name=value of the group
        const char *direction;
    } cases[] = {
        { "text", { 150, 35 }, { "caption=Label" }, "" },
        { "editbox", { 150, 35 }, {}, "Read Channel" },
        { "slider", { 150, 35 }, { "minimum=0", "maximum=100", "stepsize=1" }, "Read Channel" },
        { "dial", { 50, 50 }, { "minimum=0", "maximum=100", "stepsize=1" }, "Read Channel" },
        { "cargauge", { 150, 150 },
            { "minimum=0", "maximum=100", "stepsize=1", "lowValue=0", "highValue=100" },
            "Read Channel" },
        { "lcd", { 64, 64 }, {}, "Read Channel" },
    };
    for (const Case &c : cases) {
        ExportComponent *component = add(c.type);
        SCOPED_TRACE(c.type);
        EXPECT_EQ(component->size(), c.size);
        EXPECT_EQ(component->Value(QStringLiteral("Width")), QString::number(c.size.width()));
        EXPECT_EQ(component->Value(QStringLiteral("Height")), QString::number(c.size.height()));
        for (const QString &row : c.rows)
            EXPECT_EQ(component->Value(row.section('=', 0, 0)), row.section('=', 1));
        EXPECT_EQ(component->Direction(), QString::fromLatin1(c.direction));
        EXPECT_EQ(TopTree(designer), component->Tree());
    }
}

// The host's list also holds the model identifier, which is no channel. The three real channels
// remain, with the first one chosen.
TEST_F(CanvasTest, ChannelListSkipsTheModelIdentifier)
{
    ExportComponent *component = add("editbox");
    QComboBox *channels = component->ChannelCombo();
    ASSERT_NE(channels, nullptr);
    QStringList names;
    for (int i = 0; i < channels->count(); ++i)
        names << channels->itemText(i);
    EXPECT_EQ(names, (QStringList { "Engine speed", "Vehicle speed", "Coolant temperature" }));
    EXPECT_EQ(channels->currentIndex(), 0);
    // The designer has to give the item list back to the host after reading it; a list still held
    // would be counted here.
    EXPECT_EQ(host->outstandingItemLists(), 0);
}

TEST_F(CanvasTest, FailedItemListLeavesTheChannelsEmpty)
{
    // Set before the control is added, because the failure has to be in place when its channels
    // are asked for. The control is still made, with an empty combo box.
    host->results["KVItemServer::GetItemList"] = 1;
    EXPECT_EQ(add("lcd")->ChannelCombo()->count(), 0);
}

// A typed X of 170 fits exactly, 170 + 150 = 320, while a Y of 446 ends at 446 + 35 = 481, one
// past the bottom. The minimum size depends on the type: a height of 23 is refused for a label and
// taken for an LCD number. A refusal shows just as the old value staying, without a message box.
TEST_F(CanvasTest, EditsOutsideTheCanvasOrBelowTheMinimumAreDroppedSilently)
{
    struct Case
    {
        const char *type;
        QPoint at;
        const char *row;
        const char *typed;
        // For the gauge the values must also agree with one another: maximum 0 would not lie above
        // minimum 0, and lowValue 120 would lie above maximum 100, while highValue may equal the
        // maximum.
        bool accepted;
    } cases[] = {
        { "text", { 10, 10 }, "Width", "20", false },
        { "text", { 10, 10 }, "Width", "34", true },
        { "text", { 10, 10 }, "X", "200", false }, // 200 + 150 > 320
        { "text", { 10, 10 }, "X", "170", true },
        { "text", { 10, 10 }, "Y", "446", false },
        { "text", { 10, 10 }, "Height", "23", false },
        { "slider", { 10, 10 }, "Height", "27", false },
        { "slider", { 10, 10 }, "Width", "18", true },
        { "dial", { 10, 10 }, "Width", "49", false },
        { "lcd", { 10, 10 }, "Height", "23", true },
        { "cargauge", { 10, 10 }, "maximum", "0", false },
        { "cargauge", { 10, 10 }, "stepsize", "1", true },
        { "cargauge", { 10, 10 }, "lowValue", "120", false },
        { "cargauge", { 10, 10 }, "highValue", "100", true },
        { "cargauge", { 10, 10 }, "minimum", "0", true },
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(std::string(c.type) + " " + c.row + "=" + c.typed);
        ExportComponent *component = add(c.type, c.at);
        const QString before = component->Value(QString::fromLatin1(c.row));
        const QRect geometry = component->geometry();
        boxes.shown.clear();
        EditRow(component, QString::fromLatin1(c.row), QString::fromLatin1(c.typed));
        EXPECT_EQ(component->Value(QString::fromLatin1(c.row)),
            c.accepted ? QString::fromLatin1(c.typed) : before);
        if (!c.accepted) {
            EXPECT_EQ(component->geometry(), geometry);
        }
        EXPECT_EQ(component->editor, nullptr);
        EXPECT_TRUE(boxes.shown.empty());
    }
}

TEST_F(CanvasTest, AcceptedGeometryEditsMoveAndSizeTheControl)
{
    ExportComponent *component = add("text");
    EditRow(component, QStringLiteral("X"), QStringLiteral("170"));
    EditRow(component, QStringLiteral("Width"), QStringLiteral("60"));
    EXPECT_EQ(component->geometry(), QRect(170, 10, 60, 35));
}

TEST_F(CanvasTest, GaugeStaysSquareAndWithinTheCanvas)
{
    // From y = 250 there are 480 - 250 = 230 pixels down to the bottom, fewer than the 310 to the
    // right. A typed width of 300 is therefore cut to 230 for both sides instead of being refused.
    ExportComponent *gauge = add("cargauge", QPoint(10, 250));
    EditRow(gauge, QStringLiteral("Width"), QStringLiteral("300"));
    EXPECT_EQ(gauge->size(), QSize(230, 230));
    EXPECT_EQ(gauge->Value(QStringLiteral("Height")), QStringLiteral("230"));
    // Below its minimum width an edit is refused; the grip cannot make it smaller either.
    EditRow(gauge, QStringLiteral("Width"), QStringLiteral("100"));
    EXPECT_EQ(gauge->size(), QSize(230, 230));
    // A direct resize does not pass the editor's checks, so the gauge itself brings 100 x 40 up to
    // its minimum of 150 and makes it square again.
    gauge->resize(100, 40);
    EXPECT_EQ(gauge->size(), QSize(150, 150));
    EXPECT_EQ(gauge->Value(QStringLiteral("Width")), QStringLiteral("150"));
    EXPECT_EQ(gauge->Value(QStringLiteral("Height")), QStringLiteral("150"));
    // Its height has no editor.
    emit gauge->Tree()->itemClicked(gauge->Row(QStringLiteral("Height")), 1);
    EXPECT_EQ(gauge->editor, nullptr);
}

// The gauge's preview scales its image to the placed control: the image holds
// at least the pixels of the largest gauge a canvas takes, so it is only ever
// scaled down.
TEST_F(CanvasTest, GaugePreviewImageIsNotEnlargedUpToTheWholeCanvas)
{
    ExportComponent *gauge = add("cargauge", QPoint(0, 0));
    EditRow(gauge, QStringLiteral("Width"), QStringLiteral("320"));
    ASSERT_EQ(gauge->size(), QSize(320, 320));
    const QLabel *preview = nullptr;
    for (const QLabel *label : gauge->findChildren<QLabel *>()) {
        if (label->hasScaledContents() && !label->pixmap(Qt::ReturnByValue).isNull())
            preview = label;
    }
    ASSERT_NE(preview, nullptr);
    // A pixmap's size counts device pixels, a widget's logical ones, so the label's size is
    // multiplied before the two are compared.
    const QSize shown = preview->size() * preview->devicePixelRatioF();
    EXPECT_GE(preview->pixmap(Qt::ReturnByValue).width(), shown.width());
    EXPECT_GE(preview->pixmap(Qt::ReturnByValue).height(), shown.height());
}

// The slider's preview counts steps: 100 / 5 = 20, with ticks every 20 / 10 = 2. The dial's notch
// target is a twentieth of its steps: 200 / 20 = 10.
TEST_F(CanvasTest, RangeEditsReachThePreview)
{
    ExportComponent *slider = add("slider");
    EditRow(slider, QStringLiteral("stepsize"), QStringLiteral("5"));
    auto *bar = qobject_cast<QSlider *>(slider->Preview());
    ASSERT_NE(bar, nullptr);
    EXPECT_EQ(bar->minimum(), 0);
    EXPECT_EQ(bar->maximum(), 20);
    EXPECT_EQ(bar->tickInterval(), 2);
    EXPECT_EQ(bar->value(), 0);

    ExportComponent *dial = add("dial");
    EditRow(dial, QStringLiteral("maximum"), QStringLiteral("200"));
    auto *knob = qobject_cast<QDial *>(dial->Preview());
    ASSERT_NE(knob, nullptr);
    EXPECT_EQ(knob->maximum(), 200);
    EXPECT_DOUBLE_EQ(knob->notchTarget(), 10.0);
    EditRow(dial, QStringLiteral("maximum"), QStringLiteral("100"));
    EXPECT_EQ(knob->maximum(), 100);
    EXPECT_DOUBLE_EQ(knob->notchTarget(), 5.0);

    // A stepsize of 0 leaves the scale as it was.
    EditRow(slider, QStringLiteral("stepsize"), QStringLiteral("0"));
    EXPECT_EQ(slider->Value(QStringLiteral("stepsize")), QStringLiteral("0"));
    EXPECT_EQ(bar->maximum(), 20);

    ExportComponent *gauge = add("cargauge");
    // Raising the minimum to 10 pulls lowValue up from 0, which would otherwise lie below the
    // scale. highValue already lies within it and stays at 100.
    EditRow(gauge, QStringLiteral("minimum"), QStringLiteral("10"));
    EXPECT_EQ(gauge->Value(QStringLiteral("lowValue")), QStringLiteral("10"));
    EXPECT_EQ(gauge->Value(QStringLiteral("highValue")), QStringLiteral("100"));

    ExportComponent *label = add("text");
    EditRow(label, QStringLiteral("caption"), QStringLiteral("Boost"));
    EXPECT_EQ(qobject_cast<QLineEdit *>(label->Preview())->text(), QStringLiteral("Boost"));
}

TEST_F(CanvasTest, EmptiedEditorLosingFocusKeepsTheValue)
{
    ExportComponent *component = add("text");
    emit component->Tree()->itemClicked(component->Row(QStringLiteral("X")), 1);
    ASSERT_NE(component->editor, nullptr);
    component->editor->clear();
    QFocusEvent out(QEvent::FocusOut);
    // Sent directly because a test window need not have the keyboard focus to lose. The empty text
    // is dropped and the row keeps 10.
    QApplication::sendEvent(component->editor, &out);
    EXPECT_EQ(component->editor, nullptr);
    EXPECT_EQ(component->Value(QStringLiteral("X")), QStringLiteral("10"));
    // Rows with children or combo boxes get no editor.
    emit component->Tree()->itemClicked(component->Tree()->topLevelItem(0), 1);
    emit component->Tree()->itemClicked(component->Row(QStringLiteral("style")), 1);
    EXPECT_EQ(component->editor, nullptr);
}

// Copies two controls and pastes twice. Each pasted control lands 20 pixels right of and below the
// one before, from (10, 10) on, so the distance between the sources is not kept.
TEST_F(CanvasTest, CopyAndPasteMakeAStaircaseWithTheSourcesValues)
{
    ExportComponent *first = add("text", QPoint(10, 10));
    EditRow(first, QStringLiteral("caption"), QStringLiteral("Hi"));
    first->StyleCombo()->setCurrentIndex(1);
    ExportComponent *second = add("slider", QPoint(10, 100));
    EditRow(second, QStringLiteral("maximum"), QStringLiteral("50"));
    second->DirectionCombo()->setCurrentIndex(1);
    second->ChannelCombo()->setCurrentIndex(2);
    first->SetSelected(true);
    canvas->OnCopy();
    ASSERT_EQ(canvas->copyList.size(), 2);
    canvas->OnPasteShortcut();
    canvas->OnPasteShortcut();
    ASSERT_EQ(canvas->components.size(), 6);
    const QPoint expected[] = { { 30, 30 }, { 50, 50 }, { 70, 70 }, { 90, 90 } };
    for (int i = 0; i < 4; ++i) {
        ExportComponent *pasted = canvas->components.at(2 + i);
        EXPECT_EQ(pasted->pos(), expected[i]) << i;
        EXPECT_EQ(pasted->Value(QStringLiteral("X")), QString::number(expected[i].x()));
    }
    ExportComponent *label = canvas->components.at(4);
    EXPECT_EQ(label->Value(QStringLiteral("caption")), QStringLiteral("Hi"));
    EXPECT_EQ(qobject_cast<QLineEdit *>(label->Preview())->text(), QStringLiteral("Hi"));
    EXPECT_EQ(label->StyleCombo()->currentText(), QStringLiteral("bold"));
    ExportComponent *slider = canvas->components.at(5);
    EXPECT_EQ(slider->Value(QStringLiteral("maximum")), QStringLiteral("50"));
    EXPECT_EQ(slider->Direction(), QStringLiteral("Write Channel"));
    EXPECT_EQ(slider->ChannelCombo()->currentIndex(), 2);
    // The last paste is the selection.
    for (int i = 0; i < 6; ++i)
        EXPECT_EQ(canvas->components.at(i)->IsSelected(), i >= 4) << i;
}

TEST_F(CanvasTest, PasteThatWouldNotFitGoesToTheCorner)
{
    // A 150 x 35 label on the 320 x 480 canvas; the paste lands 20 pixels on.
    struct Case
    {
        // From 150 the paste lands at 170 and ends at 170 + 150 = 320, which still fits; from 151
        // it would end at 321. Downwards 425 + 20 + 35 = 480 fits, and 426 does not.
        QPoint pastePoint;
        QPoint expected;
    } cases[] = {
        { { 160, 100 }, { 1, 1 } },
        { { 150, 100 }, { 170, 120 } }, // right edge exactly on the canvas's
        { { 151, 100 }, { 1, 1 } },
        { { 10, 425 }, { 30, 445 } }, // bottom edge exactly on the canvas's
        { { 10, 426 }, { 1, 1 } },
    };
    for (const Case &c : cases) {
        add("text", QPoint(160, 100));
        canvas->OnCopy();
        // Set after OnCopy, since a copy may set the paste point itself.
        canvas->pastePoint = c.pastePoint;
        canvas->OnPaste();
        EXPECT_EQ(canvas->components.last()->pos(), c.expected)
            << c.pastePoint.x() << "," << c.pastePoint.y();
        // The paste point follows the control, even to the corner, so the next paste starts from
        // there.
        EXPECT_EQ(canvas->pastePoint, c.expected);
    }
}

TEST_F(CanvasTest, DeletingTheCopiedControlsLeavesNothingToPaste)
{
    add("text");
    add("dial", QPoint(100, 100));
    canvas->components.first()->SetSelected(true);
    canvas->OnCopy();
    // The copy list refers to the controls themselves, not to saved values, so deletion has to
    // take them out of it. A pointer left in the list would make the next paste read a deleted
    // control.
    canvas->OnDeleteShortcut();
    EXPECT_TRUE(canvas->components.isEmpty());
    EXPECT_TRUE(canvas->copyList.isEmpty());
    canvas->OnPasteShortcut();
    EXPECT_TRUE(canvas->components.isEmpty());
    EXPECT_EQ(TopTree(designer), designer->pageProperties);
}

TEST_F(CanvasTest, CopyWithNothingSelectedKeepsThePastePoint)
{
    add("text");
    canvas->components.first()->SetSelected(false);
    // A point unlike the label's place, so that a copy of nothing would show if it moved the paste
    // point.
    canvas->pastePoint = QPoint(7, 8);
    canvas->OnCopy();
    EXPECT_TRUE(canvas->copyList.isEmpty());
    EXPECT_EQ(canvas->pastePoint, QPoint(7, 8));
}

TEST_F(CanvasTest, ContextMenuEnablesByWhatWasHit)
{
    ExportComponent *component = add("text", QPoint(10, 10));
    canvas->ShowContextMenu(QPoint(20, 20));
    EXPECT_TRUE(canvas->copyAction->isEnabled());
    EXPECT_FALSE(canvas->pasteAction->isEnabled());
    EXPECT_TRUE(canvas->deleteAction->isEnabled());
    canvas->menu->hide();
    canvas->OnCopy();
    // An empty spot turns the first two states round and allows pasting what was copied. The
    // menu's place also becomes the paste point, so the paste lands 20 pixels on, at (120, 320).
    canvas->ShowContextMenu(QPoint(100, 300));
    EXPECT_FALSE(canvas->copyAction->isEnabled());
    EXPECT_TRUE(canvas->pasteAction->isEnabled());
    EXPECT_FALSE(canvas->deleteAction->isEnabled());
    canvas->menu->hide();
    canvas->OnPaste();
    EXPECT_EQ(canvas->components.last()->pos(), QPoint(120, 320));
    (void)component;
}

// An arrow key moves by 10 pixels, cut short at 1 on the left and top and one pixel before the far
// edges: 320 - 150 - 1 = 169 and 480 - 35 - 1 = 444. From 158 the full step to 168 fits; from 165
// just 4 pixels remain. A typed X may reach 170, so the two limits differ.
TEST_F(CanvasTest, ArrowKeysMoveTheSelectionWithinTheCanvas)
{
    struct Case
    {
        QPoint at;
        int key;
        QPoint expected;
    } cases[] = {
        { { 5, 50 }, Qt::Key_Left, { 1, 50 } },
        { { 10, 50 }, Qt::Key_Left, { 1, 50 } },
        { { 50, 50 }, Qt::Key_Left, { 40, 50 } },
        { { 165, 50 }, Qt::Key_Right, { 169, 50 } },
        { { 50, 50 }, Qt::Key_Right, { 60, 50 } },
        { { 158, 50 }, Qt::Key_Right, { 168, 50 } },
        { { 159, 50 }, Qt::Key_Right, { 169, 50 } }, // the step ends on the limit
        { { 50, 5 }, Qt::Key_Up, { 50, 1 } },
        { { 50, 10 }, Qt::Key_Up, { 50, 1 } },
        { { 50, 440 }, Qt::Key_Down, { 50, 444 } },
        { { 50, 50 }, Qt::Key_Down, { 50, 60 } },
        { { 50, 433 }, Qt::Key_Down, { 50, 443 } },
        { { 50, 434 }, Qt::Key_Down, { 50, 444 } },
    };
    for (const Case &c : cases) {
        // Labels from earlier cases stay on the canvas but are no longer selected, so the key
        // moves the newest one alone.
        ExportComponent *component = add("text", c.at);
        KeyOn(component, c.key);
        EXPECT_EQ(component->pos(), c.expected) << c.key;
        EXPECT_EQ(component->Value(QStringLiteral("X")), QString::number(c.expected.x()));
        EXPECT_EQ(component->Value(QStringLiteral("Y")), QString::number(c.expected.y()));
    }
}

TEST_F(CanvasTest, MouseSelectsCtrlTogglesAndEmptyCanvasDeselects)
{
    ExportComponent *a = add("text", QPoint(10, 10));
    ExportComponent *b = add("text", QPoint(10, 100));
    Press(a, QPoint(5, 5));
    EXPECT_TRUE(a->IsSelected());
    EXPECT_FALSE(b->IsSelected());
    EXPECT_EQ(TopTree(designer), a->Tree());
    Press(b, QPoint(5, 5), Qt::LeftButton, Qt::ControlModifier);
    EXPECT_TRUE(a->IsSelected());
    EXPECT_TRUE(b->IsSelected());
    // With two controls selected there is no single tree to show, so the page's properties are on
    // top.
    EXPECT_EQ(TopTree(designer), designer->pageProperties);
    Press(canvas, QPoint(300, 400));
    EXPECT_FALSE(a->IsSelected());
    EXPECT_FALSE(b->IsSelected());
}

TEST_F(CanvasTest, GroupMoveStopsEachControlAtTheEdge)
{
    ExportComponent *a = add("text", QPoint(30, 10));
    ExportComponent *b = add("text", QPoint(5, 100));
    // The second label is still selected from being added, so this makes a group of two. Pressing
    // a selected control must keep the group, or the drag would move the first label alone.
    a->SetSelected(true);
    Press(a, QPoint(5, 5));
    DragTo(a, QPoint(-20, 5));
    Release(a, QPoint(-20, 5));
    // The drag goes from x = 5 to -20, that is by -25. The first label goes from 30 to 5; the
    // second would go from 5 to -20 and stops at 1, so their distance changes.
    EXPECT_EQ(a->pos(), QPoint(5, 10));
    EXPECT_EQ(b->pos(), QPoint(1, 100));
    EXPECT_EQ(a->Value(QStringLiteral("X")), QStringLiteral("5"));
    EXPECT_EQ(b->Value(QStringLiteral("X")), QStringLiteral("1"));
}

TEST_F(CanvasTest, SelectAllTakesTheVisibleCanvasOnly)
{
    add("text");
    DragWidget *landscape = designer->canvases.at(1);
    ExportComponent *hidden = landscape->AddComponent(QStringLiteral("text"), QPoint(10, 10));
    hidden->SetSelected(false);
    canvas->components.first()->SetSelected(false);
    canvas->OnSelectAllShortcut();
    // Sent to the hidden canvas as well, which must ignore it, so that a later delete or move does
    // not touch controls the user cannot see.
    landscape->OnSelectAllShortcut();
    EXPECT_TRUE(canvas->components.first()->IsSelected());
    EXPECT_FALSE(hidden->IsSelected());
    EXPECT_EQ(TopTree(designer), designer->pageProperties);
}

// A tree as a user would find it: its header, and each row with its cells,
// the combo boxes in them, and whether it is open.
QStringList Describe(QTreeWidget *tree)
{
    QStringList lines { tree->headerItem()->text(0) + '|' + tree->headerItem()->text(1),
        QStringLiteral("width %1 visible %2 hidden %3 tracking %4")
            .arg(tree->columnWidth(0))
            .arg(tree->isVisible())
            .arg(tree->isHidden())
            .arg(tree->hasMouseTracking()),
        tree->styleSheet() };
    // A std::function, captured by reference, so that the lambda can call itself for the children
    // of a row.
    std::function<void(QTreeWidgetItem *, int)> add = [&](QTreeWidgetItem *item, int depth) {
        QString line = QString(depth * 2, ' ');
        for (int column = 0; column < 2; ++column) {
            // A cell never given a text differs from one given an empty text.
            const QVariant text = item->data(column, Qt::DisplayRole);
            line += text.isValid() ? '\'' + text.toString() + '\'' : QStringLiteral("-");
            if (auto *combo = qobject_cast<QComboBox *>(tree->itemWidget(item, column))) {
                QStringList items;
                for (int i = 0; i < combo->count(); ++i)
                    items << combo->itemText(i);
                line += QStringLiteral("[%1 @%2 h%3]")
                            .arg(items.join('/'))
                            .arg(combo->currentIndex())
                            .arg(combo->maximumHeight());
            }
            line += ' ';
        }
        lines << line + (item->isExpanded() ? "open" : "closed");
        for (int i = 0; i < item->childCount(); ++i)
            add(item->child(i), depth + 1);
    };
    for (int i = 0; i < tree->topLevelItemCount(); ++i)
        add(tree->topLevelItem(i), 0);
    return lines;
}

// The control itself: where it is and what its preview shows.
QString Describe(ExportComponent *component)
{
    // isHidden tells the control's own state, whereas isVisible would be false for each control on
    // a canvas not shown yet.
    QString text = QStringLiteral("%1,%2 %3x%4 hidden %5")
                       .arg(component->x())
                       .arg(component->y())
                       .arg(component->width())
                       .arg(component->height())
                       .arg(component->isHidden());
    QWidget *preview = component->Preview();
    if (auto *edit = qobject_cast<QLineEdit *>(preview))
        text += " text " + edit->text();
    if (auto *slider = qobject_cast<QAbstractSlider *>(preview))
        text += QStringLiteral(" range %1-%2 at %3")
                    .arg(slider->minimum())
                    .arg(slider->maximum())
                    .arg(slider->value());
    if (auto *horizontal = qobject_cast<QSlider *>(preview))
        text += QStringLiteral(" ticks %1").arg(horizontal->tickInterval());
    if (auto *dial = qobject_cast<QDial *>(preview))
        text += QStringLiteral(" notches %1").arg(dial->notchTarget());
    return text;
}

// What a control gives without its tree being built.
QStringList Read(ExportComponent *component)
{
    // Asks for rows and choices that some types lack, such as a caption on a slider, since the
    // answer for a missing row must also agree. Nothing here may need the tree, as it also runs
    // before the tree is built.
    QStringList values;
    for (const char *row : { "X", "Y", "Width", "Height", "caption", "style", "minimum", "maximum",
             "stepsize", "lowValue", "highValue", "lowValueColor", "subDivs" })
        values << component->Value(QString::fromLatin1(row));
    for (ExportComponent::Choice choice : { ExportComponent::StyleChoice,
             ExportComponent::DirectionChoice, ExportComponent::ChannelChoice })
        values << QStringLiteral("%1 %2 %3")
                      .arg(component->HasChoice(choice))
                      .arg(component->ChoiceIndex(choice))
                      .arg(component->ChoiceText(choice));
    values << component->Direction();
    return values;
}

// A property tree can be put off until it is first needed. For each type in both variants, kept
// and removed, twins get the same calls, one with its tree from the start and one without; they
// must read alike before and after the late tree is built.
TEST_F(CanvasTest, TreeBuiltWhenFirstNeededIsTheOneBuiltWithItsControl)
{
    struct Case
    {
        DesignerVariant variant;
        std::vector<const char *> types;
        // The navigator item of a canvas not shown yet.
        QStringList hiddenCanvas;
    } cases[] = {
        { PagesmithDesigner, { "text", "editbox", "slider", "dial", "cargauge", "lcd" },
            { "Section", "Page 0", "Landscape" } },
        { OlderDesigner, { "text", "editbox", "button", "slider", "dial", "qmlcargauge", "lcd" },
            { "Section", "Page 1" } },
    };
    for (const Case &c : cases) {
        for (const char *type : c.types) {
            for (bool removed : { false, true }) {
                SCOPED_TRACE(std::string(type) + (removed ? " removed" : ""));
                ExportWidget *owner = c.variant == OlderDesigner
                    ? newDesigner(QStringLiteral("portrait"), OlderDesigner)
                    : newDesigner();
                if (c.variant == OlderDesigner)
                    owner->OnTreeHeaderClick(0);
                // Both variants must have a second canvas that has not been shown, so that the
                // controls can be set up while no tree is needed.
                DragWidget *hidden = owner->canvases.at(1);
                ASSERT_TRUE(hidden->isHidden());
                ExportComponent *twins[2];
                // Pass 0 builds the tree at once, pass 1 defers it; apart from that the twins get
                // the same calls in the same order.
                for (int deferred = 0; deferred < 2; ++deferred) {
                    auto *component = new ExportComponent(hidden, QString::fromLatin1(type),
                        owner->propertyLayout, c.variant, ExportComponent::Unselected);
                    // The control is made by hand rather than by AddComponent, so it has to be
                    // entered in the canvas's list here.
                    hidden->components.append(component);
                    component->move(20, 30);
                    if (deferred)
                        component->DeferPropertyTree();
                    else
                        component->CreatePropertyTree();
                    component->show();
                    // The values are set on each type, also where it has no such row, such as
                    // maximum on a label. Such a call must have the same outcome for both twins.
                    component->SetValue(QStringLiteral("caption"), QStringLiteral("Hi"));
                    component->SetValue(QStringLiteral("maximum"), QStringLiteral("50"));
                    component->SetValue(QStringLiteral("stepsize"), QStringLiteral("5"));
                    component->SetValue(QStringLiteral("highValue"), QStringLiteral("40"));
                    component->SetValue(QStringLiteral("lowValueColor"), QStringLiteral("123456"));
                    component->SetValue(QStringLiteral("style"), QString());
                    component->SetChoiceText(ExportComponent::StyleChoice, QStringLiteral("bold"));
                    component->SetChoiceText(
                        ExportComponent::StyleChoice, QStringLiteral("segment"));
                    component->SetChoiceText(ExportComponent::StyleChoice, QStringLiteral("none"));
                    component->SetChoiceIndex(ExportComponent::DirectionChoice, 1);
                    component->ChooseChannel(QStringLiteral("cool"));
                    component->SetValue(QStringLiteral("X"), QStringLiteral("40"));
                    // Position and size change after the rows were set, so a tree built later must
                    // take the current geometry, not the one from the time of its deferral.
                    component->resize(component->width() + 10, component->height());
                    component->move(50, 30);
                    component->SyncPositionRows();
                    if (removed)
                        component->RemoveFromPage();
                    twins[deferred] = component;
                }
                ExportComponent *built = twins[0];
                ExportComponent *deferred = twins[1];
                EXPECT_EQ(Read(deferred), Read(built));
                EXPECT_EQ(Describe(deferred), Describe(built));

                // Shown for the first time, the canvas resizes and so raises both.
                owner->SelectCanvas(NavigatorItem(owner, c.hiddenCanvas));
                ASSERT_EQ(owner->currentCanvas, hidden);
                EXPECT_EQ(TopTree(owner), owner->pageProperties);
                EXPECT_EQ(Read(deferred), Read(built));
                // Asking for the tree must not bring it to the front: the page's properties stay
                // on top until RaiseTree is called.
                QTreeWidget *tree = deferred->Tree();
                ASSERT_NE(tree, nullptr);
                EXPECT_EQ(TopTree(owner), owner->pageProperties);
                Pump();
                EXPECT_EQ(Describe(tree), Describe(built->Tree()));
                EXPECT_EQ(tree->geometry(), built->Tree()->geometry());
                EXPECT_EQ(Describe(deferred), Describe(built));
                EXPECT_EQ(Read(deferred), Read(built));
                deferred->RaiseTree();
                EXPECT_EQ(TopTree(owner), tree);
            }
        }
    }
}

TEST_F(CanvasTest, RaisedTreeIsBuiltOnTopAndEditsReachItsControl)
{
    auto *component = new ExportComponent(
        canvas, QStringLiteral("slider"), designer->propertyLayout, PagesmithDesigner);
    canvas->components.append(component);
    // Deferring leaves the page's properties on top, and a value set meanwhile must be in the tree
    // once it is built.
    component->DeferPropertyTree();
    component->SetValue(QStringLiteral("maximum"), QStringLiteral("80"));
    EXPECT_EQ(TopTree(designer), designer->pageProperties);
    // Shown on a shown canvas, it resizes, and a resize raises the tree.
    component->show();
    QTreeWidget *tree = TopTree(designer) == designer->pageProperties
        ? nullptr
        : qobject_cast<QTreeWidget *>(TopTree(designer));
    ASSERT_NE(tree, nullptr);
    EXPECT_EQ(component->Tree(), tree);
    EXPECT_EQ(component->Value(QStringLiteral("maximum")), QStringLiteral("80"));
    // The edit goes in through the late tree and must come out in the preview, which shows that
    // the tree is tied to its control.
    EditRow(component, QStringLiteral("maximum"), QStringLiteral("60"));
    EXPECT_EQ(qobject_cast<QSlider *>(component->Preview())->maximum(), 60);
    EditRow(component, QStringLiteral("X"), QStringLiteral("25"));
    EXPECT_EQ(component->x(), 25);
}

} // namespace
