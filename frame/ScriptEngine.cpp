// Python.h must come before every Qt header.
#define PY_SSIZE_T_CLEAN
#include <Python.h>

#include "ScriptEngine.h"

#include "DebugLog.h"
#include "GuiCall.h"
#include "PathJoin.h"
#include "ScriptCallQueue.h"
#include "ScriptoraGlobals.h"

#include <QCoreApplication>
#include <QDebug>
#include <QEventLoop>
#include <QFileInfo>
#include <QSet>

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

// A text value's bytes in the file system's encoding, as Python itself would
// open the file it names.
QByteArray FsBytesOf(PyObject *text)
{
    if (!text || !PyUnicode_Check(text))
        return QByteArray();
    PyObject *bytes = PyUnicode_EncodeFSDefault(text);
    if (!bytes) {
        PyErr_Clear();
        return QByteArray();
    }
    const QByteArray result(PyBytes_AS_STRING(bytes), int(PyBytes_GET_SIZE(bytes)));
    Py_DECREF(bytes);
    return result;
}

// What a freshly started interpreter holds before any script runs: the modules
// it imported while starting and its module path. An interpreter kept across a
// restart goes back to this, so that the next engine's scripts find nothing of
// the previous ones.
struct InterpreterBase
{
    QSet<QByteArray> modules;
    QList<QByteArray> path;
};
InterpreterBase s_base;

void RecordInterpreterBase()
{
    s_base = InterpreterBase();
    PyObject *name = nullptr;
    PyObject *module = nullptr;
    Py_ssize_t at = 0;
    while (PyDict_Next(PyImport_GetModuleDict(), &at, &name, &module))
        s_base.modules.insert(Utf8Of(name));
    PyObject *path = PySys_GetObject("path"); // borrowed
    if (path && PyList_Check(path)) {
        for (Py_ssize_t i = 0; i < PyList_GET_SIZE(path); ++i)
            s_base.path.append(FsBytesOf(PyList_GET_ITEM(path, i)));
    }
    PyErr_Clear();
}

// The names in one of sys's collections of module names.
QSet<QByteArray> SysModuleNames(const char *attribute)
{
    QSet<QByteArray> names;
    PyObject *iterator = PyObject_GetIter(PySys_GetObject(attribute));
    while (PyObject *name = iterator ? PyIter_Next(iterator) : nullptr) {
        names.insert(Utf8Of(name));
        Py_DECREF(name);
    }
    Py_XDECREF(iterator);
    PyErr_Clear();
    return names;
}

bool InsideBaseFolder(const QByteArray &file)
{
    for (const QByteArray &folder : qAsConst(s_base.path)) {
        if (!folder.isEmpty() && file.startsWith(folder + KV_PATH_SEPARATOR))
            return true;
    }
    return false;
}

// A module of Python itself: there before any script ran, or a module of the
// standard library loaded from Python's own folders.
bool IsPythonsOwn(const QByteArray &name, PyObject *module, const QSet<QByteArray> &standard)
{
    if (s_base.modules.contains(name))
        return true;
    const int dot = name.indexOf('.');
    if (!standard.contains(dot < 0 ? name : name.left(dot)))
        return false;
    PyObject *file = PyObject_GetAttrString(module, "__file__");
    if (!file) {
        PyErr_Clear();
        return true;
    }
    const bool own = !PyUnicode_Check(file) || InsideBaseFolder(FsBytesOf(file));
    Py_DECREF(file);
    return own;
}

// Takes every module that scripts brought in out of sys.modules. Threads that
// still run keep the module objects they hold.
void ForgetScriptModules()
{
    const QSet<QByteArray> standard
        = SysModuleNames("stdlib_module_names") | SysModuleNames("builtin_module_names");
    PyObject *modules = PyImport_GetModuleDict();
    PyObject *names = PyDict_Keys(modules);
    for (Py_ssize_t i = 0; names && i < PyList_GET_SIZE(names); ++i) {
        PyObject *name = PyList_GET_ITEM(names, i);
        PyObject *module = PyDict_GetItemWithError(modules, name); // borrowed
        if (module && !IsPythonsOwn(Utf8Of(name), module, standard))
            PyDict_DelItem(modules, name);
        PyErr_Clear();
    }
    Py_XDECREF(names);
    PyErr_Clear();
}

// sys.path as it was before any engine added to it, in place when it is
// still a list.
void RestoreBasePath()
{
    PyObject *base = PyList_New(0);
    if (!base) {
        PyErr_Clear();
        return;
    }
    for (const QByteArray &folder : qAsConst(s_base.path)) {
        if (PyObject *text = PyUnicode_DecodeFSDefaultAndSize(folder.constData(), folder.size())) {
            PyList_Append(base, text);
            Py_DECREF(text);
        }
    }
    PyObject *path = PySys_GetObject("path"); // borrowed
    if (path && PyList_Check(path))
        PyList_SetSlice(path, 0, PyList_GET_SIZE(path), base);
    else
        PySys_SetObject("path", base);
    Py_DECREF(base);
    PyErr_Clear();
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
    } else {
        RecordInterpreterBase();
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
    const QByteArray folders[] = { scripts, pluginsFolder, scripts + KV_PATH_SEPARATOR "DLLs",
        scripts + KV_PATH_SEPARATOR "Lib" };
    PyObject *path = PySys_GetObject("path"); // borrowed
    if (!path || !PyList_Check(path))
        return;
    for (const QByteArray &folder : folders) {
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
// next engine, without the modules and module path that scripts left in it.
void ScriptEngine::RetireInterpreter()
{
    qWarning("Script threads still run: the interpreter is kept for the next engine");
    ForgetScriptModules();
    RestoreBasePath();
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
        PyObject *callee
            = PyDict_GetItemString(PyModule_GetDict(moduleObject), function.constData());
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
    CallOnGuiThread(
        [&] { MessageBoxA(nullptr, boxText.constData(), "Error", MB_OK | MB_ICONERROR); });
}

void ScriptEngine::LogError(int, const QByteArray &logText)
{
    CallOnGuiThread([&] { AppendDebugLogEntry(QString::fromUtf8(logText)); });
}

void RunScriptFunction(const char *module, const char *function)
{
    ScriptCallQueue::Instance().Request(
        QByteArray(module ? module : ""), QByteArray(function ? function : ""));
}

RestartOutcome RestartScriptEngine(
    const QByteArray &layoutFolder, const QByteArray &pluginsFolder, int waitMs)
{
    return ScriptCallQueue::Instance().Restart(layoutFolder, pluginsFolder, waitMs);
}

bool WaitForScriptCalls(int timeoutMs)
{
    if (!ScriptCallQueue::Instance().WaitIdle(timeoutMs))
        return false;
    // What the calls' requests left for the event loop (the debugger window's
    // new rows) is done too.
    if (QCoreApplication::instance() && IsGuiThread())
        QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
    return true;
}

int PendingScriptCalls()
{
    return ScriptCallQueue::Instance().Pending();
}
