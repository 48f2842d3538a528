// For tests that link the plug-in's own code: the recording host wired into
// the library's host pointers, and the pointers cleared again.
#ifndef PANEL_HOST_GLOBALS_H
#define PANEL_HOST_GLOBALS_H

struct KVHostFunctions;
class RecordingHost;

// functions replaces the recording host's function table when given.
void WireHostGlobals(RecordingHost &recording, KVHostFunctions *functions = nullptr);
void ClearHostGlobals();

#endif // PANEL_HOST_GLOBALS_H
