// Opening the designer dialog from a menu command, shared by both plug-ins.
#ifndef EXPORT_DIALOG_OPENING_H
#define EXPORT_DIALOG_OPENING_H

#include "DesignerVariant.h"

#include <QString>

// Asks for the aspect ratio (PagesmithPanel) or the mode (the older designer)
// and, on a choice, replaces g_exportDialog with a new designer dialog that is
// registered with the host, shown and focused. Cancelling changes nothing.
void AskAndOpenDesigner(DesignerVariant variant);

// Destroys the window of g_exportDialog, then the object, and makes a new
// dialog for choice, registered, shown and focused.
void OpenDesignerDialog(const QString &choice, DesignerVariant variant);

// Posts WM_CLOSE to the designer dialog's window when it is open.
void PostCloseDesigner();

#endif // EXPORT_DIALOG_OPENING_H
