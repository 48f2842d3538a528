// Windows and dialogs of the framework.
#ifndef KV_AFXDLG_H
#define KV_AFXDLG_H

#endif // KV_AFXDLG_H
