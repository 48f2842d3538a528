/*
 * Logs the name query, then returns the category's own buffer.
 */
#include "SimItemCategory.h"
#include "RecordingHost.h"

const char *SimItemCategory::GetName()
{
    m_owner.record("KVItemCategory::GetName(" + name + ")");
    return name.c_str();
}
