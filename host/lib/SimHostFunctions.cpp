#include "SimHostFunctions.h"
#include "RecordingHost.h"

#include <cstdio>
#include <cstring>

namespace {

struct SimNameList
{
    KVNameList list {};
    char *names[1] = { nullptr };
    char buffer[kSimNameBufferSize] = { 0 };
};

void Record(const std::string &call)
{
    if (RecordingHost *host = RecordingHost::current())
        host->record(call);
}

int Result(const std::string &operation, int usual)
{
    RecordingHost *host = RecordingHost::current();
    return host ? host->result(operation, usual) : usual;
}

void KVHOSTCALL Reserved()
{
    Record("KVHostFunctions::Reserved");
}

int KVHOSTCALL CopyString(char *to, const char *from, int count)
{
    Record(std::string("KVHostFunctions::CopyString(") + (from ? from : "") + ", "
        + std::to_string(count) + ")");
    const int result = Result("KVHostFunctions::CopyString", 0);
    if (result != 0 || !to || !from)
        return result;
    // Name buffers hold kSimNameBufferSize characters; -1 means "up to the NUL".
    const size_t limit = count < 0 ? kSimNameBufferSize - 1 : size_t(count);
    const size_t length = std::min(std::strlen(from), limit);
    std::memcpy(to, from, length);
    to[length] = '\0';
    return 0;
}

int KVHOSTCALL CreateNameList(int a, int b, KVNameList **out)
{
    Record("KVHostFunctions::CreateNameList(" + std::to_string(a) + ", " + std::to_string(b) + ")");
    const int result = Result("KVHostFunctions::CreateNameList", 0);
    if (result != 0 || !out)
        return result;
    auto *names = new SimNameList;
    names->names[0] = names->buffer;
    names->list.namesInUse = 0;
    names->list.names = names->names;
    *out = &names->list;
    if (RecordingHost *host = RecordingHost::current())
        ++host->nameListsCreated;
    return 0;
}

void KVHOSTCALL FreeNameList(KVNameList **list)
{
    Record("KVHostFunctions::FreeNameList");
    if (!list || !*list)
        return;
    // The list is the first member of its SimNameList.
    delete reinterpret_cast<SimNameList *>(*list);
    *list = nullptr;
    if (RecordingHost *host = RecordingHost::current())
        ++host->nameListsFreed;
}

void KVHOSTCALL FormatValue(void *formatBlock, float value, KVString **text)
{
    char number[64];
    RecordingHost *host = RecordingHost::current();
    int decimals = 1;
    std::string unit;
    if (host) {
        if (SimChannel *channel = host->channelOfFormat(formatBlock)) {
            decimals = channel->decimals;
            unit = channel->unit;
        }
    }
    std::snprintf(number, sizeof number, "%.*f", decimals, double(value));
    std::string formatted = number;
    if (!unit.empty())
        formatted += " " + unit;
    Record("KVHostFunctions::FormatValue(" + formatted + ")");
    if (!host || !text)
        return;
    if (*text && host->ownsString(*text))
        host->setString(*text, formatted);
    else
        *text = host->newString(formatted);
}

} // namespace

void FillSimHostFunctions(KVHostFunctions *table)
{
    table->reserved0 = Reserved;
    table->reserved1 = Reserved;
    table->reserved2 = Reserved;
    table->CopyString = CopyString;
    table->reserved4 = Reserved;
    table->reserved5 = Reserved;
    table->CreateNameList = CreateNameList;
    table->reserved7 = Reserved;
    table->FreeNameList = FreeNameList;
    table->reserved9 = Reserved;
    table->reserved10 = Reserved;
    table->reserved11 = Reserved;
    table->reserved12 = Reserved;
    table->FormatValue = FormatValue;
}
