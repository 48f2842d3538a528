#ifndef HOST_WINDOW_H
#define HOST_WINDOW_H

#include <QMainWindow>

#include <functional>

class PluginLoader;
class QLabel;

// The host's main window: one menu per plug-in, built from its menu text, and
// the "Target" menu.
class HostWindow : public QMainWindow
{
    Q_OBJECT
public:
    explicit HostWindow(QWidget *parent = nullptr);

    void addPluginMenu(PluginLoader &plugin);
    // Connect and Disconnect call these.
    void addTargetMenu(
        const std::function<void()> &connectTarget, const std::function<void()> &disconnectTarget);
    void setStatusText(const QString &text, const QString &toolTip = QString());

private:
    QLabel *m_status;
};

#endif // HOST_WINDOW_H
