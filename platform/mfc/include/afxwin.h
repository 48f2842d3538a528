// A small application framework in the shape the plug-ins were written
// against: the application object, module state and (afxdlg.h) dialogs.
// It is linked statically into each plug-in, so every library has its own.
#ifndef KV_AFXWIN_H
#define KV_AFXWIN_H

#include "windows.h"
#include "kv_module_state.h"

class CWinApp;

struct AFX_MODULE_STATE {
    const char *name;
    CWinApp *currentApp;
    HINSTANCE instance;
};

// This library's own module state.
AFX_MODULE_STATE *AfxGetStaticModuleState();
// The module state current on this thread (this library's when none is).
AFX_MODULE_STATE *AfxGetModuleState();
CWinApp *AfxGetApp();
HINSTANCE AfxGetInstanceHandle();

class AFX_MAINTAIN_STATE2 {
public:
    explicit AFX_MAINTAIN_STATE2(AFX_MODULE_STATE *state);
    ~AFX_MAINTAIN_STATE2();
    AFX_MAINTAIN_STATE2(const AFX_MAINTAIN_STATE2 &) = delete;
    AFX_MAINTAIN_STATE2 &operator=(const AFX_MAINTAIN_STATE2 &) = delete;

private:
    void *m_previous;
};

#define AFX_MANAGE_STATE(p) AFX_MAINTAIN_STATE2 _ctlState(p)

class CWinApp {
public:
    explicit CWinApp(const char *appName = nullptr);
    virtual ~CWinApp();
    virtual BOOL InitInstance();
    virtual int ExitInstance();
    virtual BOOL PreTranslateMessage(MSG *msg);

    const char *m_pszAppName;
};

#include "afxdlg.h"

#endif // KV_AFXWIN_H
