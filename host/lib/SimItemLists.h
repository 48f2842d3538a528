#ifndef SIM_ITEM_LISTS_H
#define SIM_ITEM_LISTS_H

#include "KVHost.h"
#include "SimPlaceholders.h"

class RecordingHost;

// The item server's lists object: makes the items behind no-op channels.
class SimItemLists : public KVItemLists
{
public:
    explicit SimItemLists(RecordingHost &owner)
        : m_owner(owner)
    {
    }

    SIM_PLACEHOLDER(KVItemLists, 0)
    SIM_PLACEHOLDER(KVItemLists, 1)
    int32_t KVHOSTCALL CreateItem(int flags, const char *name, KVItem **out) override;

private:
    RecordingHost &m_owner;
};

#endif // SIM_ITEM_LISTS_H
