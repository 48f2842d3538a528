// The embedded Python runner. Include before any Qt header (Python.h first).
#ifndef SCRIPT_ENGINE_H
#define SCRIPT_ENGINE_H

#include <QByteArray>

// Requests one script call and returns at once; calls run one at a time, in
// the order requested, each on a new worker thread.
void RunScriptFunction(const char *module, const char *function);

#endif // SCRIPT_ENGINE_H
