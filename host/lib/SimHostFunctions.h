#ifndef SIM_HOST_FUNCTIONS_H
#define SIM_HOST_FUNCTIONS_H

#include "KVHost.h"

// Fills the host's table of plain functions.
void FillSimHostFunctions(KVHostFunctions *table);

// How many characters each buffer of a created name list holds.
constexpr int kSimNameBufferSize = 256;

#endif // SIM_HOST_FUNCTIONS_H
