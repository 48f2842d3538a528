/*
 * An item is plain data with a recording interface in front: calls are logged, while code holding
 * a SimItem reads the fields directly.
 */
#ifndef SIM_ITEM_H
#define SIM_ITEM_H

#include "KVHost.h"
#include "SimPlaceholders.h"

#include <string>

class RecordingHost;
class SimItemCategory;

// An item of the target: a name, a value text and a category.
class SimItem : public KVItem
{
public:
    SimItem(RecordingHost &owner, std::string name, std::string value, SimItemCategory *category)
        : m_owner(owner)
        , name(std::move(name))
        , value(std::move(value))
        , category(category)
    {
    }

    SIM_PLACEHOLDER(KVItem, 0)
    int KVHOSTCALL Release() override;
    KVItemCategory *KVHOSTCALL GetCategory() override;
    SIM_PLACEHOLDER(KVItem, 3)
    const char *KVHOSTCALL GetName() override;

private:
    RecordingHost &m_owner;

public:
    std::string name;
    // GetItem hands out this string's buffer, so changing the string can invalidate a pointer
    // given out earlier.
    std::string value;
    SimItemCategory *category;
};

#endif // SIM_ITEM_H
