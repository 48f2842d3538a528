#ifndef SIM_HOST_H
#define SIM_HOST_H

#include "KVHost.h"
#include "SimPlaceholders.h"

class RecordingHost;

// The host application object.
class SimHost : public KVHost
{
public:
    explicit SimHost(RecordingHost &owner)
        : m_owner(owner)
    {
    }

    SIM_PLACEHOLDER(KVHost, 0)
    SIM_PLACEHOLDER(KVHost, 1)
    KVItemServer *KVHOSTCALL GetItemServer(int which) override;
    SIM_PLACEHOLDER(KVHost, 3)
    KVWindowManager *KVHOSTCALL GetWindowManager() override;
    void *KVHOSTCALL GetService5() override;
    void *KVHOSTCALL GetService6() override;
    void *KVHOSTCALL GetService7() override;
    SIM_PLACEHOLDER(KVHost, 8)
    SIM_PLACEHOLDER(KVHost, 9)
    HWND KVHOSTCALL GetMainWindow() override;
    int KVHOSTCALL RegisterShortcut(const char *text, int value) override;
    SIM_PLACEHOLDER(KVHost, 12)
    int KVHOSTCALL FilterMessage(MSG *message) override;
    void *KVHOSTCALL GetService14() override;
    SIM_PLACEHOLDER(KVHost, 15)
    SIM_PLACEHOLDER(KVHost, 16)
    SIM_PLACEHOLDER(KVHost, 17)
    SIM_PLACEHOLDER(KVHost, 18)
    SIM_PLACEHOLDER(KVHost, 19)
    SIM_PLACEHOLDER(KVHost, 20)
    SIM_PLACEHOLDER(KVHost, 21)
    SIM_PLACEHOLDER(KVHost, 22)
    SIM_PLACEHOLDER(KVHost, 23)
    int KVHOSTCALL GetSetting(const char *name, KVString **out) override;
    SIM_PLACEHOLDER(KVHost, 25)
    SIM_PLACEHOLDER(KVHost, 26)
    SIM_PLACEHOLDER(KVHost, 27)
    SIM_PLACEHOLDER(KVHost, 28)
    SIM_PLACEHOLDER(KVHost, 29)
    SIM_PLACEHOLDER(KVHost, 30)
    SIM_PLACEHOLDER(KVHost, 31)
    int KVHOSTCALL CommitTableChannel(KVChannelRecord *record, int select) override;
    SIM_PLACEHOLDER(KVHost, 33)
    SIM_PLACEHOLDER(KVHost, 34)
    SIM_PLACEHOLDER(KVHost, 35)
    int KVHOSTCALL WriteChannel(KVChannelRecord *record, float value, int flags) override;
    SIM_PLACEHOLDER(KVHost, 37)
    SIM_PLACEHOLDER(KVHost, 38)
    KVChannelRecord *KVHOSTCALL FindChannel(const char *name) override;
    int KVHOSTCALL AllocateChannelInfo(const char *name, KVChannelRecord **out, int flags) override;
    SIM_PLACEHOLDER(KVHost, 41)
    SIM_PLACEHOLDER(KVHost, 42)
    SIM_PLACEHOLDER(KVHost, 43)
    SIM_PLACEHOLDER(KVHost, 44)
    int KVHOSTCALL SubscribeChannels(KVChannelGroup *group, KVNameList *names) override;
    SIM_PLACEHOLDER(KVHost, 46)
    void *KVHOSTCALL GetService47() override;

private:
    RecordingHost &m_owner;
};

#endif // SIM_HOST_H
