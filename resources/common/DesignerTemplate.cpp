#include "DialogTemplates.h"

namespace {

const AFX_DLGTEMPLATE kExportDialog = { IDD_EXPORT_DIALOG, TRUE,
    WS_POPUP | WS_CAPTION | WS_SYSMENU | WS_THICKFRAME | DS_SETFONT | DS_FIXEDSYS, 0, 0, 0, 392,
    175, "Dialog", "MS Shell Dlg", 8, nullptr, 0 };

const AFX_DLGRESOURCE kExportDialogResource(kExportDialog);

} // namespace
