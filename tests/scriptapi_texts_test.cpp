// Text label, line editor and combo box exports: selections, the filters, the
// number validator and item lookups.
#include <gtest/gtest.h>

#include <QComboBox>
#include <QDoubleValidator>
#include <QLabel>
#include <QLineEdit>

#include <climits>

#include "ComboboxExports.h"
#include "EditExports.h"
#include "TextExports.h"
#include "XmlQComboBox.h"
#include "XmlQEdit.h"
#include "XmlQText.h"
#include "scriptapi_fixture.h"

namespace {

// Gives the line edit on screen, which is a different object from the control; writing through an
// export changes only this one.
QLineEdit *Editor(XmlControl *control)
{
    return ScriptPage::Shown<XmlQEdit>(control);
}

TEST(TextExports, ClearNumberAndSelection)
{
    ScriptPage page;
    page.Add("text", { { "id", "t" }, { "caption", "caption text" } });
    EXPECT_EQ(Take(Text("t")), "caption text");
    EXPECT_FALSE(TextHasSelectedText("t"));
    // -1 means that nothing is selected; 0 would be a selection from the first character, as the
    // next block shows.
    EXPECT_EQ(TextSelectionStart("t"), -1);
    EXPECT_EQ(Take(TextSelectedText("t")), "");

    // The arguments are a start and a length, so 0 and 3 mark "cap".
    TextSetSelection("t", 0, 3);
    EXPECT_TRUE(TextHasSelectedText("t"));
    EXPECT_EQ(TextSelectionStart("t"), 0);
    EXPECT_EQ(Take(TextSelectedText("t")), "cap");

    TextSetNum("t", 2.5);
    EXPECT_EQ(Take(Text("t")), "2.5");
    TextClear("t");
    EXPECT_EQ(Take(Text("t")), "");
}

// The editor comes first and has the same id. Stopping at the first id match without looking at
// the type would lose the text or put it into the editor.
TEST(TextExports, LabelFoundWhereverTheEditorStands)
{
    ScriptPage page;
    XmlControl *edit = page.AddWithId("editbox", "x");
    XmlControl *label = page.AddWithId("text", "x");
    TextSetText("x", "label");
    EXPECT_EQ(ScriptPage::Shown<XmlQText>(label)->text(), QString("label"));
    EXPECT_EQ(Editor(edit)->text(), QString());
}

TEST(EditExports, Filters)
{
    // The readers convert to double because the case table compares all results as numbers,
    // whatever the export returns.
    const auto alignment = [] { return double(EditAlignment("w")); };
    const auto echo = [] { return double(EditEchoMode("w")); };
    // Left first, then the value under test.
    const auto leftThen = [](int alignment) {
        // The value is captured by copy, since the returned function runs after leftThen has
        // ended.
        return [alignment] {
            EditSetAlignment("w", 1);
            EditSetAlignment("w", alignment);
        };
    };
    // An alignment is taken only when it is a single known flag, so 4 and 128 pass. 132 is 128 +
    // 4, 33 is 32 + 1 and 3 is 1 + 2, so these combinations leave the earlier Left in place, as do
    // 0, 16 and a negative number. Echo modes run from 0 to 3; 4 and -1 keep Normal.
    RunCallCases("editbox", {},
        {
            { "Centred", leftThen(4), alignment, Qt::AlignHCenter },
            { "VerticalCentre", leftThen(128), alignment, Qt::AlignVCenter },
            { "CentredBothWays", leftThen(132), alignment, Qt::AlignLeft },
            { "LeftAndTop", leftThen(33), alignment, Qt::AlignLeft },
            { "Zero", leftThen(0), alignment, Qt::AlignLeft },
            { "Three", leftThen(3), alignment, Qt::AlignLeft },
            { "Absolute", leftThen(16), alignment, Qt::AlignLeft },
            { "Negative", leftThen(-4), alignment, Qt::AlignLeft },
            { "Password", [] { EditSetEchoMode("w", 2); }, echo, QLineEdit::Password },
            { "EchoFour", [] { EditSetEchoMode("w", 4); }, echo, QLineEdit::Normal },
            { "EchoNegative", [] { EditSetEchoMode("w", -1); }, echo, QLineEdit::Normal },
            { "ReadOnly256IsFalse",
                [] {
                    // Read-only is switched on first, so that 256, whose low byte is zero, visibly
                    // switches it off.
                    EditSetReadOnly("w", 1);
                    EditSetReadOnly("w", 256);
                },
                [] { return double(EditIsReadOnly("w")); }, 0 },
        });
}

// Step counts beyond the text end where the whole text would take the
// cursor; the one count whose negation overflows moves nothing.
TEST(EditExports, CursorStepsBeyondTheText)
{
    // Positions count UTF-16 units: in the surrogate case the emoji takes two, so the end of the
    // text is 1 + 2 + 1 = 4. The second argument of the step exports says whether the move marks
    // text, which is why the selected text is checked next to the position.
    const struct
    {
        const char *name;
        const char *text;
        int from;
        std::function<void()> step;
        int position;
        const char *selected;
    } cases[] = {
        { "ForwardThree", "hello world", 0, [] { EditCursorForward("e", 0, 3); }, 3, "" },
        { "ForwardIntMax", "hello world", 2, [] { EditCursorForward("e", 0, INT_MAX); }, 11, "" },
        { "ForwardIntMaxMarking", "hello world", 6, [] { EditCursorForward("e", 1, INT_MAX); }, 11,
            "world" },
        { "ForwardIntMinGoesBack", "hello world", 11, [] { EditCursorForward("e", 0, INT_MIN); }, 0,
            "" },
        { "ForwardPastSurrogates", "a\U0001F600b", 0, [] { EditCursorForward("e", 1, 100000000); },
            4, "a\U0001F600b" },
        { "ForwardOnEmptyText", "", 0, [] { EditCursorForward("e", 0, INT_MAX); }, 0, "" },
        { "BackwardTwo", "hello world", 11, [] { EditCursorBackward("e", 0, 2); }, 9, "" },
        { "BackwardNegativeGoesForward", "hello world", 0, [] { EditCursorBackward("e", 0, -2); },
            2, "" },
        { "BackwardIntMax", "hello world", 9, [] { EditCursorBackward("e", 0, INT_MAX); }, 0, "" },
        { "BackwardIntMaxMarking", "hello world", 5, [] { EditCursorBackward("e", 1, INT_MAX); }, 0,
            "hello" },
        { "BackwardIntMinMovesNothing", "hello world", 4,
            [] { EditCursorBackward("e", 1, INT_MIN); }, 4, "" },
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        ScriptPage page;
        page.AddWithId("editbox", "e");
        EditSetText("e", c.text);
        // Places the cursor explicitly, so that a case does not depend on where writing the text
        // left it.
        EditSetCursorPosition("e", c.from);
        c.step();
        EXPECT_EQ(EditCursorPosition("e"), c.position);
        EXPECT_EQ(Take(EditSelectedText("e")), c.selected);
    }
}

// A start and length whose end would overflow inside Qt keep the selection
// that was there.
TEST(EditExports, SelectionEndsQtWouldOverflowOnDoNothing)
{
    // From 5 with length -3 the selection runs from 2 to 5: "llo" in the editor, "pti" in the
    // label. 2 + INT_MAX does not fit an int, so both keep their old selection. 0 + INT_MIN does
    // fit, so that call goes through and ends with nothing selected. A length past the end is cut
    // off by the editor but leaves the label without a selection.
    const struct
    {
        const char *name;
        int start;
        int length;
        const char *edit;
        const char *label;
    } cases[] = {
        { "ToTheEnd", 6, 100, "world", "" },
        { "Backwards", 5, -3, "llo", "pti" },
        { "LengthIntMax", 2, INT_MAX, "hel", "cap" },
        { "BackwardsFromTheStart", 0, INT_MIN, "", "" },
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        ScriptPage page;
        page.AddWithId("editbox", "e");
        page.Add("text", { { "id", "t" }, { "caption", "caption text" } });
        EditSetText("e", "hello world");
        // A selection made beforehand separates a call that was ignored, which leaves "hel" and
        // "cap", from one that cleared the selection.
        EditSetSelection("e", 0, 3);
        TextSetSelection("t", 0, 3);
        EditSetSelection("e", c.start, c.length);
        TextSetSelection("t", c.start, c.length);
        EXPECT_EQ(Take(EditSelectedText("e")), c.edit);
        EXPECT_EQ(Take(TextSelectedText("t")), c.label);
    }
}

TEST(EditExports, PasswordShowsTheMaskedText)
{
    ScriptPage page;
    page.AddWithId("editbox", "e");
    EXPECT_EQ(Take(EditText("e")), "");
    EditSetText("e", "abc");
    EditSetEchoMode("e", 2);
    EXPECT_EQ(Take(EditText("e")), "abc");
    const std::string shown = Take(EditDisplayText("e"));
    EXPECT_NE(shown, "abc");
    // Counted in QString characters because a mask character may take several bytes in UTF-8;
    // there is one for each letter of "abc".
    EXPECT_EQ(QString::fromStdString(shown).size(), 3);
}

TEST(EditExports, NumberValidatorBelongsToTheControl)
{
    ScriptPage page;
    XmlControl *control = page.AddWithId("editbox", "e");
    auto *edit = dynamic_cast<XmlQEdit *>(control);
    // Starts above the limit that the validator export sets, so the drop from 50 to 24 can be
    // seen.
    EditSetMaxLength("e", 50);
    EditSetNumberValidator("e");
    EXPECT_EQ(EditMaxLength("e"), 24);
    const QValidator *first = Editor(control)->validator();
    ASSERT_NE(first, nullptr);
    // The parent is the control, not the line edit on screen, so the validator lives as long as
    // the control does.
    EXPECT_EQ(first->parent(), edit);
    const auto *number = qobject_cast<const QDoubleValidator *>(first);
    ASSERT_NE(number, nullptr);
    EXPECT_EQ(number->bottom(), 0.0);
    EXPECT_EQ(number->top(), 1e19);

    // The limit of 24 is only written at the moment of the call: a later length replaces it and
    // leaves the validator where it is.
    EditSetMaxLength("e", 100);
    EXPECT_EQ(EditMaxLength("e"), 100);
    EXPECT_EQ(Editor(control)->validator(), first);

    // A second call installs a new validator and does not delete the old one, which remains a
    // child of the control. That is why two are counted, and why the old pointer can still be
    // compared.
    EditSetNumberValidator("e");
    EXPECT_NE(Editor(control)->validator(), first);
    EXPECT_EQ(
        edit->findChildren<QDoubleValidator *>(QString(), Qt::FindDirectChildrenOnly).size(), 2);
    // Text set by a script is not held back by the validator; "abc" goes in and is only reported
    // as unacceptable.
    EditSetText("e", "abc");
    EXPECT_FALSE(EditHasAcceptableInput("e"));
    EditSetText("e", "12.5");
    EXPECT_TRUE(EditHasAcceptableInput("e"));
}

TEST(EditExports, DeselectKeepsTheText)
{
    ScriptPage page;
    page.AddWithId("editbox", "e");
    EditSetText("e", "hello world");
    EditSetSelection("e", 0, 5);
    EXPECT_EQ(Take(EditSelectedText("e")), "hello");
    EditDelSelect("e");
    EXPECT_FALSE(EditHasSelectedText("e"));
    EXPECT_EQ(Take(EditText("e")), "hello world");
}

// Unlike the button caption, which reaches every match, the editor's text goes to the first match
// alone.
TEST(EditExports, FirstOfTwoOnly)
{
    ScriptPage page;
    XmlControl *first = page.AddWithId("editbox", "e");
    XmlControl *second = page.AddWithId("editbox", "e");
    EditSetText("e", "one");
    EXPECT_EQ(Editor(first)->text(), QString("one"));
    EXPECT_EQ(Editor(second)->text(), QString());
    // The control is a line edit too, with a text of its own that must stay empty; only the
    // displayed editor is written.
    EXPECT_EQ(dynamic_cast<XmlQEdit *>(first)->text(), QString());
}

TEST(ComboboxExports, Items)
{
    ScriptPage page;
    // Repeated item attributes become entries in the order given, so alpha is 0, beta 1 and gamma
    // 2.
    XmlControl *first = page.Add("combobox",
        { { "id", "c" }, { "item", "alpha" }, { "item", "beta" }, { "item", "gamma" } });
    XmlControl *second = page.AddWithId("combobox", "c");
    auto *box = ScriptPage::Shown<XmlQComboBox>(first);

    EXPECT_EQ(ComboboxFindText("c", "gamma"), 2);
    EXPECT_EQ(ComboboxFindText("c", "delta"), -1);
    // The current entry is set to 2 and entry 1 is asked for, so a getter that ignored its index
    // would return "gamma" and fail.
    box->setCurrentIndex(2);
    EXPECT_EQ(Take(ComboboxGetText("c", 1)), "beta");
    EXPECT_EQ(Take(ComboboxCurrentText("c")), "gamma");

    // Inserting at 0 moves the others up by one: four entries, the last at index 3. The item added
    // afterwards therefore stands at 4.
    ComboboxInsertItem("c", 0, "first");
    EXPECT_EQ(ComboboxCount("c"), 4);
    EXPECT_EQ(Take(ComboboxGetText("c", 0)), "first");
    ComboboxAddItem("c", "last");
    EXPECT_EQ(box->itemText(4), QString("last"));
    EXPECT_EQ(ScriptPage::Shown<XmlQComboBox>(second)->count(), 0);

    ComboboxSetFrame("c", 256);
    EXPECT_FALSE(box->hasFrame());
}

} // namespace
