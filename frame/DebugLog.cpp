/*
 * Keeps the debugger log as one text, with running counts beside it so that an append need not
 * scan the whole log. Scripts enter through PrintfString, which moves to the GUI thread before it
 * touches either; the debugger's component reads through FrameDebuggerLog.
 */
#include "DebugLog.h"

#include "DebuggerComponent.h"
#include "GuiCall.h"
#include "ItemChannelExports.h"
#include "ScriptoraGlobals.h"

#include <afxwin.h>

namespace {

// What the log's counts were taken from; g_debugLog changed behind the log's
// back (a different length) is counted afresh.
struct LogCounts
{
    int length = 0;
    int entries = 0; // after the note
    int dropped = 0;
    int noteLength = 0; // the note with its ";"
};
LogCounts s_counts;

QString NoteText(int dropped)
{
    return QStringLiteral("(%1 earlier entries dropped)").arg(dropped);
}

void SyncCounts()
{
    if (g_debugLog.size() == s_counts.length)
        return;
    s_counts = LogCounts();
    s_counts.length = g_debugLog.size();
    // A note inside such a text is not recognised: it counts as an ordinary entry, and dropped
    // starts again from 0.
    s_counts.entries = g_debugLog.count(QLatin1Char(';'));
}

void DropOldest(int count)
{
    int end = s_counts.noteLength;
    for (int i = 0; i < count; ++i)
        end = g_debugLog.indexOf(QLatin1Char(';'), end) + 1;
    s_counts.dropped += count;
    s_counts.entries -= count;
    const QString note = NoteText(s_counts.dropped) + QLatin1Char(';');
    // The replaced range covers the old note and the dropped entries, so one note with the new
    // total remains.
    g_debugLog.replace(0, end, note);
    s_counts.noteLength = note.size();
}

} // namespace

void AppendDebugLogEntry(const QString &text)
{
    SyncCounts();
    g_debugLog += text;
    g_debugLog += QLatin1Char(';');
    // Semicolons inside text split it: "a;b" counts as two entries.
    s_counts.entries += text.count(QLatin1Char(';')) + 1;
    // With a limit of 1000 the batch would be 100: entry 1001 drops 101 and leaves 900.
    if (s_counts.entries > kDebugLogMaxEntries)
        DropOldest(s_counts.entries - (kDebugLogMaxEntries - kDebugLogDropBatch));
    // Must follow the trimming, or the next SyncCounts would see a foreign length and forget the
    // dropped total.
    s_counts.length = g_debugLog.size();
    if (g_debuggerComponent)
        g_debuggerComponent->AppendEntry(text);
}

void ClearDebugLog()
{
    g_debugLog.clear();
    s_counts = LogCounts();
}

QString DebugLogDropNote()
{
    SyncCounts();
    return s_counts.dropped > 0 ? NoteText(s_counts.dropped) : QString();
}

int DebugLogEntryCount()
{
    SyncCounts();
    return s_counts.entries;
}

KV_EXPORT void KVEXPORTCALL PrintfString(const char *text)
{
    AFX_MANAGE_STATE(AfxGetStaticModuleState());
    const QString entry = QString::fromUtf8(text ? text : "");
    CallOnGuiThread([&] {
        // The module state belongs to a thread, so the GUI thread needs its own switch.
        AFX_MANAGE_STATE(AfxGetStaticModuleState());
        AppendDebugLogEntry(entry);
    });
}

namespace {

// The log as the debugger's component reads it.
class FrameDebuggerLog final : public DebuggerLog
{
public:
    FrameDebuggerLog() { RegisterDebuggerLog(this); }

    QString Text() override { return g_debugLog; }
    QString DropNote() override { return DebugLogDropNote(); }
    int EntryCount() override { return DebugLogEntryCount(); }
    void Clear() override { ClearDebugLog(); }
};

FrameDebuggerLog s_debuggerLog;

} // namespace
