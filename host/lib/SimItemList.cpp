/*
 * Answers count and index queries from a vector of item pointers, logging each call.
 */
#include "SimItemList.h"
#include "RecordingHost.h"

int SimItemList::Release()
{
    m_owner.record("KVItemList::Release");
    // No member is touched after this, so the owner may destroy the list here.
    m_owner.releaseItemList(this);
    return 0;
}

int SimItemList::GetCount()
{
    m_owner.record("KVItemList::GetCount");
    return int(m_items.size());
}

KVItem *SimItemList::GetAt(int index)
{
    m_owner.record("KVItemList::GetAt(" + std::to_string(index) + ")");
    if (index < 0 || size_t(index) >= m_items.size())
        return nullptr;
    return m_items[size_t(index)];
}
