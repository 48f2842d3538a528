// The lookup every script widget export shares: which control a call
// reaches, how arguments and results are read and written, what a call does
// when nothing matches, and the generic exports' choice of widget.
#include <gtest/gtest.h>

#include <QLabel>
#include <QPushButton>
#include <QCoreApplication>
#include <QEventLoop>
#include <QThread>

#include <atomic>
#include <cmath>
#include <cstring>
#include <functional>
#include <thread>

#include "ButtonExports.h"
#include "DialSliderExports.h"
#include "EditExports.h"
#include "GenericExports.h"
#include "LcdRichEditExports.h"
#include "LiveLayout.h"
#include "ProgressbarExports.h"
#include "SpinboxExports.h"
#include "TableItemExports.h"
#include "TableExports.h"
#include "TextExports.h"
#include "XmlQButton.h"
#include "XmlQCheckBox.h"
#include "XmlQDial.h"
#include "XmlQEdit.h"
#include "XmlQGauge.h"
#include "XmlQGroupBox.h"
#include "XmlQLCD.h"
#include "XmlQProgressBar.h"
#include "XmlQRichTextEdit.h"
#include "XmlQSlider.h"
#include "XmlQSpinBox.h"
#include "XmlQSwitch.h"
#include "XmlQTable.h"
#include "XmlQText.h"
#include "XmlRadioBtn.h"
#include "XmlQComboBox.h"
#include "scriptapi_fixture.h"

namespace {

// Hands back the push button that is on screen for a button record, so that checks read the Qt
// widget itself and a setter is not judged by the matching getter alone.
QPushButton *Button(XmlControl *control)
{
    return ScriptPage::Shown<XmlQButton>(control);
}

// Positions that lie outside the table: every export finds nothing there.
struct Position
{
    const char *name;
    int section;
    int page;
};

// Each instance moves the current position off the table along one axis; the page itself is filled
// the same way every time.
class NothingShown : public ::testing::TestWithParam<Position>
{
};

TEST_P(NothingShown, ExportsFindNoControl)
{
    ScriptPage page;
    XmlControl *button = page.Add("button", { { "id", "ok" }, { "caption", "Go" } });
    // The dial and the spin box share the id with the button, so the numeric getters below have a
    // control of their own type that they would reach if the position were accepted.
    page.AddWithId("dial", "ok");
    page.AddWithId("spinbox", "ok");
    // The indices are changed only after the controls are in place. That way the silence of the
    // exports comes from the position and not from an empty page.
    g_currentSectionIndex = GetParam().section;
    g_currentPageIndex = GetParam().page;

    ButtonSetText("ok", "changed");
    ButtonSetFlat("ok", 1);
    SetEnabled("ok", 0);
    EXPECT_EQ(Button(button)->text(), QString("Go"));
    EXPECT_FALSE(Button(button)->isFlat());
    EXPECT_TRUE(Button(button)->isEnabled());

    // With no control to read, a getter answers with the empty value of its result type: an empty
    // string, false, 0 or 0.0.
    EXPECT_EQ(Take(ButtonText("ok")), "");
    EXPECT_FALSE(IsEnabled("ok"));
    EXPECT_EQ(DialMaximum("ok"), 0);
    EXPECT_EQ(SpinboxMaximum("ok"), 0.0);
}

// One index stays at 0 while the other is one past the end or -1, so the upper and the lower bound
// of section and page are each tried alone. The lambda turns the case name into the test name.
INSTANTIATE_TEST_SUITE_P(Positions, NothingShown,
    ::testing::Values(Position { "SectionBeyond", 1, 0 }, Position { "PageBeyond", 0, 1 },
        Position { "NegativeSection", -1, 0 }, Position { "NegativePage", 0, -1 }),
    [](const auto &info) { return std::string(info.param.name); });

// The instantiation prefix makes the parameterised suite Positions/NothingShown, so this plain
// test does not mix with it.
TEST(NothingShown, EmptyTableAndEmptyPage)
{
    // In a table without sections even index 0 is out of range, so the bounds have to be taken
    // from the table's size on each call.
    g_sectionPageTable.clear();
    g_currentSectionIndex = 0;
    g_currentPageIndex = 0;
    EXPECT_EQ(Take(Text("ok")), "");
    EXPECT_FALSE(IsVisible("ok"));
    // There is no result to check here; the setter passes by returning without touching a control.
    ButtonSetText("ok", "x");

    ScriptPage empty;
    EXPECT_EQ(Take(EditText("ok")), "");
    EXPECT_EQ(LCDValue("ok"), 0.0);
    EXPECT_EQ(TableRowCount("ok"), 0);
}

// Label and button share one id. A button export must walk past the label, while a generic export
// stops at it.
TEST(FamilyLookup, SkipsControlsOfOtherTypes)
{
    ScriptPage page;
    XmlControl *label = page.Add("text", { { "id", "ok" }, { "caption", "Label" } });
    XmlControl *button = page.Add("button", { { "id", "ok" }, { "caption", "Button" } });
    // Disabling only the label makes the two controls differ, so the false read by IsEnabled below
    // can have come from the label alone.
    ScriptPage::Shown<XmlQText>(label)->setEnabled(false);

    EXPECT_EQ(Take(ButtonText("ok")), "Button");
    // The generic lookup takes the first control of a handled type.
    EXPECT_FALSE(IsEnabled("ok"));
    SetEnabled("ok", 1);
    EXPECT_TRUE(ScriptPage::Shown<XmlQText>(label)->isEnabled());
    EXPECT_TRUE(Button(button)->isEnabled());
}

// Two rules for duplicate ids stand side by side: the flat flag goes to the first match, the
// caption to both. Changing the shared lookup to one of these rules for every setter would break
// the other half.
TEST(FamilyLookup, FirstMatchAndEveryMatch)
{
    ScriptPage page;
    XmlControl *first = page.AddWithId("button", "ok");
    XmlControl *second = page.AddWithId("button", "ok");

    ButtonSetFlat("ok", 1);
    EXPECT_TRUE(Button(first)->isFlat());
    EXPECT_FALSE(Button(second)->isFlat());

    ButtonSetText("ok", "both");
    EXPECT_EQ(Button(first)->text(), QString("both"));
    EXPECT_EQ(Button(second)->text(), QString("both"));
}

// Guards against remembering a lookup result between calls: the same id gives nothing, then the
// new button, and the generic export moves from label to button once the label is gone.
TEST(FamilyLookup, PageChangedSinceTheLastCall)
{
    ScriptPage page;
    XmlControl *text = page.AddWithId("text", "ok");
    EXPECT_EQ(Take(ButtonText("ok")), "");

    // A button added, then the label taken out: each call sees the page as it is.
    XmlControl *button = page.Add("button", { { "id", "ok" }, { "caption", "later" } });
    EXPECT_EQ(Take(ButtonText("ok")), "later");
    // With the label out of the list the button is the first handled control, so SetEnabled must
    // now reach it. The label object still exists and its widget can be checked for staying
    // enabled.
    page.controls.removeOne(text);
    SetEnabled("ok", 0);
    EXPECT_FALSE(Button(button)->isEnabled());
    EXPECT_TRUE(ScriptPage::Shown<XmlQText>(text)->isEnabled());
    // Deleted last, because the check above still reads the label's widget.
    delete text;
}

// One comparison of the id a script passes with the attributes a button record carries.
struct IdCase
{
    const char *name;
    // The id handed to the export; it may be null.
    const char *id;
    AttrList attrs;
    // Whether the export is expected to reach the button.
    bool found;
};

class IdComparison : public ::testing::TestWithParam<IdCase>
{
};

TEST_P(IdComparison, ComparesExactly)
{
    const IdCase &c = GetParam();
    ScriptPage page;
    XmlControl *button = page.Add("button", c.attrs);
    // The caption serves as a probe: no case starts with the text "reached", so finding it
    // afterwards means that the id matched.
    ButtonSetText(c.id, "reached");
    EXPECT_EQ(Button(button)->text() == QString("reached"), c.found);
}

// Letter case, blanks and length all count, in the id as well as in the attribute name. An empty
// id matches an empty id attribute but not a record that has none, and null matches neither. A
// record with two id attributes answers to both, so the search may not stop at the first one.
INSTANTIATE_TEST_SUITE_P(Ids, IdComparison,
    ::testing::Values(IdCase { "Same", "ok", { { "id", "ok" } }, true },
        IdCase { "OtherCase", "OK", { { "id", "ok" } }, false },
        IdCase { "TrailingBlank", "ok ", { { "id", "ok" } }, false },
        IdCase { "Prefix", "o", { { "id", "ok" } }, false },
        IdCase { "NameInCapitals", "ok", { { "ID", "ok" } }, false },
        IdCase { "NoIdAttribute", "ok", { { "caption", "ok" } }, false },
        IdCase { "EmptyIdFindsEmpty", "", { { "id", "" } }, true },
        IdCase { "EmptyIdNeedsAttribute", "", { { "caption", "" } }, false },
        IdCase { "NullId", nullptr, { { "id", "" } }, false },
        IdCase { "FirstOfTwoIds", "a", { { "id", "a" }, { "id", "b" } }, true },
        IdCase { "SecondOfTwoIds", "b", { { "id", "a" }, { "id", "b" } }, true },
        IdCase { "Utf8", "grüße", { { "id", "grüße" } }, true }),
    [](const auto &info) { return std::string(info.param.name); });

// Both controls really are push buttons with the right id, so the type string, once with a capital
// and once with a trailing blank, is the only reason to pass them over.
TEST(FamilyLookup, TypeStringComparedExactly)
{
    ScriptPage page;
    XmlQButton *capital = page.AddAs<XmlQButton>("Button", { { "id", "ok" } });
    XmlQButton *longer = page.AddAs<XmlQButton>("button ", { { "id", "ok" } });
    ButtonSetText("ok", "reached");
    EXPECT_NE(capital->text(), QString("reached"));
    EXPECT_NE(longer->text(), QString("reached"));
}

// A matching type string is not enough: the class of the object has to fit too. A misfit does not
// end the search, which goes on to the real button behind it, in the button exports and the
// generic ones alike.
TEST(FamilyLookup, ControlOfAnotherClassIsPassedOver)
{
    // A record typed "button" on a control that is no push button.
    ScriptPage page;
    page.AddAs<XmlQText>("button", { { "id", "ok" }, { "caption", "label" } });
    XmlControl *button = page.Add("button", { { "id", "ok" }, { "caption", "real" } });
    EXPECT_EQ(Take(ButtonText("ok")), "real");
    SetEnabled("ok", 0);
    EXPECT_FALSE(Button(button)->isEnabled());
}

TEST(Arguments, BoolReadsTheLowByteOnly)
{
    // 256 is 0x100 and -256 is 0xFFFFFF00; both have a zero low byte and read as false. 0x101 ends
    // in 0x01 and -1 in 0xFF, so both read as true. Testing the whole int against zero would fail
    // for 256 and -256.
    const struct
    {
        int32_t argument;
        bool flat;
    } cases[] = { { 0, false }, { 1, true }, { 2, true }, { 256, false }, { 0x101, true },
        { -256, false }, { -1, true } };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.argument);
        ScriptPage page;
        XmlControl *button = page.AddWithId("button", "ok");
        // The button starts with the opposite state, so a call that did nothing could not pass.
        Button(button)->setFlat(!c.flat);
        ButtonSetFlat("ok", c.argument);
        EXPECT_EQ(Button(button)->isFlat(), c.flat);
        EXPECT_EQ(ButtonIsFlat("ok"), c.flat);
    }
}

// A null text is not ignored: it replaces "Go" with an empty caption. Contrast this with a null
// id, which finds no control.
TEST(Arguments, NullTextReadsAsEmpty)
{
    ScriptPage page;
    XmlControl *button = page.Add("button", { { "id", "ok" }, { "caption", "Go" } });
    ButtonSetText("ok", nullptr);
    EXPECT_EQ(Button(button)->text(), QString());
}

TEST(Results, TextIsANewUtf8Buffer)
{
    ScriptPage page;
    page.Add("text", { { "id", "g" }, { "caption", "Grüße" } });
    page.Add("text", { { "id", "e" }, { "caption", "" } });

    // Both results are held at the same time, so different addresses prove that the second call
    // did not hand out the first buffer again.
    char *first = Text("g");
    char *second = Text("g");
    ASSERT_NE(first, nullptr);
    ASSERT_NE(second, nullptr);
    EXPECT_NE(first, second);
    // G, r and e take one byte each, ü and ß two each: 3 + 4 = 7 bytes for five letters.
    EXPECT_EQ(std::strlen(first), 7u);
    // Comparing eight bytes takes in the terminating zero. The literal is split before the e
    // because a hex escape would otherwise swallow it as another digit.
    EXPECT_EQ(std::memcmp(first,
                  "Gr\xc3\xbc\xc3\x9f"
                  "e",
                  8),
        0);
    Take(first);
    Take(second);

    // A label with an empty caption and an id that matches nothing both give a non-null, empty
    // string, so a caller can read the result without a null check but cannot tell the two cases
    // apart.
    char *empty = Text("e");
    ASSERT_NE(empty, nullptr);
    EXPECT_EQ(empty[0], '\0');
    Take(empty);

    char *missing = Text("none");
    ASSERT_NE(missing, nullptr);
    EXPECT_EQ(missing[0], '\0');
    Take(missing);
}

TEST(Results, TextEndsAtAnEmbeddedNul)
{
    ScriptPage page;
    XmlControl *label = page.AddWithId("text", "t");
    // The explicit length of 5 carries the zero into the label; without it the conversion would
    // stop at "ab" and the test would show nothing about the export.
    ScriptPage::Shown<XmlQText>(label)->setText(QString::fromUtf8("ab\0cd", 5));
    EXPECT_EQ(Take(Text("t")), "ab");
}

TEST(Results, DoubleComesBackUnrounded)
{
    ScriptPage page;
    page.AddWithId("dial", "d");
    DialSetNotchTarget("d", 3.7);
    // Compared without a tolerance on purpose: a detour through float would turn 3.7 into about
    // 3.70000005 and fail.
    EXPECT_EQ(DialNotchTarget("d"), 3.7);
}

TEST(Threads, ACallFromAWorkerIsCarriedOutOnTheGuiThread)
{
    ScriptPage page;
    XmlControl *box = page.Add("checkbox", { { "id", "c" }, { "caption", "Go" } });
    QThread *changedOn = nullptr;
    // The connection has no receiver object, so the lambda runs directly in the thread that emits
    // the signal. It therefore records where the check state was really changed; if nothing
    // changes, the pointer stays null and the test fails.
    QObject::connect(ScriptPage::Shown<XmlQCheckBox>(box), &QCheckBox::stateChanged,
        [&] { changedOn = QThread::currentThread(); });
    // Set by the worker as its last step, after text has been written, and polled by the loop
    // below.
    std::atomic<bool> done { false };
    std::string text;
    std::thread worker([&] {
        CheckboxSetCheckState("c", 2);
        CheckboxSetText("c", "from worker");
        text = Take(CheckboxText("c"));
        done = true;
    });
    // The calls need this thread's event loop to be carried out. Joining the worker straight away
    // would stop the loop and leave both threads waiting for each other.
    while (!done)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
    worker.join();
    EXPECT_EQ(changedOn, QThread::currentThread());
    EXPECT_EQ(text, "from worker");
}

// Generic exports: the widget each handled type gives, and the types passed over.
struct DispatchCase
{
    // Both the type string for the new record and the label that SCOPED_TRACE prints when a check
    // fails.
    const char *type;
    std::function<QWidget *(XmlControl *)> widget;
};

// Shown gives a different widget class for each control class. Converting to QWidget here gives
// all of these functions one signature, so they fit into a single table.
template <class C> QWidget *ShownAsWidget(XmlControl *control)
{
    return ScriptPage::Shown<C>(control);
}

TEST(GenericLookup, EachHandledTypeActsOnItsShownWidget)
{
    const DispatchCase cases[] = {
        { "editbox", ShownAsWidget<XmlQEdit> },
        { "text", ShownAsWidget<XmlQText> },
        { "button", ShownAsWidget<XmlQButton> },
        { "combobox", ShownAsWidget<XmlQComboBox> },
        { "checkbox", ShownAsWidget<XmlQCheckBox> },
        { "groupbox", ShownAsWidget<XmlQGroupBox> },
        { "slider", ShownAsWidget<XmlQSlider> },
        { "spinbox", ShownAsWidget<XmlQSpinBox> },
        { "dial", ShownAsWidget<XmlQDial> },
        { "switch", ShownAsWidget<XmlQSwitch> },
        { "lcd", ShownAsWidget<XmlQLCD> },
        { "gauge", ShownAsWidget<XmlQGauge> },
        { "progressbar", ShownAsWidget<XmlQProgressBar> },
        { "table", ShownAsWidget<XmlQTable> },
        { "radiobutton", ShownAsWidget<XmlRadioBtn> },
    };
    // Each round uses a fresh page, so the disabled and hidden states of one type cannot leak into
    // the next. A type added to the generic exports needs a row in the table above to be covered.
    for (const DispatchCase &c : cases) {
        SCOPED_TRACE(c.type);
        ScriptPage page;
        XmlControl *control = page.AddWithId(c.type, "c");
        ASSERT_NE(control, nullptr);
        // Qt reports a child as visible only when its parents are shown, so the visibility checks
        // need the page on screen first.
        page.widget.show();
        QWidget *shown = c.widget(control);
        ASSERT_TRUE(shown->isVisible());

        // Writes are checked on the widget and again through the getters, which proves that both
        // directions choose the same widget.
        SetEnabled("c", 0);
        EXPECT_FALSE(shown->isEnabled());
        EXPECT_FALSE(IsEnabled("c"));
        SetMouseTracking("c", 1);
        EXPECT_TRUE(shown->hasMouseTracking());
        SetHidden("c", 1);
        EXPECT_TRUE(shown->isHidden());
        EXPECT_TRUE(IsHidden("c"));
        EXPECT_FALSE(IsVisible("c"));
        SetVisible("c", 1);
        EXPECT_TRUE(shown->isVisible());
        EXPECT_TRUE(IsVisible("c"));
    }
}

TEST(GenericLookup, HiddenSliderByEitherExport)
{
    // The two exports take opposite flags, 1 for hidden and 0 for visible, and must leave the
    // slider in the same state.
    const std::function<void()> hide[] = { [] { SetHidden("s", 1); }, [] { SetVisible("s", 0); } };
    for (const auto &call : hide) {
        ScriptPage page;
        XmlControl *slider = page.AddWithId("slider", "s");
        page.widget.show();
        ASSERT_TRUE(IsVisible("s"));
        call();
        EXPECT_FALSE(ScriptPage::Shown<XmlQSlider>(slider)->isVisible());
        EXPECT_TRUE(IsHidden("s"));
        EXPECT_FALSE(IsVisible("s"));
    }
}

// Tried twice: alone, where the call finds nothing to act on, and with a line editor behind it
// under the same id, which then receives the call.
TEST(GenericLookup, RichTextEditorIsPassedOver)
{
    ScriptPage page;
    XmlControl *notes = page.AddWithId("richeditbox", "notes");
    SetEnabled("notes", 0);
    EXPECT_TRUE(ScriptPage::Shown<XmlQRichTextEdit>(notes)->isEnabled());

    XmlControl *edit = page.AddWithId("editbox", "notes");
    SetEnabled("notes", 0);
    EXPECT_TRUE(ScriptPage::Shown<XmlQRichTextEdit>(notes)->isEnabled());
    EXPECT_FALSE(ScriptPage::Shown<XmlQEdit>(edit)->isEnabled());
}

// The order of the controls on the page decides, not an order of types, and the search ends at the
// first hit: the button with the same id stays enabled.
TEST(GenericLookup, FirstHandledControlInPageOrder)
{
    ScriptPage page;
    XmlControl *check = page.AddWithId("checkbox", "x");
    XmlControl *button = page.AddWithId("button", "x");
    SetEnabled("x", 0);
    EXPECT_FALSE(ScriptPage::Shown<XmlQCheckBox>(check)->isEnabled());
    EXPECT_TRUE(Button(button)->isEnabled());
}

TEST(GenericLookup, FocusGoesToTheDialShown)
{
    ScriptPage page;
    XmlQDial *dial = dynamic_cast<XmlQDial *>(page.AddWithId("dial", "d"));
    page.widget.show();
    SetFocusControl("d");
    // The dial control is a widget as well as the owner of the one displayed, so focus could land
    // on the wrong one of the two. Asking the page for its focus widget works without the window
    // being active.
    EXPECT_EQ(page.widget.focusWidget(), dial->DisplayWidget());
    EXPECT_NE(page.widget.focusWidget(), static_cast<QWidget *>(dial));
}

} // namespace
