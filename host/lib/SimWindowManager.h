/*
 * Declares the window manager that a plug-in calls. Registered faces, tokens and window arguments
 * all live in the RecordingHost, so this object only translates calls into changes there.
 * Operations without behaviour are placeholders that log their name.
 */
#ifndef SIM_WINDOW_MANAGER_H
#define SIM_WINDOW_MANAGER_H

#include "KVHost.h"
#include "SimPlaceholders.h"

class RecordingHost;

// The host's window manager: keeps the registered faces and places added
// windows over the main window.
class SimWindowManager : public KVWindowManager
{
public:
    explicit SimWindowManager(RecordingHost &owner)
        : m_owner(owner)
    {
    }

    SIM_PLACEHOLDER(KVWindowManager, 0)
    SIM_PLACEHOLDER(KVWindowManager, 1)
    SIM_PLACEHOLDER(KVWindowManager, 2)
    SIM_PLACEHOLDER(KVWindowManager, 3)
    SIM_PLACEHOLDER(KVWindowManager, 4)
    SIM_PLACEHOLDER(KVWindowManager, 5)
    SIM_PLACEHOLDER(KVWindowManager, 6)
    int KVHOSTCALL RegisterControlWindow(KVControlWindow *window) override;
    // Takes out all entries for the window, however often it was registered.
    int KVHOSTCALL UnregisterControlWindow(KVControlWindow *window) override;
    SIM_PLACEHOLDER(KVWindowManager, 9)
    int KVHOSTCALL BeginMoveSize(KVWindow *window) override;
    int KVHOSTCALL MoveSize(KVWindow *window) override;
    int KVHOSTCALL EndMoveSize(KVWindow *window) override;
    // Also forgets every token under which the window was added.
    int KVHOSTCALL RemoveWindow(KVWindow *window) override;
    SIM_PLACEHOLDER(KVWindowManager, 14)
    SIM_PLACEHOLDER(KVWindowManager, 15)
    SIM_PLACEHOLDER(KVWindowManager, 16)
    SIM_PLACEHOLDER(KVWindowManager, 17)
    int KVHOSTCALL RegisterLayoutManager(KVLayoutManager *manager) override;
    int KVHOSTCALL UnregisterLayoutManager(KVLayoutManager *manager) override;
    int KVHOSTCALL NotifyDisconnected(int which) override;
    SIM_PLACEHOLDER(KVWindowManager, 21)
    SIM_PLACEHOLDER(KVWindowManager, 22)
    SIM_PLACEHOLDER(KVWindowManager, 23)
    int KVHOSTCALL AddWindow(KVWindow *window, int *token) override;
    SIM_PLACEHOLDER(KVWindowManager, 25)
    int KVHOSTCALL ActivateWindow(int token) override;
    SIM_PLACEHOLDER(KVWindowManager, 27)
    SIM_PLACEHOLDER(KVWindowManager, 28)
    SIM_PLACEHOLDER(KVWindowManager, 29)
    SIM_PLACEHOLDER(KVWindowManager, 30)
    void *KVHOSTCALL GetService31() override;

private:
    // Logs the call, stores the window beside the call's name and returns the owner's result; the
    // move and size calls consist of this alone.
    int recordWindowCall(const char *call, KVWindow *window);
    // Leaves the window where it is if either window is missing or the main window's rectangle
    // cannot be read.
    void placeOverMainWindow(KVWindow *window);

    // Held by reference, so the owner must outlive this object.
    RecordingHost &m_owner;
};

#endif // SIM_WINDOW_MANAGER_H
