/*
 * Imitates a live device by moving the host's channel values on a timer. Each timeout runs tick(),
 * which counts up, computes new values and only then refreshes the registered controls, so they
 * draw the values of the same tick. The values depend on the tick count, the channel's position in
 * the host's list and, for single values, its name, so renaming or reordering the default channels
 * changes how they move.
 */
#include "SimulatedTarget.h"

#include "RecordingHost.h"

#include <cmath>

SimulatedTarget::SimulatedTarget(RecordingHost &host, QObject *parent)
    : QObject(parent)
    , m_host(host)
{
    connect(&m_timer, SIGNAL(timeout()), this, SLOT(tick()));
}

void SimulatedTarget::addDefaultChannels(RecordingHost &host)
{
    host.addChannel("Speed", 0.0f, "km/h");
    host.addChannel("EngineSpeed", 800.0f, "rpm", 0);
    host.addChannel("CoolantTemp", 20.0f, "degC");
    host.addChannel("Throttle", 0.0f, "%");
    host.addChannel("BatteryVoltage", 12.6f, "V", 2);
    host.addTable1D(
        "IdleTarget", { 900, 880, 850, 820, 800, 780 }, { -20, 0, 20, 40, 60, 80 }, "rpm");
    // Twelve values for four by three axis points; the three lists have to be changed together.
    host.addTable2D("FuelMap",
        { 2.1f, 2.4f, 2.9f, 3.3f, 2.6f, 3.0f, 3.6f, 4.1f, 3.1f, 3.7f, 4.4f, 5.0f },
        { 1000, 2000, 3000, 4000 }, { 20, 60, 100 }, "ms");
    // What the bundled demo's pages show besides the channels above.
    host.addChannel("EngineLoad", 0.0f, "%");
    host.addChannel("Boost", 0.0f, "bar", 2);
    host.addChannel("Lambda", 1.0f, "lambda", 2);
    host.addChannel("FuelLevel", 40.0f, "l");
    host.addChannel("Gear", 1.0f, "", 0);
    // Unitless: an LCD number shows it, and cannot draw letters.
    host.addChannel("TripCounter", 0.0f, "", 2);
    host.addChannel("ThrottleTarget", 0.0f, "%");
    // Scripts find channels among the host's items.
    for (SimChannel *channel : host.channels())
        host.setItem(channel->name, "", "Channel");
}

void SimulatedTarget::start(int intervalMs)
{
    // Starting a running timer restarts it, so connecting twice does not double the ticks.
    m_timer.start(intervalMs);
}

void SimulatedTarget::stop()
{
    // m_ticks is kept, so after a new start the waves go on from where they stopped.
    m_timer.stop();
}

void SimulatedTarget::tick()
{
    ++m_ticks;
    advanceChannels();
    refreshControls();
}

void SimulatedTarget::advanceChannels()
{
    // One full wave takes about 126 ticks (2 pi / 0.05), or some 25 seconds at the default 200 ms.
    const double phase = m_ticks * 0.05;
    int index = 0;
    for (SimChannel *channel : m_host.channels()) {
        // Scaled from 0 to 1. The 0.7 per position shifts each channel against the one before, so
        // they do not rise and fall together.
        const double wave = 0.5 + 0.5 * std::sin(phase + index * 0.7);
        switch (channel->record.kind) {
        case kSingleValueChannel:
            // EngineSpeed runs from 800 to 6000. Gear multiplies by 5.99 rather than 6 so that a
            // wave of exactly 1 truncates to 5 and gives gear 6, not 7. ThrottleTarget is left
            // alone, so a value set from elsewhere stays.
            if (channel->name == "EngineSpeed")
                channel->current = float(800 + wave * 5200);
            else if (channel->name == "CoolantTemp")
                channel->current = float(20 + wave * 75);
            else if (channel->name == "BatteryVoltage")
                channel->current = float(12.2 + wave * 2.2);
            else if (channel->name == "Boost")
                channel->current = float(wave * 2.5);
            else if (channel->name == "Lambda")
                channel->current = float(0.85 + wave * 0.3);
            else if (channel->name == "FuelLevel")
                channel->current = float(5 + wave * 50);
            else if (channel->name == "Gear")
                channel->current = float(1 + int(wave * 5.99));
            else if (channel->name == "TripCounter")
                channel->current += 0.01f;
            else if (channel->name == "ThrottleTarget")
                break;
            else
                channel->current = float(wave * 100);
            break;
        // With the six values of IdleTarget, tick 8 picks index 2, which is 850 at first. An empty
        // table is skipped, as the remainder by zero is undefined.
        default:
            // Tables keep their values; the current value walks along them.
            if (!channel->values.empty())
                channel->current = channel->values[size_t(m_ticks) % channel->values.size()];
            break;
        }
        ++index;
    }
}

void SimulatedTarget::refreshControls()
{
    // A refresh may unregister windows: walk a copy.
    const std::vector<KVControlWindow *> windows = m_host.controlWindows;
    for (KVControlWindow *window : windows) {
        if (!window)
            continue;
        if (KVControl *control = window->GetControl())
            control->Refresh();
    }
}
