/*
 * A list gets its items once, at construction, and reports each call to its owner.
 */
#ifndef SIM_ITEM_LIST_H
#define SIM_ITEM_LIST_H

#include "KVHost.h"
#include "SimPlaceholders.h"

#include <vector>

class RecordingHost;
class SimItem;

// A list of items handed out by GetItemList; Release gives it back.
class SimItemList : public KVItemList
{
public:
    SimItemList(RecordingHost &owner, int kind, std::vector<SimItem *> items)
        : m_owner(owner)
        , m_kind(kind)
        , m_items(std::move(items))
    {
    }

    SIM_PLACEHOLDER(KVItemList, 0)
    int KVHOSTCALL Release() override;
    int KVHOSTCALL GetCount() override;
    KVItem *KVHOSTCALL GetAt(int index) override;

    // Not part of the plug-in's interface, so reading it logs nothing.
    int kind() const { return m_kind; }

private:
    RecordingHost &m_owner;
    int m_kind;
    // Plain pointers: destroying the list leaves the items alone.
    std::vector<SimItem *> m_items;
};

#endif // SIM_ITEM_LIST_H
