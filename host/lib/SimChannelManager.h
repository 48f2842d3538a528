#ifndef SIM_CHANNEL_MANAGER_H
#define SIM_CHANNEL_MANAGER_H

#include "KVHost.h"
#include "SimPlaceholders.h"

class RecordingHost;

// The optional channel manager: turns created items into single-value channels.
class SimChannelManager : public KVChannelManager
{
public:
    explicit SimChannelManager(RecordingHost &owner)
        : m_owner(owner)
    {
    }

    SIM_PLACEHOLDER(KVChannelManager, 0)
    SIM_PLACEHOLDER(KVChannelManager, 1)
    int KVHOSTCALL InitChannel(int32_t value) override;
    SIM_PLACEHOLDER(KVChannelManager, 3)
    SIM_PLACEHOLDER(KVChannelManager, 4)
    SIM_PLACEHOLDER(KVChannelManager, 5)
    SIM_PLACEHOLDER(KVChannelManager, 6)
    int32_t KVHOSTCALL CreateChannel(KVItem *item, int flags) override;

private:
    RecordingHost &m_owner;
};

#endif // SIM_CHANNEL_MANAGER_H
