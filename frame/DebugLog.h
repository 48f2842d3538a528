// The debugger log: one text of entries, each followed by ";".
#ifndef DEBUG_LOG_H
#define DEBUG_LOG_H

#include <QString>

// On the GUI thread: appends text and ";" to g_debugLog and, while the
// debugger's component exists, shows text in a new top row.
void AppendDebugLogEntry(const QString &text);

#endif // DEBUG_LOG_H
