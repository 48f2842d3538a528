#include "SimHost.h"
#include "RecordingHost.h"
#include "kv_qt_window.h"

#include <cstdio>

namespace {
std::string Number(float value)
{
    char text[32];
    std::snprintf(text, sizeof text, "%g", double(value));
    return text;
}

// Values the host hands out for services the plug-ins never use.
int g_serviceTokens[4];
} // namespace

KVItemServer *SimHost::GetItemServer(int which)
{
    m_owner.record("KVHost::GetItemServer(" + std::to_string(which) + ")");
    return m_owner.itemServer();
}

KVWindowManager *SimHost::GetWindowManager()
{
    m_owner.record("KVHost::GetWindowManager");
    return m_owner.windowManager();
}

void *SimHost::GetService5()
{
    m_owner.record("KVHost::GetService5");
    return &g_serviceTokens[0];
}

void *SimHost::GetService6()
{
    m_owner.record("KVHost::GetService6");
    return &g_serviceTokens[1];
}

void *SimHost::GetService7()
{
    m_owner.record("KVHost::GetService7");
    return &g_serviceTokens[2];
}

HWND SimHost::GetMainWindow()
{
    m_owner.record("KVHost::GetMainWindow");
    return m_owner.mainWindow;
}

int SimHost::RegisterShortcut(const char *text, int value)
{
    const std::string shortcut = text ? text : "";
    m_owner.record("KVHost::RegisterShortcut(" + shortcut + ", " + std::to_string(value) + ")");
    m_owner.shortcuts.emplace_back(shortcut, value);
    return m_owner.result("KVHost::RegisterShortcut", 0);
}

int SimHost::FilterMessage(MSG *message)
{
    char text[64];
    std::snprintf(
        text, sizeof text, "KVHost::FilterMessage(0x%x)", message ? message->message : 0u);
    m_owner.record(text);
    const int answer = m_owner.filterPolicy ? m_owner.filterPolicy(message) : 0;
    // A key the plug-in sent again is never claimed: claiming it would have
    // the plug-in send it once more, without end.
    if (message && KvIsInjectedMessage(message))
        return 0;
    return answer;
}

void *SimHost::GetService14()
{
    m_owner.record("KVHost::GetService14");
    return &g_serviceTokens[3];
}

int SimHost::GetSetting(const char *name, KVString **out)
{
    const std::string key = name ? name : "";
    m_owner.record("KVHost::GetSetting(" + key + ")");
    auto found = m_owner.settings.find(key);
    const int result
        = m_owner.result("KVHost::GetSetting", found != m_owner.settings.end() ? 0 : 1);
    if (result != 0 || !out || found == m_owner.settings.end())
        return result;
    if (*out && m_owner.ownsString(*out))
        m_owner.setString(*out, found->second);
    else
        *out = m_owner.newString(found->second);
    return result;
}

int SimHost::CommitTableChannel(KVChannelRecord *record, int select)
{
    SimChannel *channel = m_owner.channelOf(record);
    m_owner.record("KVHost::CommitTableChannel(" + (channel ? channel->name : std::string("?"))
        + ", " + std::to_string(select) + ")");
    return m_owner.result("KVHost::CommitTableChannel", channel ? 0 : 5);
}

int SimHost::WriteChannel(KVChannelRecord *record, float value, int flags)
{
    SimChannel *channel = m_owner.channelOf(record);
    m_owner.record("KVHost::WriteChannel(" + (channel ? channel->name : std::string("?")) + ", "
        + Number(value) + ", " + std::to_string(flags) + ")");
    const int result = m_owner.result("KVHost::WriteChannel", channel ? 0 : 5);
    if (result != 5 && channel)
        channel->current = value;
    return result;
}

KVChannelRecord *SimHost::FindChannel(const char *name)
{
    const std::string key = name ? name : "";
    m_owner.record("KVHost::FindChannel(" + key + ")");
    SimChannel *channel = m_owner.channel(key);
    return channel ? &channel->record : nullptr;
}

int SimHost::AllocateChannelInfo(const char *name, KVChannelRecord **out, int flags)
{
    const std::string key = name ? name : "";
    m_owner.record("KVHost::AllocateChannelInfo(" + key + ", " + std::to_string(flags) + ")");
    SimChannel *channel = m_owner.channel(key);
    const int result = m_owner.result("KVHost::AllocateChannelInfo", channel ? 0 : 1);
    if (result == 0 && channel && out)
        *out = &channel->record;
    return result;
}

int SimHost::SubscribeChannels(KVChannelGroup *group, KVNameList *names)
{
    (void)group;
    std::string listed;
    if (names && names->names) {
        for (int i = 0; i < names->namesInUse; ++i) {
            const char *name = names->names[i] ? names->names[i] : "";
            listed += (i ? ", " : "") + std::string(name);
            m_owner.subscribedNames.push_back(name);
        }
    }
    m_owner.record("KVHost::SubscribeChannels(" + listed + ")");
    return m_owner.result("KVHost::SubscribeChannels", 0);
}

void *SimHost::GetService47()
{
    m_owner.record("KVHost::GetService47");
    return nullptr;
}
