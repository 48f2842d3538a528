/*
 * Defines the host pointers and other globals declared for the library, and supplies the single
 * control frame that answers from them. A script call requested through the frame is not run but
 * appended to one process-wide list, which tests read and clear through RequestedScriptCalls().
 * main creates the QApplication before the tests run, so their bodies can build widgets.
 */
#include "ControlsTestSupport.h"

#include <QApplication>
#include <gtest/gtest.h>

#include "ControlFrame.h"
#include "Globals.h"

KVHost *g_host = nullptr;
KVHostFunctions *g_hostFunctions = nullptr;
KVWindowManager *g_windowManager = nullptr;
KVItemServer *g_itemServer = nullptr;
KVChannelManager *g_channelManager = nullptr;
QApplication *g_qtApplication = nullptr;
CExportDialog *g_exportDialog = nullptr;
CAboutDlg *g_aboutDialog = nullptr;
QByteArray g_layoutFolder;

namespace {
HWND s_panelOwner = nullptr;

// The frame the controls see: the recorded script calls, the owner set by
// the test and the host pointers the test assigns.
class TestControlFrame final : public ControlFrame
{
public:
    // Runs during static initialisation, so the frame is registered before main starts.
    TestControlFrame() { RegisterControlFrame(this); }

    void RunScriptFunction(const char *module, const char *function) override
    {
        RequestedScriptCalls().append({ QByteArray(module), QByteArray(function) });
    }
    HWND OwnerWindow() override { return s_panelOwner; }
    // Reads the global at each call, so a pointer the test assigns later is seen without
    // registering again.
    KVHost *Host() override { return g_host; }
    KVItemServer *ItemServer() override { return g_itemServer; }
    KVChannelManager *ChannelManager() override { return g_channelManager; }
    QByteArray LayoutFolder() override { return g_layoutFolder; }
    QByteArray ModelId() override { return GetModelId(); }
};

TestControlFrame s_controlFrame;
} // namespace

QList<ScriptCall> &RequestedScriptCalls()
{
    // Built on first use, so it does not depend on the initialisation order of other files; it
    // keeps its entries from test to test until someone clears it.
    static QList<ScriptCall> calls;
    return calls;
}

void SetPanelOwnerWindow(HWND owner)
{
    s_panelOwner = owner;
}

XmlControlRecord MakeRecord(const QByteArray &type,
    std::initializer_list<std::pair<const char *, const char *>> attrs, int x, int y, int width,
    int height)
{
    XmlControlRecord record;
    record.x = x;
    record.y = y;
    record.width = width;
    record.height = height;
    record.type = type;
    for (const auto &attr : attrs)
        record.attrs.append({ QByteArray(attr.first), QByteArray(attr.second) });
    return record;
}

int main(int argc, char **argv)
{
    QApplication application(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
