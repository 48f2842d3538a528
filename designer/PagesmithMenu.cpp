// PagesmithPanel's menu commands and its reaction to a lost target.
#include "CAboutDlg.h"
#include "CExportDialog.h"
#include "EntryPoints.h"
#include "Export.h"
#include "ExportDialogOpening.h"
#include "Globals.h"

#include <QApplication>
#include <QStyleFactory>

namespace {

void DesignCommand()
{
    // Without a model id the command ends here, before Qt is started or any dialog appears.
    if (GetModelId().isEmpty())
        return;
    if (g_qtApplication)
        QApplication::setStyle(QStyleFactory::create(QStringLiteral("Fusion")));
    else
        SetUpQt(GetPluginsFolder());
    AskAndOpenDesigner(PagesmithDesigner);
}

} // namespace

KV_EXPORT void KVEXPORTCALL MenuClicked(int command)
{
    AFX_MANAGE_STATE(AfxGetStaticModuleState());
    // Just the low 16 bits choose the command, so 0x10001 opens the About box as 1 does.
    switch (command & 0xFFFF) {
    case 0:
        DesignCommand();
        break;
    case 1:
        OpenAboutBox();
        break;
    default:
        break;
    }
}

KV_EXPORT void KVEXPORTCALL TargetDisconnected()
{
    // WM_CLOSE is posted, not sent: this call returns without waiting for the dialog to close.
    if (g_exportDialog && !g_exportDialog->closed && IsWindow(g_exportDialog->GetSafeHwnd()))
        PostMessageA(g_exportDialog->GetSafeHwnd(), WM_CLOSE, 0, 0);
    if (g_windowManager)
        g_windowManager->NotifyDisconnected(-1);
}
