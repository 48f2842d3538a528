/*
 * Shows the designer's Qt content inside a native dialog. OnInitDialog puts a QWinWidget on the
 * finished window and an ExportWidget in it; RelayContent later fits them to the window's current
 * size. Both pointers start out null, so a layout request that comes before OnInitDialog does
 * nothing.
 */
#include "CExportDialog.h"

#include "DesignerProfile.h"
#include "ExportWidget.h"
#include "QWinWidget.h"

IMPLEMENT_DYNAMIC(CExportDialog, DialogHosting)

BEGIN_MESSAGE_MAP(CExportDialog, DialogHosting)
END_MESSAGE_MAP()

CExportDialog::CExportDialog(const QString &choice, DesignerVariant designerVariant)
    : DialogHosting(CExportDialog::IDD, DesignerHosting)
    , text(choice)
    , window(this)
    , winWidget(nullptr)
    , exportWidget(nullptr)
    , variant(designerVariant)
{
}

CExportDialog::~CExportDialog()
{
    // The content was handed winWidget when it was built, so it goes first: a Qt parent deletes
    // its children, and the reverse order could delete it twice.
    delete exportWidget;
    delete winWidget;
}

BOOL CExportDialog::OnInitDialog()
{
    DialogHosting::OnInitDialog();
    window.owner = this;
    ModifyStyleEx(0, WS_EX_DLGMODALFRAME);
    SetWindowText("Android User Interface");
    const DesignerProfile &profile = ProfileOf(variant);
    SetWindowPos(nullptr, 0, 0, profile.windowWidth, profile.windowHeight, SWP_NOZORDER);
    winWidget = new QWinWidget(this);
    exportWidget = new ExportWidget(text, winWidget, this, variant);
    winWidget->adjustSize();
    winWidget->move(0, 0);
    winWidget->show();
    JoinMessageHook();
    return TRUE;
}

void CExportDialog::RelayContent()
{
    if (!winWidget)
        return;
    if (exportWidget) {
        RECT rect {};
        GetWindowRect(&rect);
        // GetWindowRect measures the whole window, frame included: 818 by 645 outside leaves 800
        // by 600 for the content.
        exportWidget->resize(rect.right - rect.left - 18, rect.bottom - rect.top - 45);
    }
    winWidget->adjustSize();
}

void CExportDialog::UnregisterFromHost()
{
    if (KVWindowManager *manager = CurrentWindowManager())
        manager->RemoveWindow(&window);
    if (g_windowManager)
        g_windowManager->UnregisterLayoutManager(this);
}

BOOL CreateExportDialog(HWND parent)
{
    if (!g_exportDialog)
        return FALSE;
    return g_exportDialog->Create(CExportDialog::IDD, CWnd::FromHandle(parent));
}
