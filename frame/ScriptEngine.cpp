// Python.h must come before every Qt header.
#define PY_SSIZE_T_CLEAN
#include <Python.h>

#include "ScriptEngine.h"

#include "DebugLog.h"
#include "GuiCall.h"
#include "PathJoin.h"
#include "ScriptCallQueue.h"
#include "ScriptoraGlobals.h"

#include <QDebug>
#include <QFileInfo>

#include <chrono>
#include <dlfcn.h>
#include <thread>

namespace {

const char kKind1Box[] = "PythonError: __invalid_path_or_syntax\r\n";
const char kKind1Log[] = "PythonError: __invalid_path_or_syntax.\r\n";
const char kRealInterpreter[] = "/usr/bin/python3";

// How long a shutdown waits for threads that scripts started themselves.
constexpr auto kScriptThreadGrace = std::chrono::milliseconds(1000);

// The GUI thread's own thread state while it does not hold the interpreter
// lock; also carries an interpreter that was kept across a restart.
PyThreadState *s_guiThreadState = nullptr;

// A host that loads the plug-in with RTLD_LOCAL hides libpython's symbols from
// the extension modules Python loads later (ctypes among them).
void PromoteLibPythonToGlobal()
{
    static bool done = false;
    if (done)
        return;
    done = true;
    Dl_info info;
    if (dladdr(reinterpret_cast<void *>(&Py_InitializeFromConfig), &info) && info.dli_fname)
        dlopen(info.dli_fname, RTLD_NOW | RTLD_NOLOAD | RTLD_GLOBAL);
}

bool StartInterpreter()
{
    PyConfig config;
    PyConfig_InitIsolatedConfig(&config);
    config.install_signal_handlers = 0;
    config.site_import = 0;
    // Always compile from the source, so that an edited script is never
    // shadowed by a cached file with the same time stamp and size.
    config.write_bytecode = 0;
    // Without a path Python would take the first "python3" on PATH as itself.
    if (QFileInfo::exists(QString::fromLatin1(kRealInterpreter)))
        PyConfig_SetBytesString(&config, &config.program_name, kRealInterpreter);
    PyStatus status = Py_InitializeFromConfig(&config);
    PyConfig_Clear(&config);
    if (PyStatus_Exception(status)) {
        qWarning("Python could not start: %s", status.err_msg ? status.err_msg : "?");
        return false;
    }
    return true;
}

QByteArray Utf8Of(PyObject *text)
{
    if (!text || !PyUnicode_Check(text))
        return QByteArray();
    Py_ssize_t size = 0;
    const char *data = PyUnicode_AsUTF8AndSize(text, &size);
    if (!data) {
        PyErr_Clear();
        return QByteArray();
    }
    return QByteArray(data, int(size));
}

// Threads that scripts started and that still exist, besides this one.
int OtherThreadStates()
{
    PyThreadState *self = PyThreadState_Get();
    int count = 0;
    for (PyThreadState *t = PyInterpreterState_ThreadHead(PyThreadState_GetInterpreter(self)); t;
         t = PyThreadState_Next(t)) {
        if (t != self)
            ++count;
    }
    return count;
}

} // namespace

ScriptEngine::ScriptEngine(const QByteArray &layoutFolder, const QByteArray &pluginsFolder)
{
    PromoteLibPythonToGlobal();
    if (s_guiThreadState) {
        PyEval_RestoreThread(s_guiThreadState);
        s_guiThreadState = nullptr;
    } else if (!StartInterpreter()) {
        return;
    }
    AppendModulePath(layoutFolder, pluginsFolder);
    if (PyObject *io = PyImport_ImportModule("io")) {
        m_stringIO = PyObject_GetAttrString(io, "StringIO");
        Py_DECREF(io);
    }
    PyErr_Clear();
    m_running = true;
    s_guiThreadState = PyEval_SaveThread();
}

ScriptEngine::~ScriptEngine()
{
    Shutdown();
}

void ScriptEngine::AppendModulePath(const QByteArray &layoutFolder, const QByteArray &pluginsFolder)
{
    const QByteArray scripts = layoutFolder + KV_PATH_SEPARATOR "scripts";
    m_modulePath = { scripts, pluginsFolder, scripts + KV_PATH_SEPARATOR "DLLs",
                     scripts + KV_PATH_SEPARATOR "Lib" };
    PyObject *path = PySys_GetObject("path"); // borrowed
    if (!path || !PyList_Check(path))
        return;
    for (const QByteArray &folder : qAsConst(m_modulePath)) {
        PyObject *text = PyUnicode_DecodeFSDefaultAndSize(folder.constData(), folder.size());
        if (text) {
            PyList_Append(path, text);
            Py_DECREF(text);
        }
    }
    PyErr_Clear();
}

void ScriptEngine::Shutdown()
{
    if (!m_running)
        return;
    m_running = false;
    PyEval_RestoreThread(s_guiThreadState);
    s_guiThreadState = nullptr;
    for (const ModuleEntry &entry : qAsConst(m_modules))
        Py_XDECREF(entry.module);
    Py_CLEAR(m_stringIO);
    if (!WaitForScriptThreads()) {
        RetireInterpreter();
        m_modules.clear();
        s_guiThreadState = PyEval_SaveThread();
        return;
    }
    m_modules.clear();
    Py_FinalizeEx();
}

// Gives threads that scripts started a moment to end, carrying out their
// requests meanwhile. Holds the interpreter lock again on return.
bool ScriptEngine::WaitForScriptThreads()
{
    const auto until = std::chrono::steady_clock::now() + kScriptThreadGrace;
    while (OtherThreadStates() > 0) {
        if (std::chrono::steady_clock::now() > until)
            return false;
        PyThreadState *self = PyEval_SaveThread();
        ProcessPendingGuiCalls();
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
        PyEval_RestoreThread(self);
    }
    return true;
}

// Finalising under a live thread is not safe; the interpreter stays for the
// next engine, without this engine's modules and module path.
void ScriptEngine::RetireInterpreter()
{
    qWarning("Script threads still run: the interpreter is kept for the next engine");
    PyObject *modules = PyImport_GetModuleDict();
    for (const ModuleEntry &entry : qAsConst(m_modules)) {
        if (PyDict_GetItemString(modules, entry.name.constData()))
            PyDict_DelItemString(modules, entry.name.constData());
    }
    PyObject *path = PySys_GetObject("path");
    if (path && PyList_Check(path)) {
        for (const QByteArray &folder : qAsConst(m_modulePath)) {
            PyObject *text = PyUnicode_DecodeFSDefaultAndSize(folder.constData(), folder.size());
            if (!text)
                continue;
            PyObject *result = PyObject_CallMethod(path, "remove", "O", text);
            Py_XDECREF(result);
            Py_DECREF(text);
        }
    }
    PyErr_Clear();
}

PyObject *ScriptEngine::ObtainModule(const QByteArray &name)
{
    // Modules added to a folder after an earlier import must be found too.
    PyObject *result = nullptr;
    if (PyObject *importlib = PyImport_ImportModule("importlib")) {
        result = PyObject_CallMethod(importlib, "invalidate_caches", nullptr);
        Py_DECREF(importlib);
    }
    Py_XDECREF(result);
    PyErr_Clear();

    for (ModuleEntry &entry : m_modules) {
        if (entry.name != name)
            continue;
        PyObject *reloaded = PyImport_ReloadModule(entry.module);
        if (!reloaded)
            return nullptr;
        Py_DECREF(entry.module);
        entry.module = reloaded;
        Py_INCREF(reloaded);
        return reloaded;
    }
    PyObject *module = PyImport_ImportModule(name.constData());
    if (!module)
        return nullptr;
    m_modules.append({ module, name });
    Py_INCREF(module);
    return module;
}

void ScriptEngine::ScriptThreadProc(const QByteArray &module, const QByteArray &function)
{
    if (!m_running)
        return;
    PyGILState_STATE gil = PyGILState_Ensure();
    QByteArray boxText;
    QByteArray logText;
    int kind = 0;
    PyObject *moduleObject = ObtainModule(module);
    if (!moduleObject) {
        const QByteArray printout = CaptureErrorPrintout();
        if (!printout.isEmpty()) {
            kind = 1;
            boxText = kKind1Box + printout;
            logText = kKind1Log + printout;
        }
    } else {
        PyObject *callee = PyDict_GetItemString(PyModule_GetDict(moduleObject), function.constData());
        if (!callee) {
            kind = 2;
            boxText = "PythonError: __invalid_function\r\nCan't find <" + function
                      + "> function in <" + module + ".py> file";
            logText = boxText;
        } else if (PyCallable_Check(callee)) {
            Py_INCREF(callee);
            PyObject *result = PyObject_CallObject(callee, nullptr);
            Py_XDECREF(result);
            Py_DECREF(callee);
            // SystemExit and KeyboardInterrupt included: never reported,
            // never passed on to the host.
            PyErr_Clear();
        }
        Py_DECREF(moduleObject);
    }
    PyErr_Clear();
    if (kind != 0) {
        PyThreadState *self = PyEval_SaveThread();
        ReportError(kind, boxText, logText);
        PyEval_RestoreThread(self);
    }
    PyGILState_Release(gil);
}

// The pending error's printout, printed into a fresh StringIO that becomes
// sys.stderr. Python's own printing of SystemExit would end the process, so
// the error is displayed without that step.
QByteArray ScriptEngine::CaptureErrorPrintout()
{
    PyObject *type = nullptr;
    PyObject *value = nullptr;
    PyObject *traceback = nullptr;
    PyErr_Fetch(&type, &value, &traceback);
    if (!type || !m_stringIO) {
        Py_XDECREF(type);
        Py_XDECREF(value);
        Py_XDECREF(traceback);
        return QByteArray();
    }
    PyErr_NormalizeException(&type, &value, &traceback);
    if (traceback && value)
        PyException_SetTraceback(value, traceback);
    QByteArray printout;
    if (PyObject *stream = PyObject_CallObject(m_stringIO, nullptr)) {
        PySys_SetObject("stderr", stream);
        PyErr_Display(type, value, traceback);
        if (PyObject *text = PyObject_CallMethod(stream, "getvalue", nullptr)) {
            printout = Utf8Of(text);
            Py_DECREF(text);
        }
        Py_DECREF(stream);
    }
    Py_XDECREF(type);
    Py_XDECREF(value);
    Py_XDECREF(traceback);
    PyErr_Clear();
    return printout;
}

void ScriptEngine::ReportError(int kind, const QByteArray &boxText, const QByteArray &logText)
{
    ShowError(kind, boxText);
    LogError(kind, logText);
}

void ScriptEngine::ShowError(int, const QByteArray &boxText)
{
    CallOnGuiThread([&] { MessageBoxA(nullptr, boxText.constData(), "Error", MB_OK | MB_ICONERROR); });
}

void ScriptEngine::LogError(int, const QByteArray &logText)
{
    CallOnGuiThread([&] { AppendDebugLogEntry(QString::fromUtf8(logText)); });
}

void RunScriptFunction(const char *module, const char *function)
{
    ScriptCallQueue::Instance().Request(QByteArray(module ? module : ""),
                                        QByteArray(function ? function : ""));
}

RestartOutcome RestartScriptEngine(const QByteArray &layoutFolder, const QByteArray &pluginsFolder,
                                   int waitMs)
{
    return ScriptCallQueue::Instance().Restart(layoutFolder, pluginsFolder, waitMs);
}

bool WaitForScriptCalls(int timeoutMs)
{
    return ScriptCallQueue::Instance().WaitIdle(timeoutMs);
}

int PendingScriptCalls()
{
    return ScriptCallQueue::Instance().Pending();
}
