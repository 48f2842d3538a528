/*
 * Declares the item server with one override per interface operation, either a real answer or a
 * placeholder that logs itself. It has no state of its own beyond the reference to its owner.
 */
#ifndef SIM_ITEM_SERVER_H
#define SIM_ITEM_SERVER_H

#include "KVHost.h"
#include "SimPlaceholders.h"

class RecordingHost;

// The host's item server: items by name, lists of items, the channel manager.
class SimItemServer : public KVItemServer
{
public:
    explicit SimItemServer(RecordingHost &owner)
        : m_owner(owner)
    {
    }

    int KVHOSTCALL GetVersion() override;
    // The number becomes part of the function's name, and override makes the compiler reject one
    // that the interface does not declare.
    SIM_PLACEHOLDER(KVItemServer, 1)
    SIM_PLACEHOLDER(KVItemServer, 2)
    SIM_PLACEHOLDER(KVItemServer, 3)
    int KVHOSTCALL GetItem(const char *name, KVItemRecord *record) override;
    int KVHOSTCALL SetItem(int a, int b) override;
    int KVHOSTCALL GetPin(int a, int b) override;
    int KVHOSTCALL Commit() override;
    int KVHOSTCALL Stop() override;
    int KVHOSTCALL Start() override;
    int KVHOSTCALL Validate(int a) override;
    SIM_PLACEHOLDER(KVItemServer, 11)
    SIM_PLACEHOLDER(KVItemServer, 12)
    SIM_PLACEHOLDER(KVItemServer, 13)
    SIM_PLACEHOLDER(KVItemServer, 14)
    SIM_PLACEHOLDER(KVItemServer, 15)
    int KVHOSTCALL GetLists(int which, KVItemLists **out) override;
    // Each successful call asks the owner for a new list, which the caller gives back through
    // KVItemList::Release.
    int KVHOSTCALL GetItemList(int which, KVItemList **out) override;
    SIM_PLACEHOLDER(KVItemServer, 18)
    int KVHOSTCALL GetChannelManager(KVChannelManager **out) override;

private:
    RecordingHost &m_owner;
};

#endif // SIM_ITEM_SERVER_H
