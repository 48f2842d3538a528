// The item, channel and debug functions that layout scripts call, beside the
// widget functions. PrintfString is defined with the debugger log.
#ifndef ITEM_CHANNEL_EXPORTS_H
#define ITEM_CHANNEL_EXPORTS_H

#include <cstdint>

#include "Export.h"

// Rows of (result, name, parameters): declared here, and the table the
// library's list of exported symbols is made from.
#define KV_ITEM_CHANNEL_EXPORTS(X)                                                                 \
    X(int, KV_GetItem, (const char *name, KVItemRecord *record))                                   \
    X(int, KV_SetItem, (int a, int b))                                                             \
    X(int, KV_GetPin, (int a, int b))                                                              \
    X(int, KV_Commit, ())                                                                          \
    X(int, KVAPI_Start, ())                                                                        \
    X(int, KV_Stop, ())                                                                            \
    X(int, KV_Validate, (int a))                                                                   \
    X(int, KV_GetVersion, ())                                                                      \
    X(int32_t, KV_CreateNoOpChannel, (const char *name))                                           \
    X(void, KV_WriteNoOpChannel, (const char *name, float value))                                  \
    X(float, KV_NoOpChannelValue, (const char *name))                                              \
    X(void, KV_WriteTableChannel, (const char *name, int select, unsigned index, float value))     \
    X(float, KV_TableChannelValue, (const char *name, int select, unsigned index))                 \
    X(void, Debug, (const char *text))                                                             \
    X(void, PrintfString, (const char *text))

#ifndef KV_DECLARE_ITEM_CHANNEL_EXPORT
#define KV_DECLARE_ITEM_CHANNEL_EXPORT(Result, Name, Params)                                       \
    KV_EXPORT Result KVEXPORTCALL Name Params;
#endif

KV_ITEM_CHANNEL_EXPORTS(KV_DECLARE_ITEM_CHANNEL_EXPORT)

#endif // ITEM_CHANNEL_EXPORTS_H
