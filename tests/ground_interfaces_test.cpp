// The host interfaces' operations at their numbered slots.
#include "KVHost.h"

#include <gtest/gtest.h>

#include <cstring>

namespace {

// Under the Itanium C++ ABI a pointer to a virtual member holds 1 + the slot's
// byte offset in the table.
template <class M> long SlotOf(M member)
{
    struct
    {
        uintptr_t pointer;
        ptrdiff_t adjustment;
    } raw;
    static_assert(sizeof(member) == sizeof(raw), "member pointer layout");
    std::memcpy(&raw, &member, sizeof raw);
    return long((raw.pointer - 1) / sizeof(void *));
}

struct SlotCase
{
    const char *name;
    long slot;
    long expected;
};

TEST(HostInterfacesTest, OperationsAtTheirPositions)
{
    const SlotCase cases[] = {
        { "KVHost::GetItemServer", SlotOf(&KVHost::GetItemServer), 2 },
        { "KVHost::GetWindowManager", SlotOf(&KVHost::GetWindowManager), 4 },
        { "KVHost::GetService5", SlotOf(&KVHost::GetService5), 5 },
        { "KVHost::GetService6", SlotOf(&KVHost::GetService6), 6 },
        { "KVHost::GetService7", SlotOf(&KVHost::GetService7), 7 },
        { "KVHost::GetMainWindow", SlotOf(&KVHost::GetMainWindow), 10 },
        { "KVHost::RegisterShortcut", SlotOf(&KVHost::RegisterShortcut), 11 },
        { "KVHost::FilterMessage", SlotOf(&KVHost::FilterMessage), 13 },
        { "KVHost::GetService14", SlotOf(&KVHost::GetService14), 14 },
        { "KVHost::GetSetting", SlotOf(&KVHost::GetSetting), 24 },
        { "KVHost::CommitTableChannel", SlotOf(&KVHost::CommitTableChannel), 32 },
        { "KVHost::WriteChannel", SlotOf(&KVHost::WriteChannel), 36 },
        { "KVHost::FindChannel", SlotOf(&KVHost::FindChannel), 39 },
        { "KVHost::AllocateChannelInfo", SlotOf(&KVHost::AllocateChannelInfo), 40 },
        { "KVHost::SubscribeChannels", SlotOf(&KVHost::SubscribeChannels), 45 },
        { "KVHost::GetService47", SlotOf(&KVHost::GetService47), 47 },
        { "KVWindowManager::RegisterControlWindow", SlotOf(&KVWindowManager::RegisterControlWindow),
            7 },
        { "KVWindowManager::UnregisterControlWindow",
            SlotOf(&KVWindowManager::UnregisterControlWindow), 8 },
        { "KVWindowManager::BeginMoveSize", SlotOf(&KVWindowManager::BeginMoveSize), 10 },
        { "KVWindowManager::MoveSize", SlotOf(&KVWindowManager::MoveSize), 11 },
        { "KVWindowManager::EndMoveSize", SlotOf(&KVWindowManager::EndMoveSize), 12 },
        { "KVWindowManager::RemoveWindow", SlotOf(&KVWindowManager::RemoveWindow), 13 },
        { "KVWindowManager::RegisterLayoutManager", SlotOf(&KVWindowManager::RegisterLayoutManager),
            18 },
        { "KVWindowManager::UnregisterLayoutManager",
            SlotOf(&KVWindowManager::UnregisterLayoutManager), 19 },
        { "KVWindowManager::NotifyDisconnected", SlotOf(&KVWindowManager::NotifyDisconnected), 20 },
        { "KVWindowManager::AddWindow", SlotOf(&KVWindowManager::AddWindow), 24 },
        { "KVWindowManager::ActivateWindow", SlotOf(&KVWindowManager::ActivateWindow), 26 },
        { "KVWindowManager::GetService31", SlotOf(&KVWindowManager::GetService31), 31 },
        { "KVItemServer::GetVersion", SlotOf(&KVItemServer::GetVersion), 0 },
        { "KVItemServer::GetItem", SlotOf(&KVItemServer::GetItem), 4 },
        { "KVItemServer::SetItem", SlotOf(&KVItemServer::SetItem), 5 },
        { "KVItemServer::GetPin", SlotOf(&KVItemServer::GetPin), 6 },
        { "KVItemServer::Commit", SlotOf(&KVItemServer::Commit), 7 },
        { "KVItemServer::Stop", SlotOf(&KVItemServer::Stop), 8 },
        { "KVItemServer::Start", SlotOf(&KVItemServer::Start), 9 },
        { "KVItemServer::Validate", SlotOf(&KVItemServer::Validate), 10 },
        { "KVItemServer::GetLists", SlotOf(&KVItemServer::GetLists), 16 },
        { "KVItemServer::GetItemList", SlotOf(&KVItemServer::GetItemList), 17 },
        { "KVItemServer::GetChannelManager", SlotOf(&KVItemServer::GetChannelManager), 19 },
        { "KVItemLists::CreateItem", SlotOf(&KVItemLists::CreateItem), 2 },
        { "KVChannelManager::InitChannel", SlotOf(&KVChannelManager::InitChannel), 2 },
        { "KVChannelManager::CreateChannel", SlotOf(&KVChannelManager::CreateChannel), 7 },
        { "KVItemList::Release", SlotOf(&KVItemList::Release), 1 },
        { "KVItemList::GetCount", SlotOf(&KVItemList::GetCount), 2 },
        { "KVItemList::GetAt", SlotOf(&KVItemList::GetAt), 3 },
        { "KVItem::Release", SlotOf(&KVItem::Release), 1 },
        { "KVItem::GetCategory", SlotOf(&KVItem::GetCategory), 2 },
        { "KVItem::GetName", SlotOf(&KVItem::GetName), 4 },
        { "KVItemCategory::GetName", SlotOf(&KVItemCategory::GetName), 3 },
    };
    for (const SlotCase &c : cases)
        EXPECT_EQ(c.slot, c.expected) << c.name;
}

TEST(HostInterfacesTest, FunctionTableIndices)
{
    const struct
    {
        const char *name;
        size_t offset;
        size_t index;
    } cases[] = {
        { "CopyString", offsetof(KVHostFunctions, CopyString), 3 },
        { "CreateNameList", offsetof(KVHostFunctions, CreateNameList), 6 },
        { "FreeNameList", offsetof(KVHostFunctions, FreeNameList), 8 },
        { "FormatValue", offsetof(KVHostFunctions, FormatValue), 13 },
    };
    for (const auto &c : cases)
        EXPECT_EQ(c.offset, c.index * sizeof(void *)) << c.name;
}

TEST(HostInterfacesTest, RecordsKeepTheirFieldOrder)
{
    EXPECT_EQ(sizeof(KVItemRecord), 4096u);
    EXPECT_LT(offsetof(KVChannelRecord, kind), offsetof(KVChannelRecord, currentValue));
    EXPECT_LT(offsetof(KVChannelRecord, currentValue), offsetof(KVChannelRecord, valueCount));
    EXPECT_LT(offsetof(KVChannelRecord, valueCount), offsetof(KVChannelRecord, values));
    EXPECT_LT(offsetof(KVChannelRecord, values), offsetof(KVChannelRecord, formatBlock));
    EXPECT_LT(offsetof(KVChannelRecord, formatBlock), offsetof(KVChannelRecord, xCount));
    EXPECT_LT(offsetof(KVChannelRecord, xCount), offsetof(KVChannelRecord, xValues));
    EXPECT_LT(offsetof(KVChannelRecord, xValues), offsetof(KVChannelRecord, yCount));
    EXPECT_LT(offsetof(KVChannelRecord, yCount), offsetof(KVChannelRecord, yValues));
    EXPECT_LT(offsetof(KVNameList, namesInUse), offsetof(KVNameList, names));
}

} // namespace
