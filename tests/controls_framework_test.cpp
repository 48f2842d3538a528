// The control base: event lookup and run, channel binding against the host,
// the attribute value rules and the step scale.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "FakeChannelHost.h"
#include "Globals.h"
#include "RecordingHost.h"
#include "ValueScale.h"
#include "XmlControl.h"
#include "support/ControlsTestSupport.h"

namespace {

// Attributes of one record in order, with the lookup result and the two names GetEvent must leave
// in the control. The order matters, since some rows give the same attribute twice.
struct EventCase
{
    const char *name;
    std::vector<std::pair<const char *, const char *>> attrs;
    bool found;
    const char *module;
    const char *function;
};

void PrintTo(const EventCase &c, std::ostream *os)
{
    *os << c.name;
}

class EventLookup : public ::testing::TestWithParam<EventCase>
{
};

// Checks the lookup first and then the run, so a row that is not found must also request no script
// call.
TEST_P(EventLookup, NamesModuleAndFunction)
{
    const EventCase &c = GetParam();
    XmlControlRecord record;
    for (const auto &attr : c.attrs)
        record.attrs.append(XmlAttr { attr.first, attr.second });
    XmlControl control(&record);
    // Old names are planted so that a lookup which fails without writing module and function shows
    // up as "stale" in the comparisons below.
    control.module = "stale";
    control.function = "stale";

    EXPECT_EQ(control.GetEvent("clicked_event"), c.found);
    EXPECT_EQ(control.module, QString::fromUtf8(c.module));
    EXPECT_EQ(control.function, QString::fromUtf8(c.function));

    // The list of requested calls is shared by the tests in this program, so it is emptied before
    // the run under test.
    RequestedScriptCalls().clear();
    control.RunEvent("clicked_event");
    QList<ScriptCall> expected;
    if (c.found)
        expected.append(ScriptCall { c.module, c.function });
    EXPECT_EQ(RequestedScriptCalls(), expected);
}

// The value is cut at each single blank and the first two parts are used; both must be present for
// the event to count. "ui  on_click" cuts into "ui", an empty part and "on_click", so it has no
// function, while a third word is simply ignored.
INSTANTIATE_TEST_SUITE_P(Values, EventLookup,
    ::testing::Values(EventCase { "ModuleAndFunction", { { "clicked_event", "ui on_click" } }, true,
                          "ui", "on_click" },
        EventCase { "ModuleAlone", { { "clicked_event", "ui" } }, false, "ui", "" },
        EventCase { "EmptyValue", { { "clicked_event", "" } }, false, "", "" },
        EventCase { "TwoBlanks", { { "clicked_event", "ui  on_click" } }, false, "ui", "" },
        EventCase { "LeadingBlank", { { "clicked_event", " on_click" } }, false, "", "on_click" },
        EventCase { "ThirdWordIgnored", { { "clicked_event", "ui on_click extra" } }, true, "ui",
            "on_click" },
        EventCase { "Missing", { { "pressed_event", "ui on_press" } }, false, "", "" },
        EventCase { "NameCaseDiffers", { { "Clicked_event", "ui on_click" } }, false, "", "" },
        EventCase { "FirstOfTwoCounts",
            { { "clicked_event", "ui first" }, { "clicked_event", "ui second" } }, true, "ui",
            "first" },
        EventCase { "FirstOfTwoEvenWhenEmpty",
            { { "clicked_event", "" }, { "clicked_event", "ui second" } }, false, "", "" },
        EventCase { "Utf8Names",
            { { "clicked_event",
                "m\xc3\xb6"
                " f\xc3\xbc" } },
            true, "m\xc3\xb6", "f\xc3\xbc" }),
    [](const ::testing::TestParamInfo<EventCase> &info) { return info.param.name; });

// The control keeps a pointer to the record and reads the attribute on each run, so names kept
// from the first run would request "one" twice.
TEST(EventLookup, LooksTheAttributeUpAfreshEachTime)
{
    XmlControlRecord record = MakeRecord("button", { { "clicked_event", "ui one" } });
    XmlControl control(&record);
    RequestedScriptCalls().clear();
    control.RunEvent("clicked_event");
    record.attrs[0].value = "ui two";
    control.RunEvent("clicked_event");
    EXPECT_EQ(RequestedScriptCalls(), (QList<ScriptCall> { { "ui", "one" }, { "ui", "two" } }));
}

// ------------------------------------------------------------ BindChannel

class BindChannelTest : public ::testing::Test
{
protected:
    // The owner window is process-wide state. Without this reset the made-up handle set by one
    // test would still own the message boxes of later ones.
    void TearDown() override { SetPanelOwnerWindow(nullptr); }
    MessageBoxRecorder boxes;
};

TEST_F(BindChannelTest, ReadMakesTheHostCallsInOrder)
{
    FakeChannelHost host;
    KVChannelRecord *info = nullptr;
    BindChannel("speed", true, &info);
    // The sequence itself is the contract. The item must exist before the channel is created from
    // it, and it is released last, after the allocation.
    EXPECT_EQ(host.calls,
        (QStringList { "GetLists(15)", "CreateItem(0,speed)", "InitChannel(77)",
            "CreateChannel(speed,0)", "AllocateChannelInfo(speed,0)", "Release(speed)" }));
    EXPECT_EQ(info, host.RecordFor("speed"));
    EXPECT_TRUE(boxes.shown.isEmpty());
}

// With the second argument false the item and channel are still set up and the item released, but
// no channel information is requested and the caller's pointer keeps its null.
TEST_F(BindChannelTest, WriteRegistersWithoutAllocating)
{
    FakeChannelHost host;
    KVChannelRecord *info = nullptr;
    BindChannel("speed", false, &info);
    EXPECT_EQ(host.calls,
        (QStringList { "GetLists(15)", "CreateItem(0,speed)", "InitChannel(77)",
            "CreateChannel(speed,0)", "Release(speed)" }));
    EXPECT_EQ(info, nullptr);
}

// Result codes the fake host returns at three steps, where 0 means success, with the messages
// expected in order and whether channel information still arrives.
struct BindFailure
{
    const char *name;
    int getListsResult;
    int initChannelResult;
    int allocateResult;
    QStringList messages;
    bool allocated;
};

void PrintTo(const BindFailure &c, std::ostream *os)
{
    *os << c.name;
}

// BindChannelTest already derives from testing::Test, so the parameter comes from
// WithParamInterface. TestWithParam would bring in a second Test base.
class BindChannelMessages : public BindChannelTest,
                            public ::testing::WithParamInterface<BindFailure>
{
};

TEST_P(BindChannelMessages, ReportsEachFailureAndGoesOn)
{
    const BindFailure &c = GetParam();
    FakeChannelHost host;
    host.getListsResult = c.getListsResult;
    host.initChannelResult = c.initChannelResult;
    // Failures are keyed by channel name. A row with 0 adds no entry, which is the state the
    // succeeding tests use.
    if (c.allocateResult)
        host.allocateResult["speed"] = c.allocateResult;
    KVChannelRecord *info = nullptr;
    BindChannel("speed", true, &info);

    QStringList texts;
    // Boxes are kept in the order shown, so comparing the collected texts also checks the order of
    // the failures.
    for (const RecordedBox &box : boxes.shown) {
        texts.append(QString::fromUtf8(box.text));
        EXPECT_EQ(box.caption, "Error");
        EXPECT_EQ(box.type, UINT(MB_OK | MB_ICONERROR));
    }
    EXPECT_EQ(texts, c.messages);
    // Every step still runs after a failure.
    EXPECT_TRUE(host.calls.contains("AllocateChannelInfo(speed,0)"));
    // The item is released exactly once even when the steps around it failed; an early return
    // after a message would leak it.
    EXPECT_EQ(host.releasedItems, 1);
    EXPECT_EQ(info != nullptr, c.allocated);
}

// A failed list or channel step does not block the allocation, so those rows still get their
// record. The last row fails with 3, 1 and 2 and must show three messages and leave the pointer
// null.
INSTANTIATE_TEST_SUITE_P(Failures, BindChannelMessages,
    ::testing::Values(BindFailure { "Lists", 3, 0, 0, { "Could not obtain lists." }, true },
        BindFailure { "InitChannel", 0, 1, 0, { "Could not init channel(noOp item)." }, true },
        BindFailure { "Allocation", 0, 0, 2, { "Could not allocate channel information." }, false },
        BindFailure { "All", 3, 1, 2,
            { "Could not obtain lists.", "Could not init channel(noOp item).",
                "Could not allocate channel information." },
            false }),
    [](const ::testing::TestParamInfo<BindFailure> &info) { return info.param.name; });

TEST_F(BindChannelTest, MessagesAreOwnedByThePanelWhenThereIsOne)
{
    FakeChannelHost host;
    // A failing list request makes each BindChannel call show one box; with the write form there
    // is no allocation that could add another.
    host.getListsResult = 1;
    KVChannelRecord *info = nullptr;

    BindChannel("speed", false, &info);
    // Only a value to compare with the recorded owner; it stands for no real window.
    const HWND panel = reinterpret_cast<HWND>(0x1234);
    SetPanelOwnerWindow(panel);
    BindChannel("speed", false, &info);

    ASSERT_EQ(boxes.shown.size(), 2);
    EXPECT_EQ(boxes.shown[0].owner, nullptr);
    EXPECT_EQ(boxes.shown[1].owner, panel);
}

// The out pointer is written only on success. After "first" succeeds and "later" fails it still
// points to the record of "first", and the next success replaces it. A control with several read
// channels therefore keeps the last one that worked.
TEST_F(BindChannelTest, FailedAllocationKeepsTheEarlierOne)
{
    FakeChannelHost host;
    host.allocateResult["later"] = 1;
    KVChannelRecord *info = nullptr;
    BindChannel("first", true, &info);
    BindChannel("later", true, &info);
    EXPECT_EQ(info, host.RecordFor("first"));

    BindChannel("second", true, &info);
    EXPECT_EQ(info, host.RecordFor("second"));
}

// The message depends on the result code and not on the object: the call succeeds but yields no
// lists, so no box appears. Item and channel steps are skipped, while the allocation goes to the
// host directly and still works.
TEST_F(BindChannelTest, NoListsObjectSkipsToTheAllocation)
{
    FakeChannelHost host;
    host.giveLists = false;
    KVChannelRecord *info = nullptr;
    BindChannel("speed", true, &info);
    EXPECT_EQ(host.calls, (QStringList { "GetLists(15)", "AllocateChannelInfo(speed,0)" }));
    EXPECT_EQ(info, host.RecordFor("speed"));
    EXPECT_TRUE(boxes.shown.isEmpty());
}

// Without a manager only InitChannel and CreateChannel drop out. The item does not depend on it,
// so it is still created and must still be released.
TEST_F(BindChannelTest, NoChannelManagerStillCreatesAndReleasesTheItem)
{
    FakeChannelHost host(false);
    KVChannelRecord *info = nullptr;
    BindChannel("speed", true, &info);
    EXPECT_EQ(host.calls,
        (QStringList { "GetLists(15)", "CreateItem(0,speed)", "AllocateChannelInfo(speed,0)",
            "Release(speed)" }));
    EXPECT_EQ(info, host.RecordFor("speed"));
}

// InitChannel does not need the item and still runs. CreateChannel and Release do need it, so both
// are left out.
TEST_F(BindChannelTest, NoItemSkipsTheChannelAndTheRelease)
{
    FakeChannelHost host;
    host.giveItem = false;
    KVChannelRecord *info = nullptr;
    BindChannel("speed", true, &info);
    EXPECT_EQ(host.calls,
        (QStringList { "GetLists(15)", "CreateItem(0,speed)", "InitChannel(77)",
            "AllocateChannelInfo(speed,0)" }));
}

// Needs the global host pointers to be null, which is why the fixture below clears them in its
// TearDown. The list failure is reported once, and the allocation is skipped without a second
// message.
TEST_F(BindChannelTest, NoHostAtAllReportsTheListsAndCallsNothing)
{
    KVChannelRecord *info = nullptr;
    BindChannel("speed", true, &info);
    EXPECT_EQ(info, nullptr);
    ASSERT_EQ(boxes.shown.size(), 1);
    EXPECT_EQ(boxes.shown[0].text, "Could not obtain lists.");
}

// Against the host simulator's recording host.
class BindChannelOnRecordingHost : public BindChannelTest
{
protected:
    // BindChannel takes no host argument and reaches the host through these three globals, so they
    // must be set before the test body runs.
    void SetUp() override
    {
        g_host = host.host();
        g_itemServer = host.itemServer();
        g_channelManager = host.channelManager();
    }
    // Clears the globals while the host member still exists, since they would dangle once the
    // fixture is destroyed. The base version is called explicitly because this override replaces
    // it, and the panel owner would otherwise stay set.
    void TearDown() override
    {
        g_host = nullptr;
        g_itemServer = nullptr;
        g_channelManager = nullptr;
        BindChannelTest::TearDown();
    }
    RecordingHost host;
};

TEST_F(BindChannelOnRecordingHost, HostCallsInOrder)
{
    host.addChannel("rpm", 1200.0f);
    // Drops anything recorded while the channel was set up, so the comparison sees only what
    // BindChannel does.
    host.clearCalls();
    KVChannelRecord *info = nullptr;
    BindChannel("rpm", true, &info);
    const std::vector<std::string> expected {
        "KVItemServer::GetLists(15)",
        "KVItemLists::CreateItem(0, rpm)",
        "KVChannelManager::InitChannel(0)",
        "KVChannelManager::CreateChannel(rpm, 0)",
        "KVHost::AllocateChannelInfo(rpm, 0)",
        "KVItem::Release(rpm)",
    };
    EXPECT_EQ(host.calls, expected);
    // Stops the test before the next line dereferences the result.
    ASSERT_NE(host.channel("rpm"), nullptr);
    // Compares addresses: the caller gets the host's own record and not a copy.
    EXPECT_EQ(info, &host.channel("rpm")->record);
    EXPECT_TRUE(boxes.shown.isEmpty());
}

// Both refusals are reported and the binding still goes on to its end, as the single release
// shows.
TEST_F(BindChannelOnRecordingHost, RefusedStepsAreReportedInOrder)
{
    host.results["KVChannelManager::InitChannel"] = 4;
    host.results["KVHost::AllocateChannelInfo"] = 1;
    KVChannelRecord *info = nullptr;
    BindChannel("rpm", true, &info);
    ASSERT_EQ(boxes.shown.size(), 2);
    EXPECT_EQ(boxes.shown[0].text, "Could not init channel(noOp item).");
    EXPECT_EQ(boxes.shown[1].text, "Could not allocate channel information.");
    EXPECT_EQ(info, nullptr);
    EXPECT_EQ(host.callsStartingWith("KVItem::Release").size(), 1u);
}

// ------------------------------------------------------------ attribute values

TEST(AttrValue, SplitKeepsEmptyParts)
{
    // Each blank separates, so two in a row leave an empty part and shift the later ones: "100" is
    // at index 2 here, not 1.
    EXPECT_EQ(XmlAttrValue::Split("0  100 1"), (QStringList { "0", "", "100", "1" }));
    EXPECT_EQ(XmlAttrValue::Split(""), QStringList { "" });
    EXPECT_EQ(XmlAttrValue::Split(" a "), (QStringList { "", "a", "" }));
}

// A conversion works on the whole text or gives 0. "50.5" is therefore 0 as an int and not 50, and
// 99999999999, too large for an int, also reads as 0 instead of being clamped, though it fits a
// double.
TEST(AttrValue, NumbersThatDoNotConvertReadAsZero)
{
    struct
    {
        const char *text;
        int asInt;
        double asDouble;
    } const cases[] = {
        { "42", 42, 42 },
        { "-7", -7, -7 },
        { "50.5", 0, 50.5 },
        { "1,5", 0, 0 },
        { "abc", 0, 0 },
        { "", 0, 0 },
        { "0x10", 0, 0 },
        { "1e3", 0, 1000 },
        { "99999999999", 0, 99999999999.0 },
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(XmlAttrValue::ToInt(QString::fromUtf8(c.text)), c.asInt);
        EXPECT_DOUBLE_EQ(XmlAttrValue::ToDouble(QString::fromUtf8(c.text)), c.asDouble);
    }
    const QStringList parts { "1", "x" };
    // An index past the end or below zero reads as 0, so callers can ask for a part that a short
    // attribute value does not have.
    EXPECT_EQ(XmlAttrValue::IntPart(parts, 5), 0);
    EXPECT_EQ(XmlAttrValue::DoublePart(parts, -1), 0);
}

// Parts are red, green and blue by position, and a missing or empty one reads as 0. "10  20" has
// an empty middle part and becomes (10, 0, 20). A part above 255 is not clamped but makes the
// whole colour invalid.
TEST(AttrValue, Colours)
{
    EXPECT_EQ(XmlAttrValue::ToColour("255 128 0"), QColor(255, 128, 0));
    EXPECT_EQ(XmlAttrValue::ToColour("255 0"), QColor(255, 0, 0));
    EXPECT_EQ(XmlAttrValue::ToColour("10  20"), QColor(10, 0, 20));
    EXPECT_EQ(XmlAttrValue::ToColour("1 2 3").alpha(), 255);
    EXPECT_FALSE(XmlAttrValue::ToColour("300 0 0").isValid());
}

// ------------------------------------------------------------ step scale

TEST(ValueScale, StepIndexRoundsThenTruncatesTowardZero)
{
    struct
    {
        double value, step;
        int index;
    } const cases[] = {
        { 0, 1, 0 },
        { 100, 1, 100 },
        { 10, 0.5, 20 },
        { -5.4, 1, -4 },
        { -5.6, 1, -5 },
        { 2.5, 1, 3 },
        { 100, 0, 100 },
        { 1e12, 1, std::numeric_limits<int>::max() },
        { -1e12, 1, std::numeric_limits<int>::min() },
        { 5, 1e-300, std::numeric_limits<int>::max() },
        { std::nan(""), 1, 0 },
        { 10, -2, -4 },
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(testing::Message() << c.value << " / " << c.step);
        EXPECT_EQ(ValueScale::StepIndex(c.value, c.step), c.index);
    }
}

// Both helpers work on the number of steps in the range: the notch target is a twentieth of it,
// the tick interval a tenth. From 0 to 10 by 0.5 there are 20 steps, giving 1 and 2. A step of 0
// counts as 1 in both.
TEST(ValueScale, NotchTargetAndTickInterval)
{
    // Starts at a value that none of the checked results has, so a call that returns true without
    // writing the target is noticed.
    double target = -1;
    ASSERT_TRUE(ValueScale::NotchTarget(0, 100, 1, &target));
    EXPECT_DOUBLE_EQ(target, 5);
    ASSERT_TRUE(ValueScale::NotchTarget(0, 10, 0.5, &target));
    EXPECT_DOUBLE_EQ(target, 1);
    ASSERT_TRUE(ValueScale::NotchTarget(0, 100, 0, &target));
    EXPECT_DOUBLE_EQ(target, 5);
    // The width of this range, 2e308, is beyond what a double can hold, so no target exists and
    // the call reports false.
    EXPECT_FALSE(ValueScale::NotchTarget(-1e308, 1e308, 1e-10, &target));

    EXPECT_EQ(ValueScale::TickInterval(0, 100, 1), 10);
    EXPECT_EQ(ValueScale::TickInterval(0, 10, 0.5), 2);
    // Five steps give half a step, which is cut to 0 and not rounded up to 1.
    EXPECT_EQ(ValueScale::TickInterval(0, 5, 1), 0);
    EXPECT_EQ(ValueScale::TickInterval(0, 100, 0), 10);
    // A quotient far beyond the int range stops at the int maximum, since converting such a double
    // directly is undefined.
    EXPECT_EQ(ValueScale::TickInterval(0, 1e300, 1), std::numeric_limits<int>::max());
}

} // namespace
