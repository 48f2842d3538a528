/*
 * A named category that items point to; its placeholder slots only log that they were called.
 */
#ifndef SIM_ITEM_CATEGORY_H
#define SIM_ITEM_CATEGORY_H

#include "KVHost.h"
#include "SimPlaceholders.h"

#include <string>

class RecordingHost;

class SimItemCategory : public KVItemCategory
{
public:
    SimItemCategory(RecordingHost &owner, std::string name)
        : m_owner(owner)
        , name(std::move(name))
    {
    }

    SIM_PLACEHOLDER(KVItemCategory, 0)
    SIM_PLACEHOLDER(KVItemCategory, 1)
    SIM_PLACEHOLDER(KVItemCategory, 2)
    const char *KVHOSTCALL GetName() override;

private:
    RecordingHost &m_owner;

public:
    // GetName returns this buffer, so its callers depend on the string staying unchanged.
    std::string name;
};

#endif // SIM_ITEM_CATEGORY_H
