// The demo model's host as the simulator sets it up, for tests that run the
// demo in the loaded plug-in.
#ifndef DEMO_SUPPORT_H
#define DEMO_SUPPORT_H

#include <QByteArray>
#include <QWidget>

#include "RecordingHost.h"

class DemoHost
{
public:
    // The demo's documents folder, the simulator's channels and items, a shown
    // main window, and the host's install entry naming installFolder.
    explicit DemoHost(const QByteArray &installFolder);

    RecordingHost host;
    QWidget mainWindow;
    bool installed = false;
};

#endif // DEMO_SUPPORT_H
