// Records against widget state for the button, check box, radio button,
// combo box, text label, group box and table.
#include <gtest/gtest.h>

#include <QImage>
#include <QTest>
#include <functional>
#include <memory>

#include "FakeChannelHost.h"
#include "XmlQButton.h"
#include "XmlQCheckBox.h"
#include "XmlQComboBox.h"
#include "XmlQGroupBox.h"
#include "XmlQTable.h"
#include "XmlQText.h"
#include "XmlRadioBtn.h"
#include "support/ControlsTestSupport.h"

namespace {

// Holds the page that the tests use as parent. As a fixture member it outlives the controls, which
// are locals of each test body; they go first and take themselves off the page before it is
// destroyed.
class SimpleControls : public ::testing::Test
{
protected:
    // The list of requested script calls is shared between tests, so each one starts with it
    // empty.
    void SetUp() override { RequestedScriptCalls().clear(); }
    QWidget pageView;
};

TEST_F(SimpleControls, CaptionsAndGeometry)
{
    // With two captions the last one wins, unlike event attributes, where the first match counts.
    XmlControlRecord twice
        = MakeRecord("button", { { "caption", "One" }, { "caption", "Tw\xc3\xb6" } }, 5, 6, 70, 30);
    XmlControlRecord none = MakeRecord("checkbox", {}, 1, 2, 3, 4);
    XmlControlRecord radio = MakeRecord("radiobutton", { { "caption", "Radio" } });
    XmlControlRecord box = MakeRecord("groupbox", { { "caption", "Group" } });
    // Attribute names are compared with their case, so the later "Caption" must not replace
    // "Label".
    XmlControlRecord label = MakeRecord("text", { { "caption", "Label" }, { "Caption", "x" } });

    XmlQButton button(&pageView, &twice);
    XmlQCheckBox check(&pageView, &none);
    XmlRadioBtn radioButton(&pageView, &radio);
    XmlQGroupBox group(&pageView, &box);
    XmlQText text(&pageView, &label);

    EXPECT_EQ(button.text(), QString::fromUtf8("Tw\xc3\xb6"));
    EXPECT_EQ(button.geometry(), QRect(5, 6, 70, 30));
    EXPECT_EQ(button.parentWidget(), &pageView);
    // For a button the widget to display is the control itself, with no wrapper around it.
    EXPECT_EQ(button.DisplayWidget(), &button);
    EXPECT_EQ(check.text(), QString());
    EXPECT_EQ(check.geometry(), QRect(1, 2, 3, 4));
    EXPECT_EQ(radioButton.text(), "Radio");
    EXPECT_EQ(group.title(), "Group");
    EXPECT_EQ(text.text(), "Label");
}

// The style value must match "bold" exactly, including case and blanks. Check box and radio button
// do not read the attribute, so their rows expect a normal font even with the right value.
TEST_F(SimpleControls, BoldStyleOnlyWhereRead)
{
    struct
    {
        const char *type;
        const char *style;
        bool bold;
    } const cases[] = {
        { "button", "bold", true },
        { "button", "Bold", false },
        { "button", "italic", false },
        { "text", "bold", true },
        { "text", "bold ", false },
        { "groupbox", "bold", true },
        { "checkbox", "bold", false },
        { "radiobutton", "bold", false },
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(testing::Message() << c.type << " " << c.style);
        XmlControlRecord record = MakeRecord(c.type, { { "style", c.style } });
        // Declared after the record, so each pass destroys the control before the record it was
        // built from.
        std::unique_ptr<QWidget> widget;
        // Wrapped in a QByteArray so that == compares the characters; on the plain pointers it
        // would compare addresses.
        const QByteArray type(c.type);
        if (type == "button")
            widget.reset(new XmlQButton(&pageView, &record));
        else if (type == "text")
            widget.reset(new XmlQText(&pageView, &record));
        else if (type == "groupbox")
            widget.reset(new XmlQGroupBox(&pageView, &record));
        else if (type == "checkbox")
            widget.reset(new XmlQCheckBox(&pageView, &record));
        else
            widget.reset(new XmlRadioBtn(&pageView, &record));
        EXPECT_EQ(widget->font().bold(), c.bold);
    }
}

// Adding the first item to an empty QComboBox moves its current index from -1 to 0 and emits
// currentIndexChanged. Filling the list must not pass that on as a script call, although the event
// attributes stand before the items in the record.
TEST_F(SimpleControls, ComboItemsInOrderWithoutEvents)
{
    XmlControlRecord record = MakeRecord("combobox",
        { { "currentIndexChanged_event", "ui changed" }, { "activated_event", "ui activated" },
            { "item", "a" }, { "other", "x" }, { "item", "b" }, { "item", "c" } });
    XmlQComboBox combo(&pageView, &record);
    ASSERT_EQ(combo.count(), 3);
    EXPECT_EQ(combo.itemText(0), "a");
    EXPECT_EQ(combo.itemText(1), "b");
    EXPECT_EQ(combo.itemText(2), "c");
    // The first item is current after filling, so the key press below has a known start and moves
    // from 0 to 1.
    EXPECT_EQ(combo.currentIndex(), 0);
    EXPECT_TRUE(RequestedScriptCalls().isEmpty());

    // The user choosing the next entry.
    QTest::keyClick(&combo, Qt::Key_Down);
    EXPECT_EQ(combo.currentIndex(), 1);
    // One key press requests two calls, the index change before the activation. The order follows
    // the order in which QComboBox emits its signals.
    const QList<ScriptCall> expected { { "ui", "changed" }, { "ui", "activated" } };
    EXPECT_EQ(RequestedScriptCalls(), expected);
}

// The attribute "Item" differs in case and adds nothing, so the index stays at -1, Qt's value for
// no selection. Without a read channel the channel information stays null.
TEST_F(SimpleControls, ComboWithoutItemsStartsEmpty)
{
    XmlControlRecord record = MakeRecord("combobox", { { "Item", "a" } });
    XmlQComboBox combo(&pageView, &record);
    EXPECT_EQ(combo.count(), 0);
    EXPECT_EQ(combo.currentIndex(), -1);
    EXPECT_EQ(combo.channelInfo, nullptr);
}

TEST_F(SimpleControls, CheckBoxClickRequestsBothFunctionsSeparately)
{
    XmlControlRecord record = MakeRecord(
        "checkbox", { { "clicked_event", "ui clicked" }, { "stateChanged_event", "ui state" } });
    XmlQCheckBox check(&pageView, &record);
    // The check box was created before this call, so it becomes visible together with its page.
    pageView.show();
    // Without a caption only the indicator reacts to the mouse. The point lies 6 pixels from the
    // left edge at half height, where the indicator is drawn; a click at the centre could miss it.
    QTest::mouseClick(&check, Qt::LeftButton, Qt::NoModifier, QPoint(6, check.height() / 2));
    EXPECT_TRUE(check.isChecked());
    // A click changes the state before it counts as clicked, so the state function is requested
    // first. Each event has its own module and function and makes its own call.
    const QList<ScriptCall> expected { { "ui", "state" }, { "ui", "clicked" } };
    EXPECT_EQ(RequestedScriptCalls(), expected);
}

// Radio buttons exclude each other when they share a parent. Both are children of the page, as
// they would be with a group box drawn around them, so the box does not split them into groups:
// checking b must uncheck a.
TEST_F(SimpleControls, RadioButtonsOfAPageFormOneGroup)
{
    XmlControlRecord groupRecord = MakeRecord("groupbox", {});
    XmlControlRecord first = MakeRecord("radiobutton", {}, 0, 0, 50, 20);
    XmlControlRecord second = MakeRecord("radiobutton", {}, 0, 30, 50, 20);
    XmlQGroupBox group(&pageView, &groupRecord);
    XmlRadioBtn a(&pageView, &first);
    XmlRadioBtn b(&pageView, &second);
    a.setChecked(true);
    b.setChecked(true);
    EXPECT_FALSE(a.isChecked());
}

TEST_F(SimpleControls, LabelSetup)
{
    XmlControlRecord record = MakeRecord("text", { { "caption", "Hello" } });
    XmlQText label(&pageView, &record);
    EXPECT_EQ(label.textInteractionFlags(), Qt::TextSelectableByMouse);
    EXPECT_TRUE(label.wordWrap());
    // No txtColor attribute leaves the optional empty, and the label then sets no palette of its
    // own. That keeps all its colours inherited from the page.
    EXPECT_FALSE(label.txtColor.has_value());
    EXPECT_FALSE(label.testAttribute(Qt::WA_SetPalette));
}

// A label paints its plain text without its own text document; the picture
// must be QLabel's, selectable text laid out in its document, for every
// text, geometry, alignment, margin and font a page or a script can give.
TEST_F(SimpleControls, LabelPaintsItsTextAsQLabelDoes)
{
    using Change = std::function<void(QLabel *)>;
    // Each row is one label to paint twice. Text and font decide the wrapping and the size decides
    // the clipping, so the rows vary these separately from the alignment, margin, frame and
    // enabled state.
    const struct
    {
        const char *what;
        QSize size;
        const char *text;
        std::initializer_list<std::pair<const char *, const char *>> attrs;
        Change change;
    } cases[] = {
        { "a value", { 80, 24 }, "42.9 km/h", {}, {} },
        { "a tiny cell", { 26, 24 }, "123.5 km/h", {}, {} },
        { "wrapping words", { 60, 80 }, "one two three four five six seven", {}, {} },
        { "a word wider than the label", { 30, 40 }, "unbreakablewordhere", {}, {} },
        { "lines", { 90, 90 }, "first\nsecond\n\nfourth", {}, {} },
        { "empty", { 50, 20 }, "", {}, {} },
        { "other scripts", { 120, 40 },
            "0.98 \xce\xbb \xe4\xb8\xad\xe6\x96\x87 \xd8\xb9\xd8\xb1\xd8\xa8\xd9\x8a", {}, {} },
        { "right to left", { 120, 40 }, "\xd8\xb9\xd8\xb1\xd8\xa8\xd9\x8a 12", {}, {} },
        { "bold and coloured", { 100, 30 }, "Coolant",
            { { "style", "bold" }, { "txtColor", "0 0 160" } }, {} },
        { "top right", { 100, 60 }, "aligned", {},
            [](QLabel *l) { l->setAlignment(Qt::AlignRight | Qt::AlignTop); } },
        { "bottom centre", { 100, 60 }, "aligned", {},
            [](QLabel *l) { l->setAlignment(Qt::AlignHCenter | Qt::AlignBottom); } },
        { "margin and indent", { 100, 60 }, "set by a script", {},
            [](QLabel *l) {
                l->setMargin(5);
                l->setIndent(7);
            } },
        { "framed", { 100, 40 }, "in a frame", {},
            [](QLabel *l) { l->setFrameStyle(QFrame::Box | QFrame::Plain); } },
        { "not wrapping", { 50, 30 }, "no wrap at all here", {},
            [](QLabel *l) { l->setWordWrap(false); } },
        { "disabled", { 80, 24 }, "greyed", {}, [](QLabel *l) { l->setEnabled(false); } },
        { "larger font", { 90, 50 }, "Big", {},
            [](QLabel *l) {
                QFont font = l->font();
                font.setPixelSize(30);
                l->setFont(font);
            } },
    };
    pageView.resize(300, 200);
    pageView.show();
    for (const auto &c : cases) {
        SCOPED_TRACE(c.what);
        XmlControlRecord record
            = MakeRecord("text", c.attrs, 0, 0, c.size.width(), c.size.height());
        // Both labels come from the same record, so size, font and colour agree and any difference
        // in the pictures comes from the painting.
        XmlQText label(&pageView, &record);
        // The same label, painted by QLabel itself: a buddy keeps it on
        // QLabel's own painting.
        XmlQText reference(&pageView, &record);
        QWidget buddy(&pageView);
        reference.setBuddy(&buddy);
        // Both labels get the same calls in the same order, with the change before the text, so
        // the text is laid out under the changed settings.
        for (XmlQText *l : { &label, &reference }) {
            if (c.change)
                c.change(l);
            l->setText(QString::fromUtf8(c.text));
        }
        // The pictures are compared pixel by pixel, so a shift by a single pixel fails the row.
        const QImage image = label.grab().toImage();
        EXPECT_EQ(image, reference.grab().toImage());
        // Each new text is painted anew, whatever the one before.
        for (const QString &next : { QString::fromUtf8(c.text) + QStringLiteral(" 7"), QString(),
                 QStringLiteral("two\nlines"), QString::fromUtf8(c.text) }) {
            // The texts go from longer to empty to two lines and back to the first, so a layout
            // kept from an earlier text would show up in the next picture.
            for (XmlQText *l : { &label, &reference })
                l->setText(next);
            EXPECT_EQ(label.grab().toImage(), reference.grab().toImage()) << next.toStdString();
        }
        // The text stays the same while the size grows, for example from 80 by 24 to 93 by 29.
        // Line breaks and alignment must follow the new size without a new text arriving.
        for (XmlQText *l : { &label, &reference })
            l->resize(c.size + QSize(13, 5));
        EXPECT_EQ(label.grab().toImage(), reference.grab().toImage()) << "resized";
    }
}

// A selection and a focused label are QLabel's to paint.
TEST_F(SimpleControls, LabelLeavesSelectionAndFocusToQLabel)
{
    pageView.resize(300, 100);
    pageView.show();
    XmlControlRecord record = MakeRecord("text", { { "caption", "select me" } }, 0, 0, 120, 30);
    XmlQText label(&pageView, &record);
    XmlQText reference(&pageView, &record);
    QWidget buddy(&pageView);
    // The buddy again keeps this label on QLabel's own painting, which makes it the picture to
    // match.
    reference.setBuddy(&buddy);
    for (XmlQText *l : { &label, &reference })
        l->setSelection(0, 6);
    // Kept for later: the first six characters, "select", are highlighted in it.
    const QImage selected = label.grab().toImage();
    EXPECT_EQ(selected, reference.grab().toImage());
    for (XmlQText *l : { &label, &reference })
        l->setSelection(0, 0);
    // After the selection is cleared the picture has to change. Without this check the test would
    // also pass if neither label had ever drawn a highlight.
    EXPECT_NE(label.grab().toImage(), selected);
    // With no selection left, the label must match QLabel's picture again.
    EXPECT_EQ(label.grab().toImage(), reference.grab().toImage());
}

TEST_F(SimpleControls, LabelColourReplacesOnlyWindowText)
{
    // The page gets unusual colours before the labels exist, so an inherited colour can be told
    // from a default one.
    QPalette parentColours = pageView.palette();
    parentColours.setColor(QPalette::Window, QColor(1, 2, 3));
    parentColours.setColor(QPalette::WindowText, QColor(4, 5, 6));
    pageView.setPalette(parentColours);

    // The last txtColor counts, and its missing third part reads as 0, so "200 10" becomes (200,
    // 10, 0).
    XmlControlRecord coloured
        = MakeRecord("text", { { "txtColor", "0 0 255" }, { "txtColor", "200 10" } });
    XmlControlRecord plain = MakeRecord("text", {});
    XmlQText label(&pageView, &coloured);
    XmlQText inherited(&pageView, &plain);

    // Checked per group because a palette holds separate colours for each; a colour set only for
    // the active group would leave a disabled label with another one.
    for (QPalette::ColorGroup group : { QPalette::Active, QPalette::Inactive, QPalette::Disabled })
        EXPECT_EQ(label.palette().color(group, QPalette::WindowText), QColor(200, 10, 0));
    EXPECT_EQ(label.palette().color(QPalette::Window), QColor(1, 2, 3));
    EXPECT_EQ(inherited.palette().color(QPalette::WindowText), QColor(4, 5, 6));

    // Still inherits what the page view changes later, except the text colour.
    parentColours.setColor(QPalette::Window, QColor(7, 8, 9));
    parentColours.setColor(QPalette::WindowText, QColor(9, 9, 9));
    pageView.setPalette(parentColours);
    // The label overrides a single colour role, so the page's new background still reaches it.
    // Copying the whole palette into the label would have frozen the old (1, 2, 3).
    EXPECT_EQ(label.palette().color(QPalette::Window), QColor(7, 8, 9));
    EXPECT_EQ(label.palette().color(QPalette::WindowText), QColor(200, 10, 0));
    EXPECT_EQ(inherited.palette().color(QPalette::WindowText), QColor(9, 9, 9));
}

TEST_F(SimpleControls, GroupBoxTitleFont)
{
    // Taken from the page rather than written as a number, since the default font size depends on
    // the platform.
    const int inheritedSize = pageView.font().pointSize();
    struct
    {
        std::vector<std::pair<const char *, const char *>> attrs;
        int pointSize;
        bool bold;
    } const cases[] = {
        { { { "txtSize", "14" }, { "style", "bold" } }, 14, true },
        { { { "style", "bold" }, { "txtSize", "14" } }, 14, true },
        { { { "txtSize", "9" }, { "txtSize", "16" } }, 16, false },
        { {}, inheritedSize, false },
        { { { "txtSize", "-1" } }, inheritedSize, false },
        { { { "txtSize", "0" } }, inheritedSize, false },
        { { { "txtSize", "-3" } }, inheritedSize, false },
        { { { "txtSize", "big" } }, inheritedSize, false },
    };
    for (const auto &c : cases) {
        XmlControlRecord record = MakeRecord("groupbox", {});
        for (const auto &attr : c.attrs)
            record.attrs.append(XmlAttr { attr.first, attr.second });
        XmlQGroupBox group(&pageView, &record);
        // Set only after the group box exists, because the message shows the size it read from the
        // record.
        SCOPED_TRACE(testing::Message() << "txtSize " << group.txtSize);
        EXPECT_EQ(group.font().pointSize(), c.pointSize);
        EXPECT_EQ(group.font().bold(), c.bold);
    }
}

// The "rows" attribute has no effect on the widget: the table starts without rows or columns and
// takes only its geometry from the record.
TEST_F(SimpleControls, TableStartsEmpty)
{
    XmlControlRecord record = MakeRecord("table", { { "rows", "3" } }, 0, 0, 200, 100);
    XmlQTable table(&pageView, &record);
    EXPECT_EQ(table.rowCount(), 0);
    EXPECT_EQ(table.columnCount(), 0);
    EXPECT_EQ(table.geometry(), QRect(0, 0, 200, 100));
}

TEST_F(SimpleControls, ReadChannelBindsLabelAndCombo)
{
    MessageBoxRecorder boxes;
    // Created before the controls, because they bind their channels while they are being
    // constructed.
    FakeChannelHost host;
    XmlControlRecord labelRecord = MakeRecord("text", { { "read_channel", "rpm" } });
    XmlControlRecord comboRecord
        = MakeRecord("combobox", { { "read_channel", "gear" }, { "read_channel", "speed" } });
    XmlControlRecord buttonRecord = MakeRecord("button", { { "read_channel", "rpm" } });
    XmlQText label(&pageView, &labelRecord);
    XmlQComboBox combo(&pageView, &comboRecord);
    XmlQButton button(&pageView, &buttonRecord);

    EXPECT_EQ(label.channelInfo, host.RecordFor("rpm"));
    // Each read_channel attribute is bound in turn, and the control keeps the last one that
    // succeeded, so "speed" replaces "gear".
    EXPECT_EQ(combo.channelInfo, host.RecordFor("speed"));
    // One allocation for the label and two for the combo box make three. The button names a
    // channel too, but adds none.
    EXPECT_EQ(host.calls.filter("AllocateChannelInfo").size(), 3);
}

} // namespace
