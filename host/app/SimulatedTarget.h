#ifndef SIMULATED_TARGET_H
#define SIMULATED_TARGET_H

#include <QObject>
#include <QTimer>

class RecordingHost;

// The connected device: channel values that change on a timer, after which
// every registered control window is asked to refresh.
class SimulatedTarget : public QObject
{
    Q_OBJECT
public:
    explicit SimulatedTarget(RecordingHost &host, QObject *parent = nullptr);

    // Channels of every kind the plug-ins read.
    static void addDefaultChannels(RecordingHost &host);

    void start(int intervalMs = 200);
    void stop();
    int ticks() const { return m_ticks; }

public slots:
    void tick();

private:
    void advanceChannels();
    void refreshControls();

    RecordingHost &m_host;
    QTimer m_timer;
    int m_ticks = 0;
};

#endif // SIMULATED_TARGET_H
