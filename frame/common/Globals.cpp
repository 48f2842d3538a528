#include "Globals.h"

KVHost *g_host = nullptr;
KVHostFunctions *g_hostFunctions = nullptr;
KVWindowManager *g_windowManager = nullptr;
KVItemServer *g_itemServer = nullptr;
KVChannelManager *g_channelManager = nullptr;
QApplication *g_qtApplication = nullptr;
CExportDialog *g_exportDialog = nullptr;
CAboutDlg *g_aboutDialog = nullptr;
