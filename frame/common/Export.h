#ifndef KV_EXPORT_H
#define KV_EXPORT_H

#include "KVHost.h"

// An entry point or script export: a plain C symbol under its own name.
#define KV_EXPORT extern "C" __attribute__((visibility("default")))

#endif // KV_EXPORT_H
