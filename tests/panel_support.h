// What the panel's tests share: message boxes recorded instead of shown, the
// recording host wired into the library's host pointers, and the built
// plug-in.
#ifndef PANEL_SUPPORT_H
#define PANEL_SUPPORT_H

#include <QByteArray>
#include <QList>
#include <functional>
#include <string>

#include "MessageBoxRecorder.h"
#include "windows.h"

// Runs the event loop until done() holds or timeoutMs has passed; true when
// done() holds.
bool PumpUntil(const std::function<bool()> &done, int timeoutMs = 15000);

class PluginLoader;

// The built libScriptoraPanel.so below KV_BUILD_DIR.
std::string ScriptoraPanelPath();
// That library, loaded once for the whole test program; a failed load is
// reported as a test failure.
PluginLoader &Plugin();

#endif // PANEL_SUPPORT_H
