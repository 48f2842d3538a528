/*
 * Each call is logged in the owner under the item's name; Release does nothing more than that.
 */
#include "SimItem.h"
#include "RecordingHost.h"

int SimItem::Release()
{
    m_owner.record("KVItem::Release(" + name + ")");
    return 0;
}

KVItemCategory *SimItem::GetCategory()
{
    m_owner.record("KVItem::GetCategory(" + name + ")");
    return category;
}

const char *SimItem::GetName()
{
    m_owner.record("KVItem::GetName(" + name + ")");
    return name.c_str();
}
