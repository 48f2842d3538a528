#include "CAboutDlg.h"

#include "Globals.h"

IMPLEMENT_DYNAMIC(CAboutDlg, CDialog)

BEGIN_MESSAGE_MAP(CAboutDlg, CDialog)
END_MESSAGE_MAP()

CAboutDlg::CAboutDlg()
    : CDialog(CAboutDlg::IDD, nullptr)
{
}

CAboutDlg::~CAboutDlg() = default;

void OpenAboutBox()
{
    // The box needs no folder: a registry fault is left to the commands that do.
    SetUpQt(GetPluginsFolder(RegistryErrors::Quiet));
    delete g_aboutDialog;
    g_aboutDialog = new CAboutDlg;
    const HWND mainWindow = g_host ? g_host->GetMainWindow() : nullptr;
    if (!g_aboutDialog->Create(CAboutDlg::IDD, CWnd::FromHandle(mainWindow)))
        return;
    g_aboutDialog->ShowWindow(SW_SHOW);
    g_aboutDialog->CenterWindow();
}
