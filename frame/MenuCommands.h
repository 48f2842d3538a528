// The scripting plug-in's menu commands and the factory of its panel.
#ifndef MENU_COMMANDS_H
#define MENU_COMMANDS_H

#include "EntryPoints.h"

class QtXmlParser;

// Opens or reuses the scripting panel; its adapter, or null when the panel
// is not opened. The argument is not used: the panel's parent is always the
// host's main window.
KVWindow *KVEXPORTCALL CreatePluginDialog(HWND parent);

// Hands the parser to g_mainDialog and creates its window.
void CreateMainDialog(HWND parent, QtXmlParser *parser);

extern SavableWindowEntry g_savableWindows[2];

#endif // MENU_COMMANDS_H
