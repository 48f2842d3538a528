// The recording host: every host interface the plug-ins use, backed by a small
// simulated target, with every call recorded in order as a readable string
// ("KVHost::GetService14", "KVItemServer::GetItem(Model_ID)") for tests.
//
// Knobs are public members. Results: each operation answers its usual value
// unless a test queues results for it (nextResults, used once each, in order)
// or fixes one (results); keys are the names the calls are recorded under,
// without arguments ("KVItemServer::GetItem").
//
// The plain host functions (KVHostFunctions) have no object: they act on the
// most recently constructed RecordingHost still alive.
#ifndef RECORDING_HOST_H
#define RECORDING_HOST_H

#include "KVFaces.h"
#include "KVHost.h"
#include "SimChannel.h"
#include "SimChannelManager.h"
#include "SimHost.h"
#include "SimItem.h"
#include "SimItemCategory.h"
#include "SimItemList.h"
#include "SimItemLists.h"
#include "SimItemServer.h"
#include "SimWindowManager.h"

#include <deque>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

class RecordingHost
{
public:
    RecordingHost();
    ~RecordingHost();
    RecordingHost(const RecordingHost &) = delete;
    RecordingHost &operator=(const RecordingHost &) = delete;

    // The objects handed to the plug-ins.
    KVHost *host() { return &m_host; }
    KVHostFunctions *functions() { return &m_functions; }
    KVWindowManager *windowManager() { return &m_windowManager; }
    KVItemServer *itemServer() { return &m_itemServer; }
    KVChannelManager *channelManager() { return &m_channelManager; }
    KVItemLists *itemLists() { return &m_itemLists; }

    // ---- the record
    std::vector<std::string> calls;
    bool recording = true; // a long-running host turns the record off
    void clearCalls() { calls.clear(); }
    void record(const std::string &call);
    // The recorded calls that start with prefix, in order.
    std::vector<std::string> callsStartingWith(const std::string &prefix) const;

    // ---- results
    std::map<std::string, std::deque<int>> nextResults;
    std::map<std::string, int> results;
    int result(const std::string &operation, int usual);

    // ---- knobs
    int version = 3; // KVItemServer::GetVersion
    bool refuseChannelManager = false; // GetChannelManager answers 1 (still writing the pointer)
    HWND mainWindow = nullptr; // KVHost::GetMainWindow
    bool placeAddedWindows = true; // AddWindow moves the window over mainWindow
    int addWindowResult = 1; // KVWindowManager::AddWindow (non-zero: a token)
    std::function<int(MSG *)> filterPolicy; // KVHost::FilterMessage; unset answers 0

    // ---- the simulated target
    // Items in the order they were added; setItem replaces the value of a known name.
    void setItem(const std::string &name, const std::string &value,
        const std::string &category = std::string());
    void removeItem(const std::string &name);
    void setModelId(const std::string &modelId)
    {
        setItem("Model_ID", modelId, "Model identifier");
    }
    SimItem *item(const std::string &name);
    const std::vector<std::unique_ptr<SimItem>> &items() const { return m_items; }

    SimChannel &addChannel(
        const std::string &name, float value, const std::string &unit = {}, int decimals = 1);
    SimChannel &addTable1D(const std::string &name, std::vector<float> values,
        std::vector<float> xAxis, const std::string &unit = {});
    SimChannel &addTable2D(const std::string &name, std::vector<float> values,
        std::vector<float> xAxis, std::vector<float> yAxis, const std::string &unit = {});
    SimChannel *channel(const std::string &name);
    SimChannel *channelOf(const KVChannelRecord *record);
    SimChannel *channelOfFormat(const void *formatBlock);
    std::vector<SimChannel *> channels();

    std::map<std::string, std::string> settings; // KVHost::GetSetting

    // ---- what the plug-ins left with the host
    std::vector<std::pair<std::string, int>> shortcuts;
    std::vector<KVControlWindow *> controlWindows;
    std::vector<KVLayoutManager *> layoutManagers;
    std::map<int, KVWindow *> addedWindows; // by token
    // The window argument of each BeginMoveSize, MoveSize, EndMoveSize and
    // RemoveWindow call, with the operation's name, in call order.
    std::vector<std::pair<std::string, KVWindow *>> windowArguments;
    std::vector<std::string> subscribedNames; // names of every SubscribeChannels
    int nameListsCreated = 0;
    int nameListsFreed = 0;
    int itemListsHandedOut = 0;
    int itemListsReleased = 0;
    int outstandingNameLists() const { return nameListsCreated - nameListsFreed; }
    int outstandingItemLists() const { return itemListsHandedOut - itemListsReleased; }

    // ---- host functions' helpers
    static RecordingHost *current();
    KVString *newString(const std::string &text);
    bool ownsString(const KVString *string) const;
    void setString(KVString *string, const std::string &text);
    SimItem *createItem(const std::string &name);
    SimItemList *newItemList(int kind);
    void releaseItemList(SimItemList *list);
    SimItemCategory *category(const std::string &name);
    int nextToken() { return ++m_lastToken; }

private:
    struct OwnedString
    {
        KVString string {};
        std::string text;
    };

    SimHost m_host;
    SimWindowManager m_windowManager;
    SimItemServer m_itemServer;
    SimChannelManager m_channelManager;
    SimItemLists m_itemLists;
    KVHostFunctions m_functions {};
    std::vector<std::unique_ptr<SimItem>> m_items;
    std::vector<std::unique_ptr<SimItem>> m_createdItems;
    std::map<std::string, std::unique_ptr<SimItemCategory>> m_categories;
    std::vector<std::unique_ptr<SimChannel>> m_channels;
    std::vector<std::unique_ptr<OwnedString>> m_strings;
    std::vector<std::unique_ptr<SimItemList>> m_handedLists;
    int m_lastToken = 0;
    RecordingHost *m_previous = nullptr;
};

#endif // RECORDING_HOST_H
