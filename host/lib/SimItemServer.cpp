/*
 * Answers the item server calls from the state of one RecordingHost. Each method records its name
 * and arguments first, then passes the owner a proposed result and returns what the owner gives
 * back; GetVersion alone returns a field instead. Lists are handed out only when that final result
 * is 0, while the channel manager is written regardless.
 */
#include "SimItemServer.h"
#include "RecordingHost.h"

int SimItemServer::GetVersion()
{
    m_owner.record("KVItemServer::GetVersion");
    return m_owner.version;
}

int SimItemServer::GetItem(const char *name, KVItemRecord *record)
{
    // A std::string cannot be built from null, so a null name is looked up as an empty one.
    const std::string key = name ? name : "";
    m_owner.record("KVItemServer::GetItem(" + key + ")");
    SimItem *item = m_owner.item(key);
    const int result = m_owner.result("KVItemServer::GetItem", item ? 0 : 1);
    // The owner's result need not agree with the lookup, so the item is tested too before its text
    // is read. The record receives a pointer into the item, not a copy.
    if (result == 0 && item && record)
        record->valueText = item->value.c_str();
    return result;
}

int SimItemServer::SetItem(int a, int b)
{
    m_owner.record("KVItemServer::SetItem(" + std::to_string(a) + ", " + std::to_string(b) + ")");
    return m_owner.result("KVItemServer::SetItem", 0);
}

int SimItemServer::GetPin(int a, int b)
{
    m_owner.record("KVItemServer::GetPin(" + std::to_string(a) + ", " + std::to_string(b) + ")");
    return m_owner.result("KVItemServer::GetPin", 0);
}

int SimItemServer::Commit()
{
    m_owner.record("KVItemServer::Commit");
    return m_owner.result("KVItemServer::Commit", 0);
}

int SimItemServer::Stop()
{
    m_owner.record("KVItemServer::Stop");
    return m_owner.result("KVItemServer::Stop", 0);
}

int SimItemServer::Start()
{
    m_owner.record("KVItemServer::Start");
    return m_owner.result("KVItemServer::Start", 0);
}

int SimItemServer::Validate(int a)
{
    m_owner.record("KVItemServer::Validate(" + std::to_string(a) + ")");
    return m_owner.result("KVItemServer::Validate", 0);
}

int SimItemServer::GetLists(int which, KVItemLists **out)
{
    m_owner.record("KVItemServer::GetLists(" + std::to_string(which) + ")");
    const int result = m_owner.result("KVItemServer::GetLists", 0);
    if (result == 0 && out)
        *out = m_owner.itemLists();
    return result;
}

int SimItemServer::GetItemList(int which, KVItemList **out)
{
    m_owner.record("KVItemServer::GetItemList(" + std::to_string(which) + ")");
    const int result = m_owner.result("KVItemServer::GetItemList", 0);
    // Without an out pointer no list is made, since nobody could release it.
    if (result == 0 && out)
        *out = m_owner.newItemList(which);
    return result;
}

int SimItemServer::GetChannelManager(KVChannelManager **out)
{
    m_owner.record("KVItemServer::GetChannelManager");
    // A refusing host still writes the pointer: the plug-in must not keep it.
    if (out)
        *out = m_owner.channelManager();
    return m_owner.result("KVItemServer::GetChannelManager", m_owner.refuseChannelManager ? 1 : 0);
}
