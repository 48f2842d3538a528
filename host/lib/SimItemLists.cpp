/*
 * Makes items through the owner, a null name counting as an empty one.
 */
#include "SimItemLists.h"
#include "RecordingHost.h"

int32_t SimItemLists::CreateItem(int flags, const char *name, KVItem **out)
{
    const std::string key = name ? name : "";
    m_owner.record("KVItemLists::CreateItem(" + std::to_string(flags) + ", " + key + ")");
    SimItem *item = m_owner.createItem(key);
    if (out)
        *out = item;
    // The item exists whatever result comes back here.
    return m_owner.result("KVItemLists::CreateItem", 0);
}
