// What the designer's widget needs of the dialog that shows it. The designer
// dialog implements it; the widget never includes the dialog's header.
#ifndef DESIGNER_HOST_DIALOG_H
#define DESIGNER_HOST_DIALOG_H

#include "windows.h"

class DesignerHostDialog
{
public:
    // The dialog's window, or null before it is created.
    virtual HWND DesignerWindow() const = 0;

protected:
    ~DesignerHostDialog() = default;
};

#endif // DESIGNER_HOST_DIALOG_H
