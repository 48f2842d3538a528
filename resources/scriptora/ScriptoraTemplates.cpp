#include "DialogTemplates.h"

namespace {

const AFX_DLGTEMPLATE kPluginDialog = { IDD_PLUGIN_DIALOG, TRUE,
    WS_POPUP | WS_CAPTION | WS_SYSMENU | WS_THICKFRAME | DS_SETFONT | DS_FIXEDSYS, WS_EX_TOOLWINDOW,
    0, 0, 487, 425, "Dialog", "MS Shell Dlg", 8, nullptr, 0 };

const AFX_DLGTEMPLATE kDebuggerDialog = { IDD_DEBUGGER_DIALOG, TRUE,
    WS_POPUP | WS_CAPTION | WS_SYSMENU | WS_THICKFRAME | DS_SETFONT | DS_FIXEDSYS, WS_EX_TOOLWINDOW,
    0, 0, 414, 249, "Dialog", "MS Shell Dlg", 8, nullptr, 0 };

const AFX_DLGITEM kAboutItems[] = { KV_ABOUT_BOX_ITEMS("Plugin Scriptora") };
const AFX_DLGTEMPLATE kAboutBox = KV_ABOUT_BOX_TEMPLATE(kAboutItems);

const AFX_DLGRESOURCE kPluginDialogResource(kPluginDialog);
const AFX_DLGRESOURCE kDebuggerDialogResource(kDebuggerDialog);
const AFX_DLGRESOURCE kAboutBoxResource(kAboutBox);

} // namespace
