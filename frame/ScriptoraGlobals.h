// Library-wide state that only the scripting plug-in has.
#ifndef SCRIPTORA_GLOBALS_H
#define SCRIPTORA_GLOBALS_H

#include <QByteArray>
#include <QString>

#include "Globals.h"

class MainDialog;
class CDebuggerDialog;
class ScriptEngine;

extern QByteArray g_layoutFolder;
extern MainDialog *g_mainDialog;
extern CDebuggerDialog *g_debuggerDialog;
extern ScriptEngine *g_scriptEngine;
extern QString g_debugLog;

// The scripting panel's window while the panel exists, else null: the owner of
// the item, channel and binding message boxes.
HWND PanelOwnerWindow();

// The layout folder of a Model ID, or "" when the Model ID is "".
QByteArray GetLayoutFolder(const QByteArray &modelId);

#endif // SCRIPTORA_GLOBALS_H
