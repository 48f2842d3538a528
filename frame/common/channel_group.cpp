/*
 * Adding, removing and looking up ids go through ChannelGroupRules, which sets selectedIndex to 0
 * with the first id and to -1 once the list is empty.
 */
#include "channel_group.h"

void channel_group::Reserved0() { }

int channel_group::AddChannel(KVChannelId id)
{
    return ChannelGroupRules::AddChannel(ids, selectedIndex, id);
}

void channel_group::RemoveChannel(KVChannelId id)
{
    ChannelGroupRules::RemoveChannel(ids, selectedIndex, id);
}

int channel_group::GetChannelCount()
{
    return ids.size();
}

// An index at or past the count gives id 0.
KVChannelId channel_group::GetChannel(unsigned index)
{
    return ChannelGroupRules::GetChannel(ids, index);
}

int channel_group::FindChannel(KVChannelId id, int *index)
{
    return ChannelGroupRules::FindChannel(ids, id, index);
}

void channel_group::Reserved6() { }

void channel_group::Reserved7(int a, int b, int c)
{
    (void)a;
    (void)b;
    (void)c;
}

int channel_group::Reserved8()
{
    return 0;
}
