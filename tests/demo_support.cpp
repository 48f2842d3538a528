/*
 * Prepares the demo model's host in its constructor: documents folder, model id and channels
 * first, then the main window, and the install entry last.
 */
#include "demo_support.h"

#include "HostInstall.h"
#include "SimulatedTarget.h"
#include "kv_qt_window.h"

DemoHost::DemoHost(const QByteArray &installFolder)
{
    qputenv("XDG_DOCUMENTS_DIR", qgetenv("KV_SOURCE_DIR") + "/examples/demo/Documents");
    host.recording = false;
    host.setModelId("DEMO");
    SimulatedTarget::addDefaultChannels(host);
    mainWindow.resize(1000, 800);
    host.mainWindow = KvRegisterMainWindow(&mainWindow);
    mainWindow.show();
    installed = RegisterHostInstall(installFolder.constData());
}
