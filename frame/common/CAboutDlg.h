// The About box: a plain dialog on template 109, neither registered with the
// host nor hooked; OK and the close box hide it.
#ifndef CABOUTDLG_H
#define CABOUTDLG_H

#include "afxwin.h"

class CAboutDlg : public CDialog
{
    DECLARE_DYNAMIC(CAboutDlg)
public:
    enum { IDD = 109 };

    CAboutDlg();
    ~CAboutDlg() override;

    DECLARE_MESSAGE_MAP()
};

// The "About" command: sets up Qt, then replaces the previous About box by a
// new one over the host's main window, shown and centred.
void OpenAboutBox();

#endif // CABOUTDLG_H
