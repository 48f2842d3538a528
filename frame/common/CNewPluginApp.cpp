#include "CNewPluginApp.h"

#ifndef KV_MODULE_NAME
#error "KV_MODULE_NAME names the plug-in whose frame this is"
#endif

KV_DEFINE_MODULE_STATE(KV_MODULE_NAME)

CNewPluginApp::CNewPluginApp()
    : CWinApp(KV_MODULE_NAME)
{
}

BOOL CNewPluginApp::InitInstance()
{
    CWinApp::InitInstance();
    m_initialised = true;
    return TRUE;
}

CNewPluginApp theApp;

namespace {
const AfxAppLifetime s_appLifetime(theApp);
}
