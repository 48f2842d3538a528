#include "SimChannelManager.h"
#include "RecordingHost.h"

int SimChannelManager::InitChannel(int32_t value)
{
    m_owner.record("KVChannelManager::InitChannel(" + std::to_string(value) + ")");
    return m_owner.result("KVChannelManager::InitChannel", 0);
}

int32_t SimChannelManager::CreateChannel(KVItem *item, int flags)
{
    auto *simItem = static_cast<SimItem *>(item);
    const std::string name = simItem ? simItem->name : std::string();
    m_owner.record("KVChannelManager::CreateChannel(" + name + ", " + std::to_string(flags) + ")");
    if (!name.empty() && !m_owner.channel(name))
        m_owner.addChannel(name, 0.0f);
    return m_owner.result("KVChannelManager::CreateChannel", int32_t(m_owner.channels().size()));
}
