#include "ControlsTestSupport.h"

#include <QApplication>
#include <gtest/gtest.h>

#include "ScriptEngine.h"
#include "ScriptoraGlobals.h"
#include "kv_testing.h"

KVHost *g_host = nullptr;
KVHostFunctions *g_hostFunctions = nullptr;
KVWindowManager *g_windowManager = nullptr;
KVItemServer *g_itemServer = nullptr;
KVChannelManager *g_channelManager = nullptr;
QApplication *g_qtApplication = nullptr;
CExportDialog *g_exportDialog = nullptr;
CAboutDlg *g_aboutDialog = nullptr;
QByteArray g_layoutFolder;
MainDialog *g_mainDialog = nullptr;
CDebuggerDialog *g_debuggerDialog = nullptr;
ScriptEngine *g_scriptEngine = nullptr;
QString g_debugLog;

namespace {
HWND s_panelOwner = nullptr;

int RecordMessage(void *context, HWND owner, const char *text, const char *caption, UINT type)
{
    static_cast<MessageBoxRecorder *>(context)->shown.append(
        { owner, QByteArray(text), QByteArray(caption), type });
    return IDOK;
}
} // namespace

QList<ScriptCall> &RequestedScriptCalls()
{
    static QList<ScriptCall> calls;
    return calls;
}

void RunScriptFunction(const char *module, const char *function)
{
    RequestedScriptCalls().append({ QByteArray(module), QByteArray(function) });
}

void SetPanelOwnerWindow(HWND owner)
{
    s_panelOwner = owner;
}

HWND PanelOwnerWindow()
{
    return s_panelOwner;
}

MessageBoxRecorder::MessageBoxRecorder()
{
    KvSetMessageBoxHandler(RecordMessage, this);
}

MessageBoxRecorder::~MessageBoxRecorder()
{
    KvSetMessageBoxHandler(nullptr, nullptr);
}

XmlControlRecord MakeRecord(const QByteArray &type,
                            std::initializer_list<std::pair<const char *, const char *>> attrs,
                            int x, int y, int width, int height)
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
