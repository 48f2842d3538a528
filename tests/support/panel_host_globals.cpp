/*
 * Points five global host pointers at the recording host's parts and later sets the same five to
 * null; the recording host must outlive the time between.
 */
#include "panel_host_globals.h"

#include "Globals.h"
#include "RecordingHost.h"

void WireHostGlobals(RecordingHost &recording, KVHostFunctions *functions)
{
    g_host = recording.host();
    g_hostFunctions = functions ? functions : recording.functions();
    g_itemServer = recording.itemServer();
    g_channelManager = recording.channelManager();
    g_windowManager = recording.windowManager();
}

void ClearHostGlobals()
{
    g_host = nullptr;
    g_hostFunctions = nullptr;
    g_itemServer = nullptr;
    g_channelManager = nullptr;
    g_windowManager = nullptr;
}
