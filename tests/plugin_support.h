// What the tests of the built plug-ins share: the host's main window, where
// the plug-ins were built, and turns of the event loops.
#ifndef PLUGIN_SUPPORT_H
#define PLUGIN_SUPPORT_H

#include <QRect>

#include <string>
#include <vector>

class QWidget;

// The host's main window, made, shown and registered on the first call with
// geometry; later calls return it as it is.
QWidget *HostMainWindow(const QRect &geometry);
// The built library of the plug-in name, below KV_BUILD_DIR (else the
// working folder).
std::string PluginPath(const char *name);
// Runs the Qt and the window layer's queued work a few times over.
void Pump();
// The visible About boxes: windows of the layer holding an OK button.
std::vector<QWidget *> AboutBoxes();

#endif // PLUGIN_SUPPORT_H
