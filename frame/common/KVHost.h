// The host application's interfaces and records, as the host lays them out.
//
// Every interface is a table of operations at fixed positions. Positions the
// plug-ins never call are held by placeholder operations so that the named ones
// land on their slots; there is no virtual destructor (it would take two slots).
// Record offsets are those of the 32-bit host; under 4-byte pointers the
// static_asserts below hold them, elsewhere the same fields keep their order
// with natural alignment.
#ifndef KV_HOST_H
#define KV_HOST_H

#include <cstddef>
#include <cstdint>

#include "windows.h"

// Calling convention of the host's operations and of the plug-ins' exports.
#define KVHOSTCALL
#define KVEXPORTCALL

#define KV_PLACEHOLDER(n) virtual void KVHOSTCALL Placeholder##n() = 0

// Channel ids carry pointers to channel records.
typedef intptr_t KVChannelId;

// ---------------------------------------------------------------- records

struct KVItemRecord
{
    char reserved0[0x40];
    const char *valueText; // +0x40
    char reserved1[4096 - 0x40 - sizeof(const char *)];
};

struct KVChannelRecord
{
    int32_t kind; // +0x00: 2 one-dimensional table, 4 two-dimensional table
    char reserved0[0x20];
    float *currentValue; // +0x24
    int32_t valueCount; // +0x28
    char reserved1[4];
    float *values; // +0x30
    char reserved2[4];
    char formatBlock[0x64]; // +0x38, inline
    int32_t xCount; // +0x9C
    char reserved3[4];
    float *xValues; // +0xA4
    char reserved4[0x44];
    int32_t yCount; // +0xEC
    char reserved5[4];
    float *yValues; // +0xF4
};

struct KVNameList
{
    char reserved0[8];
    int32_t namesInUse; // +0x08
    char **names; // +0x0C
};

struct KVString
{
    char reserved0[12];
    const char *text; // +0x0C
};

#if UINTPTR_MAX == 0xFFFFFFFFu
static_assert(sizeof(KVItemRecord) == 4096, "KVItemRecord size");
static_assert(offsetof(KVItemRecord, valueText) == 0x40, "KVItemRecord::valueText");
static_assert(offsetof(KVChannelRecord, kind) == 0x00, "KVChannelRecord::kind");
static_assert(offsetof(KVChannelRecord, currentValue) == 0x24, "KVChannelRecord::currentValue");
static_assert(offsetof(KVChannelRecord, valueCount) == 0x28, "KVChannelRecord::valueCount");
static_assert(offsetof(KVChannelRecord, values) == 0x30, "KVChannelRecord::values");
static_assert(offsetof(KVChannelRecord, formatBlock) == 0x38, "KVChannelRecord::formatBlock");
static_assert(offsetof(KVChannelRecord, xCount) == 0x9C, "KVChannelRecord::xCount");
static_assert(offsetof(KVChannelRecord, xValues) == 0xA4, "KVChannelRecord::xValues");
static_assert(offsetof(KVChannelRecord, yCount) == 0xEC, "KVChannelRecord::yCount");
static_assert(offsetof(KVChannelRecord, yValues) == 0xF4, "KVChannelRecord::yValues");
static_assert(offsetof(KVNameList, namesInUse) == 0x08, "KVNameList::namesInUse");
static_assert(offsetof(KVNameList, names) == 0x0C, "KVNameList::names");
static_assert(offsetof(KVString, text) == 0x0C, "KVString::text");
#else
static_assert(sizeof(KVItemRecord) == 4096, "KVItemRecord size");
#endif

// ---------------------------------------------------------------- host interfaces

class KVItemServer;
class KVWindowManager;
class KVChannelManager;
class KVItemLists;
class KVItemList;
class KVItem;
class KVItemCategory;
class KVWindow;
class KVControlWindow;
class KVLayoutManager;
class KVChannelGroup;

class KVHost
{
public:
    KV_PLACEHOLDER(0);
    KV_PLACEHOLDER(1);
    virtual KVItemServer *KVHOSTCALL GetItemServer(int which) = 0; // 2
    KV_PLACEHOLDER(3);
    virtual KVWindowManager *KVHOSTCALL GetWindowManager() = 0; // 4
    virtual void *KVHOSTCALL GetService5() = 0; // 5
    virtual void *KVHOSTCALL GetService6() = 0; // 6
    virtual void *KVHOSTCALL GetService7() = 0; // 7
    KV_PLACEHOLDER(8);
    KV_PLACEHOLDER(9);
    virtual HWND KVHOSTCALL GetMainWindow() = 0; // 10
    virtual int KVHOSTCALL RegisterShortcut(const char *text, int value) = 0; // 11
    KV_PLACEHOLDER(12);
    virtual int KVHOSTCALL FilterMessage(MSG *message) = 0; // 13
    virtual void *KVHOSTCALL GetService14() = 0; // 14
    KV_PLACEHOLDER(15);
    KV_PLACEHOLDER(16);
    KV_PLACEHOLDER(17);
    KV_PLACEHOLDER(18);
    KV_PLACEHOLDER(19);
    KV_PLACEHOLDER(20);
    KV_PLACEHOLDER(21);
    KV_PLACEHOLDER(22);
    KV_PLACEHOLDER(23);
    virtual int KVHOSTCALL GetSetting(const char *name, KVString **out) = 0; // 24
    KV_PLACEHOLDER(25);
    KV_PLACEHOLDER(26);
    KV_PLACEHOLDER(27);
    KV_PLACEHOLDER(28);
    KV_PLACEHOLDER(29);
    KV_PLACEHOLDER(30);
    KV_PLACEHOLDER(31);
    virtual int KVHOSTCALL CommitTableChannel(KVChannelRecord *record, int select) = 0; // 32
    KV_PLACEHOLDER(33);
    KV_PLACEHOLDER(34);
    KV_PLACEHOLDER(35);
    virtual int KVHOSTCALL WriteChannel(KVChannelRecord *record, float value, int flags) = 0; // 36
    KV_PLACEHOLDER(37);
    KV_PLACEHOLDER(38);
    virtual KVChannelRecord *KVHOSTCALL FindChannel(const char *name) = 0; // 39
    virtual int KVHOSTCALL AllocateChannelInfo(const char *name, KVChannelRecord **out,
        int flags)
        = 0; // 40
    KV_PLACEHOLDER(41);
    KV_PLACEHOLDER(42);
    KV_PLACEHOLDER(43);
    KV_PLACEHOLDER(44);
    virtual int KVHOSTCALL SubscribeChannels(KVChannelGroup *group, KVNameList *names) = 0; // 45
    KV_PLACEHOLDER(46);
    virtual void *KVHOSTCALL GetService47() = 0; // 47
};

class KVWindowManager
{
public:
    KV_PLACEHOLDER(0);
    KV_PLACEHOLDER(1);
    KV_PLACEHOLDER(2);
    KV_PLACEHOLDER(3);
    KV_PLACEHOLDER(4);
    KV_PLACEHOLDER(5);
    KV_PLACEHOLDER(6);
    virtual int KVHOSTCALL RegisterControlWindow(KVControlWindow *window) = 0; // 7
    virtual int KVHOSTCALL UnregisterControlWindow(KVControlWindow *window) = 0; // 8
    KV_PLACEHOLDER(9);
    virtual int KVHOSTCALL BeginMoveSize(KVWindow *window) = 0; // 10
    virtual int KVHOSTCALL MoveSize(KVWindow *window) = 0; // 11
    virtual int KVHOSTCALL EndMoveSize(KVWindow *window) = 0; // 12
    virtual int KVHOSTCALL RemoveWindow(KVWindow *window) = 0; // 13
    KV_PLACEHOLDER(14);
    KV_PLACEHOLDER(15);
    KV_PLACEHOLDER(16);
    KV_PLACEHOLDER(17);
    virtual int KVHOSTCALL RegisterLayoutManager(KVLayoutManager *manager) = 0; // 18
    virtual int KVHOSTCALL UnregisterLayoutManager(KVLayoutManager *manager) = 0; // 19
    virtual int KVHOSTCALL NotifyDisconnected(int which) = 0; // 20
    KV_PLACEHOLDER(21);
    KV_PLACEHOLDER(22);
    KV_PLACEHOLDER(23);
    virtual int KVHOSTCALL AddWindow(KVWindow *window, int *token) = 0; // 24
    KV_PLACEHOLDER(25);
    virtual int KVHOSTCALL ActivateWindow(int token) = 0; // 26
    KV_PLACEHOLDER(27);
    KV_PLACEHOLDER(28);
    KV_PLACEHOLDER(29);
    KV_PLACEHOLDER(30);
    virtual void *KVHOSTCALL GetService31() = 0; // 31
};

class KVItemServer
{
public:
    virtual int KVHOSTCALL GetVersion() = 0; // 0
    KV_PLACEHOLDER(1);
    KV_PLACEHOLDER(2);
    KV_PLACEHOLDER(3);
    virtual int KVHOSTCALL GetItem(const char *name, KVItemRecord *record) = 0; // 4
    virtual int KVHOSTCALL SetItem(int a, int b) = 0; // 5
    virtual int KVHOSTCALL GetPin(int a, int b) = 0; // 6
    virtual int KVHOSTCALL Commit() = 0; // 7
    virtual int KVHOSTCALL Stop() = 0; // 8
    virtual int KVHOSTCALL Start() = 0; // 9
    virtual int KVHOSTCALL Validate(int a) = 0; // 10
    KV_PLACEHOLDER(11);
    KV_PLACEHOLDER(12);
    KV_PLACEHOLDER(13);
    KV_PLACEHOLDER(14);
    KV_PLACEHOLDER(15);
    virtual int KVHOSTCALL GetLists(int which, KVItemLists **out) = 0; // 16
    virtual int KVHOSTCALL GetItemList(int which, KVItemList **out) = 0; // 17
    KV_PLACEHOLDER(18);
    virtual int KVHOSTCALL GetChannelManager(KVChannelManager **out) = 0; // 19
};

class KVItemLists
{
public:
    KV_PLACEHOLDER(0);
    KV_PLACEHOLDER(1);
    virtual int32_t KVHOSTCALL CreateItem(int flags, const char *name, KVItem **out) = 0; // 2
};

class KVChannelManager
{
public:
    KV_PLACEHOLDER(0);
    KV_PLACEHOLDER(1);
    virtual int KVHOSTCALL InitChannel(int32_t value) = 0; // 2
    KV_PLACEHOLDER(3);
    KV_PLACEHOLDER(4);
    KV_PLACEHOLDER(5);
    KV_PLACEHOLDER(6);
    virtual int32_t KVHOSTCALL CreateChannel(KVItem *item, int flags) = 0; // 7
};

class KVItemList
{
public:
    KV_PLACEHOLDER(0);
    virtual int KVHOSTCALL Release() = 0; // 1
    virtual int KVHOSTCALL GetCount() = 0; // 2
    virtual KVItem *KVHOSTCALL GetAt(int index) = 0; // 3
};

class KVItem
{
public:
    KV_PLACEHOLDER(0);
    virtual int KVHOSTCALL Release() = 0; // 1
    virtual KVItemCategory *KVHOSTCALL GetCategory() = 0; // 2
    KV_PLACEHOLDER(3);
    virtual const char *KVHOSTCALL GetName() = 0; // 4
};

class KVItemCategory
{
public:
    KV_PLACEHOLDER(0);
    KV_PLACEHOLDER(1);
    KV_PLACEHOLDER(2);
    virtual const char *KVHOSTCALL GetName() = 0; // 3
};

// The host's table of plain functions, by index.
typedef void(KVHOSTCALL *KVReservedFunction)();
struct KVHostFunctions
{
    KVReservedFunction reserved0;
    KVReservedFunction reserved1;
    KVReservedFunction reserved2;
    int(KVHOSTCALL *CopyString)(char *to, const char *from, int count); // 3
    KVReservedFunction reserved4;
    KVReservedFunction reserved5;
    int(KVHOSTCALL *CreateNameList)(int a, int b, KVNameList **out); // 6
    KVReservedFunction reserved7;
    void(KVHOSTCALL *FreeNameList)(KVNameList **list); // 8
    KVReservedFunction reserved9;
    KVReservedFunction reserved10;
    KVReservedFunction reserved11;
    KVReservedFunction reserved12;
    void(KVHOSTCALL *FormatValue)(void *formatBlock, float value, KVString **text); // 13
};

static_assert(offsetof(KVHostFunctions, CopyString) == 3 * sizeof(void *), "CopyString");
static_assert(offsetof(KVHostFunctions, CreateNameList) == 6 * sizeof(void *), "CreateNameList");
static_assert(offsetof(KVHostFunctions, FreeNameList) == 8 * sizeof(void *), "FreeNameList");
static_assert(offsetof(KVHostFunctions, FormatValue) == 13 * sizeof(void *), "FormatValue");

#endif // KV_HOST_H
