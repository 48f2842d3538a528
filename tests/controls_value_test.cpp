// Records against widget state for the dial, slider, spin box, line and
// rich-text editors, LCD number and progress bar.
#include <gtest/gtest.h>

#include <QApplication>
#include <QImage>
#include <QPointer>
#include <QScrollBar>
#include <QTextCharFormat>
#include <QTextDocument>
#include <functional>
#include <memory>

#include "FakeChannelHost.h"
#include "XmlQDial.h"
#include "XmlQEdit.h"
#include "XmlQLCD.h"
#include "XmlQProgressBar.h"
#include "XmlQRichTextEdit.h"
#include "XmlQSlider.h"
#include "XmlQSpinBox.h"
#include "support/ControlsTestSupport.h"

namespace {

// Gives each test a fresh page and an empty list of requested script calls, as the list outlives a
// single test. The page is a member, so it outlives the controls and records a test keeps on its
// stack.
class ValueControls : public ::testing::Test
{
protected:
    void SetUp() override { RequestedScriptCalls().clear(); }
    QWidget pageView;
};

// Appends one range attribute per string, in the order given and with repeats kept, so a case can
// check which of two ranges counts. An empty list gives a record without a range, which brings out
// the defaults.
XmlControlRecord WithRanges(const char *type, std::initializer_list<const char *> ranges)
{
    XmlControlRecord record = MakeRecord(type, {});
    for (const char *range : ranges)
        record.attrs.append(XmlAttr { "range", range });
    return record;
}

struct ScaleCase
{
    std::initializer_list<const char *> ranges;
    int minimum, maximum;
    // One twentieth of the number of steps, not rounded: a span from -5.4 to 10 gives 15.4 / 20 =
    // 0.77. The tick interval is one tenth, cut to a whole number: 15.4 steps give 1, and 5 steps
    // give 0.
    double notchTarget;
    int tickInterval;
};

TEST_F(ValueControls, DialAndSliderCountSteps)
{
    // The range "0 10 0.5" becomes 0 to 20, because 10 / 0.5 = 20 steps. Of two ranges the last
    // counts: "20 40 2" gives 20 / 2 = 10 to 40 / 2 = 20. A missing step counts as 1, and a number
    // that does not parse, such as "1,5", as 0. With 1e12 steps the limits are held at the largest
    // int, while the notch target keeps the full 1e12 / 20 = 5e10.
    const ScaleCase cases[] = {
        { {}, 0, 100, 5, 10 },
        { { "0 10 0.5" }, 0, 20, 1, 2 },
        { { "-5.4 10 1" }, -4, 10, 0.77, 1 },
        { { "0 5 1" }, 0, 5, 0.25, 0 },
        { { "0  100 1" }, 0, 0, 0, 0 },
        { { "0 10 1", "20 40 2" }, 10, 20, 0.5, 1 },
        { { "0 50" }, 0, 50, 2.5, 5 },
        { { "1,5 9 1" }, 0, 9, 0.45, 0 },
        // A step of 0 counts as 1.
        { { "0 100 0" }, 0, 100, 5, 10 },
        { { "0 1e12 1" }, 0, 2147483647, 5e10, 2147483647 },
    };
    for (const ScaleCase &c : cases) {
        XmlControlRecord dialRecord = WithRanges("dial", c.ranges);
        XmlControlRecord sliderRecord = WithRanges("slider", c.ranges);
        XmlQDial dial(&pageView, &dialRecord);
        XmlQSlider slider(&pageView, &sliderRecord);
        SCOPED_TRACE(
            testing::Message() << dial.rangeMin << " " << dial.rangeMax << " " << dial.rangeStep);
        for (QAbstractSlider *display : { static_cast<QAbstractSlider *>(dial.DisplayWidget()),
                 static_cast<QAbstractSlider *>(slider.DisplayWidget()) }) {
            EXPECT_EQ(display->minimum(), c.minimum);
            EXPECT_EQ(display->maximum(), c.maximum);
        }
        EXPECT_TRUE(dial.DisplayWidget()->notchesVisible());
        // Compared with a tolerance because 15.4 / 20 in floating point need not equal 0.77 to the
        // last bit.
        EXPECT_NEAR(dial.DisplayWidget()->notchTarget(), c.notchTarget, 1e-9);
        EXPECT_EQ(slider.DisplayWidget()->tickInterval(), c.tickInterval);
        EXPECT_EQ(slider.DisplayWidget()->tickPosition(), QSlider::TicksBothSides);
    }
}

// The control's public range fields hold the numbers as parsed, before they are turned into steps,
// and a later change to the widget's limits does not flow back into them.
TEST_F(ValueControls, RangeKeepsItsOwnUnits)
{
    // The doubled space leaves an empty second field. It reads as a maximum of 0, and the 100
    // moves on to the step.
    XmlControlRecord record = WithRanges("dial", { "0  100 1" });
    XmlQDial dial(&pageView, &record);
    EXPECT_EQ(dial.rangeMin, 0);
    EXPECT_EQ(dial.rangeMax, 0);
    EXPECT_EQ(dial.rangeStep, 100);
    dial.DisplayWidget()->setRange(0, 500);
    EXPECT_EQ(dial.rangeMax, 0);
}

// A style is matched by exact spelling, and the last recognised word counts. "Horizontal" with a
// capital leaves the default, vertical, and "diagonal" after "horizontal" changes nothing.
TEST_F(ValueControls, SliderOrientation)
{
    struct
    {
        std::initializer_list<const char *> styles;
        Qt::Orientation orientation;
    } const cases[] = {
        { {}, Qt::Vertical },
        { { "horizontal" }, Qt::Horizontal },
        { { "Horizontal" }, Qt::Vertical },
        { { "horizontal", "vertical" }, Qt::Vertical },
        { { "horizontal", "diagonal" }, Qt::Horizontal },
    };
    for (const auto &c : cases) {
        XmlControlRecord record = MakeRecord("slider", {});
        for (const char *style : c.styles)
            record.attrs.append(XmlAttr { "style", style });
        XmlQSlider slider(&pageView, &record);
        EXPECT_EQ(slider.DisplayWidget()->orientation(), c.orientation);
    }
}

// Unlike the dial, the spin box keeps its limits and step in the range's own units: "10 20 0.1"
// stays 10 to 20 with steps of 0.1.
TEST_F(ValueControls, SpinBoxStartValueAndRange)
{
    struct
    {
        const char *range;
        // With a step of 1 or 0 the box starts at the value in its range nearest to 0: 10, 0, -10
        // and 5.
        double value, minimum, maximum, step;
    } const cases[] = {
        { "10 20 0.1", 20, 10, 20, 0.1 },
        { "10 20 1", 10, 10, 20, 1 },
        { "0 100 1", 0, 0, 100, 1 },
        { "-50 -10 1", -10, -50, -10, 1 },
        { "5 10 0", 5, 5, 10, 0 },
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.range);
        XmlControlRecord record = WithRanges("spinbox", { c.range });
        XmlQSpinBox spin(&pageView, &record);
        QDoubleSpinBox *display = spin.DisplayWidget();
        EXPECT_DOUBLE_EQ(display->value(), c.value);
        EXPECT_DOUBLE_EQ(display->minimum(), c.minimum);
        EXPECT_DOUBLE_EQ(display->maximum(), c.maximum);
        // A step of 0 stays 0 here, whereas the dial and slider count it as 1.
        EXPECT_DOUBLE_EQ(display->singleStep(), c.step);
        EXPECT_EQ(display->decimals(), 2);
        EXPECT_EQ(display->alignment(), Qt::AlignRight);
    }
    // Qt's own spin box ends at 99.99, so 100 shows that the control sets a default range when the
    // record gives none.
    XmlControlRecord plain = MakeRecord("spinbox", {});
    XmlQSpinBox spin(&pageView, &plain);
    EXPECT_DOUBLE_EQ(spin.DisplayWidget()->maximum(), 100);
}

// Each of these controls is a widget itself but stays hidden and without a parent; what the user
// sees is a second widget on the page. The control is then deleted, and the second widget must
// remain.
TEST_F(ValueControls, WrappersShowTheSecondWidgetOnly)
{
    XmlControlRecord records[] = {
        MakeRecord("dial", {}, 11, 12, 60, 61),
        MakeRecord("slider", {}, 11, 12, 60, 61),
        MakeRecord("spinbox", {}, 11, 12, 60, 61),
        MakeRecord("editbox", {}, 11, 12, 60, 61),
        MakeRecord("richeditbox", {}, 11, 12, 60, 61),
        MakeRecord("lcd", {}, 11, 12, 60, 61),
    };
    std::vector<std::pair<QWidget *, QPointer<QWidget>>> built;
    // DisplayWidget is asked for on the concrete class, so the pair is stored with null first and
    // filled from a cast of its first half, which was just created as that class.
    built.emplace_back(new XmlQDial(&pageView, &records[0]), nullptr);
    built.back().second = static_cast<XmlQDial *>(built.back().first)->DisplayWidget();
    built.emplace_back(new XmlQSlider(&pageView, &records[1]), nullptr);
    built.back().second = static_cast<XmlQSlider *>(built.back().first)->DisplayWidget();
    built.emplace_back(new XmlQSpinBox(&pageView, &records[2]), nullptr);
    built.back().second = static_cast<XmlQSpinBox *>(built.back().first)->DisplayWidget();
    built.emplace_back(new XmlQEdit(&pageView, &records[3]), nullptr);
    built.back().second = static_cast<XmlQEdit *>(built.back().first)->DisplayWidget();
    built.emplace_back(new XmlQRichTextEdit(&pageView, &records[4]), nullptr);
    built.back().second = static_cast<XmlQRichTextEdit *>(built.back().first)->DisplayWidget();
    built.emplace_back(new XmlQLCD(&pageView, &records[5]), nullptr);
    built.back().second = static_cast<XmlQLCD *>(built.back().first)->DisplayWidget();
    // A child counts as visible only while its parent is shown, so the isVisible check below needs
    // this.
    pageView.show();

    for (auto &[control, display] : built) {
        SCOPED_TRACE(control->metaObject()->className());
        ASSERT_TRUE(display);
        EXPECT_NE(static_cast<QWidget *>(display), control);
        EXPECT_STREQ(
            display->metaObject()->className(), control->metaObject()->superClass()->className());
        EXPECT_EQ(display->parentWidget(), &pageView);
        EXPECT_EQ(display->geometry(), QRect(11, 12, 60, 61));
        EXPECT_TRUE(display->isVisible());
        EXPECT_EQ(control->parentWidget(), nullptr);
        EXPECT_FALSE(control->isVisible());
        // Deleting through the XmlControl base relies on a virtual destructor there. The shown
        // widget is held in a QPointer, which would turn null by itself if it were deleted along
        // with the control.
        delete dynamic_cast<XmlControl *>(control);
        EXPECT_TRUE(display) << "the second widget goes with the page view, not the control";
    }
}

// Building a control must not run its events, while later changes must, in the order they are
// made. An attribute such as "ui dial" splits at the space into the two parts of a ScriptCall.
TEST_F(ValueControls, ChangesAfterConstructionRunEvents)
{
    XmlControlRecord dialRecord = MakeRecord("dial", { { "valueChanged_event", "ui dial" } });
    XmlControlRecord richRecord = MakeRecord("richeditbox", { { "textChanged_event", "ui rich" } });
    XmlControlRecord barRecord
        = MakeRecord("progressbar", { { "valueChanged_event", "ui bar" }, { "range", "10 20" } });
    XmlQDial dial(&pageView, &dialRecord);
    XmlQRichTextEdit rich(&pageView, &richRecord);
    XmlQProgressBar bar(&pageView, &barRecord);
    ASSERT_TRUE(RequestedScriptCalls().isEmpty());

    dial.DisplayWidget()->setValue(42);
    rich.DisplayWidget()->setPlainText("new");
    // The progress bar is its own display, so it is set directly. 15 lies inside the range 10 to
    // 20; Qt ignores a value outside a bar's range.
    bar.setValue(15);
    const QList<ScriptCall> expected { { "ui", "dial" }, { "ui", "rich" }, { "ui", "bar" } };
    EXPECT_EQ(RequestedScriptCalls(), expected);
}

TEST_F(ValueControls, EditorAlignment)
{
    XmlControlRecord editRecord = MakeRecord("editbox", {});
    XmlControlRecord richRecord = MakeRecord("richeditbox", {});
    XmlQEdit edit(&pageView, &editRecord);
    XmlQRichTextEdit rich(&pageView, &richRecord);
    // The comparison is exact. Qt's own line edit starts out left and vertically centred, so
    // AlignRight alone shows that the control replaces both flags.
    EXPECT_EQ(edit.DisplayWidget()->alignment(), Qt::AlignRight);
    EXPECT_EQ(rich.DisplayWidget()->alignment(), Qt::AlignLeft);
}

TEST_F(ValueControls, EditorColoursAppliedWhenGiven)
{
    XmlControlRecord both
        = MakeRecord("editbox", { { "txtColor", "255 0 0" }, { "bkgColor", "0 0 255" } });
    // The blue part is missing and counts as 0, so "0 128" is the green (0, 128, 0).
    XmlControlRecord textOnly = MakeRecord("richeditbox", { { "txtColor", "0 128" } });
    XmlControlRecord none = MakeRecord("editbox", {});
    XmlQEdit edit(&pageView, &both);
    XmlQRichTextEdit rich(&pageView, &textOnly);
    XmlQEdit plain(&pageView, &none);

    // A palette keeps a colour per group, so one set for the active group alone would change back
    // when the window loses focus or the box is disabled.
    for (QPalette::ColorGroup group :
        { QPalette::Active, QPalette::Inactive, QPalette::Disabled }) {
        EXPECT_EQ(edit.DisplayWidget()->palette().color(group, QPalette::Text), QColor(255, 0, 0));
        EXPECT_EQ(edit.DisplayWidget()->palette().color(group, QPalette::Base), QColor(0, 0, 255));
    }
    EXPECT_EQ(rich.DisplayWidget()->palette().color(QPalette::Text), QColor(0, 128, 0));
    EXPECT_EQ(rich.DisplayWidget()->palette().color(QPalette::Base),
        pageView.palette().color(QPalette::Base));
    // Qt marks a widget that was given a palette of its own. Without the mark the box goes on
    // following its parent's palette.
    EXPECT_FALSE(plain.DisplayWidget()->testAttribute(Qt::WA_SetPalette));
}

QImage Render(QWidget *widget)
{
    return widget->grab().toImage();
}

// A rich-text editor whose signals and state are written down as text.
struct WatchedRichEditor
{
    // Declared before control because members are built in this order, and the control is given
    // the record's address. Swapping the two would hand it a record not yet built.
    XmlControlRecord record;
    XmlQRichTextEdit control;
    QStringList log;

    explicit WatchedRichEditor(QWidget *page, QRect rect)
        : record(MakeRecord("richeditbox",
            { { "textChanged_event", "ui text" }, { "selectionChanged_event", "ui selection" } },
            rect.x(), rect.y(), rect.width(), rect.height()))
        , control(page, &record)
    {
        QTextEdit *edit = control.DisplayWidget();
        QTextDocument *doc = edit->document();
        const auto note = [this](const QString &what) { log << what; };
        QObject::connect(edit, &QTextEdit::textChanged, [=] { note("textChanged"); });
        QObject::connect(
            edit, &QTextEdit::cursorPositionChanged, [=] { note("cursorPositionChanged"); });
        QObject::connect(edit, &QTextEdit::selectionChanged, [=] { note("selectionChanged"); });
        QObject::connect(edit, &QTextEdit::copyAvailable,
            [=](bool yes) { note(QString("copyAvailable %1").arg(yes)); });
        QObject::connect(edit, &QTextEdit::undoAvailable,
            [=](bool yes) { note(QString("undoAvailable %1").arg(yes)); });
        QObject::connect(edit, &QTextEdit::redoAvailable,
            [=](bool yes) { note(QString("redoAvailable %1").arg(yes)); });
        QObject::connect(
            edit, &QTextEdit::currentCharFormatChanged, [=] { note("currentCharFormatChanged"); });
        // Carries the position and the counts of characters removed and added, so a value put in
        // by a smaller edit than setPlainText makes shows up as a different log line.
        QObject::connect(doc, &QTextDocument::contentsChange, [=](int at, int removed, int added) {
            note(QString("contentsChange %1 %2 %3").arg(at).arg(removed).arg(added));
        });
        QObject::connect(doc, &QTextDocument::contentsChanged, [=] { note("contentsChanged"); });
        QObject::connect(doc, &QTextDocument::blockCountChanged,
            [=](int count) { note(QString("blockCountChanged %1").arg(count)); });
        QObject::connect(doc, &QTextDocument::modificationChanged,
            [=](bool yes) { note(QString("modificationChanged %1").arg(yes)); });
        QObject::connect(doc, &QTextDocument::undoCommandAdded, [=] { note("undoCommandAdded"); });
        QObject::connect(doc, &QTextDocument::cursorPositionChanged, [=](const QTextCursor &at) {
            note(QString("document cursorPositionChanged %1").arg(at.position()));
        });
    }

    // Gathers text, cursor, scroll bars, viewport and document into one string, so a single
    // comparison covers them and a failure prints both states in full.
    QString State() const
    {
        const QTextEdit *edit = control.DisplayWidget();
        const auto bar = [](const QScrollBar *b) {
            return QString("%1..%2@%3 step %4 %5")
                .arg(b->minimum())
                .arg(b->maximum())
                .arg(b->value())
                .arg(b->pageStep())
                .arg(b->isVisible() ? "shown" : "hidden");
        };
        const QTextDocument *doc = edit->document();
        // Each arg call fills the lowest numbered marker still in the string, including one inside
        // the editor's own text. The texts in the table must therefore hold no percent sign
        // followed by a digit.
        return QString("\"%1\" cursor %2/%3 | %4 | %5 | viewport %6,%7 %8x%9 | document %10x%11 "
                       "page %12 modified %13 undo %14")
            .arg(edit->toPlainText())
            .arg(edit->textCursor().position())
            .arg(edit->textCursor().anchor())
            .arg(bar(edit->horizontalScrollBar()))
            .arg(bar(edit->verticalScrollBar()))
            .arg(edit->viewport()->x())
            .arg(edit->viewport()->y())
            .arg(edit->viewport()->width())
            .arg(edit->viewport()->height())
            .arg(doc->size().width())
            .arg(doc->size().height())
            .arg(doc->pageSize().width())
            .arg(doc->isModified())
            .arg(doc->isUndoAvailable());
    }
};

// Handling layout, show and paint events can raise new ones, so a few passes are made before
// states are compared.
void Settle()
{
    for (int i = 0; i < 5; ++i)
        QApplication::processEvents();
}

// The refresh gives a rich-text editor its value with fewer layouts than
// setPlainText reports on the way. It must end as setPlainText leaves it:
// the same signals and events in the same order, text, cursor, scroll bars,
// viewport and picture, value after value, when the user has scrolled or
// selected, and after the editor's size or font changed.
TEST_F(ValueControls, RichEditorShowsAValueAsSetPlainTextDoes)
{
    using Touch = std::function<void(QTextEdit *)>;
    const Touch scrollDown
        = [](QTextEdit *e) { e->verticalScrollBar()->setValue(e->verticalScrollBar()->maximum()); };
    const Touch scrollRight = [](QTextEdit *e) {
        e->horizontalScrollBar()->setValue(e->horizontalScrollBar()->maximum());
    };
    const Touch select = [](QTextEdit *e) {
        QTextCursor cursor = e->textCursor();
        cursor.setPosition(0);
        cursor.setPosition(1, QTextCursor::KeepAnchor);
        e->setTextCursor(cursor);
    };
    const Touch grow = [](QTextEdit *e) { e->resize(40, 30); };
    const Touch biggerFont = [](QTextEdit *e) {
        QFont font = e->font();
        font.setPixelSize(20);
        e->setFont(font);
    };
    const Touch noWrap = [](QTextEdit *e) { e->setLineWrapMode(QTextEdit::NoWrap); };
    const Touch tinyType = [](QTextEdit *e) {
        QTextCharFormat tiny;
        tiny.setFontPointSize(3);
        e->setCurrentCharFormat(tiny);
    };
    // One value to show, and what is done to the editor beforehand, while it still holds the
    // previous value. An empty function means nothing is done.
    struct Step
    {
        const char *text;
        Touch before;
    };
    const struct
    {
        const char *name;
        QSize size;
        std::vector<Step> steps;
    } cases[] = {
        { "smaller than a line", { 26, 24 },
            { { "1.0 km/h", {} }, { "1.5 km/h", {} }, { "2.0 km/h", {} },
                { "2.5 km/h", scrollDown }, { "3.0 km/h", {} }, { "3.5 km/h", grow },
                { "4.0 km/h", {} }, { "4.5 km/h", biggerFont }, { "5.0 km/h", {} },
                { "5.5 km/h", {} } } },
        { "one line", { 200, 60 },
            { { "1.0 km/h", {} }, { "1.5 km/h", {} }, { "2.0 km/h", select },
                { "2.5 km/h", {} } } },
        { "lines coming and going", { 200, 60 },
            { { "a", {} }, { "a\nb\nc\nd\ne\nf", {} }, { "x", {} }, { "a\nb\nc\nd\ne\nf", {} },
                { "1\n2\n3\n4\n5\n6", scrollDown }, { "1\n2\n3\n4\n5\n6\n7\n8", scrollDown },
                { "1\n2", {} }, { "", {} }, { "3", {} } } },
        { "wrapping", { 60, 60 },
            { { "word word word word word word", {} }, { "w", {} },
                { "word word word word word word", scrollDown },
                { "word word word word", scrollDown }, { "longwordlongwordlongword", {} },
                { "longwordlongwordlongwordx", scrollRight }, { "y", {} } } },
        { "not wrapping", { 30, 30 },
            { { "1\n2\n3", {} }, { "4\n5\n6", {} }, { "7\n8\n9", scrollDown },
                { "a b c d e f g", noWrap }, { "a b c d e f g h", {} },
                { "i j k l m n o p", scrollRight }, { "q", {} } } },
        // "b" fits the editor without scroll bars, and also in the viewport
        // they leave; emptying the document hides them, so they stay hidden.
        { "fitting either way", { 25, 40 },
            { { "longwordlongword", {} }, { "longwordlongword", {} }, { "b", {} }, { "b", {} } } },
        // Emptying hides only the horizontal bar. Tiny type, which the next
        // value takes on, then makes a line lower than the emptied document:
        // it needs no vertical bar in the taller viewport emptying leaves,
        // though it does in the one the editor has.
        { "lower than emptied", { 26, 24 },
            { { "km/h km/h", {} }, { "km/h km/h", {} }, { "wwwwwwwwwwww", tinyType },
                { "wwwwwwwwwwww", {} }, { "km/h km/h", {} } } },
        { "empty and other scripts", { 100, 40 },
            { { "", {} }, { "0.98 \xce\xbb", {} }, { "0.99 \xce\xbb", scrollDown }, { "", {} },
                { "\xd8\xb9\xd8\xb1\xd8\xa8\xd9\x8a \xd8\xb9\xd8\xb1\xd8\xa8\xd9\x8a "
                  "\xd8\xb9\xd8\xb1\xd8\xa8\xd9\x8a \xd8\xb9\xd8\xb1\xd8\xa8\xd9\x8a",
                    {} },
                { "same", scrollDown }, { "same", {} }, { "same", {} } } },
    };
    // Scroll bars count as shown only on a shown page. The widest case is 200 pixels, so the
    // second editor, moved 200 to the right, ends exactly at 400.
    pageView.resize(400, 300);
    pageView.show();
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        const QRect rect(QPoint(0, 0), c.size);
        WatchedRichEditor refreshed(&pageView, rect);
        WatchedRichEditor reference(&pageView, rect.translated(200, 0));
        Settle();
        for (const Step &step : c.steps) {
            SCOPED_TRACE(step.text);
            QList<ScriptCall> events[2];
            // The two editors take whole turns, one after the other, because the list of script
            // calls is shared: it is emptied within a turn and copied at its end.
            for (WatchedRichEditor *editor : { &refreshed, &reference }) {
                QTextEdit *edit = editor->control.DisplayWidget();
                if (step.before)
                    step.before(edit);
                // Lets the effects of the touch run out before the log and the list are cleared,
                // so that the new value's signals alone are compared.
                Settle();
                editor->log.clear();
                RequestedScriptCalls().clear();
                if (editor == &refreshed)
                    editor->control.ShowChannelText(step.text);
                else
                    edit->setPlainText(QString::fromUtf8(step.text));
                // Written before events are processed again. The line thus compares the state on
                // return, and its place in the log separates signals sent during the call from
                // those that come later.
                editor->log << "returned: " + editor->State();
                Settle();
                // The comparison serves as the index: false is 0 for the refreshed editor, true is
                // 1 for the reference.
                events[editor == &reference] = RequestedScriptCalls();
            }
            EXPECT_EQ(refreshed.log, reference.log);
            EXPECT_EQ(refreshed.State(), reference.State());
            EXPECT_EQ(events[0], events[1]);
            EXPECT_EQ(refreshed.control.DisplayWidget()->grab().toImage(),
                reference.control.DisplayWidget()->grab().toImage());
        }
    }
}

// Without colours the LCD draws black on (102, 204, 0). A missing part of a colour counts as 0,
// and of two background colours the last one holds.
TEST_F(ValueControls, LcdColoursDigitsAndStartText)
{
    struct
    {
        std::vector<std::pair<const char *, const char *>> attrs;
        QColor text, background;
    } const cases[] = {
        { {}, QColor(0, 0, 0), QColor(102, 204, 0) },
        { { { "txtColor", "255 0" } }, QColor(255, 0, 0), QColor(102, 204, 0) },
        { { { "bkgColor", "1 2 3" }, { "bkgColor", "4 5 6" } }, QColor(0, 0, 0), QColor(4, 5, 6) },
    };
    for (const auto &c : cases) {
        XmlControlRecord record = MakeRecord("lcd", {}, 0, 0, 220, 50);
        for (const auto &attr : c.attrs)
            record.attrs.append(XmlAttr { attr.first, attr.second });
        XmlQLCD lcd(&pageView, &record);
        QLCDNumber *display = lcd.DisplayWidget();
        for (QPalette::ColorGroup group :
            { QPalette::Active, QPalette::Inactive, QPalette::Disabled }) {
            EXPECT_EQ(display->palette().color(group, QPalette::WindowText), c.text);
            EXPECT_EQ(display->palette().color(group, QPalette::Window), c.background);
        }
        EXPECT_EQ(display->digitCount(), 11);
        EXPECT_EQ(display->segmentStyle(), QLCDNumber::Flat);
        EXPECT_TRUE(display->autoFillBackground());

        // The start text is told apart from a plain 0 by what is drawn.
        QLCDNumber reference(&pageView);
        reference.setGeometry(display->geometry());
        reference.setDigitCount(11);
        reference.setSegmentStyle(QLCDNumber::Flat);
        reference.setAutoFillBackground(true);
        reference.setPalette(display->palette());
        reference.display(QStringLiteral("0.000"));
        const QImage shown = Render(display);
        EXPECT_EQ(shown, Render(&reference));
        // Both displays would report a value of 0, but a plain 0 has no decimal places, so the
        // pictures must differ. This also shows that the picture comparison can fail.
        reference.display(0);
        EXPECT_NE(shown, Render(&reference));
        EXPECT_EQ(shown.pixelColor(2, 2), c.background);
    }
}

// Progress bar limits are whole numbers in the range's own units, not steps. The default style is
// horizontal, the reverse of the slider's, and again the exact spelling counts.
TEST_F(ValueControls, ProgressBarRangeAndOrientation)
{
    struct
    {
        std::vector<std::pair<const char *, const char *>> attrs;
        // "50.5" is no whole number and counts as 0, giving 0 to 0. A lone "7" gives 7 to 7, and
        // of two ranges the last counts.
        int minimum, maximum;
        Qt::Orientation orientation;
    } const cases[] = {
        { {}, 0, 100, Qt::Horizontal },
        { { { "range", "10 20" } }, 10, 20, Qt::Horizontal },
        { { { "range", "0 50.5" } }, 0, 0, Qt::Horizontal },
        { { { "range", "5 10" }, { "range", "1 3" } }, 1, 3, Qt::Horizontal },
        { { { "range", "7" } }, 7, 7, Qt::Horizontal },
        { { { "style", "vertical" } }, 0, 100, Qt::Vertical },
        { { { "style", "Vertical" } }, 0, 100, Qt::Horizontal },
    };
    for (const auto &c : cases) {
        XmlControlRecord record = MakeRecord("progressbar", {}, 3, 4, 100, 20);
        for (const auto &attr : c.attrs)
            record.attrs.append(XmlAttr { attr.first, attr.second });
        XmlQProgressBar bar(&pageView, &record);
        EXPECT_EQ(bar.minimum(), c.minimum);
        EXPECT_EQ(bar.maximum(), c.maximum);
        EXPECT_EQ(bar.orientation(), c.orientation);
        // The bar is the shown widget itself, with the page as its parent. It is destroyed at the
        // end of each pass, before the page.
        EXPECT_EQ(bar.DisplayWidget(), &bar);
        EXPECT_EQ(bar.parentWidget(), &pageView);
        EXPECT_EQ(bar.geometry(), QRect(3, 4, 100, 20));
    }
}

// The calls logged by the host tell which channel attributes a control reads, and channelInfo
// which channel it shows. The host is declared first so that it is still there when the controls
// are destroyed.
TEST_F(ValueControls, ChannelAttributes)
{
    MessageBoxRecorder boxes;
    FakeChannelHost host;
    XmlControlRecord dialRecord
        = MakeRecord("dial", { { "write_channel", "out" }, { "read_channel", "in" } });
    XmlControlRecord writeOnly = MakeRecord("slider", { { "write_channel", "out" } });
    XmlControlRecord spinRecord
        = MakeRecord("spinbox", { { "write_channel", "out" }, { "read_channel", "in" } });
    XmlControlRecord editRecord = MakeRecord("editbox", { { "write_channel", "out" } });
    XmlControlRecord twice
        = MakeRecord("lcd", { { "read_channel", "a" }, { "read_channel", "b" } });

    XmlQDial dial(&pageView, &dialRecord);
    EXPECT_EQ(dial.channelInfo, host.RecordFor("in"));
    // One item for the write channel and one for the read channel, though channelInfo belongs to
    // the read channel alone.
    EXPECT_EQ(host.calls.filter("CreateItem").size(), 2);

    host.calls.clear();
    XmlQSlider slider(&pageView, &writeOnly);
    // Writing takes an item but no channel record, so a control that only writes has a null
    // channelInfo.
    EXPECT_EQ(slider.channelInfo, nullptr);
    EXPECT_EQ(host.calls.filter("CreateItem(0,out)").size(), 1);
    EXPECT_TRUE(host.calls.filter("AllocateChannelInfo").isEmpty());

    host.calls.clear();
    XmlQSpinBox spin(&pageView, &spinRecord);
    EXPECT_EQ(host.calls.filter("CreateItem").size(), 1) << "spin boxes read no write_channel";
    EXPECT_EQ(spin.channelInfo, host.RecordFor("in"));

    XmlQEdit edit(&pageView, &editRecord);
    EXPECT_EQ(edit.channelInfo, nullptr);

    XmlQLCD lcd(&pageView, &twice);
    EXPECT_EQ(lcd.channelInfo, host.RecordFor("b"));
    EXPECT_TRUE(boxes.shown.isEmpty());
}

} // namespace
