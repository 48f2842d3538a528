#include "afxwin.h"

AFX_MODULE_STATE *AfxGetModuleState()
{
    if (void *current = KvCurrentModuleState())
        return static_cast<AFX_MODULE_STATE *>(current);
    return AfxGetStaticModuleState();
}

CWinApp *AfxGetApp()
{
    return AfxGetModuleState()->currentApp;
}

HINSTANCE AfxGetInstanceHandle()
{
    return AfxGetModuleState()->instance;
}

AFX_MAINTAIN_STATE2::AFX_MAINTAIN_STATE2(AFX_MODULE_STATE *state)
    : m_state(state)
    , m_previous(KvSwapModuleState(state, state ? state->name : nullptr))
{
}

AFX_MAINTAIN_STATE2::~AFX_MAINTAIN_STATE2()
{
    KvRestoreModuleState(m_previous, m_state ? m_state->name : nullptr);
}

CWinApp::CWinApp(const char *appName)
    : m_pszAppName(appName)
{
    AFX_MODULE_STATE *state = AfxGetStaticModuleState();
    state->currentApp = this;
    if (!m_pszAppName)
        m_pszAppName = state->name;
}

CWinApp::~CWinApp()
{
    AFX_MODULE_STATE *state = AfxGetStaticModuleState();
    if (state->currentApp == this)
        state->currentApp = nullptr;
}

BOOL CWinApp::InitInstance()
{
    return TRUE;
}

int CWinApp::ExitInstance()
{
    return 0;
}

BOOL CWinApp::PreTranslateMessage(MSG *msg)
{
    return CWnd::WalkPreTranslateTree(nullptr, msg);
}

AfxAppLifetime::AfxAppLifetime(CWinApp &app)
    : m_app(app)
    , m_initialised(app.InitInstance())
{
}

AfxAppLifetime::~AfxAppLifetime()
{
    if (m_initialised)
        m_app.ExitInstance();
}
