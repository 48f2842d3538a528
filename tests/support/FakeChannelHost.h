// A small host that answers the channel registration calls and logs each one,
// with results the test chooses.
#ifndef FAKE_CHANNEL_HOST_H
#define FAKE_CHANNEL_HOST_H

#include <QByteArray>
#include <QMap>
#include <QStringList>
#include <map>
#include <memory>
#include <vector>

#include "KVHost.h"

// The fakes keep only a pointer to the host, so this declaration is enough for them. Methods that
// use its members are defined in the .cpp file, where the class is complete.
class FakeChannelHost;

// Overrides one numbered placeholder with an empty body: FAKE_SLOT(3) becomes Placeholder3(). The
// override keyword makes compilation fail if the interface has no such virtual method.
#define FAKE_SLOT(n)                                                                               \
    void Placeholder##n() override { }

// Owned by the host's item list, not by the code that receives it; Release() deletes nothing.
class FakeItem : public KVItem
{
public:
    FakeItem(FakeChannelHost *host, const QByteArray &name)
        : host(host)
        , name(name)
    {
    }
    FAKE_SLOT(0)
    FAKE_SLOT(3)
    int Release() override;
    KVItemCategory *GetCategory() override { return nullptr; }
    // Points into this item's own name, so it is valid only while the item lives and the name is
    // unchanged.
    const char *GetName() override { return name.constData(); }

    FakeChannelHost *host;
    QByteArray name;
};

class FakeLists : public KVItemLists
{
public:
    explicit FakeLists(FakeChannelHost *host)
        : host(host)
    {
    }
    FAKE_SLOT(0)
    FAKE_SLOT(1)
    int32_t CreateItem(int flags, const char *name, KVItem **out) override;

    FakeChannelHost *host;
};

class FakeChannelManager : public KVChannelManager
{
public:
    explicit FakeChannelManager(FakeChannelHost *host)
        : host(host)
    {
    }
    FAKE_SLOT(0)
    FAKE_SLOT(1)
    FAKE_SLOT(3)
    FAKE_SLOT(4)
    FAKE_SLOT(5)
    FAKE_SLOT(6)
    int InitChannel(int32_t value) override;
    int32_t CreateChannel(KVItem *item, int flags) override;

    FakeChannelHost *host;
};

// The placeholder numbers leave gaps where named methods stand: GetLists and GetItemList sit
// between 15 and 18.
class FakeItemServer : public KVItemServer
{
public:
    explicit FakeItemServer(FakeChannelHost *host)
        : host(host)
    {
    }
    int GetVersion() override { return 3; }
    FAKE_SLOT(1)
    FAKE_SLOT(2)
    FAKE_SLOT(3)
    int GetItem(const char *, KVItemRecord *) override { return 1; }
    int SetItem(int, int) override { return 0; }
    int GetPin(int, int) override { return 0; }
    int Commit() override { return 0; }
    int Stop() override { return 0; }
    int Start() override { return 0; }
    int Validate(int) override { return 0; }
    FAKE_SLOT(11)
    FAKE_SLOT(12)
    FAKE_SLOT(13)
    FAKE_SLOT(14)
    FAKE_SLOT(15)
    int GetLists(int which, KVItemLists **out) override;
    // Returns 1 without writing the out parameter, whereas GetLists follows the test's settings.
    int GetItemList(int, KVItemList **) override { return 1; }
    FAKE_SLOT(18)
    int GetChannelManager(KVChannelManager **out) override;

    FakeChannelHost *host;
};

// The root of the fakes: GetItemServer leads to the item server, which in turn hands out the lists
// and the channel manager. The other services answer null.
class FakeHostObject : public KVHost
{
public:
    explicit FakeHostObject(FakeChannelHost *host)
        : host(host)
    {
    }
    FAKE_SLOT(0)
    FAKE_SLOT(1)
    KVItemServer *GetItemServer(int) override;
    FAKE_SLOT(3)
    KVWindowManager *GetWindowManager() override { return nullptr; }
    void *GetService5() override { return nullptr; }
    void *GetService6() override { return nullptr; }
    void *GetService7() override { return nullptr; }
    FAKE_SLOT(8)
    FAKE_SLOT(9)
    HWND GetMainWindow() override { return nullptr; }
    int RegisterShortcut(const char *, int) override { return 0; }
    FAKE_SLOT(12)
    int FilterMessage(MSG *) override { return 0; }
    void *GetService14() override { return nullptr; }
    FAKE_SLOT(15)
    FAKE_SLOT(16)
    FAKE_SLOT(17)
    FAKE_SLOT(18)
    FAKE_SLOT(19)
    FAKE_SLOT(20)
    FAKE_SLOT(21)
    FAKE_SLOT(22)
    FAKE_SLOT(23)
    int GetSetting(const char *, KVString **) override { return 1; }
    FAKE_SLOT(25)
    FAKE_SLOT(26)
    FAKE_SLOT(27)
    FAKE_SLOT(28)
    FAKE_SLOT(29)
    FAKE_SLOT(30)
    FAKE_SLOT(31)
    int CommitTableChannel(KVChannelRecord *, int) override { return 0; }
    FAKE_SLOT(33)
    FAKE_SLOT(34)
    FAKE_SLOT(35)
    int WriteChannel(KVChannelRecord *, float, int) override { return 0; }
    FAKE_SLOT(37)
    FAKE_SLOT(38)
    KVChannelRecord *FindChannel(const char *) override { return nullptr; }
    // The one channel call here with a configurable result, looked up by channel name in
    // allocateResult.
    int AllocateChannelInfo(const char *name, KVChannelRecord **out, int flags) override;
    FAKE_SLOT(41)
    FAKE_SLOT(42)
    FAKE_SLOT(43)
    FAKE_SLOT(44)
    int SubscribeChannels(KVChannelGroup *, KVNameList *) override { return 0; }
    FAKE_SLOT(46)
    void *GetService47() override { return nullptr; }

    FakeChannelHost *host;
};

#undef FAKE_SLOT

// The whole fake: installs itself in the library's host pointers while it
// lives (the channel manager only when withChannelManager).
class FakeChannelHost
{
public:
    // Passing false sets only g_channelManager to null; GetChannelManager() on the item server
    // still hands out the member.
    explicit FakeChannelHost(bool withChannelManager = true);
    ~FakeChannelHost();

    // Every call, in order, e.g. "GetLists(15)" or "AllocateChannelInfo(speed,0)".
    QStringList calls;

    // Independent of giveLists, so a test can combine a result of 0 with a lists pointer that was
    // never written.
    int getListsResult = 0;
    bool giveLists = true;
    bool giveItem = true;
    // What CreateItem returns. Code that passes it on to InitChannel leaves "InitChannel(77)" in
    // the log.
    int32_t createItemValue = 77;
    int initChannelResult = 0;
    // Per channel name: the allocation's result (0 when not listed).
    QMap<QByteArray, int> allocateResult;

    // The record handed out for a channel name (one per name).
    KVChannelRecord *RecordFor(const QByteArray &name);
    // Counts calls to Release(), so releasing one item twice adds two.
    int releasedItems = 0;

    // These constructors must only store the pointer they get, because items and records are
    // declared further down and do not exist yet at this point.
    FakeHostObject hostObject { this };
    FakeItemServer itemServer { this };
    FakeLists lists { this };
    FakeChannelManager channelManager { this };

private:
    // Holding pointers keeps each item at a fixed address while the vector grows, so items handed
    // out earlier stay valid.
    std::vector<std::unique_ptr<FakeItem>> items;
    std::map<QByteArray, std::unique_ptr<KVChannelRecord>> records;
    // CreateItem appends to the private items; the other fakes manage with the public members.
    friend class FakeLists;
};

#endif // FAKE_CHANNEL_HOST_H
