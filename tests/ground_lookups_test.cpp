// The frame's host hand-over and lookups, linked into the test so that the
// library-wide state can be read directly.
#include "CNewPluginApp.h"
#include "EntryPoints.h"
#include "Globals.h"
#include "HostInstall.h"
#include "MessageBoxRecorder.h"
#include "RecordingHost.h"
#include "ScriptoraGlobals.h"
#include "kv_testing.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <cstring>
#include <optional>

namespace {

const char kRegistryMessage[] = "Some unexpected errors happened when the the plugin trying to "
                                "process windows registry.\r\n\n";

void ExpectErrorBox(const MessageBoxRecorder &boxes, const char *text)
{
    ASSERT_EQ(boxes.shown.size(), 1);
    EXPECT_EQ(boxes.shown[0].text, text);
    EXPECT_EQ(boxes.shown[0].caption, "Error");
    EXPECT_EQ(boxes.shown[0].type & MB_ICONMASK, UINT(MB_ICONERROR));
    EXPECT_EQ(boxes.shown[0].owner, nullptr);
}

TEST(InitializeTest, CallsTheHostInOrderAndKeepsTheManagerByVersion)
{
    const struct
    {
        int version;
        bool refuse;
        bool asksForManager;
        bool keepsManager;
    } cases[] = {
        { 2, false, false, false },
        { 3, false, true, true },
        { 4, false, true, true },
        { -1, false, true, true }, // compared unsigned
        { 3, true, true, false },
    };
    for (const auto &c : cases) {
        RecordingHost host;
        host.version = c.version;
        host.refuseChannelManager = c.refuse;
        g_channelManager = nullptr;
        EXPECT_EQ(InitializeDockablePlugIn(0x1234567, host.host(), host.functions()), 0x1234567);
        std::vector<std::string> expected = { "KVHost::GetService14", "KVHost::GetService5",
            "KVHost::GetService6", "KVHost::GetWindowManager", "KVHost::GetService7",
            "KVWindowManager::GetService31", "KVHost::GetService47", "KVHost::GetItemServer(0)",
            "KVItemServer::GetVersion" };
        if (c.asksForManager)
            expected.push_back("KVItemServer::GetChannelManager");
        EXPECT_EQ(host.calls, expected) << "version " << c.version;
        EXPECT_EQ(g_host, host.host());
        EXPECT_EQ(g_hostFunctions, host.functions());
        EXPECT_EQ(g_windowManager, host.windowManager());
        EXPECT_EQ(g_itemServer, host.itemServer());
        EXPECT_EQ(g_channelManager, c.keepsManager ? host.channelManager() : nullptr)
            << "version " << c.version << " refused " << c.refuse;
    }
    g_host = nullptr;
    g_itemServer = nullptr;
    g_windowManager = nullptr;
}

TEST(InitializeTest, HostReadyReplacesTheWindowManager)
{
    RecordingHost first;
    RecordingHost second;
    InitializeDockablePlugIn(0, first.host(), first.functions());
    HostReady(0, second.windowManager());
    EXPECT_EQ(g_windowManager, second.windowManager());
    EXPECT_TRUE(second.calls.empty());
    g_host = nullptr;
}

TEST(ModelIdTest, ReadsTheModelIdItem)
{
    const struct
    {
        std::optional<std::string> item; // none: the item is missing
        std::optional<int> result; // forced result of GetItem
        QByteArray expected;
        bool message;
    } cases[] = {
        { std::string("DEMO"), std::nullopt, "DEMO", false },
        { std::string(""), std::nullopt, "", false },
        { std::nullopt, std::nullopt, "", true },
        { std::string("DEMO"), 7, "", true },
        // Not one folder name: treated as a failed lookup.
        { std::string(".."), std::nullopt, "", true },
        { std::string("."), std::nullopt, "", true },
        { std::string("../DEMO"), std::nullopt, "", true },
        { std::string("DEMO/.."), std::nullopt, "", true },
        { std::string("/tmp"), std::nullopt, "", true },
        { std::string("DEMO\\x"), std::nullopt, "", true },
        { std::string("DEMO.v2 x"), std::nullopt, "DEMO.v2 x", false },
    };
    for (const auto &c : cases) {
        RecordingHost host;
        if (c.item)
            host.setModelId(*c.item);
        if (c.result)
            host.results["KVItemServer::GetItem"] = *c.result;
        g_itemServer = host.itemServer();
        MessageBoxRecorder boxes;
        EXPECT_EQ(GetModelId(), c.expected);
        EXPECT_EQ(host.calls, std::vector<std::string> { "KVItemServer::GetItem(Model_ID)" });
        if (c.message)
            ExpectErrorBox(boxes, "Can't get Model ID string.");
        else
            EXPECT_TRUE(boxes.shown.empty());
    }
    g_itemServer = nullptr;
    MessageBoxRecorder boxes;
    EXPECT_EQ(GetModelId(), QByteArray()) << "no item server yet";
    ExpectErrorBox(boxes, "Can't get Model ID string.");
}

TEST(LayoutFolderTest, JoinsDocumentsProductAndModelId)
{
    setenv("XDG_DOCUMENTS_DIR", "/data/docs", 1);
    EXPECT_EQ(GetLayoutFolder("DEMO"), "/data/docs/Korvane/Tessaro/Plugins/KV_Scriptora/DEMO");
    EXPECT_EQ(GetLayoutFolder(""), "");
    EXPECT_EQ(GetLayoutFolder(".."), "");
    EXPECT_EQ(GetLayoutFolder("a/b"), "");
    setenv("XDG_DOCUMENTS_DIR", ("/" + std::string(MAX_PATH, 'd')).c_str(), 1);
    EXPECT_EQ(GetLayoutFolder("DEMO"), "") << "a documents folder that does not fit MAX_PATH";
    setenv("XDG_DOCUMENTS_DIR", "/data/docs", 1);
}

struct Entry
{
    const char *subkey;
    const char *displayName; // null: no value
    const char *location; // null: no value
    bool wow64 = false;
};

struct PluginsCase
{
    const char *what;
    int wow64Mode;
    std::vector<Entry> entries;
    std::vector<std::pair<std::string, LONG>> failOpen;
    std::optional<std::pair<DWORD, LONG>> failEnum;
    QByteArray expected;
    bool message;
};

void WriteEntry(const Entry &entry)
{
    const std::string path = std::string(entry.wow64 ? kUninstallKeyPathWow64 : kUninstallKeyPath)
        + "\\" + entry.subkey;
    HKEY key = nullptr;
    ASSERT_EQ(RegCreateKeyExA(HKEY_LOCAL_MACHINE, path.c_str(), 0, nullptr, 0, KEY_ALL_ACCESS,
                  nullptr, &key, nullptr),
        ERROR_SUCCESS);
    auto set = [&](const char *name, const char *text) {
        if (text)
            RegSetValueExA(key, name, 0, REG_SZ, reinterpret_cast<const BYTE *>(text),
                DWORD(std::strlen(text) + 1));
    };
    set("DisplayName", entry.displayName);
    set("InstallLocation", entry.location);
    RegCloseKey(key);
}

TEST(PluginsFolderTest, WalksTheUninstallEntries)
{
    const std::string longText(2000, 'L');
    const std::string cutLocation = std::string(1023, 'L') + "Plugins";
    const std::string uninstall = kUninstallKeyPath;
    const PluginsCase cases[] = {
        { "trailing separator", KV_WOW64_NO, { { "Tessaro", "Tessaro", "/opt/Tessaro/" } }, {}, {},
            "/opt/Tessaro/Plugins", false },
        { "no trailing separator", KV_WOW64_NO, { { "Tessaro", "Tessaro", "/opt/Tessaro" } }, {},
            {}, "/opt/TessaroPlugins", false },
        { "other entries first", KV_WOW64_NO,
            { { "AAA", "Editor", "/a/" }, { "BBB", nullptr, "/b/" }, { "CCC", "Tessaro", "/c/" } },
            {}, {}, "/c/Plugins", false },
        { "first of two wins", KV_WOW64_NO,
            { { "Second", "Tessaro", "/second/" }, { "First", "Tessaro", "/first/" } }, {}, {},
            "/first/Plugins", false },
        { "wow64 reads its own view", KV_WOW64_YES,
            { { "Tessaro", "Tessaro", "/native/" }, { "Tessaro", "Tessaro", "/wow/", true } }, {},
            {}, "/wow/Plugins", false },
        { "absent IsWow64Process is no", KV_WOW64_ABSENT,
            { { "Tessaro", "Tessaro", "/native/" }, { "Tessaro", "Tessaro", "/wow/", true } }, {},
            {}, "/native/Plugins", false },
        { "empty location", KV_WOW64_NO, { { "Tessaro", "Tessaro", "" } }, {}, {},
            "/pf/Korvane/Tessaro/Plugins", false },
        { "no location", KV_WOW64_NO, { { "Tessaro", "Tessaro", nullptr } }, {}, {},
            "/pf/Korvane/Tessaro/Plugins", false },
        { "case matters", KV_WOW64_NO, { { "T", "tessaro", "/t/" }, { "U", "Tessaro ", "/u/" } },
            {}, {}, "", false },
        { "no entries", KV_WOW64_NO, { { "Other", "Other", "/o/" } }, {}, {}, "", false },
        { "long display name does not match", KV_WOW64_NO,
            { { "A", longText.c_str(), "/a/" }, { "B", "Tessaro", "/b/" } }, {}, {}, "/b/Plugins",
            false },
        { "long location is cut", KV_WOW64_NO, { { "A", "Tessaro", longText.c_str() } }, {}, {},
            QByteArray(cutLocation.c_str()), false },
        { "long subkey name", KV_WOW64_NO, { { longText.c_str(), "Tessaro", "/a/" } }, {}, {}, "",
            true },
        { "uninstall key missing", KV_WOW64_NO, {}, {}, {}, "", true },
        { "wow64 key missing", KV_WOW64_YES, { { "Tessaro", "Tessaro", "/native/" } }, {}, {}, "",
            true },
        { "uninstall key refused", KV_WOW64_NO, { { "Tessaro", "Tessaro", "/t/" } },
            { { uninstall, ERROR_ACCESS_DENIED } }, {}, "", true },
        { "enumeration fails", KV_WOW64_NO, { { "A", "Other", "/a/" }, { "B", "Tessaro", "/b/" } },
            {}, std::make_pair(DWORD(1), LONG(ERROR_ACCESS_DENIED)), "", true },
        { "subkey open fails", KV_WOW64_NO, { { "A", "Other", "/a/" }, { "B", "Tessaro", "/b/" } },
            { { uninstall + "\\A", ERROR_ACCESS_DENIED } }, {}, "", true },
    };
    KvSetProgramFilesFolder("/pf");
    for (const PluginsCase &c : cases) {
        KvRegistryClear();
        KvSetWow64Mode(c.wow64Mode);
        for (const Entry &entry : c.entries)
            WriteEntry(entry);
        for (const auto &fault : c.failOpen)
            KvRegistryFailOpen(fault.first.c_str(), fault.second);
        if (c.failEnum)
            KvRegistryFailEnum(kUninstallKeyPath, c.failEnum->first, c.failEnum->second);
        MessageBoxRecorder boxes;
        EXPECT_EQ(GetPluginsFolder(), c.expected) << c.what;
        if (c.message)
            ExpectErrorBox(boxes, kRegistryMessage);
        else
            EXPECT_TRUE(boxes.shown.empty()) << c.what;
        EXPECT_EQ(KvRegistryOpenKeyCount(), 0) << c.what << ": a key was left open";
    }
    KvSetWow64Mode(KV_WOW64_NO);
    KvSetProgramFilesFolder(nullptr);
    KvRegistryClear();
}

TEST(PluginsFolderTest, TextsWithoutTerminatorAreReadSafely)
{
    KvRegistryClear();
    const std::string path = std::string(kUninstallKeyPath) + "\\Tessaro";
    HKEY key = nullptr;
    ASSERT_EQ(RegCreateKeyExA(HKEY_LOCAL_MACHINE, path.c_str(), 0, nullptr, 0, KEY_ALL_ACCESS,
                  nullptr, &key, nullptr),
        ERROR_SUCCESS);
    RegSetValueExA(key, "DisplayName", 0, REG_SZ, reinterpret_cast<const BYTE *>("Tessaro"), 7);
    RegSetValueExA(key, "InstallLocation", 0, REG_SZ, reinterpret_cast<const BYTE *>("/t/xyz"), 3);
    RegCloseKey(key);
    EXPECT_EQ(GetPluginsFolder(), "/t/Plugins");
    EXPECT_EQ(KvRegistryOpenKeyCount(), 0);
    KvRegistryClear();
}

TEST(ApplicationTest, MadeAtLoadAndCurrentUnderItsModuleState)
{
    EXPECT_TRUE(theApp.m_initialised);
    AFX_MANAGE_STATE(AfxGetStaticModuleState());
    EXPECT_EQ(AfxGetApp(), &theApp);
    EXPECT_STREQ(AfxGetModuleState()->name, "GroundTest");
}

} // namespace
