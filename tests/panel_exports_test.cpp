// The item and channel exports, called by name in the loaded plug-in against
// the recording host.
#include <gtest/gtest.h>

#include <QByteArray>
#include <string>
#include <vector>

#include "PluginLoader.h"
#include "RecordingHost.h"
#include "kv_module_state.h"
#include "panel_support.h"

namespace {

using Strings = std::vector<std::string>;

// Looks the function up by name on each use. The name carries no signature, so F must match the
// export's real parameters and result.
template <class F> F *Export(const char *name)
{
    F *function = Plugin().entry<F>(name);
    EXPECT_NE(function, nullptr) << name;
    return function;
}

// Gives each test its own recording host and message box recorder, so expected call lists and
// boxes hold only what that test caused.
class ExportsTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // A failed assertion here keeps the test body from running against a plug-in that did not
        // start.
        ASSERT_TRUE(Plugin().startUp(host));
        // Also puts Model_ID on the item list, where the list walk meets it before any item a test
        // adds.
        host.setModelId("M");
        // Start-up calls the host as well; tests compare complete call lists and must not see
        // those calls.
        host.clearCalls();
    }

    // The recorded calls without the item list walk's reads.
    Strings CallsWithout(const std::vector<std::string> &prefixes) const
    {
        Strings kept;
        for (const std::string &call : host.calls) {
            bool skip = false;
            for (const std::string &prefix : prefixes)
                skip = skip || call.rfind(prefix, 0) == 0;
            if (!skip)
                kept.push_back(call);
        }
        return kept;
    }

    // Makes a name findable by the exports that search the item list. Adding a channel is a
    // separate step, so tests can have one without the other.
    void ListItem(const std::string &name) { host.setItem(name, "0"); }

    RecordingHost host;
    MessageBoxRecorder boxes;
};

// ---------------------------------------------------------------- pass-throughs

TEST_F(ExportsTest, PassThroughsHandArgumentsAndResultsOverUnchanged)
{
    using Int0 = int();
    using Int1 = int(int);
    using Int2 = int(int, int);
    // One row per export. The lambda holds the typed call and its arguments, which gives exports
    // of different signatures a common form.
    const struct
    {
        const char *name;
        std::function<int()> call;
        // The expected record includes the arguments, which would reveal swapped or altered ones.
        const char *recorded;
        // Results are queued under the bare function name, without arguments.
        const char *resultKey;
    } cases[] = {
        { "KV_SetItem", [] { return Export<Int2>("KV_SetItem")(7, -3); },
            "KVItemServer::SetItem(7, -3)", "KVItemServer::SetItem" },
        { "KV_GetPin", [] { return Export<Int2>("KV_GetPin")(1, 2); }, "KVItemServer::GetPin(1, 2)",
            "KVItemServer::GetPin" },
        { "KV_Commit", [] { return Export<Int0>("KV_Commit")(); }, "KVItemServer::Commit",
            "KVItemServer::Commit" },
        { "KVAPI_Start", [] { return Export<Int0>("KVAPI_Start")(); }, "KVItemServer::Start",
            "KVItemServer::Start" },
        { "KV_Stop", [] { return Export<Int0>("KV_Stop")(); }, "KVItemServer::Stop",
            "KVItemServer::Stop" },
        { "KV_Validate", [] { return Export<Int1>("KV_Validate")(42); },
            "KVItemServer::Validate(42)", "KVItemServer::Validate" },
    };
    for (const auto &c : cases) {
        host.clearCalls();
        // An unusual number, so that a result made up by the export itself would not pass for the
        // host's answer.
        host.nextResults[c.resultKey] = { 1234 };
        EXPECT_EQ(c.call(), 1234) << c.name;
        // Equality with a one-element list means exactly one host call and no others.
        EXPECT_EQ(host.calls, Strings { c.recorded }) << c.name;
    }

    host.clearCalls();
    // The version is set as a field of the host and not queued as a result.
    host.version = 9;
    EXPECT_EQ(Export<Int0>("KV_GetVersion")(), 9);
    EXPECT_EQ(host.calls, Strings { "KVItemServer::GetVersion" });
    EXPECT_TRUE(boxes.shown.isEmpty());
}

TEST_F(ExportsTest, GetItemFillsTheCallersRecord)
{
    host.setItem("Speed", "88");
    KVItemRecord record {};
    EXPECT_EQ(Export<int(const char *, KVItemRecord *)>("KV_GetItem")("Speed", &record), 0);
    EXPECT_STREQ(record.valueText, "88");
    EXPECT_EQ(host.calls, Strings { "KVItemServer::GetItem(Speed)" });

    // A failing read hands the host's code back as it is and shows no message.
    host.nextResults["KVItemServer::GetItem"] = { 77 };
    EXPECT_EQ(Export<int(const char *, KVItemRecord *)>("KV_GetItem")("Speed", &record), 77);
    EXPECT_TRUE(boxes.shown.isEmpty());
}

// ---------------------------------------------------------------- no-op channels

TEST_F(ExportsTest, CreateNoOpChannelCallsAndResult)
{
    host.results["KVChannelManager::CreateChannel"] = 31;
    EXPECT_EQ(Export<int32_t(const char *)>("KV_CreateNoOpChannel")("Scratch"), 31);
    // The order matters: the item is made from the lists, its channel is initialised, and only
    // then is the channel created.
    EXPECT_EQ(host.calls,
        (Strings { "KVItemServer::GetLists(15)", "KVItemLists::CreateItem(0, Scratch)",
            "KVChannelManager::InitChannel(0)", "KVChannelManager::CreateChannel(Scratch, 0)" }));
    EXPECT_TRUE(boxes.shown.isEmpty());
}

// Failures differ in weight: a refused initialisation is just reported, while missing lists end
// the call with 0.
TEST_F(ExportsTest, CreateNoOpChannelMessages)
{
    auto create = Export<int32_t(const char *)>("KV_CreateNoOpChannel");

    // A refused InitChannel is reported and the channel is still created.
    host.nextResults["KVChannelManager::InitChannel"] = { 3 };
    // Creation still succeeds, so the caller gets 12 in spite of the message.
    host.results["KVChannelManager::CreateChannel"] = 12;
    EXPECT_EQ(create("Scratch"), 12);
    ASSERT_EQ(boxes.shown.size(), 1);
    EXPECT_EQ(boxes.shown[0].text, "Could not init channel(noOp item).");
    EXPECT_EQ(boxes.shown[0].caption, "Error");
    EXPECT_EQ(boxes.shown[0].type, UINT(MB_OK | MB_ICONERROR));
    EXPECT_EQ(boxes.shown[0].owner, nullptr);

    // No lists: reported, and nothing is called through the missing object.
    boxes.shown.clear();
    host.clearCalls();
    host.nextResults["KVItemServer::GetLists"] = { 1 };
    EXPECT_EQ(create("Scratch"), 0);
    EXPECT_EQ(boxes.texts(), QList<QByteArray> { "Could not obtain lists." });
    // A single recorded call proves that neither item nor channel was attempted.
    EXPECT_EQ(host.calls, Strings { "KVItemServer::GetLists(15)" });
}

TEST_F(ExportsTest, CreateNoOpChannelWithoutChannelManagerGivesZero)
{
    host.refuseChannelManager = true;
    // SetUp has already started the plug-in with a channel manager, so it is started again for the
    // refusal to take effect.
    ASSERT_TRUE(Plugin().startUp(host));
    host.clearCalls();
    EXPECT_EQ(Export<int32_t(const char *)>("KV_CreateNoOpChannel")("Scratch"), 0);
    EXPECT_EQ(host.callsStartingWith("KVChannelManager"), Strings {});
}

// Writing first subscribes the channel through a temporary name list: create, copy the name in,
// subscribe, free. Only after that is the channel looked up and written.
TEST_F(ExportsTest, SubscriptionStepMakesFillsAndFreesTheNameList)
{
    host.addChannel("Boost", 1.5f, "bar");
    Export<void(const char *, float)>("KV_WriteNoOpChannel")("Boost", 2.25f);
    EXPECT_EQ(host.calls,
        (Strings { "KVHostFunctions::CreateNameList(1, 1)",
            "KVHostFunctions::CopyString(Boost, -1)", "KVHost::SubscribeChannels(Boost)",
            "KVHostFunctions::FreeNameList", "KVHost::FindChannel(Boost)",
            "KVHost::WriteChannel(Boost, 2.25, 0)" }));
    // Lists created and lists freed balance, so the temporary one does not outlive the call.
    EXPECT_EQ(host.outstandingNameLists(), 0);
    EXPECT_FLOAT_EQ(host.channel("Boost")->current, 2.25f);
    EXPECT_TRUE(boxes.shown.isEmpty());
}

TEST_F(ExportsTest, SubscriptionStepStopsAtARefusedListButAlwaysFreesIt)
{
    host.addChannel("Boost", 1.5f);
    auto write = Export<void(const char *, float)>("KV_WriteNoOpChannel");

    // Refusing the list skips copying and subscribing, yet the free call and the write itself
    // still take place.
    host.nextResults["KVHostFunctions::CreateNameList"] = { 1 };
    write("Boost", 1.0f);
    EXPECT_EQ(host.calls,
        (Strings { "KVHostFunctions::CreateNameList(1, 1)", "KVHostFunctions::FreeNameList",
            "KVHost::FindChannel(Boost)", "KVHost::WriteChannel(Boost, 1, 0)" }));

    host.clearCalls();
    // Here the list exists but filling it fails, so subscribing is skipped and the list must still
    // be freed exactly once.
    host.nextResults["KVHostFunctions::CopyString"] = { 1 };
    write("Boost", 1.0f);
    EXPECT_EQ(host.callsStartingWith("KVHost::SubscribeChannels"), Strings {});
    EXPECT_EQ(host.callsStartingWith("KVHostFunctions::FreeNameList").size(), 1u);
    EXPECT_EQ(host.outstandingNameLists(), 0);
}

TEST_F(ExportsTest, WriteNoOpChannelReportsMissingChannels)
{
    auto write = Export<void(const char *, float)>("KV_WriteNoOpChannel");
    // No such channel was added, so the lookup finds nothing and no write may be tried.
    write("Nowhere", 1.0f);
    EXPECT_EQ(boxes.texts(), QList<QByteArray> { "Channel does not exist." });
    EXPECT_EQ(host.callsStartingWith("KVHost::WriteChannel"), Strings {});

    boxes.shown.clear();
    host.addChannel("Boost", 1.5f);
    // A write answered with 5 gives the same message as a failed lookup. The answer 4 further down
    // gives none, so only particular codes are reported.
    host.nextResults["KVHost::WriteChannel"] = { 5 };
    write("Boost", 1.0f);
    EXPECT_EQ(boxes.texts(), QList<QByteArray> { "Channel does not exist." });

    boxes.shown.clear();
    host.nextResults["KVHost::WriteChannel"] = { 4 };
    write("Boost", 1.0f);
    EXPECT_TRUE(boxes.shown.isEmpty());
}

TEST_F(ExportsTest, NoOpChannelValueNeedsAnItemOfExactlyThatName)
{
    auto value = Export<float(const char *)>("KV_NoOpChannelValue");
    // The value needs both: the channel for the number and the listed item for the name check that
    // comes first.
    host.addChannel("Boost", 1.75f);
    ListItem("Boost");

    EXPECT_FLOAT_EQ(value("Boost"), 1.75f);
    EXPECT_TRUE(boxes.shown.isEmpty());
    EXPECT_EQ(host.outstandingItemLists(), 0);
    const Strings walk = host.callsStartingWith("KVItemList::GetCount");
    // Asked before the first item, after each item (Model_ID, Boost).
    EXPECT_EQ(walk.size(), 3u);

    host.clearCalls();
    // The comparison is case-sensitive. "boost" matches no item, so the result is 0 and the
    // channel is never looked up.
    EXPECT_FLOAT_EQ(value("boost"), 0.0f);
    EXPECT_EQ(boxes.texts(), QList<QByteArray> { "Channel does not exist." });
    EXPECT_EQ(host.callsStartingWith("KVHost::FindChannel"), Strings {});
    // The item list is released on the not-found path too.
    EXPECT_EQ(host.calls.back(), "KVItemList::Release");
    EXPECT_EQ(host.outstandingItemLists(), 0);

    // No item list: the name is not found and nothing is released.
    boxes.shown.clear();
    host.clearCalls();
    // Without a list there is nothing to walk or release, so the request for it stays the only
    // call.
    host.nextResults["KVItemServer::GetItemList"] = { 1 };
    EXPECT_FLOAT_EQ(value("Boost"), 0.0f);
    EXPECT_EQ(boxes.texts(), QList<QByteArray> { "Channel does not exist." });
    EXPECT_EQ(host.calls, Strings { "KVItemServer::GetItemList(0)" });
}

// ---------------------------------------------------------------- table channels

struct TableCase
{
    const char *what;
    const char *channel;
    // Chooses the array: 1 for the values, 2 for the x axis, 4 for the y axis.
    int select;
    // Counts from zero within the chosen array, so an index equal to that array's count is the
    // first one refused.
    unsigned index;
    const char *message; // null: the cell is read or written
    // The value a read returns. It is 0 where a message is expected, since a refused read gives
    // zero.
    float cell;
};

class TableExportsTest : public ExportsTest
{
protected:
    void SetUp() override
    {
        // Runs first because it starts the plug-in and sets the model id; the tables are added to
        // that host afterwards.
        ExportsTest::SetUp();
        host.addTable1D("Curve", { 1.f, 2.f, 3.f }, { 10.f, 20.f, 30.f });
        // Four values over two x and two y positions. The values are addressed as one flat array,
        // so index 3 is the last cell, 8.
        host.addTable2D("Map", { 5.f, 6.f, 7.f, 8.f }, { 100.f, 200.f }, { 0.5f, 1.5f });
        host.addTable1D("Empty", {}, {});
        host.addChannel("Single", 4.f);
        // Reading needs the exact item name, so all four are listed; the refusals in the cases
        // then come from kind or index, not from the name.
        for (const char *name : { "Curve", "Map", "Empty", "Single" })
            ListItem(name);
        host.clearCalls();
    }
};

// Shared by the reading and the writing test, so both must refuse the same things with the same
// texts. Each array is tried inside and at its count: "Curve" has three values, so index 2 reads 3
// and index 3 is refused. A single value asked for its y axis gets the 2-D message, not the
// general table one.
const TableCase kTableCases[] = {
    { "values of a 1-D table", "Curve", 1, 2, nullptr, 3.f },
    { "index equal to the count", "Curve", 1, 3, "primary axis does not exist.", 0 },
    { "x axis", "Curve", 2, 0, nullptr, 10.f },
    { "x index equal to the count", "Curve", 2, 3, "x_axis does not exist.", 0 },
    { "y axis of a 1-D table", "Curve", 4, 0, "Need to be a 2D Table channel.", 0 },
    { "y axis of a 2-D table", "Map", 4, 1, nullptr, 1.5f },
    { "y index equal to the count", "Map", 4, 2, "y_axis does not exist.", 0 },
    { "last cell of a 2-D table", "Map", 1, 3, nullptr, 8.f },
    { "a table of no values", "Empty", 1, 0, "primary axis does not exist.", 0 },
    { "values of a single value", "Single", 1, 0, "Need to be a Table channel.", 0 },
    { "x axis of a single value", "Single", 2, 0, "Need to be a Table channel.", 0 },
    { "y axis of a single value", "Single", 4, 0, "Need to be a 2D Table channel.", 0 },
};

TEST_F(TableExportsTest, ReadingChecksKindAndIndex)
{
    auto read = Export<float(const char *, int, unsigned)>("KV_TableChannelValue");
    for (const TableCase &c : kTableCases) {
        boxes.shown.clear();
        // Checked for refused cases too, where the result must be 0.
        EXPECT_FLOAT_EQ(read(c.channel, c.select, c.index), c.cell) << c.what;
        if (c.message)
            EXPECT_EQ(boxes.texts(), QList<QByteArray> { c.message }) << c.what;
        else
            EXPECT_TRUE(boxes.shown.isEmpty()) << c.what;
    }
}

TEST_F(TableExportsTest, WritingChecksKindAndIndexThenCommits)
{
    auto write = Export<void(const char *, int, unsigned, float)>("KV_WriteTableChannel");
    for (const TableCase &c : kTableCases) {
        boxes.shown.clear();
        // Clears the calls of the previous case, so the commits found belong to this write alone.
        host.clearCalls();
        write(c.channel, c.select, c.index, 99.f);
        const Strings commits = host.callsStartingWith("KVHost::CommitTableChannel");
        if (c.message) {
            EXPECT_EQ(boxes.texts(), QList<QByteArray> { c.message }) << c.what;
            // A refused write must not reach the host's commit.
            EXPECT_TRUE(commits.empty()) << c.what;
            continue;
        }
        EXPECT_TRUE(boxes.shown.isEmpty()) << c.what;
        // Exactly one commit, naming the channel and the array written: for the x axis of "Curve"
        // it is "KVHost::CommitTableChannel(Curve, 2)".
        EXPECT_EQ(commits,
            Strings { "KVHost::CommitTableChannel(" + std::string(c.channel) + ", "
                + std::to_string(c.select) + ")" })
            << c.what;
        const KVChannelRecord &record = host.channel(c.channel)->record;
        // Uses the same numbering as the export, so a write to the wrong array is noticed.
        const float *array = c.select == 1 ? record.values
            : c.select == 2                ? record.xValues
                                           : record.yValues;
        EXPECT_FLOAT_EQ(array[c.index], 99.f) << c.what;
    }
}

TEST_F(TableExportsTest, SelectOtherThanOneTwoOrFourCallsNothing)
{
    auto write = Export<void(const char *, int, unsigned, float)>("KV_WriteTableChannel");
    auto read = Export<float(const char *, int, unsigned)>("KV_TableChannelValue");
    // 3 and 5 are sums of allowed numbers, so their refusal shows that selections cannot be
    // combined.
    for (int select : { 0, 3, 5, -1 }) {
        boxes.shown.clear();
        host.clearCalls();
        write("Curve", select, 0, 1.f);
        EXPECT_FLOAT_EQ(read("Curve", select, 0), 0.f);
        // One message from the write and one from the read.
        EXPECT_EQ(boxes.texts(),
            (QList<QByteArray> {
                "Info select must be 1 or 2 or 4.", "Info select must be 1 or 2 or 4." }))
            << select;
        // The selection is checked before anything else, so not even the item list is asked for.
        EXPECT_TRUE(host.calls.empty()) << select;
    }
}

TEST_F(TableExportsTest, ReadingNeedsTheExactItemNameWritingDoesNot)
{
    auto read = Export<float(const char *, int, unsigned)>("KV_TableChannelValue");
    EXPECT_FLOAT_EQ(read("curve", 1, 0), 0.f);
    EXPECT_EQ(boxes.texts(), QList<QByteArray> { "Channel does not exist." });
    // The read ends at the item search, before the subscription step.
    EXPECT_EQ(host.callsStartingWith("KVHostFunctions::CreateNameList"), Strings {});

    // The write goes straight to the subscription step.
    boxes.shown.clear();
    host.clearCalls();
    // The channel remains while its item goes, so the write can succeed only if it never consults
    // the item list.
    host.removeItem("Curve");
    Export<void(const char *, int, unsigned, float)>("KV_WriteTableChannel")("Curve", 1, 0, 2.f);
    EXPECT_TRUE(boxes.shown.isEmpty());
    EXPECT_EQ(host.callsStartingWith("KVItemServer::GetItemList"), Strings {});
    EXPECT_EQ(host.callsStartingWith("KVHost::CommitTableChannel").size(), 1u);
}

TEST_F(TableExportsTest, CommitAnsweredWithFiveIsAMissingChannel)
{
    auto write = Export<void(const char *, int, unsigned, float)>("KV_WriteTableChannel");
    // The answer 5 is reported as a missing channel, as with a plain write; the 2 below is passed
    // over in silence.
    host.nextResults["KVHost::CommitTableChannel"] = { 5 };
    write("Curve", 1, 0, 2.f);
    EXPECT_EQ(boxes.texts(), QList<QByteArray> { "Channel does not exist." });

    boxes.shown.clear();
    host.nextResults["KVHost::CommitTableChannel"] = { 2 };
    write("Curve", 1, 0, 2.f);
    EXPECT_TRUE(boxes.shown.isEmpty());
}

TEST_F(TableExportsTest, OnlyTheValuesKindMessageIsTaskModal)
{
    auto read = Export<float(const char *, int, unsigned)>("KV_TableChannelValue");
    read("Single", 1, 0);
    read("Single", 2, 0);
    // Index 9 lies past the three values of "Curve" and brings up the third message, the one about
    // the index.
    read("Curve", 1, 9);
    ASSERT_EQ(boxes.shown.size(), 3);
    // Flags are compared exactly. Only asking a single value for table values adds the task-modal
    // flag.
    EXPECT_EQ(boxes.shown[0].type, UINT(MB_OK | MB_ICONERROR | MB_TASKMODAL));
    EXPECT_EQ(boxes.shown[1].type, UINT(MB_OK | MB_ICONERROR));
    EXPECT_EQ(boxes.shown[2].type, UINT(MB_OK | MB_ICONERROR));
}

// ---------------------------------------------------------------- Debug

TEST_F(ExportsTest, DebugShowsAnInfoBoxWithoutIconOrOwner)
{
    // The text passed in is shown as it is, and the host is not involved.
    Export<void(const char *)>("Debug")("hello there");
    ASSERT_EQ(boxes.shown.size(), 1);
    EXPECT_EQ(boxes.shown[0].text, "hello there");
    EXPECT_EQ(boxes.shown[0].caption, "Info");
    EXPECT_EQ(boxes.shown[0].type, UINT(MB_OK));
    EXPECT_EQ(boxes.shown[0].owner, nullptr);
    EXPECT_TRUE(host.calls.empty());
}

// ---------------------------------------------------------------- module state

int g_entered = 0;

// The observer is called for leaving as well as entering and for other modules too, so just
// entries into the plug-in's own state are counted. The name is tested for null before a string is
// made from it.
void CountEntries(const char *moduleName, int entering)
{
    if (entering && moduleName && std::string(moduleName) == "ScriptoraPanel")
        ++g_entered;
}

TEST_F(ExportsTest, EveryExportButCreateNoOpChannelAndDebugSwitchesModuleState)
{
    // The smallest table that works: index 0 is valid for values, so the table exports run through
    // to the end.
    host.addTable1D("Curve", { 1.f }, { 2.f });
    ListItem("Curve");
    KVItemRecord record {};
    const struct
    {
        const char *name;
        std::function<void()> call;
        // Whether the call must enter the plug-in's module state; false for the two exports that
        // leave it alone.
        bool switches;
    } cases[] = {
        { "KV_GetItem",
            [&] { Export<int(const char *, KVItemRecord *)>("KV_GetItem")("Model_ID", &record); },
            true },
        { "KV_SetItem", [] { Export<int(int, int)>("KV_SetItem")(1, 2); }, true },
        { "KV_GetPin", [] { Export<int(int, int)>("KV_GetPin")(1, 2); }, true },
        { "KV_Commit", [] { Export<int()>("KV_Commit")(); }, true },
        { "KVAPI_Start", [] { Export<int()>("KVAPI_Start")(); }, true },
        { "KV_Stop", [] { Export<int()>("KV_Stop")(); }, true },
        { "KV_Validate", [] { Export<int(int)>("KV_Validate")(1); }, true },
        { "KV_GetVersion", [] { Export<int()>("KV_GetVersion")(); }, true },
        { "KV_WriteNoOpChannel",
            [] { Export<void(const char *, float)>("KV_WriteNoOpChannel")("Curve", 1.f); }, true },
        { "KV_NoOpChannelValue",
            [] { Export<float(const char *)>("KV_NoOpChannelValue")("Curve"); }, true },
        { "KV_WriteTableChannel",
            [] {
                Export<void(const char *, int, unsigned, float)>("KV_WriteTableChannel")(
                    "Curve", 1, 0, 1.f);
            },
            true },
        { "KV_TableChannelValue",
            [] {
                Export<float(const char *, int, unsigned)>("KV_TableChannelValue")("Curve", 1, 0);
            },
            true },
        { "KV_CreateNoOpChannel",
            [] { Export<int32_t(const char *)>("KV_CreateNoOpChannel")("x"); }, false },
        { "Debug", [] { Export<void(const char *)>("Debug")("x"); }, false },
    };
    KvSetModuleStateObserver(&CountEntries);
    for (const auto &c : cases) {
        // Reset for each case, or an earlier export's entries would count for this one.
        g_entered = 0;
        c.call();
        // Only whether a switch took place is compared, since one call may enter more than once.
        EXPECT_EQ(g_entered > 0, c.switches) << c.name;
    }
    // Detaches the counter again, so later tests run without it.
    KvSetModuleStateObserver(nullptr);
}

} // namespace
