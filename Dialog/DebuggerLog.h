// The log the debugger's component shows. The frame keeps the log, implements
// this and registers it; the component never includes the frame's headers.
#ifndef DEBUGGER_LOG_H
#define DEBUGGER_LOG_H

#include <QString>

class DebuggerLog
{
public:
    // The most entries the log keeps.
    static constexpr int kMaxEntries = 10000;

    // Every entry, each followed by ";".
    virtual QString Text() = 0;
    // The note that stands first once older entries were dropped, or "".
    virtual QString DropNote() = 0;
    // Entries after the note.
    virtual int EntryCount() = 0;
    // Empties the log, its note included.
    virtual void Clear() = 0;

protected:
    ~DebuggerLog() = default;
};

// The log the component shows; set once when the library loads.
DebuggerLog &TheDebuggerLog();
void RegisterDebuggerLog(DebuggerLog *log);

#endif // DEBUGGER_LOG_H
