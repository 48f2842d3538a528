#ifndef CNEW_PLUGIN_APP_H
#define CNEW_PLUGIN_APP_H

#include "afxwin.h"

// The library's application object, made when the library is loaded.
class CNewPluginApp : public CWinApp
{
public:
    CNewPluginApp();
    BOOL InitInstance() override;

    bool m_initialised = false;
};

extern CNewPluginApp theApp;

#endif // CNEW_PLUGIN_APP_H
