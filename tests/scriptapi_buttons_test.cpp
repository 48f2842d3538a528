// Push button, check box and radio button exports: which control each
// reaches, and the check-state filter.
#include <gtest/gtest.h>

#include "ButtonExports.h"
#include "XmlQButton.h"
#include "XmlQCheckBox.h"
#include "XmlRadioBtn.h"
#include "scriptapi_fixture.h"

namespace {

TEST(CheckboxExports, CheckStateFilter)
{
    const auto state = [] { return double(CheckboxCheckState("w")); };
    const auto tristate = [] { CheckboxSetTristate("w", 1); };
    RunCallCases("checkbox", {},
        {
            { "Checked", [] { CheckboxSetCheckState("w", 2); }, state, 2 },
            { "Partial",
                [&] {
                    tristate();
                    CheckboxSetCheckState("w", 1);
                },
                state, 1 },
            { "ThreeRefused", [] { CheckboxSetCheckState("w", 3); }, state, 0 },
            { "NegativeRefused", [] { CheckboxSetCheckState("w", -1); }, state, 0 },
            { "Unchecked",
                [] {
                    CheckboxSetCheckState("w", 2);
                    CheckboxSetCheckState("w", 0);
                },
                state, 0 },
            { "RefusedKeepsChecked",
                [] {
                    CheckboxSetCheckState("w", 2);
                    CheckboxSetCheckState("w", 256 + 2);
                },
                state, 2 },
        });
}

TEST(ButtonExports, TextSetterOfCheckBoxesStopsAtTheFirst)
{
    ScriptPage page;
    XmlControl *first = page.Add("checkbox", { { "id", "c" }, { "caption", "one" } });
    XmlControl *second = page.Add("checkbox", { { "id", "c" }, { "caption", "two" } });
    CheckboxSetText("c", "set");
    EXPECT_EQ(ScriptPage::Shown<XmlQCheckBox>(first)->text(), QString("set"));
    EXPECT_EQ(ScriptPage::Shown<XmlQCheckBox>(second)->text(), QString("two"));
}

TEST(ButtonExports, FamiliesDoNotReachEachOther)
{
    ScriptPage page;
    XmlControl *button = page.Add("button", { { "id", "b" }, { "caption", "push" } });
    XmlControl *radio = page.Add("radiobutton", { { "id", "b" }, { "caption", "radio" } });
    ScriptPage::Shown<XmlRadioBtn>(radio)->setChecked(true);
    ScriptPage::Shown<XmlQButton>(button)->setCheckable(true);

    EXPECT_TRUE(RadioButtonIsChecked("b"));
    EXPECT_EQ(Take(RadioButtonText("b")), "radio");
    EXPECT_EQ(Take(ButtonText("b")), "push");
    EXPECT_EQ(Take(CheckboxText("b")), "");
    CheckboxSetText("b", "none");
    EXPECT_EQ(ScriptPage::Shown<XmlQButton>(button)->text(), QString("push"));
    EXPECT_EQ(ScriptPage::Shown<XmlRadioBtn>(radio)->text(), QString("radio"));
}

TEST(ButtonExports, TextsRoundTrip)
{
    ScriptPage page;
    page.AddWithId("button", "b");
    page.AddWithId("radiobutton", "r");
    EXPECT_EQ(Take(ButtonText("b")), "");
    RadioButtonSetText("r", "Ä – ✓");
    EXPECT_EQ(Take(RadioButtonText("r")), "Ä – ✓");
}

} // namespace
