// Both built plug-ins loaded with dlopen into the recording host, their entry
// points called by name.
#include "MessageBoxRecorder.h"
#include "RecordingHost.h"
#include "ground/PluginFixture.h"

#include "kv_module_state.h"

#include <gtest/gtest.h>

#include <QApplication>

#include <cstring>

namespace {

// Calls the exported entry points of both plug-ins by name and compares what they return, and what
// they ask of a RecordingHost, with fixed expectations. Tests written with TEST_P run once for
// each plug-in; the others name the plug-ins they need. The libraries stay loaded across tests and
// keep their state, so a test that looks at host calls first passes its own host to
// InitializeDockablePlugIn, and clears the recorded calls where only later ones matter.
class PluginTest : public ::testing::TestWithParam<const PluginUnderTest *>
{
protected:
    PluginLoader &plugin()
    {
        PluginLoader &loader = LoadedPlugin(*GetParam());
        EXPECT_TRUE(loader.isLoaded()) << loader.error();
        return loader;
    }
    // Turns an exported name into a function pointer of type F. A missing name is recorded as a
    // failure, but null is still returned, so callers that go on must check it.
    template <class F> F *entry(const char *name)
    {
        F *found = plugin().entry<F>(name);
        EXPECT_NE(found, nullptr) << name;
        return found;
    }
};

std::string Repeat(char c, int n)
{
    return std::string(size_t(n), c);
}

// The reported lengths count the terminating zero: "Scriptora Plugin" has 16 characters and
// reports 17, and its menu has 94 and reports 95. Tabs and spaces in the menu strings are part of
// the expected result.
TEST(PluginTextTest, NamesAndMenusExactly)
{
    const std::string scriptoraMenu = "Menu {" + Repeat('\t', 9) + "  \"Load Plugin\"=0;"
        + Repeat('\t', 5) + "  \"Start Debugging\"=1;" + Repeat('\t', 4) + "  \"About\"=3;"
        + Repeat('\t', 7) + "}" + Repeat('\t', 10);
    const std::string pagesmithMenu = "Menu {" + Repeat('\t', 9) + "  \"Design Android UI\"=0;"
        + "\t \t\t\t  \"About\"=1;" + Repeat('\t', 4) + Repeat(' ', 12) + "}" + Repeat('\t', 10);
    const struct
    {
        const PluginUnderTest *plugin;
        std::string name;
        int nameLength;
        std::string menu;
        int menuLength;
    } cases[] = {
        { &kScriptora, "Scriptora Plugin", 17, scriptoraMenu, 95 },
        { &kPagesmith, "Android UI Plugin", 18, pagesmithMenu, 84 },
    };
    for (const auto &c : cases) {
        PluginLoader &loader = LoadedPlugin(*c.plugin);
        ASSERT_TRUE(loader.isLoaded()) << loader.error();
        const char *text = nullptr;
        int length = 0;
        loader.entry<decltype(GetPlugInName)>("GetPlugInName")(&text, &length);
        ASSERT_NE(text, nullptr);
        EXPECT_EQ(std::string(text), c.name);
        EXPECT_EQ(length, c.nameLength);
        EXPECT_EQ(int(std::strlen(text)) + 1, c.nameLength);

        // Reset so that the pointer left by GetPlugInName cannot pass the null check for the menu.
        text = nullptr;
        loader.entry<decltype(GetPlugInMenuString)>("GetPlugInMenuString")(&text, &length);
        ASSERT_NE(text, nullptr);
        EXPECT_EQ(std::string(text), c.menu) << c.plugin->moduleName;
        EXPECT_EQ(length, c.menuLength);
        EXPECT_EQ(int(std::strlen(text)) + 1, c.menuLength);
    }
    // Checks the expected strings themselves, so a wrong Repeat count in this test is told apart
    // from a wrong menu in the plug-in.
    EXPECT_EQ(scriptoraMenu.size(), 94u);
    EXPECT_EQ(pagesmithMenu.size(), 83u);
}

TEST_P(PluginTest, InitializeCallsTheHostInOrder)
{
    // Six runs for each plug-in, each with a new host and so an empty call list. The channel
    // manager is asked for from item server version 3 on, and a refusal must change neither the
    // calls nor the return value, which is the first argument handed back.
    for (int version : { 2, 3, 4 }) {
        for (bool refuse : { false, true }) {
            RecordingHost host;
            host.version = version;
            host.refuseChannelManager = refuse;
            auto initialize = entry<decltype(InitializeDockablePlugIn)>("InitializeDockablePlugIn");
            ASSERT_NE(initialize, nullptr);
            EXPECT_EQ(initialize(-77, host.host(), host.functions()), -77);
            std::vector<std::string> expected = { "KVHost::GetService14", "KVHost::GetService5",
                "KVHost::GetService6", "KVHost::GetWindowManager", "KVHost::GetService7",
                "KVWindowManager::GetService31", "KVHost::GetService47", "KVHost::GetItemServer(0)",
                "KVItemServer::GetVersion" };
            if (version >= 3)
                expected.push_back("KVItemServer::GetChannelManager");
            EXPECT_EQ(host.calls, expected) << "version " << version;
        }
    }
}

TEST_P(PluginTest, ShortcutForTheFirstId22)
{
    // ids and values run in parallel, and count says how many entries may be read. In "first of
    // several" the first 22 is at index 1, so the value is 2 and the later ones are ignored. In
    // "beyond the count" the 22 is at index 1 but count is 1, so no shortcut is set. A non-zero
    // flag stops the search altogether.
    const struct
    {
        const char *what;
        int flag;
        std::vector<int> ids;
        std::vector<int> values;
        unsigned count;
        std::vector<std::pair<std::string, int>> expected;
    } cases[] = {
        { "only id", 0, { 22 }, { 7 }, 1, { { "ALT + SHIFT + T", 7 } } },
        { "first of several", 0, { 3, 22, 22, 22 }, { 1, 2, 3, 4 }, 4,
            { { "ALT + SHIFT + T", 2 } } },
        { "last", 0, { 1, 2, 22 }, { 5, 6, 9 }, 3, { { "ALT + SHIFT + T", 9 } } },
        { "absent", 0, { 1, 2, 3 }, { 1, 2, 3 }, 3, {} },
        { "beyond the count", 0, { 1, 22 }, { 1, 2 }, 1, {} },
        { "non-zero flag", 1, { 22 }, { 7 }, 1, {} },
        { "count of 0", 0, { 22 }, { 7 }, 0, {} },
    };
    for (const auto &c : cases) {
        RecordingHost host;
        entry<decltype(InitializeDockablePlugIn)>("InitializeDockablePlugIn")(
            0, host.host(), host.functions());
        // Drops the calls made during initialisation. What remains must be one host call for each
        // expected shortcut and nothing else.
        host.clearCalls();
        entry<decltype(InitializeDockablePlugInFinished)>("InitializeDockablePlugInFinished")(
            c.flag, c.ids.data(), c.values.data(), c.count);
        EXPECT_EQ(host.shortcuts, c.expected) << c.what;
        EXPECT_EQ(host.calls.size(), c.expected.size()) << c.what;
    }
}

TEST_P(PluginTest, SupportedControlsAreZeros)
{
    auto supported = entry<decltype(SupportedControls)>("SupportedControls");
    ASSERT_NE(supported, nullptr);
    auto *words = static_cast<const uint32_t *>(supported());
    ASSERT_NE(words, nullptr);
    EXPECT_EQ(words[0], 0u);
    EXPECT_EQ(words[1], 0u);
    // A second call must give the same address, so the words are not made anew for each caller.
    EXPECT_EQ(supported(), words);
}

// Global because ObserveSwitch is a plain function without a context argument and has nowhere else
// to put its records.
std::vector<std::pair<std::string, int>> g_switches;

void ObserveSwitch(const char *moduleName, int entering)
{
    g_switches.emplace_back(moduleName, entering);
}

TEST_P(PluginTest, ModuleStateSwitchedForTheListedEntryPoints)
{
    RecordingHost host;
    host.setModelId("");
    MessageBoxRecorder boxes;
    const std::string module = GetParam()->moduleName;
    const int ids[] = { 22 };
    const int values[] = { 1 };
    // The cases run in table order against the same host, with InitializeDockablePlugIn first, so
    // the later entry points find it set. HostReady, TargetConnected and TargetDisconnected are
    // the ones that must not switch.
    const struct
    {
        const char *name;
        std::function<void(PluginLoader &)> call;
        bool switches;
    } cases[] = {
        { "InitializeDockablePlugIn",
            [&](PluginLoader &p) {
                p.entry<decltype(InitializeDockablePlugIn)>("InitializeDockablePlugIn")(
                    0, host.host(), host.functions());
            },
            true },
        { "GetPlugInName",
            [](PluginLoader &p) {
                const char *text;
                int length;
                p.entry<decltype(GetPlugInName)>("GetPlugInName")(&text, &length);
            },
            true },
        { "GetPlugInMenuString",
            [](PluginLoader &p) {
                const char *text;
                int length;
                p.entry<decltype(GetPlugInMenuString)>("GetPlugInMenuString")(&text, &length);
            },
            true },
        { "InitializeDockablePlugInFinished",
            [&](PluginLoader &p) {
                p.entry<decltype(InitializeDockablePlugInFinished)>(
                    "InitializeDockablePlugInFinished")(0, ids, values, 1);
            },
            true },
        { "SupportedControls",
            [](PluginLoader &p) { p.entry<decltype(SupportedControls)>("SupportedControls")(); },
            true },
        { "SavableWindows",
            [](PluginLoader &p) { p.entry<decltype(SavableWindows)>("SavableWindows")(); }, true },
        { "MenuClicked", [](PluginLoader &p) { p.menuClicked(99); }, true },
        { "HostReady",
            [&](PluginLoader &p) {
                p.entry<decltype(HostReady)>("HostReady")(0, host.windowManager());
            },
            false },
        { "TargetConnected", [](PluginLoader &p) { p.targetConnected(); }, false },
        { "TargetDisconnected", [](PluginLoader &p) { p.targetDisconnected(); }, false },
    };
    for (const auto &c : cases) {
        ASSERT_NE(plugin().symbol(c.name), nullptr) << c.name;
        g_switches.clear();
        // Observed only around the call itself, so switches from other steps of the test stay out
        // of the list.
        KvSetModuleStateObserver(ObserveSwitch);
        c.call(plugin());
        KvSetModuleStateObserver(nullptr);
        std::vector<std::pair<std::string, int>> expected;
        if (c.switches)
            expected = { { module, 1 }, { module, 0 } };
        // Nested switches inside an entry point are fine; the outermost pair is the rule.
        if (c.switches && g_switches.size() > 2)
            g_switches = { g_switches.front(), g_switches.back() };
        // A nested record such as 1, 1, 0, 0 has been cut to its first and last entry, 1 and 0,
        // both of which must carry this plug-in's module name. Where no switch is expected nothing
        // is cut, and a single record fails the case.
        EXPECT_EQ(g_switches, expected) << c.name;
    }
}

TEST(PagesmithTest, SavableWindowsEndAtOnce)
{
    PluginLoader &loader = LoadedPlugin(kPagesmith);
    ASSERT_TRUE(loader.isLoaded()) << loader.error();
    // The table ends at an entry with null fields. Here that is already the first one, so no
    // window is listed.
    SavableWindowEntry *table = loader.entry<decltype(SavableWindows)>("SavableWindows")();
    ASSERT_NE(table, nullptr);
    EXPECT_EQ(table[0].name, nullptr);
    EXPECT_EQ(table[0].factory, nullptr);
}

// Both plug-ins are initialised before either is finished, and the order matters: if they shared
// their state, the second host would replace the first and both shortcuts would land there. The
// values 11 and 12 show which call reached which host.
TEST(BothPluginsTest, KeepSeparateLibraryState)
{
    RecordingHost scriptoraHost;
    RecordingHost pagesmithHost;
    PluginLoader &scriptora = LoadedPlugin(kScriptora);
    PluginLoader &pagesmith = LoadedPlugin(kPagesmith);
    ASSERT_TRUE(scriptora.isLoaded() && pagesmith.isLoaded());
    scriptora.entry<decltype(InitializeDockablePlugIn)>("InitializeDockablePlugIn")(
        0, scriptoraHost.host(), scriptoraHost.functions());
    pagesmith.entry<decltype(InitializeDockablePlugIn)>("InitializeDockablePlugIn")(
        0, pagesmithHost.host(), pagesmithHost.functions());
    scriptoraHost.clearCalls();
    pagesmithHost.clearCalls();

    const int ids[] = { 22 };
    const int scriptoraValue[] = { 11 };
    const int pagesmithValue[] = { 12 };
    scriptora.entry<decltype(InitializeDockablePlugInFinished)>("InitializeDockablePlugInFinished")(
        0, ids, scriptoraValue, 1);
    pagesmith.entry<decltype(InitializeDockablePlugInFinished)>("InitializeDockablePlugInFinished")(
        0, ids, pagesmithValue, 1);
    using Shortcuts = std::vector<std::pair<std::string, int>>;
    EXPECT_EQ(scriptoraHost.shortcuts, (Shortcuts { { "ALT + SHIFT + T", 11 } }));
    EXPECT_EQ(pagesmithHost.shortcuts, (Shortcuts { { "ALT + SHIFT + T", 12 } }));

    EXPECT_NE(scriptora.entry<decltype(SupportedControls)>("SupportedControls")(),
        pagesmith.entry<decltype(SupportedControls)>("SupportedControls")());
}

// Names each run after its module instead of a number. GoogleTest accepts only letters, digits and
// underscores here, and the names must differ.
INSTANTIATE_TEST_SUITE_P(Plugins, PluginTest, ::testing::Values(&kScriptora, &kPagesmith),
    [](const auto &info) { return std::string(info.param->moduleName); });

} // namespace

int main(int argc, char **argv)
{
    // Made before the tests run and kept until they end, since Qt widgets need a living
    // QApplication.
    QApplication app(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
