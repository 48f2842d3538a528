#include "CNewPluginApp.h"

// Named after the module state, which each plug-in defines under its own name.
CNewPluginApp::CNewPluginApp()
    : CWinApp(nullptr)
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
