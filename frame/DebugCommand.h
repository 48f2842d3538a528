// ScriptoraPanel's "Start Debugging" command.
#ifndef DEBUG_COMMAND_H
#define DEBUG_COMMAND_H

#include "windows.h"

// Opens the debugger window unless it is open already (menu index 1).
void StartDebuggingCommand();

// Creates the window of g_debuggerDialog from its template.
void CreateDebuggerDialog(HWND parent);

#endif // DEBUG_COMMAND_H
