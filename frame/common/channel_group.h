// A list of channel ids with a selected index: the plug-in's own channel group
// that the channel exports hand to the host, and the rules every channel group
// of the plug-in follows (the scripting panel applies them to its own ids).
#ifndef CHANNEL_GROUP_H
#define CHANNEL_GROUP_H

#include <QVector>

#include <algorithm>
#include <climits>
#include <new>

#include "KVFaces.h"

namespace ChannelGroupRules {

// Appends id; the first id becomes the selected one. The new id's index, or
// -1 when it cannot be stored.
template <class List> int AddChannel(List &ids, int &selectedIndex, KVChannelId id)
{
    if (ids.size() >= INT_MAX)
        return -1;
    try {
        ids.push_back(id);
    } catch (const std::bad_alloc &) {
        return -1;
    }
    if (ids.size() == 1)
        selectedIndex = 0;
    return int(ids.size()) - 1;
}

// Removes the first equal id; an empty list selects nothing.
template <class List> void RemoveChannel(List &ids, int &selectedIndex, KVChannelId id)
{
    auto found = std::find(ids.begin(), ids.end(), id);
    if (found == ids.end())
        return;
    ids.erase(found);
    if (ids.size() == 0)
        selectedIndex = -1;
}

template <class List> KVChannelId GetChannel(const List &ids, unsigned index)
{
    return index < unsigned(ids.size()) ? ids[int(index)] : KVChannelId(0);
}

// 1 and the index of the first equal id written through index; 0 when absent.
template <class List> int FindChannel(const List &ids, KVChannelId id, int *index)
{
    auto found = std::find(ids.begin(), ids.end(), id);
    if (found == ids.end())
        return 0;
    if (index)
        *index = int(found - ids.begin());
    return 1;
}

template <class List> KVChannelId GetSelectedChannel(const List &ids, int selectedIndex)
{
    return selectedIndex >= 0 ? GetChannel(ids, unsigned(selectedIndex)) : KVChannelId(0);
}

} // namespace ChannelGroupRules

class channel_group : public KVChannelGroup
{
public:
    void KVHOSTCALL Reserved0() override;
    int KVHOSTCALL AddChannel(KVChannelId id) override;
    void KVHOSTCALL RemoveChannel(KVChannelId id) override;
    int KVHOSTCALL GetChannelCount() override;
    KVChannelId KVHOSTCALL GetChannel(unsigned index) override;
    int KVHOSTCALL FindChannel(KVChannelId id, int *index) override;
    void KVHOSTCALL Reserved6() override;
    void KVHOSTCALL Reserved7(int a, int b, int c) override;
    int KVHOSTCALL Reserved8() override;

    QVector<KVChannelId> ids;
    int selectedIndex = -1;
};

#endif // CHANNEL_GROUP_H
