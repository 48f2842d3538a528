#ifndef HOST_APP_H
#define HOST_APP_H

#include "HostOptions.h"

#include <QImage>
#include <QObject>

#include <memory>
#include <vector>

class HostWindow;
class PluginLoader;
class RecordingHost;
class SimulatedTarget;

// The simulator: its recording host, main window, simulated target and the
// loaded plug-ins, started in the host's order.
class HostApp : public QObject
{
    Q_OBJECT
public:
    explicit HostApp(const HostOptions &options, QObject *parent = nullptr);
    ~HostApp() override;

    // Registers the install entry, loads the plug-ins and starts them up.
    bool start(QString *error);
    // Runs one "menu:index" command; false when it names nothing.
    bool runCommand(const QString &command);
    void connectTarget();
    void disconnectTarget();

    // The main window with every visible top-level window painted over it.
    QImage screenshot() const;

    RecordingHost &host() { return *m_host; }
    HostWindow &window() { return *m_window; }
    const std::vector<std::unique_ptr<PluginLoader>> &plugins() const { return m_plugins; }

private:
    PluginLoader *pluginNamed(const QString &name) const;

    HostOptions m_options;
    std::unique_ptr<RecordingHost> m_host;
    std::unique_ptr<HostWindow> m_window;
    std::unique_ptr<SimulatedTarget> m_target;
    std::vector<std::unique_ptr<PluginLoader>> m_plugins;
};

#endif // HOST_APP_H
