// Entry points called before InitializeDockablePlugIn: nothing may crash.
#include "MessageBoxRecorder.h"
#include "ground/PluginFixture.h"

#include <gtest/gtest.h>

#include <QApplication>

namespace {

// Calls the entry points of each plug-in while it has no host, then passes it a null host and
// tries again. This needs a program of its own: a test that initialised a plug-in with a real host
// earlier in the same process would leave state behind and make these checks meaningless.
class BeforeInitializeTest : public ::testing::TestWithParam<const PluginUnderTest *>
{
};

TEST_P(BeforeInitializeTest, EntryPointsDoNotCrash)
{
    PluginLoader &loader = LoadedPlugin(*GetParam());
    ASSERT_TRUE(loader.isLoaded()) << loader.error();
    MessageBoxRecorder boxes;
    const int ids[] = { 22 };
    const int values[] = { 1 };
    loader.entry<decltype(InitializeDockablePlugInFinished)>("InitializeDockablePlugInFinished")(
        0, ids, values, 1);
    // Null arrays with a count of 3: the count alone must not lead to a read.
    loader.entry<decltype(InitializeDockablePlugInFinished)>("InitializeDockablePlugInFinished")(
        0, nullptr, nullptr, 3);
    EXPECT_NE(loader.entry<decltype(SupportedControls)>("SupportedControls")(), nullptr);
    EXPECT_NE(loader.entry<decltype(SavableWindows)>("SavableWindows")(), nullptr);
    loader.targetConnected();
    loader.targetDisconnected();
    for (int index = 0; index < 5; ++index)
        loader.menuClicked(index);
    // Runs work the calls above may have queued, so that a crash there still falls inside this
    // test.
    QCoreApplication::processEvents();
    // A host object that is null is kept out as well.
    EXPECT_EQ(loader.entry<decltype(InitializeDockablePlugIn)>("InitializeDockablePlugIn")(
                  5, nullptr, nullptr),
        5);
    loader.entry<decltype(InitializeDockablePlugInFinished)>("InitializeDockablePlugInFinished")(
        0, ids, values, 1);
    // How many boxes appear is left open, but each one must be captioned "Error".
    for (const auto &box : boxes.shown)
        EXPECT_EQ(box.caption, "Error") << box.text.constData();
}

INSTANTIATE_TEST_SUITE_P(Plugins, BeforeInitializeTest, ::testing::Values(&kScriptora, &kPagesmith),
    [](const auto &info) { return std::string(info.param->moduleName); });

} // namespace

int main(int argc, char **argv)
{
    QApplication app(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
