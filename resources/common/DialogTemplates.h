// Dialog templates of the plug-ins, held as data. Sizes in dialog units.
#ifndef DIALOG_TEMPLATES_H
#define DIALOG_TEMPLATES_H

#include "afxwin.h"

#define IDD_PLUGIN_DIALOG 101
#define IDD_DEBUGGER_DIALOG 102
#define IDD_EXPORT_DIALOG 108
#define IDD_ABOUTBOX 109

// Template 109's controls, in order, with the plug-in's own first line.
#define KV_ABOUT_BOX_ITEMS(productLine)                                                            \
    { "BUTTON", "OK", IDOK, 174, 91, 50, 14,                                                       \
        WS_CHILD | WS_VISIBLE | BS_DEFPUSHBUTTON | WS_TABSTOP, 0 },                                \
        { "STATIC", productLine, -1, 7, 14, 218, 11, WS_CHILD | SS_CENTER | WS_VISIBLE | WS_GROUP, \
            0 },                                                                                   \
        { "STATIC", "Version 1.97.8428", -1, 7, 24, 218, 11,                                       \
            WS_CHILD | SS_CENTER | WS_VISIBLE | WS_GROUP, 0 },                                     \
        { "STATIC", "Built 09:59:10 May 06 2016", -1, 7, 58, 218, 11,                              \
            WS_CHILD | SS_CENTER | WS_VISIBLE | WS_GROUP, 0 },                                     \
    {                                                                                              \
        "BUTTON", "", -1, 7, 7, 218, 78, WS_CHILD | BS_GROUPBOX | WS_VISIBLE, 0                    \
    }

#define KV_ABOUT_BOX_TEMPLATE(items)                                                               \
    {                                                                                              \
        IDD_ABOUTBOX, TRUE,                                                                        \
            WS_POPUP | WS_CAPTION | WS_SYSMENU | DS_MODALFRAME | DS_SETFONT | DS_FIXEDSYS          \
            | DS_CENTER,                                                                           \
            0, 0, 0, 232, 112, "", "MS Shell Dlg", 8, items, int(sizeof(items) / sizeof(items[0])) \
    }

#endif // DIALOG_TEMPLATES_H
