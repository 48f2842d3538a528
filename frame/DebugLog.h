// The debugger log: one text of entries, each followed by ";".
#ifndef DEBUG_LOG_H
#define DEBUG_LOG_H

#include <QString>

#include "DebuggerLog.h"

// The most entries the log keeps. Past it, the oldest give way in batches
// (down to kDebugLogMaxEntries - kDebugLogDropBatch), and a note in front of
// the rest, itself an entry, says how many have gone so far.
constexpr int kDebugLogMaxEntries = DebuggerLog::kMaxEntries;
constexpr int kDebugLogDropBatch = kDebugLogMaxEntries / 10;

// On the GUI thread: appends text and ";" to g_debugLog and, while the
// debugger's component exists, has it show text in a new top row.
void AppendDebugLogEntry(const QString &text);

// Empties the log, its note included.
void ClearDebugLog();

// The note that stands first in the log once older entries have been
// dropped, without its ";"; empty while none has been.
QString DebugLogDropNote();

// Entries in the log after the note (";"-separated parts).
int DebugLogEntryCount();

#endif // DEBUG_LOG_H
