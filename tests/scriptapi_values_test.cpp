// Dial, slider, spin box, progress bar, LCD and rich-text exports: the
// display widget they act on, their filters and their scale.
#include <gtest/gtest.h>

#include <QLCDNumber>
#include <QProgressBar>
#include <QSlider>
#include <QTextEdit>

#include <climits>

#include "DialSliderExports.h"
#include "LcdRichEditExports.h"
#include "ProgressbarExports.h"
#include "SpinboxExports.h"
#include "XmlQDial.h"
#include "XmlQLCD.h"
#include "XmlQProgressBar.h"
#include "XmlQRichTextEdit.h"
#include "XmlQSlider.h"
#include "XmlQSpinBox.h"
#include "scriptapi_fixture.h"

namespace {

// Slider and dial share an id, and each family must find its own type: the dial stands second, so
// its exports have to walk past the slider.
TEST(DialSliderExports, ActOnTheDisplayWidgetOfTheirOwnType)
{
    ScriptPage page;
    XmlQSlider *slider = dynamic_cast<XmlQSlider *>(page.AddWithId("slider", "x"));
    XmlQDial *dial = dynamic_cast<XmlQDial *>(page.AddWithId("dial", "x"));
    DialSetValue("x", 40);
    SliderSetValue("x", 10);
    EXPECT_EQ(dial->DisplayWidget()->value(), 40);
    EXPECT_EQ(slider->DisplayWidget()->value(), 10);
    EXPECT_EQ(DialValue("x"), 40);
    EXPECT_EQ(SliderValue("x"), 10);
    // The controls are a dial and a slider in their own right. Their own values stay at 0 because
    // the exports write to the widget on display, and code that reads the control directly would
    // miss the change.
    EXPECT_EQ(dial->value(), 0);
    EXPECT_EQ(slider->value(), 0);
}

TEST(DialSliderExports, SliderFilters)
{
    const auto orientation = [] { return double(SliderOrientation("w")); };
    const auto ticks = [] { return double(SliderTickPosition("w")); };
    const auto value = [] { return double(SliderValue("w")); };
    // The horizontal style and the range give known starting points: orientation 1 and value 0 on
    // a scale up to 100. A refused argument must leave exactly these.
    RunCallCases("slider", { { "style", "horizontal" }, { "range", "0 100 1" } },
        {
            { "Vertical", [] { SliderSetOrientation("w", 2); }, orientation, 2 },
            { "OrientationZero", [] { SliderSetOrientation("w", 0); }, orientation, 1 },
            { "BothOrientations", [] { SliderSetOrientation("w", 3); }, orientation, 1 },
            { "TicksBothSides", [] { SliderSetTickPosition("w", 3); }, ticks, 3 },
            { "TicksFour",
                [] {
                    // Tick positions run from 0 to 3. Setting 1 first gives the refused 4
                    // something to leave unchanged, so ignoring the call differs from resetting
                    // the ticks.
                    SliderSetTickPosition("w", 1);
                    SliderSetTickPosition("w", 4);
                },
                ticks, 1 },
            { "TicksNegative",
                [] {
                    SliderSetTickPosition("w", 2);
                    SliderSetTickPosition("w", -1);
                },
                ticks, 2 },
            { "ToMaximum", [] { SliderTriggerAction("w", 6); }, value, 100 },
            { "ActionEight", [] { SliderTriggerAction("w", 8); }, value, 0 },
            { "ActionNegative", [] { SliderTriggerAction("w", -1); }, value, 0 },
        });
}

TEST(DialSliderExports, IntsAreOnTheDisplayWidgetsScale)
{
    ScriptPage page;
    // The range reads as lowest value, highest value and step. The widget counts whole steps, so
    // its maximum is 10 / 0.5 = 20, and the 25 set below is held at 20 rather than at 10.
    page.Add("slider", { { "id", "s" }, { "range", "0 10 0.5" } });
    EXPECT_EQ(SliderMaximum("s"), 20);
    SliderSetValue("s", 25);
    EXPECT_EQ(SliderValue("s"), 20);
}

TEST(DialSliderExports, FirstOfTwoSlidersOnly)
{
    ScriptPage page;
    XmlQSlider *first = dynamic_cast<XmlQSlider *>(page.AddWithId("slider", "s"));
    XmlQSlider *second = dynamic_cast<XmlQSlider *>(page.AddWithId("slider", "s"));
    // The new interval is derived from the second slider's own, so it differs from the default
    // whatever that is.
    const int secondInterval = second->DisplayWidget()->tickInterval();
    SliderSetTickInterval("s", secondInterval + 7);
    // Orientation 0 is refused. As both sliders were built alike, equal orientations afterwards
    // show that the first was not changed.
    SliderSetOrientation("s", 0);
    EXPECT_EQ(first->DisplayWidget()->tickInterval(), secondInterval + 7);
    EXPECT_EQ(second->DisplayWidget()->tickInterval(), secondInterval);
    EXPECT_EQ(first->DisplayWidget()->orientation(), second->DisplayWidget()->orientation());
}

TEST(DialSliderExports, DialOperations)
{
    const auto wrapping = [] { return double(DialWrapping("w")); };
    RunCallCases("dial", {},
        {
            { "NotchTarget", [] { DialSetNotchTarget("w", 3.7); },
                [] { return DialNotchTarget("w"); }, 3.7 },
            { "Wrapping", [] { DialSetWrapping("w", 2); }, wrapping, 1 },
            { "Wrapping256IsFalse",
                [] {
                    DialSetWrapping("w", 1);
                    DialSetWrapping("w", 256);
                },
                wrapping, 0 },
        });
}

// Ranges and steps that Qt's painting of the dial's notches or the slider's
// tick marks would overflow an int on leave the widget as it was; the page
// is painted after each call.
TEST(DialSliderExports, SettingsQtWouldOverflowOnWhenPaintingDoNothing)
{
    // Both ends of the range go into one string, so a single comparison also notices when a call
    // has changed only one of them.
    const auto dialRange
        = [] { return QString("%1..%2").arg(DialMinimum("w")).arg(DialMaximum("w")); };
    const auto dialSteps
        = [] { return QString("%1/%2").arg(DialSingleStep("w")).arg(DialPageStep("w")); };
    const auto sliderRange
        = [] { return QString("%1..%2").arg(SliderMinimum("w")).arg(SliderMaximum("w")); };
    // Includes the tick interval, because its default of 10 takes part in what the slider accepts
    // as a range.
    const auto sliderSteps = [] {
        return QString("%1/%2/%3")
            .arg(SliderSingleStep("w"))
            .arg(SliderPageStep("w"))
            .arg(SliderTickInterval("w"));
    };
    // Accepted and refused settings are mixed, so the limits are pinned from both sides. A refused
    // call leaves the defaults: range 0..100, single step 1, page step 10, tick interval 10. For
    // the slider, INT_MAX - 20 plus a tick interval of 10 still fits an int, while INT_MAX - 1
    // plus 10 does not. A check that simply refused big numbers would fail on the whole int range
    // of the dial.
    const struct
    {
        const char *name;
        const char *type;
        std::function<void()> call;
        std::function<QString()> read;
        QString expected;
    } cases[] = {
        { "DialWholeIntRange", "dial", [] { DialSetRange("w", INT_MIN, INT_MAX); }, dialRange,
            QString("%1..%2").arg(INT_MIN).arg(INT_MAX) },
        { "DialMinimumIntMax", "dial", [] { DialSetMinimum("w", INT_MAX); }, dialRange, "0..100" },
        { "DialEmptyRangeAtTheTop", "dial", [] { DialSetRange("w", INT_MAX - 5, INT_MAX - 5); },
            dialRange, "0..100" },
        { "DialPageStepIntMax", "dial",
            [] {
                // The range comes first because it decides whether the page step is taken: 5 +
                // INT_MAX is too large for an int, so the step stays at 10.
                DialSetRange("w", 5, 5);
                DialSetPageStep("w", INT_MAX);
            },
            dialSteps, "1/10" },
        { "DialPageStepIntMaxBelowZero", "dial",
            [] {
                // The same page step is accepted here, since -5 + INT_MAX still fits.
                DialSetRange("w", -5, -5);
                DialSetPageStep("w", INT_MAX);
            },
            dialSteps, QString("1/%1").arg(INT_MAX) },
        { "DialPageStepIntMin", "dial", [] { DialSetPageStep("w", INT_MIN); }, dialSteps, "1/10" },
        { "DialSingleStepIntMin", "dial", [] { DialSetSingleStep("w", INT_MIN); }, dialSteps,
            "1/10" },
        { "SliderMaximumBelowTheTop", "slider", [] { SliderSetMaximum("w", INT_MAX - 1); },
            sliderRange, "0..100" },
        { "SliderRangeAtTheTop", "slider", [] { SliderSetRange("w", INT_MAX - 100, INT_MAX - 1); },
            sliderRange, "0..100" },
        { "SliderRangeNearTheTop", "slider",
            [] { SliderSetRange("w", INT_MAX - 100, INT_MAX - 20); }, sliderRange,
            QString("%1..%2").arg(INT_MAX - 100).arg(INT_MAX - 20) },
        { "SliderTickIntervalIntMax", "slider", [] { SliderSetTickInterval("w", INT_MAX); },
            sliderSteps, QString("1/10/%1").arg(INT_MAX) },
        { "SliderSingleStepIntMin", "slider", [] { SliderSetSingleStep("w", INT_MIN); },
            sliderSteps, "1/10/10" },
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        ScriptPage page;
        page.AddWithId(c.type, "w");
        c.call();
        // Renders the page into a pixmap, which runs the paint code without showing a window. It
        // stands between the call and the check so that a setting that got through is really
        // painted with.
        page.widget.grab();
        EXPECT_EQ(c.read(), c.expected);
    }
}

TEST(SpinboxExports, Filters)
{
    const auto alignment = [] { return double(SpinboxAlignment("w")); };
    const auto symbols = [] { return double(SpinboxButtonSymbols("w")); };
    const auto correction = [] { return double(SpinboxCorrectionMode("w")); };
    // The spin box starts with alignment 2, and refused values must leave it so: 0x84 is 0x80 + 4,
    // two flags at once, though each alone is accepted. Button symbols end at 2 and correction
    // modes at 1; one more, or a negative mode, keeps the initial 0.
    RunCallCases("spinbox", {},
        {
            { "AlignmentAsLaidOut", [] {}, alignment, 2 },
            { "Centred", [] { SpinboxSetAlignment("w", 4); }, alignment, 4 },
            { "VerticalCentre", [] { SpinboxSetAlignment("w", 0x80); }, alignment, 0x80 },
            { "CombinationRefused", [] { SpinboxSetAlignment("w", 0x84); }, alignment, 2 },
            { "AbsoluteRefused", [] { SpinboxSetAlignment("w", 0x10); }, alignment, 2 },
            { "ZeroRefused", [] { SpinboxSetAlignment("w", 0); }, alignment, 2 },
            { "NoButtons", [] { SpinboxSetButtonSymbols("w", 2); }, symbols, 2 },
            { "SymbolsThree", [] { SpinboxSetButtonSymbols("w", 3); }, symbols, 0 },
            { "Nearest", [] { SpinboxSetCorrectionMode("w", 1); }, correction, 1 },
            { "CorrectionTwo", [] { SpinboxSetCorrectionMode("w", 2); }, correction, 0 },
            { "CorrectionNegative", [] { SpinboxSetCorrectionMode("w", -1); }, correction, 0 },
        });
}

TEST(SpinboxExports, DoublesAreHandedOn)
{
    const auto value = [] { return SpinboxValue("w"); };
    RunCallCases("spinbox", { { "range", "0 5 0.5" } },
        {
            { "RangeMinimum", [] { SpinboxSetRange("w", 0.5, 2.5); },
                [] { return SpinboxMinimum("w"); }, 0.5 },
            { "RangeMaximum", [] { SpinboxSetRange("w", 0.5, 2.5); },
                [] { return SpinboxMaximum("w"); }, 2.5 },
            { "ValueKeptInRange", [] { SpinboxSetValue("w", 7); }, value, 5 },
            { "StepBy",
                [] {
                    // Steps are counted in units of the 0.5 from the range attribute: 4 - 3 * 0.5
                    // = 2.5. The start of 4 keeps the result clear of the lower limit, which would
                    // hide a wrong step.
                    SpinboxSetValue("w", 4);
                    SpinboxStepBy("w", -3);
                },
                value, 2.5 },
            { "StepUp",
                [] {
                    SpinboxSetValue("w", 1);
                    SpinboxStepUp("w");
                },
                value, 1.5 },
            { "ValueFromText", [] {}, [] { return SpinboxValueFromText("w", "3.50"); }, 3.5 },
        });
}

TEST(SpinboxExports, Texts)
{
    ScriptPage page;
    XmlQSpinBox *box = dynamic_cast<XmlQSpinBox *>(
        page.Add("spinbox", { { "id", "s" }, { "range", "0 100 1" } }));
    // A double spin box rounds its value to the decimals it shows, so one decimal place has to be
    // set before 12.5 is written.
    box->DisplayWidget()->setDecimals(1);
    SpinboxSetValue("s", 12.5);
    SpinboxSetPrefix("s", "≈ ");
    SpinboxSetSuffix("s", " km");
    // Only the full text carries prefix and suffix; the clean text is the bare number. Converting
    // 3 gives "3.0", with the widget's decimals and without the prefix.
    EXPECT_EQ(Take(SpinboxText("s")), "≈ 12.5 km");
    EXPECT_EQ(Take(SpinboxCleanText("s")), "12.5");
    EXPECT_EQ(Take(SpinboxPrefix("s")), "≈ ");
    EXPECT_EQ(Take(SpinboxTextFromValue("s", 3)), "3.0");

    // The fixup call is handed a text of its own and must not let it reach the widget: display and
    // value stay at 12.5.
    SpinboxFixup("s", "99");
    EXPECT_EQ(Take(SpinboxText("s")), "≈ 12.5 km");
    EXPECT_EQ(SpinboxValue("s"), 12.5);
}

TEST(SpinboxExports, FirstOfTwoOnly)
{
    ScriptPage page;
    XmlQSpinBox *first = dynamic_cast<XmlQSpinBox *>(page.AddWithId("spinbox", "s"));
    XmlQSpinBox *second = dynamic_cast<XmlQSpinBox *>(page.AddWithId("spinbox", "s"));
    SpinboxSetValue("s", 3);
    // A refused combination on purpose: the first box keeps the alignment it was laid out with and
    // so still matches the second.
    SpinboxSetAlignment("s", 0x84);
    EXPECT_EQ(first->DisplayWidget()->value(), 3);
    EXPECT_EQ(second->DisplayWidget()->value(), 0);
    EXPECT_EQ(second->DisplayWidget()->alignment(), first->DisplayWidget()->alignment());
}

TEST(ProgressbarExports, Filters)
{
    const auto orientation = [] { return double(ProgressbarOrientation("w")); };
    const auto direction = [] { return double(ProgressbarTextDirection("w")); };
    const auto alignment = [] { return double(ProgressbarAlignment("w")); };
    // The horizontal style fixes the starting orientation at 1, and the alignment starts at 1, so
    // a refused value can be told from an accepted one. Text directions are 0 and 1 only. 256 has
    // a zero low byte and hides the text.
    RunCallCases("progressbar", { { "style", "horizontal" } },
        {
            { "Vertical", [] { ProgressbarSetOrientation("w", 2); }, orientation, 2 },
            { "OrientationZero", [] { ProgressbarSetOrientation("w", 0); }, orientation, 1 },
            { "OrientationThree", [] { ProgressbarSetOrientation("w", 3); }, orientation, 1 },
            { "BottomToTop", [] { ProgressbarSetTextDirection("w", 1); }, direction, 1 },
            { "DirectionTwo", [] { ProgressbarSetTextDirection("w", 2); }, direction, 0 },
            { "DirectionNegative", [] { ProgressbarSetTextDirection("w", -1); }, direction, 0 },
            { "Centred", [] { ProgressbarSetAlignment("w", 4); }, alignment, 4 },
            { "CombinationRefused", [] { ProgressbarSetAlignment("w", 0x84); }, alignment, 1 },
            { "AbsoluteRefused", [] { ProgressbarSetAlignment("w", 0x10); }, alignment, 1 },
            { "ZeroRefused", [] { ProgressbarSetAlignment("w", 0); }, alignment, 1 },
            { "TextVisible256Hides", [] { ProgressbarSetTextVisible("w", 256); },
                [] { return double(ProgressbarIsTextVisible("w")); }, 0 },
        });
}

TEST(ProgressbarExports, RangeValueAndFormat)
{
    ScriptPage page;
    page.AddWithId("progressbar", "p");
    ProgressbarSetRange("p", 0, 200);
    ProgressbarSetValue("p", 50);
    // %v stands for the value and %m for the maximum. The text getter returns the filled-in form,
    // "50 of 200", while the format getter must return the pattern untouched.
    ProgressbarSetFormat("p", "%v of %m");
    EXPECT_EQ(ProgressbarValue("p"), 50);
    EXPECT_EQ(ProgressbarMaximum("p"), 200);
    EXPECT_EQ(Take(ProgressbarText("p")), "50 of 200");
    EXPECT_EQ(Take(ProgressbarFormat("p")), "%v of %m");
}

TEST(ProgressbarExports, FirstOfTwoOnly)
{
    ScriptPage page;
    auto *first = dynamic_cast<XmlQProgressBar *>(page.AddWithId("progressbar", "p"));
    auto *second = dynamic_cast<XmlQProgressBar *>(page.AddWithId("progressbar", "p"));
    // Read before the calls, so the refused orientation 0 can be checked on both bars without
    // assuming which orientation a bar starts with.
    const Qt::Orientation orientation = second->orientation();
    ProgressbarSetValue("p", 30);
    ProgressbarSetOrientation("p", 0);
    // Here the value is read from the control itself: unlike dial and slider, the export's change
    // shows up on the control.
    EXPECT_EQ(first->value(), 30);
    // Only says that the second bar did not get the 30; its starting value is left open.
    EXPECT_NE(second->value(), 30);
    EXPECT_EQ(first->orientation(), orientation);
    EXPECT_EQ(second->orientation(), orientation);
}

TEST(LcdExports, Filters)
{
    const auto mode = [] { return double(LCDMode("w")); };
    const auto style = [] { return double(LCDSegmentStyle("w")); };
    // Modes run from 0 to 3 and segment styles from 0 to 2. The values next to these limits, 4, -1
    // and 3, must leave the earlier setting alone.
    RunCallCases("lcd", {},
        {
            { "Bin", [] { LCDSetMode("w", 3); }, mode, QLCDNumber::Bin },
            { "BinMode", [] { LCDSetBinMode("w"); }, mode, QLCDNumber::Bin },
            { "ModeFour", [] { LCDSetMode("w", 4); }, mode, QLCDNumber::Dec },
            { "ModeNegative", [] { LCDSetMode("w", -1); }, mode, QLCDNumber::Dec },
            { "Outline", [] { LCDSetSegmentStyle("w", 0); }, style, QLCDNumber::Outline },
            { "StyleThree",
                [] {
                    // Flat is set first so that the refused 3 has a known style to keep.
                    LCDSetSegmentStyle("w", 2);
                    LCDSetSegmentStyle("w", 3);
                },
                style, QLCDNumber::Flat },
            { "Number", [] { LCDDisplayNumber("w", 2.5); }, [] { return LCDValue("w"); }, 2.5 },
            { "SmallPoint256IsFalse",
                [] {
                    LCDSetSmallDecimalPoint("w", 1);
                    LCDSetSmallDecimalPoint("w", 256);
                },
                [] { return double(LCDSmallDecimalPoint("w")); }, 0 },
        });
}

TEST(LcdExports, FirstOfTwoOnly)
{
    ScriptPage page;
    XmlQLCD *first = dynamic_cast<XmlQLCD *>(page.AddWithId("lcd", "l"));
    XmlQLCD *second = dynamic_cast<XmlQLCD *>(page.AddWithId("lcd", "l"));
    LCDDisplayString("l", "42");
    // The string "42" is a number to the display, so it can be read back as an int; the second
    // display stays at 0.
    EXPECT_EQ(first->DisplayWidget()->intValue(), 42);
    EXPECT_EQ(second->DisplayWidget()->intValue(), 0);
}

TEST(RichEditExports, ReadOnlyReadsTheWholeInt)
{
    ScriptPage page;
    XmlQRichTextEdit *edit = dynamic_cast<XmlQRichTextEdit *>(page.AddWithId("richeditbox", "r"));
    QTextEdit *shown = edit->DisplayWidget();
    // This flag counts the whole int, so 256 is true. The line editor's read-only export looks at
    // the low byte only and takes the same 256 as false, so the two cannot share one conversion.
    RichEditSetReadOnly("r", 256);
    EXPECT_TRUE(shown->isReadOnly());
    RichEditSetReadOnly("r", 0);
    EXPECT_FALSE(shown->isReadOnly());
    RichEditSetPlainText("r", "abc");
    // Plain text is inserted at the cursor, so the cursor goes to the end first; from the start
    // the result would be "✓abc".
    shown->moveCursor(QTextCursor::End);
    RichEditInsertPlainText("r", "✓");
    EXPECT_EQ(shown->toPlainText(), QString("abc✓"));
    // The control has a document of its own, which stays empty; only the editor on display
    // receives the text.
    EXPECT_EQ(edit->toPlainText(), QString());
}

} // namespace
