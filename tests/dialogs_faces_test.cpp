// The faces the dialogs hand to the host: operation positions, the answers of
// each dialog kind, the adapter, and the channel-group rules.
#include "dialogs_support.h"

#include "channel_group.h"

#include <cstring>

namespace {

// The table slot a pointer to a virtual member function designates.
template <class F> long SlotOf(F function)
{
    // Layout of a member function pointer in the Itanium C++ ABI on x86-64, as used by GCC and
    // Clang. For a virtual function the first word is not an address but the byte offset of its
    // table slot plus one.
    struct Representation
    {
        uintptr_t pointer;
        ptrdiff_t adjustment;
    } representation;
    // Stops the build on a compiler whose member function pointers have another size, where the
    // copy below would read nonsense.
    static_assert(sizeof(F) == sizeof(Representation), "member function pointer layout");
    // Copied bytewise, because the language allows no cast from a member function pointer to a
    // plain structure.
    std::memcpy(&representation, &function, sizeof representation);
    if ((representation.pointer & 1) == 0)
        return -1; // not virtual
    // With 8-byte pointers, slot 3 is stored as 3 * 8 + 1 = 25, and (25 - 1) / 8 gives 3 again.
    return long((representation.pointer - 1) / sizeof(void *));
}

// Calls slot `slot` of object's table as an operation without arguments.
template <class R> R CallSlot(void *object, int slot)
{
    using Operation = R (*)(void *);
    // The first word of an object with virtual functions points to its table. The caller must
    // therefore pass a pointer already converted to the wanted base; another base of the same
    // object has another table.
    Operation *table = *static_cast<Operation **>(object);
    // The object goes in as the first argument, where a member function expects its this pointer.
    return table[slot](object);
}

} // namespace

TEST(FacePositions, OperationsStandAtTheirSlots)
{
    // Callers that go by position depend on these numbers, so inserting, removing or reordering a
    // virtual function breaks them even if everything still compiles. Derived faces continue their
    // base's count: KVControlWindow starts at 16 after KVWindow's 0 to 15, and KVControl at 9
    // after KVChannelGroup's 0 to 8.
    const std::vector<std::pair<long, long>> positions = {
        { SlotOf(&KVWindow::GetHost), 0 },
        { SlotOf(&KVWindow::IsControlWindow), 1 },
        { SlotOf(&KVWindow::Reserved2), 2 },
        { SlotOf(&KVWindow::GetHwnd), 3 },
        { SlotOf(&KVWindow::Reserved4), 4 },
        { SlotOf(&KVWindow::Reserved5), 5 },
        { SlotOf(&KVWindow::Disable), 6 },
        { SlotOf(&KVWindow::Enable), 7 },
        { SlotOf(&KVWindow::GetWindowKind), 8 },
        { SlotOf(&KVWindow::Reserved9), 9 },
        { SlotOf(&KVWindow::Reserved10), 10 },
        { SlotOf(&KVWindow::Reserved11), 11 },
        { SlotOf(&KVWindow::Reserved12), 12 },
        { SlotOf(&KVWindow::Repaint), 13 },
        { SlotOf(&KVWindow::Reserved14), 14 },
        { SlotOf(&KVWindow::Reserved15), 15 },
        { SlotOf(&KVControlWindow::GetControl), 16 },
        { SlotOf(&KVControlWindow::Reserved17), 17 },
        { SlotOf(&KVControlWindow::Reserved18), 18 },
        { SlotOf(&KVChannelGroup::Reserved0), 0 },
        { SlotOf(&KVChannelGroup::AddChannel), 1 },
        { SlotOf(&KVChannelGroup::RemoveChannel), 2 },
        { SlotOf(&KVChannelGroup::GetChannelCount), 3 },
        { SlotOf(&KVChannelGroup::GetChannel), 4 },
        { SlotOf(&KVChannelGroup::FindChannel), 5 },
        { SlotOf(&KVChannelGroup::Reserved6), 6 },
        { SlotOf(&KVChannelGroup::Reserved7), 7 },
        { SlotOf(&KVChannelGroup::Reserved8), 8 },
        { SlotOf(&KVControl::GetControlWindow), 9 },
        { SlotOf(&KVControl::Refresh), 10 },
        { SlotOf(&KVControl::Reserved11), 11 },
        { SlotOf(&KVControl::GetSelectedChannel), 12 },
        { SlotOf(&KVControl::Reserved13), 13 },
        { SlotOf(&KVControl::Reserved14), 14 },
        { SlotOf(&KVControl::Reserved15), 15 },
        { SlotOf(&KVControl::Reserved16), 16 },
        { SlotOf(&KVControl::Reserved17), 17 },
        { SlotOf(&KVLayoutManager::Reserved0), 0 },
        { SlotOf(&KVLayoutManager::Reserved1), 1 },
        { SlotOf(&KVLayoutManager::Reserved2), 2 },
        { SlotOf(&KVLayoutManager::Reserved3), 3 },
        { SlotOf(&KVLayoutManager::Reserved4), 4 },
        { SlotOf(&KVLayoutManager::Reserved5), 5 },
        { SlotOf(&KVLayoutManager::Reserved6), 6 },
        { SlotOf(&KVLayoutManager::ApplyDefaultLayout), 7 },
        { SlotOf(&KVLayoutManager::ReleaseLayout), 8 },
        { SlotOf(&KVLayoutManager::Reserved9), 9 },
    };
    // The pairs carry no names, so the message gives the position in the table above.
    for (size_t i = 0; i < positions.size(); ++i)
        EXPECT_EQ(positions[i].first, positions[i].second) << "entry " << i;
}

TEST_F(DialogsTest, AdapterAnswersZeroWherePanelFaceAnswersOne)
{
    TestPanel *panel = openPanel();
    // Converted here, not inside CallSlot: the panel has several bases, and turning the panel
    // pointer straight into void* could pick the table of a different one.
    KVControlWindow *face = panel;
    // The adapter is a member object with its own table, not a base of the panel, which is why the
    // two can answer slot 1 differently.
    KVWindow *adapter = &panel->window;
    EXPECT_EQ(CallSlot<int>(face, 1), 1);
    EXPECT_EQ(CallSlot<int>(adapter, 1), 0);
    // Slot 8 is GetWindowKind and slot 3, next, is GetHwnd; calling them by number proves the
    // position and the answer together.
    EXPECT_STREQ(CallSlot<const char *>(adapter, 8), "Text");
    EXPECT_EQ(CallSlot<HWND>(adapter, 3), panel->GetSafeHwnd());
    EXPECT_EQ(adapter->GetHost(), g_host);
    EXPECT_EQ(adapter->Reserved4(7), 1);
    EXPECT_EQ(adapter->Reserved5(), 1);
    EXPECT_EQ(adapter->Reserved10(), 0);
}

TEST_F(DialogsTest, PanelFacesLeadToEachOther)
{
    TestPanel *panel = openPanel();
    KVControlWindow *window = panel;
    KVControl *control = window->GetControl();
    EXPECT_EQ(control, static_cast<KVControl *>(panel));
    EXPECT_EQ(control->GetControlWindow(), window);
    EXPECT_EQ(control->Reserved11(), 0);
    EXPECT_EQ(control->Reserved14(), 0);
    EXPECT_EQ(control->Reserved15(), 1);
    EXPECT_EQ(control->Reserved8(), 0);
    EXPECT_EQ(window->Reserved18(3), 0);
    // Start values other than zero, so the zeros below show that Reserved16 wrote to both.
    int b = 5;
    int c = 6;
    control->Reserved16(1, &b, &c);
    EXPECT_EQ(b, 0);
    EXPECT_EQ(c, 0);
    // The channel part works on the panel's own list of ids.
    EXPECT_EQ(control->AddChannel(0x1234), 0);
    EXPECT_EQ(panel->channelIds, QVector<KVChannelId> { 0x1234 });
    // The first id put into an empty list becomes the selected one.
    EXPECT_EQ(control->GetSelectedChannel(), 0x1234);
}

TEST_F(DialogsTest, PanelWindowOperationsChangeNothing)
{
    TestPanel *panel = openPanel();
    KVWindow *face = static_cast<KVControlWindow *>(panel);
    // Opening the panel may already have invalidated it, so only the change in the count matters.
    const int invalidations = KvInvalidateCount(panel->GetSafeHwnd(), nullptr, nullptr);
    face->Disable();
    // Disable has no effect through the panel's own face, unlike the adapters of debugger and
    // designer in the next test.
    EXPECT_TRUE(panel->IsWindowEnabled());
    face->Repaint(0);
    EXPECT_EQ(KvInvalidateCount(panel->GetSafeHwnd(), nullptr, nullptr), invalidations);
}

TEST_F(DialogsTest, WindowOnlyFacesOfDebuggerAndDesigner)
{
    TestDebugger *debugger = openDebugger();
    CExportDialog *designer = openDesigner();
    // One dialog seen through four pointers: the MFC window, its own face, the adapter member and
    // the layout manager. The conversions happen when the rows below are filled.
    struct Faces
    {
        CDialog *dialog;
        KVWindow *face;
        KVWindow *adapter;
        KVLayoutManager *layout;
    };
    for (const Faces &f : { Faces { debugger, debugger, &debugger->window, debugger },
             Faces { designer, designer, &designer->window, designer } }) {
        EXPECT_EQ(f.face->IsControlWindow(), 0);
        EXPECT_EQ(f.adapter->IsControlWindow(), 0);
        EXPECT_STREQ(f.adapter->GetWindowKind(), "WindowOnly");
        EXPECT_EQ(f.adapter->GetHwnd(), f.dialog->GetSafeHwnd());

        f.adapter->Disable();
        EXPECT_FALSE(f.dialog->IsWindowEnabled());
        f.adapter->Enable();
        EXPECT_TRUE(f.dialog->IsWindowEnabled());
        // The host may disable twice; one Enable is enough.
        f.adapter->Disable();
        f.adapter->Disable();
        EXPECT_FALSE(f.dialog->IsWindowEnabled());
        f.adapter->Enable();
        EXPECT_TRUE(f.dialog->IsWindowEnabled());

        const int before = KvInvalidateCount(f.dialog->GetSafeHwnd(), nullptr, nullptr);
        BOOL erase = FALSE;
        BOOL whole = FALSE;
        // One repaint request must cause exactly one invalidation, of the whole window and with
        // the background erased.
        f.adapter->Repaint(99);
        EXPECT_EQ(KvInvalidateCount(f.dialog->GetSafeHwnd(), &erase, &whole), before + 1);
        EXPECT_TRUE(erase);
        EXPECT_TRUE(whole);

        // Centred over the host's main window.
        f.dialog->SetWindowPos(nullptr, 0, 0, 300, 200, SWP_NOZORDER);
        f.layout->ApplyDefaultLayout(0);
        RECT own {};
        RECT main {};
        f.dialog->GetWindowRect(&own);
        GetWindowRect(MainWindow(), &main);
        // Halving whole pixels can differ by one between two windows of odd and even size.
        EXPECT_NEAR((own.left + own.right) / 2, (main.left + main.right) / 2, 1);
        EXPECT_NEAR((own.top + own.bottom) / 2, (main.top + main.bottom) / 2, 1);
    }
}

TEST_F(DialogsTest, FacesAnswerBeforeAndAfterTheWindow)
{
    // Only constructed, never opened, so there is no window behind the adapter.
    TestDebugger debugger;
    EXPECT_EQ(debugger.window.GetHwnd(), nullptr);
    debugger.window.Disable(); // no window: nothing to disable, and no crash
    debugger.window.Enable();
    // The host comes from the global and not from the window, so the answer is there without one.
    EXPECT_EQ(debugger.window.GetHost(), g_host);
}

// ---------------------------------------------------------------- channel group

struct ChannelStep
{
    enum Kind { Add, Remove } kind;
    KVChannelId id;
    int result; // Add: the index answered
};

// The steps run in order on a new group; ids and selectedIndex are what must be left at the end.
struct ChannelGroupCase
{
    const char *name;
    std::vector<ChannelStep> steps;
    std::vector<KVChannelId> ids;
    int selectedIndex;
};

class ChannelGroupTest : public ::testing::TestWithParam<ChannelGroupCase>
{
};

TEST_P(ChannelGroupTest, StepsLeaveListAndSelection)
{
    const ChannelGroupCase &c = GetParam();
    channel_group group;
    EXPECT_EQ(group.selectedIndex, -1);
    for (const ChannelStep &step : c.steps) {
        if (step.kind == ChannelStep::Add)
            EXPECT_EQ(group.AddChannel(step.id), step.result);
        else
            group.RemoveChannel(step.id);
    }
    // Copied into a vector so that the comparison does not depend on the group's own container
    // type.
    EXPECT_EQ(std::vector<KVChannelId>(group.ids.begin(), group.ids.end()), c.ids);
    EXPECT_EQ(group.selectedIndex, c.selectedIndex);
    EXPECT_EQ(group.GetChannelCount(), int(c.ids.size()));
    for (size_t i = 0; i < c.ids.size(); ++i)
        EXPECT_EQ(group.GetChannel(unsigned(i)), c.ids[i]);
    EXPECT_EQ(group.GetChannel(unsigned(c.ids.size())), 0) << "an index equal to the count";
    // The largest unsigned value, which is also what -1 turns into. A bounds check that added one
    // to it would wrap round to 0 and let it through.
    EXPECT_EQ(group.GetChannel(0xFFFFFFFFu), 0);
}

// Short names keep the step tables below readable.
constexpr ChannelStep::Kind A = ChannelStep::Add;
constexpr ChannelStep::Kind R = ChannelStep::Remove;

// Adding selects only when nothing is selected, and removing takes out the first equal id. In
// RemoveFirstEqual the list 7, 8, 7 becomes 8, 7 while the index stays 0, so the selected channel
// changes from 7 to 8. Emptying the list sets the index to -1, which lets the next id added select
// itself again.
INSTANTIATE_TEST_SUITE_P(Rules, ChannelGroupTest,
    ::testing::Values(ChannelGroupCase { "Empty", {}, {}, -1 },
        ChannelGroupCase { "FirstSelects", { { A, 7, 0 } }, { 7 }, 0 },
        ChannelGroupCase {
            "LaterKeepSelection", { { A, 7, 0 }, { A, 8, 1 }, { A, 7, 2 } }, { 7, 8, 7 }, 0 },
        ChannelGroupCase {
            "RemoveAbsentChangesNothing", { { A, 7, 0 }, { A, 8, 1 }, { R, 9, 0 } }, { 7, 8 }, 0 },
        ChannelGroupCase { "RemoveAbsentFromEmpty", { { R, 9, 0 } }, {}, -1 },
        ChannelGroupCase { "RemoveFirstEqual",
            { { A, 7, 0 }, { A, 8, 1 }, { A, 7, 2 }, { R, 7, 0 } }, { 8, 7 }, 0 },
        ChannelGroupCase { "EmptiedSelectsNothing", { { A, 7, 0 }, { R, 7, 0 } }, {}, -1 },
        ChannelGroupCase {
            "ReaddedSelectsAgain", { { A, 7, 0 }, { R, 7, 0 }, { A, 5, 0 } }, { 5 }, 0 }),
    [](const ::testing::TestParamInfo<ChannelGroupCase> &info) { return info.param.name; });

TEST(ChannelGroup, FindWritesOnlyWhenFound)
{
    channel_group group;
    group.AddChannel(4);
    group.AddChannel(6);
    group.AddChannel(6);
    // A value no search can produce, so an unwanted write would show.
    int index = -7;
    EXPECT_EQ(group.FindChannel(5, &index), 0);
    EXPECT_EQ(index, -7);
    EXPECT_EQ(group.FindChannel(6, &index), 1);
    // The list is 4, 6, 6; of two equal ids the first one is reported.
    EXPECT_EQ(index, 1);
    EXPECT_EQ(group.FindChannel(4, nullptr), 1) << "a null pointer is not written through";
}

TEST(ChannelGroup, SelectedChannelOutsideTheListIsZero)
{
    std::vector<KVChannelId> ids = { 11, 12 };
    EXPECT_EQ(ChannelGroupRules::GetSelectedChannel(ids, 1), 12);
    EXPECT_EQ(ChannelGroupRules::GetSelectedChannel(ids, -1), 0);
    // Index 2 equals the size of the list and is already outside it.
    EXPECT_EQ(ChannelGroupRules::GetSelectedChannel(ids, 2), 0);
}

namespace {
// A list that cannot store another id.
struct FullList : std::vector<KVChannelId>
{
    // This hides the vector's function and does not override it, as push_back is not virtual. It
    // takes effect only because AddChannel works on the list's own type.
    void push_back(KVChannelId) { throw std::bad_alloc(); }
};
} // namespace

TEST(ChannelGroup, IdThatCannotBeStoredAnswersMinusOne)
{
    FullList ids;
    int selected = -1;
    // The exception must not leave AddChannel, and the selection may change only once the id is
    // stored; otherwise it would name an entry that does not exist.
    EXPECT_EQ(ChannelGroupRules::AddChannel(ids, selected, 3), -1);
    EXPECT_EQ(selected, -1);
    EXPECT_TRUE(ids.empty());
}
