// The recording host as the plug-ins and other tests see it.
#include "HostInstall.h"
#include "PluginLoader.h"
#include "RecordingHost.h"

#include "kv_testing.h"

#include <gtest/gtest.h>

#include <cstring>

namespace {

TEST(RecordingHostTest, FormatValueWritesTheUnitAfterTheNumber)
{
    RecordingHost host;
    SimChannel &speed = host.addChannel("Speed", 42.94f, "km/h");
    SimChannel &count = host.addChannel("Count", 3.0f, "", 0);
    KVString *text = nullptr;
    host.functions()->FormatValue(speed.record.formatBlock, *speed.record.currentValue, &text);
    ASSERT_NE(text, nullptr);
    EXPECT_STREQ(text->text, "42.9 km/h");
    KVString *first = text;
    host.functions()->FormatValue(count.record.formatBlock, 3.0f, &text);
    EXPECT_EQ(text, first) << "the host reuses its own text handle";
    EXPECT_STREQ(text->text, "3");
}

TEST(RecordingHostTest, NameListsAreCountedUntilFreed)
{
    RecordingHost host;
    KVNameList *list = nullptr;
    ASSERT_EQ(host.functions()->CreateNameList(1, 1, &list), 0);
    ASSERT_NE(list, nullptr);
    EXPECT_EQ(host.functions()->CopyString(list->names[0], "Speed", -1), 0);
    list->namesInUse = 1;
    host.host()->SubscribeChannels(nullptr, list);
    EXPECT_EQ(host.outstandingNameLists(), 1);
    host.functions()->FreeNameList(&list);
    EXPECT_EQ(list, nullptr);
    EXPECT_EQ(host.outstandingNameLists(), 0);
    EXPECT_EQ(host.subscribedNames, std::vector<std::string> { "Speed" });
    EXPECT_EQ(host.calls[2], "KVHost::SubscribeChannels(Speed)");
}

TEST(RecordingHostTest, ChannelsAndResults)
{
    RecordingHost host;
    host.addTable2D("Map", { 1, 2, 3, 4, 5, 6 }, { 0, 1, 2 }, { 10, 20 });
    KVChannelRecord *record = host.host()->FindChannel("Map");
    ASSERT_NE(record, nullptr);
    EXPECT_EQ(record->kind, kTable2DChannel);
    EXPECT_EQ(record->valueCount, 6);
    EXPECT_EQ(record->xCount, 3);
    EXPECT_EQ(record->yCount, 2);
    EXPECT_EQ(record->yValues[1], 20.0f);
    EXPECT_EQ(host.host()->FindChannel("None"), nullptr);

    EXPECT_EQ(host.host()->CommitTableChannel(record, 4), 0);
    host.nextResults["KVHost::CommitTableChannel"] = { 5 };
    EXPECT_EQ(host.host()->CommitTableChannel(record, 4), 5);
    EXPECT_EQ(host.host()->CommitTableChannel(record, 4), 0);
    EXPECT_EQ(host.host()->WriteChannel(record, 2.5f, 0), 0);
    EXPECT_EQ(*record->currentValue, 2.5f);
    KVChannelRecord unknown {};
    EXPECT_EQ(host.host()->WriteChannel(&unknown, 1.0f, 0), 5);

    KVChannelRecord *allocated = nullptr;
    EXPECT_EQ(host.host()->AllocateChannelInfo("Map", &allocated, 0), 0);
    EXPECT_EQ(allocated, record);
    EXPECT_NE(host.host()->AllocateChannelInfo("None", &allocated, 0), 0);
}

TEST(RecordingHostTest, ItemListsAndCategories)
{
    RecordingHost host;
    host.setModelId("DEMO");
    host.setItem("Speed", "12", "Channel");
    KVItemList *list = nullptr;
    ASSERT_EQ(host.itemServer()->GetItemList(1, &list), 0);
    ASSERT_EQ(list->GetCount(), 2);
    EXPECT_STREQ(list->GetAt(0)->GetCategory()->GetName(), "Model identifier");
    EXPECT_STREQ(list->GetAt(1)->GetName(), "Speed");
    EXPECT_EQ(list->GetAt(2), nullptr);
    EXPECT_EQ(host.outstandingItemLists(), 1);
    list->Release();
    EXPECT_EQ(host.outstandingItemLists(), 0);
}

TEST(PluginLoaderTest, ParsesMenuEntries)
{
    const auto entries
        = PluginLoader::parseMenu("Menu {\t\t  \"Load Plugin\"=0;\t  \"About\"=3;\t}\t");
    ASSERT_EQ(entries.size(), 2u);
    EXPECT_EQ(entries[0].text, "Load Plugin");
    EXPECT_EQ(entries[0].index, 0);
    EXPECT_EQ(entries[1].text, "About");
    EXPECT_EQ(entries[1].index, 3);
    EXPECT_TRUE(PluginLoader::parseMenu("Menu { \"Broken\"=; }").empty());
}

TEST(HostInstallTest, WritesTheUninstallEntryWithATrailingSeparator)
{
    KvRegistryClear();
    ASSERT_TRUE(RegisterHostInstall("/opt/tessaro"));
    const std::string path = std::string(kUninstallKeyPath) + "\\Tessaro";
    HKEY key = nullptr;
    ASSERT_EQ(
        RegOpenKeyExA(HKEY_LOCAL_MACHINE, path.c_str(), 0, KEY_QUERY_VALUE, &key), ERROR_SUCCESS);
    char text[64];
    DWORD size = sizeof text;
    ASSERT_EQ(RegQueryValueExA(
                  key, "InstallLocation", nullptr, nullptr, reinterpret_cast<BYTE *>(text), &size),
        ERROR_SUCCESS);
    EXPECT_STREQ(text, "/opt/tessaro/");
    size = sizeof text;
    ASSERT_EQ(RegQueryValueExA(
                  key, "DisplayName", nullptr, nullptr, reinterpret_cast<BYTE *>(text), &size),
        ERROR_SUCCESS);
    EXPECT_STREQ(text, "Tessaro");
    RegCloseKey(key);
    EXPECT_EQ(KvRegistryOpenKeyCount(), 0);
    KvRegistryClear();
}

} // namespace
