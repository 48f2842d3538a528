// A small application framework in the shape the plug-ins were written
// against: the application object, module state and (afxdlg.h) dialogs.
// It is linked statically into each plug-in, so every library has its own.
//
// Every library that links it defines its module state once, with
// KV_DEFINE_MODULE_STATE("Name") at namespace scope (the plug-ins do so in
// frame/common/CNewPluginApp.cpp; a test executable does it itself).
#ifndef KV_AFXWIN_H
#define KV_AFXWIN_H

#include "windows.h"
#include "kv_module_state.h"

class CWinApp;

struct AFX_MODULE_STATE
{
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

#define KV_DEFINE_MODULE_STATE(moduleName)                                                         \
    static AFX_MODULE_STATE kv_staticModuleState                                                   \
        = { moduleName, nullptr, reinterpret_cast<HINSTANCE>(&kv_staticModuleState) };             \
    AFX_MODULE_STATE *AfxGetStaticModuleState()                                                    \
    {                                                                                              \
        return &kv_staticModuleState;                                                              \
    }

// Makes a module state current for the life of the guard.
class AFX_MAINTAIN_STATE2
{
public:
    explicit AFX_MAINTAIN_STATE2(AFX_MODULE_STATE *state);
    ~AFX_MAINTAIN_STATE2();
    AFX_MAINTAIN_STATE2(const AFX_MAINTAIN_STATE2 &) = delete;
    AFX_MAINTAIN_STATE2 &operator=(const AFX_MAINTAIN_STATE2 &) = delete;

private:
    AFX_MODULE_STATE *m_state;
    void *m_previous;
};

#define AFX_MANAGE_STATE(p) AFX_MAINTAIN_STATE2 _ctlState(p)

class CWinApp
{
public:
    // Becomes the application of this library's module state.
    explicit CWinApp(const char *appName = nullptr);
    virtual ~CWinApp();
    virtual BOOL InitInstance();
    virtual int ExitInstance();
    virtual BOOL PreTranslateMessage(MSG *msg);

    const char *m_pszAppName;
};

// Runs the application's InitInstance when the library is loaded and its
// ExitInstance when it is unloaded; define one right after the application.
class AfxAppLifetime
{
public:
    explicit AfxAppLifetime(CWinApp &app);
    ~AfxAppLifetime();
    AfxAppLifetime(const AfxAppLifetime &) = delete;
    AfxAppLifetime &operator=(const AfxAppLifetime &) = delete;

    BOOL initialised() const { return m_initialised; }

private:
    CWinApp &m_app;
    BOOL m_initialised;
};

#include "afxdlg.h"

#endif // KV_AFXWIN_H
