// Item and channel functions that layout scripts call. Each is carried out on
// the GUI thread; the calling script thread waits for the result.
#include <QByteArray>
#include <QList>

#include "GuiCall.h"
#include "ItemChannelExports.h"
#include "ScriptoraGlobals.h"
#include "afxwin.h"
#include "channel_group.h"

namespace {

const char kChannelMissing[] = "Channel does not exist.";

void ShowError(const char *text, UINT extraStyle = 0)
{
    MessageBoxA(PanelOwnerWindow(), text, "Error", MB_OK | MB_ICONERROR | extraStyle);
}

bool HostReadyForChannels()
{
    return g_host && g_hostFunctions;
}

// Subscribes the channel with a throwaway group and looks its record up.
KVChannelRecord *SubscribeChannel(const char *name)
{
    channel_group group;
    KVNameList *list = nullptr;
    if (g_hostFunctions->CreateNameList(1, 1, &list) == 0 && list) {
        // The list counts its name as used only after the copy succeeded, so a failed copy is
        // never subscribed.
        if (g_hostFunctions->CopyString(list->names[0], name, -1) == 0) {
            list->namesInUse = 1;
            g_host->SubscribeChannels(&group, list);
        }
    }
    g_hostFunctions->FreeNameList(&list);

    // The lookup runs even when subscribing failed: whether FindChannel knows the name alone
    // decides the result and the message.
    KVChannelRecord *record = g_host->FindChannel(name);
    if (!record)
        ShowError(kChannelMissing);
    return record;
}

// Whether the item server lists an item of exactly this name; says so when not.
bool HostHasItem(const char *name)
{
    KVItemList *list = nullptr;
    // True only when the server exists, reports 0 and hands over a list; the loop and the release
    // below both depend on it.
    const bool obtained = g_itemServer && g_itemServer->GetItemList(0, &list) == 0 && list;
    QList<QByteArray> names;
    if (obtained) {
        for (int i = 0; i < list->GetCount(); ++i) {
            KVItem *item = list->GetAt(i);
            const char *itemName = item ? item->GetName() : nullptr;
            // The name is copied, so the comparison does not depend on the item's memory. A null
            // item or name goes in as an empty string.
            names.append(QByteArray(itemName ? itemName : ""));
        }
    }
    const bool found = names.contains(QByteArray(name));
    if (!found)
        ShowError(kChannelMissing);
    if (obtained)
        list->Release();
    return found;
}

// The values are alternatives, not flags to combine: 3 is refused although it is 1 and 2 together.
bool ValidSelect(int select)
{
    if (select == 1 || select == 2 || select == 4)
        return true;
    ShowError("Info select must be 1 or 2 or 4.");
    return false;
}

// Testing the sign first matters: a count of -1 would turn into 4294967295 as unsigned and let
// nearly every index through. With a count of 3, indexes 0 to 2 pass.
bool IndexBelow(unsigned index, int32_t count)
{
    return count > 0 && index < static_cast<unsigned>(count);
}

// The array of the selected table part when the record has that part and the
// index lies in it; otherwise shows why not and gives null.
float *TableCell(KVChannelRecord *record, int select, unsigned index)
{
    // Kinds 2 and 4 both have the parts for select 1 and 2; the part for select 4 needs kind 4.
    const bool table = record->kind == 2 || record->kind == 4;
    switch (select) {
    case 1:
        if (!table) {
            ShowError("Need to be a Table channel.", MB_TASKMODAL);
            return nullptr;
        }
        if (!IndexBelow(index, record->valueCount)) {
            ShowError("primary axis does not exist.");
            return nullptr;
        }
        // A record with a valid count but no array gives null without a message, here and in the
        // other two cases.
        return record->values ? record->values + index : nullptr;
    case 2:
        if (!table) {
            ShowError("Need to be a Table channel.");
            return nullptr;
        }
        if (!IndexBelow(index, record->xCount)) {
            ShowError("x_axis does not exist.");
            return nullptr;
        }
        return record->xValues ? record->xValues + index : nullptr;
    case 4:
        if (record->kind != 4) {
            ShowError("Need to be a 2D Table channel.");
            return nullptr;
        }
        if (!IndexBelow(index, record->yCount)) {
            ShowError("y_axis does not exist.");
            return nullptr;
        }
        return record->yValues ? record->yValues + index : nullptr;
    }
    // Any other select ends here silently; both callers have already refused it through
    // ValidSelect.
    return nullptr;
}

#define KV_MODULE_STATE() AFX_MANAGE_STATE(AfxGetStaticModuleState())

// The state is switched inside the handed-over work, since it must hold on the thread that runs f;
// it is restored when that work returns.
template <class F> auto OnGuiWithState(F &&f) -> decltype(f())
{
    return CallOnGuiThread([&] {
        KV_MODULE_STATE();
        return f();
    });
}

// Gives 0 when there is no item server, which a script cannot tell from a 0 the server itself
// returned. The server is tested on the GUI thread, right before its use.
template <class F> int ItemServerCall(F &&f)
{
    return OnGuiWithState([&]() -> int { return g_itemServer ? f(g_itemServer) : 0; });
}

} // namespace

KV_EXPORT int KVEXPORTCALL KV_GetItem(const char *name, KVItemRecord *record)
{
    return ItemServerCall([&](KVItemServer *server) { return server->GetItem(name, record); });
}

KV_EXPORT int KVEXPORTCALL KV_SetItem(int a, int b)
{
    return ItemServerCall([&](KVItemServer *server) { return server->SetItem(a, b); });
}

KV_EXPORT int KVEXPORTCALL KV_GetPin(int a, int b)
{
    return ItemServerCall([&](KVItemServer *server) { return server->GetPin(a, b); });
}

KV_EXPORT int KVEXPORTCALL KV_Commit()
{
    return ItemServerCall([](KVItemServer *server) { return server->Commit(); });
}

KV_EXPORT int KVEXPORTCALL KVAPI_Start()
{
    return ItemServerCall([](KVItemServer *server) { return server->Start(); });
}

KV_EXPORT int KVEXPORTCALL KV_Stop()
{
    return ItemServerCall([](KVItemServer *server) { return server->Stop(); });
}

KV_EXPORT int KVEXPORTCALL KV_Validate(int a)
{
    return ItemServerCall([&](KVItemServer *server) { return server->Validate(a); });
}

KV_EXPORT int KVEXPORTCALL KV_GetVersion()
{
    return ItemServerCall([](KVItemServer *server) { return server->GetVersion(); });
}

KV_EXPORT int32_t KVEXPORTCALL KV_CreateNoOpChannel(const char *name)
{
    return CallOnGuiThread([&]() -> int32_t {
        if (!g_itemServer)
            return 0;
        KVItemLists *lists = nullptr;
        // An error code alone does not end the call: after the message, work goes on if lists was
        // filled in all the same.
        if (g_itemServer->GetLists(15, &lists) != 0)
            ShowError("Could not obtain lists.");
        // Without the lists or a channel manager there is nothing to create
        // the channel with.
        if (!lists || !g_channelManager)
            return 0;
        KVItem *item = nullptr;
        const int32_t value = lists->CreateItem(0, name, &item);
        // A failed initialisation is reported but does not stop the creation; the script gets
        // whatever CreateChannel returns.
        if (g_channelManager->InitChannel(value) != 0)
            ShowError("Could not init channel(noOp item).");
        return g_channelManager->CreateChannel(item, 0);
    });
}

KV_EXPORT void KVEXPORTCALL KV_WriteNoOpChannel(const char *name, float value)
{
    OnGuiWithState([&] {
        // SubscribeChannel uses both host pointers without testing them, so this check has to come
        // first.
        if (!HostReadyForChannels())
            return;
        KVChannelRecord *record = SubscribeChannel(name);
        if (!record)
            return;
        // Result 5 brings up the message; other results end the call without one, and the script
        // learns of neither.
        if (g_host->WriteChannel(record, value, 0) == 5)
            ShowError(kChannelMissing);
    });
}

KV_EXPORT float KVEXPORTCALL KV_NoOpChannelValue(const char *name)
{
    return OnGuiWithState([&]() -> float {
        // The order counts: a name the item server does not list is reported here and never
        // subscribed. Each failure gives 0.0, the same as a channel whose value is zero.
        if (!HostReadyForChannels() || !HostHasItem(name))
            return 0.0f;
        KVChannelRecord *record = SubscribeChannel(name);
        if (!record || !record->currentValue)
            return 0.0f;
        return *record->currentValue;
    });
}

KV_EXPORT void KVEXPORTCALL KV_WriteTableChannel(
    const char *name, int select, unsigned index, float value)
{
    OnGuiWithState([&] {
        // The select is tested before the host, so a wrong one is reported even while no host is
        // connected.
        if (!ValidSelect(select) || !HostReadyForChannels())
            return;
        KVChannelRecord *record = SubscribeChannel(name);
        if (!record)
            return;
        float *cell = TableCell(record, select, index);
        if (!cell)
            return;
        *cell = value;
        // The value is already in the record's own array; the host is then told which part
        // changed, so the commit must follow the write.
        if (g_host->CommitTableChannel(record, select) == 5)
            ShowError(kChannelMissing);
    });
}

KV_EXPORT float KVEXPORTCALL KV_TableChannelValue(const char *name, int select, unsigned index)
{
    return OnGuiWithState([&]() -> float {
        if (!ValidSelect(select) || !HostReadyForChannels() || !HostHasItem(name))
            return 0.0f;
        KVChannelRecord *record = SubscribeChannel(name);
        if (!record)
            return 0.0f;
        const float *cell = TableCell(record, select, index);
        // With select 2, index 3 and an xCount of 3, TableCell shows "x_axis does not exist." and
        // the script receives 0.0.
        return cell ? *cell : 0.0f;
    });
}

KV_EXPORT void KVEXPORTCALL Debug(const char *text)
{
    // The script waits until the box is dismissed, because the hand-over ends only when
    // MessageBoxA returns. Null text shows an empty box.
    CallOnGuiThread([&] { MessageBoxA(PanelOwnerWindow(), text ? text : "", "Info", MB_OK); });
}
