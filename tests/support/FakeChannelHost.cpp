/*
 * Answers the channel registration calls from objects that share one FakeChannelHost: each logged
 * call appends a line to its list, then returns the value the test set there. Constructing the
 * host points the library's globals at its members, and destroying it sets them to null.
 */
#include "FakeChannelHost.h"

#include "Globals.h"

int FakeItem::Release()
{
    // Logs and counts only; the item stays in the host's list, so its pointer remains valid until
    // the host is destroyed.
    host->calls.append(QStringLiteral("Release(%1)").arg(QString::fromUtf8(name)));
    ++host->releasedItems;
    return 0;
}

int32_t FakeLists::CreateItem(int flags, const char *name, KVItem **out)
{
    host->calls.append(QStringLiteral("CreateItem(%1,%2)").arg(flags).arg(QString::fromUtf8(name)));
    // Without giveItem the caller's pointer is left untouched, yet createItemValue is still
    // returned.
    if (host->giveItem) {
        host->items.push_back(std::make_unique<FakeItem>(host, QByteArray(name)));
        *out = host->items.back().get();
    }
    return host->createItemValue;
}

int FakeChannelManager::InitChannel(int32_t value)
{
    host->calls.append(QStringLiteral("InitChannel(%1)").arg(value));
    return host->initChannelResult;
}

int32_t FakeChannelManager::CreateChannel(KVItem *item, int flags)
{
    // The cast requires an item that CreateItem handed out.
    host->calls.append(QStringLiteral("CreateChannel(%1,%2)")
                           .arg(QString::fromUtf8(static_cast<FakeItem *>(item)->name))
                           .arg(flags));
    return 0;
}

int FakeItemServer::GetLists(int which, KVItemLists **out)
{
    host->calls.append(QStringLiteral("GetLists(%1)").arg(which));
    if (host->giveLists)
        *out = &host->lists;
    return host->getListsResult;
}

int FakeItemServer::GetChannelManager(KVChannelManager **out)
{
    *out = &host->channelManager;
    return 0;
}

KVItemServer *FakeHostObject::GetItemServer(int)
{
    return &host->itemServer;
}

int FakeHostObject::AllocateChannelInfo(const char *name, KVChannelRecord **out, int flags)
{
    host->calls.append(
        QStringLiteral("AllocateChannelInfo(%1,%2)").arg(QString::fromUtf8(name)).arg(flags));
    // Zero means success; another result leaves *out unwritten and creates no record.
    const int result = host->allocateResult.value(QByteArray(name), 0);
    if (result == 0)
        *out = host->RecordFor(QByteArray(name));
    return result;
}

FakeChannelHost::FakeChannelHost(bool withChannelManager)
{
    g_host = &hostObject;
    g_itemServer = &itemServer;
    g_channelManager = withChannelManager ? &channelManager : nullptr;
}

FakeChannelHost::~FakeChannelHost()
{
    g_host = nullptr;
    g_itemServer = nullptr;
    g_channelManager = nullptr;
}

KVChannelRecord *FakeChannelHost::RecordFor(const QByteArray &name)
{
    // A new name inserts an empty pointer, filled once, so later calls return the same record.
    auto &record = records[name];
    if (!record)
        record = std::make_unique<KVChannelRecord>();
    return record.get();
}
