#include "RecordingHost.h"
#include "SimHostFunctions.h"

#include <algorithm>

namespace {
RecordingHost *s_current = nullptr;
}

RecordingHost::RecordingHost()
    : m_host(*this)
    , m_windowManager(*this)
    , m_itemServer(*this)
    , m_channelManager(*this)
    , m_itemLists(*this)
    , m_previous(s_current)
{
    FillSimHostFunctions(&m_functions);
    s_current = this;
}

RecordingHost::~RecordingHost()
{
    if (s_current == this)
        s_current = m_previous;
}

RecordingHost *RecordingHost::current()
{
    return s_current;
}

void RecordingHost::record(const std::string &call)
{
    if (recording)
        calls.push_back(call);
}

std::vector<std::string> RecordingHost::callsStartingWith(const std::string &prefix) const
{
    std::vector<std::string> found;
    for (const std::string &call : calls) {
        if (call.compare(0, prefix.size(), prefix) == 0)
            found.push_back(call);
    }
    return found;
}

int RecordingHost::result(const std::string &operation, int usual)
{
    auto queued = nextResults.find(operation);
    if (queued != nextResults.end() && !queued->second.empty()) {
        const int value = queued->second.front();
        queued->second.pop_front();
        return value;
    }
    auto fixed = results.find(operation);
    return fixed != results.end() ? fixed->second : usual;
}

void RecordingHost::setItem(
    const std::string &name, const std::string &value, const std::string &categoryName)
{
    if (SimItem *known = item(name)) {
        known->value = value;
        if (!categoryName.empty())
            known->category = category(categoryName);
        return;
    }
    m_items.push_back(std::make_unique<SimItem>(*this, name, value, category(categoryName)));
}

void RecordingHost::removeItem(const std::string &name)
{
    m_items.erase(std::remove_if(m_items.begin(), m_items.end(),
                      [&](const std::unique_ptr<SimItem> &i) { return i->name == name; }),
        m_items.end());
}

SimItem *RecordingHost::item(const std::string &name)
{
    for (auto &known : m_items) {
        if (known->name == name)
            return known.get();
    }
    return nullptr;
}

SimItemCategory *RecordingHost::category(const std::string &name)
{
    std::unique_ptr<SimItemCategory> &found = m_categories[name];
    if (!found)
        found = std::make_unique<SimItemCategory>(*this, name);
    return found.get();
}

SimChannel &RecordingHost::addChannel(
    const std::string &name, float value, const std::string &unit, int decimals)
{
    SimChannel *known = channel(name);
    if (!known) {
        m_channels.push_back(std::make_unique<SimChannel>());
        known = m_channels.back().get();
        known->name = name;
    }
    known->record.kind = kSingleValueChannel;
    known->current = value;
    known->unit = unit;
    known->decimals = decimals;
    known->sync();
    return *known;
}

SimChannel &RecordingHost::addTable1D(const std::string &name, std::vector<float> values,
    std::vector<float> xAxis, const std::string &unit)
{
    SimChannel &table = addChannel(name, values.empty() ? 0.0f : values.front(), unit);
    table.record.kind = kTable1DChannel;
    table.values = std::move(values);
    table.xAxis = std::move(xAxis);
    table.sync();
    return table;
}

SimChannel &RecordingHost::addTable2D(const std::string &name, std::vector<float> values,
    std::vector<float> xAxis, std::vector<float> yAxis, const std::string &unit)
{
    SimChannel &table = addChannel(name, values.empty() ? 0.0f : values.front(), unit);
    table.record.kind = kTable2DChannel;
    table.values = std::move(values);
    table.xAxis = std::move(xAxis);
    table.yAxis = std::move(yAxis);
    table.sync();
    return table;
}

SimChannel *RecordingHost::channel(const std::string &name)
{
    for (auto &known : m_channels) {
        if (known->name == name)
            return known.get();
    }
    return nullptr;
}

SimChannel *RecordingHost::channelOf(const KVChannelRecord *record)
{
    for (auto &known : m_channels) {
        if (&known->record == record)
            return known.get();
    }
    return nullptr;
}

SimChannel *RecordingHost::channelOfFormat(const void *formatBlock)
{
    for (auto &known : m_channels) {
        if (known->record.formatBlock == formatBlock)
            return known.get();
    }
    return nullptr;
}

std::vector<SimChannel *> RecordingHost::channels()
{
    std::vector<SimChannel *> all;
    for (auto &known : m_channels)
        all.push_back(known.get());
    return all;
}

KVString *RecordingHost::newString(const std::string &text)
{
    m_strings.push_back(std::make_unique<OwnedString>());
    OwnedString &owned = *m_strings.back();
    owned.text = text;
    owned.string.text = owned.text.c_str();
    return &owned.string;
}

bool RecordingHost::ownsString(const KVString *string) const
{
    return std::any_of(m_strings.begin(), m_strings.end(),
        [&](const std::unique_ptr<OwnedString> &s) { return &s->string == string; });
}

void RecordingHost::setString(KVString *string, const std::string &text)
{
    for (auto &owned : m_strings) {
        if (&owned->string == string) {
            owned->text = text;
            owned->string.text = owned->text.c_str();
        }
    }
}

SimItem *RecordingHost::createItem(const std::string &name)
{
    m_createdItems.push_back(
        std::make_unique<SimItem>(*this, name, std::string(), category("No-op channel")));
    return m_createdItems.back().get();
}

SimItemList *RecordingHost::newItemList(int kind)
{
    std::vector<SimItem *> listed;
    for (auto &known : m_items)
        listed.push_back(known.get());
    m_handedLists.push_back(std::make_unique<SimItemList>(*this, kind, std::move(listed)));
    ++itemListsHandedOut;
    return m_handedLists.back().get();
}

void RecordingHost::releaseItemList(SimItemList *list)
{
    (void)list; // kept until the host goes, so a late use reads valid memory
    ++itemListsReleased;
}

void SimRecordPlaceholder(RecordingHost &owner, const char *call)
{
    owner.record(call);
}
