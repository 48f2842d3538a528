// The embedded Python runner.
#ifndef SCRIPT_ENGINE_H
#define SCRIPT_ENGINE_H

#include <QByteArray>
#include <QList>

// Python's object type, declared the way Python.h declares it, so that users
// of this header need not include Python.h.
typedef struct _object PyObject;

// Requests one script call and returns at once; calls run one at a time, in
// the order requested, each on a new worker thread. The first "init" of the
// module "init" requested on the GUI thread after RestartScriptEngine runs
// ahead of every call requested since the restart began.
void RunScriptFunction(const char *module, const char *function);

enum class RestartOutcome {
    Restarted, // the new engine runs
    Deferred, // an earlier call did not end in time: the restart waits behind it
};

// Replaces g_scriptEngine: waits on the GUI thread (carrying out the script
// calls' requests meanwhile, and no user input) until every call requested
// before has ended, then shuts the old engine down and starts the new one.
// When an earlier call has not ended within waitMs, returns Deferred: the
// restart and everything requested after it run once that call has ended.
RestartOutcome RestartScriptEngine(
    const QByteArray &layoutFolder, const QByteArray &pluginsFolder, int waitMs = 3000);

// On the GUI thread: waits, carrying out requests, until no call runs or
// waits, or timeoutMs has passed. True when idle.
bool WaitForScriptCalls(int timeoutMs);

// Requests that are waiting now (not counting the one running).
int PendingScriptCalls();

class ScriptEngine
{
public:
    ScriptEngine(const QByteArray &layoutFolder, const QByteArray &pluginsFolder);
    ~ScriptEngine();
    ScriptEngine(const ScriptEngine &) = delete;
    ScriptEngine &operator=(const ScriptEngine &) = delete;

    // Ends the interpreter and empties the module cache; only ever while no
    // call runs.
    void Shutdown();

    // One call on the calling worker thread.
    void ScriptThreadProc(const QByteArray &module, const QByteArray &function);

    void ShowError(int kind, const QByteArray &boxText);
    void LogError(int kind, const QByteArray &logText);

private:
    struct ModuleEntry
    {
        PyObject *module;
        QByteArray name;
    };

    void AppendModulePath(const QByteArray &layoutFolder, const QByteArray &pluginsFolder);
    PyObject *ObtainModule(const QByteArray &name);
    QByteArray CaptureErrorPrintout();
    void ReportError(int kind, const QByteArray &boxText, const QByteArray &logText);
    bool WaitForScriptThreads();
    void RetireInterpreter();

    PyObject *m_stringIO = nullptr;
    QList<ModuleEntry> m_modules;
    bool m_running = false;
};

#endif // SCRIPT_ENGINE_H
