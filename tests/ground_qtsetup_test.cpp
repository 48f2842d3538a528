// Setting up Qt: the one application object of the library, made or reused.
#include "Globals.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QDir>
#include <QStyle>
#include <QTemporaryDir>

namespace {

// Calls SetUpQt twice and checks that the first call decides everything: the application object,
// the style and the plug-in folder. Built with KV_EXISTING_APPLICATION, it first makes an
// application that SetUpQt must adopt; otherwise SetUpQt has to make one.
TEST(QtSetupTest, SetsFusionAndKeepsOneApplication)
{
#ifdef KV_EXISTING_APPLICATION
    int argc = 1;
    char name[] = "host";
    char *argv[] = { name, nullptr };
    QApplication existing(argc, argv);
#endif
    // Qt keeps only library paths that exist.
    QTemporaryDir folders;
    const QString firstFolder = folders.path() + "/first";
    const QString secondFolder = folders.path() + "/second";
    QDir().mkpath(firstFolder);
    QDir().mkpath(secondFolder);
    ASSERT_EQ(g_qtApplication, nullptr);
    SetUpQt(firstFolder.toLocal8Bit());
    ASSERT_NE(g_qtApplication, nullptr);
    EXPECT_EQ(QCoreApplication::instance(), g_qtApplication);
#ifdef KV_EXISTING_APPLICATION
    EXPECT_EQ(g_qtApplication, &existing);
#else
    EXPECT_EQ(QCoreApplication::arguments(), QStringList { "." });
#endif
    EXPECT_EQ(QApplication::style()->objectName().toLower(), "fusion");
    EXPECT_TRUE(QCoreApplication::libraryPaths().contains(QDir(firstFolder).canonicalPath()));

    QApplication *first = g_qtApplication;
    SetUpQt(secondFolder.toLocal8Bit());
    EXPECT_EQ(g_qtApplication, first);
    EXPECT_FALSE(QCoreApplication::libraryPaths().contains(QDir(secondFolder).canonicalPath()));
#ifdef KV_EXISTING_APPLICATION
    // The adopted application is a local variable and is destroyed when the test returns, so the
    // global pointer must not keep its address.
    g_qtApplication = nullptr;
#endif
}

} // namespace
