/*
 * Plays the window manager for a plug-in and keeps what it is told in the RecordingHost:
 * registered faces, window arguments, and added windows by token. Calls are recorded before they
 * take effect, and the returned codes come from the owner. AddWindow differs from the rest in that
 * 0 means refusal.
 */
#include "SimWindowManager.h"
#include "RecordingHost.h"

#include <algorithm>

namespace {
// Where an added window lands inside the main window.
constexpr int kPlacementX = 16;
constexpr int kPlacementY = 48;

const std::string kPrefix = "KVWindowManager::";

// Appends without a duplicate check, so a face registered twice is listed twice. It is listed
// whatever result the owner then returns.
template <typename Face>
int Keep(RecordingHost &owner, const char *call, std::vector<Face *> &list, Face *face)
{
    owner.record(kPrefix + call);
    list.push_back(face);
    return owner.result(kPrefix + call, 0);
}

// Removes every entry equal to face, so one call undoes repeated registrations and an unknown face
// changes nothing.
template <typename Face>
int Forget(RecordingHost &owner, const char *call, std::vector<Face *> &list, Face *face)
{
    owner.record(kPrefix + call);
    list.erase(std::remove(list.begin(), list.end(), face), list.end());
    return owner.result(kPrefix + call, 0);
}
} // namespace

int SimWindowManager::RegisterControlWindow(KVControlWindow *window)
{
    return Keep(m_owner, "RegisterControlWindow", m_owner.controlWindows, window);
}

int SimWindowManager::UnregisterControlWindow(KVControlWindow *window)
{
    return Forget(m_owner, "UnregisterControlWindow", m_owner.controlWindows, window);
}

int SimWindowManager::BeginMoveSize(KVWindow *window)
{
    return recordWindowCall("BeginMoveSize", window);
}

int SimWindowManager::MoveSize(KVWindow *window)
{
    return recordWindowCall("MoveSize", window);
}

int SimWindowManager::EndMoveSize(KVWindow *window)
{
    return recordWindowCall("EndMoveSize", window);
}

int SimWindowManager::RemoveWindow(KVWindow *window)
{
    const int result = recordWindowCall("RemoveWindow", window);
    // The map is keyed by token, so the window is searched for by value and every token naming it
    // goes. Continuing from the iterator that erase returns avoids using one that is no longer
    // valid.
    for (auto it = m_owner.addedWindows.begin(); it != m_owner.addedWindows.end();) {
        if (it->second == window)
            it = m_owner.addedWindows.erase(it);
        else
            ++it;
    }
    return result;
}

int SimWindowManager::RegisterLayoutManager(KVLayoutManager *manager)
{
    return Keep(m_owner, "RegisterLayoutManager", m_owner.layoutManagers, manager);
}

int SimWindowManager::UnregisterLayoutManager(KVLayoutManager *manager)
{
    return Forget(m_owner, "UnregisterLayoutManager", m_owner.layoutManagers, manager);
}

int SimWindowManager::NotifyDisconnected(int which)
{
    m_owner.record("KVWindowManager::NotifyDisconnected(" + std::to_string(which) + ")");
    return m_owner.result("KVWindowManager::NotifyDisconnected", 0);
}

int SimWindowManager::AddWindow(KVWindow *window, int *token)
{
    m_owner.record("KVWindowManager::AddWindow");
    // On 0 no token is drawn and the caller's variable keeps its old value.
    const int result = m_owner.result("KVWindowManager::AddWindow", m_owner.addWindowResult);
    if (result == 0)
        return 0;
    // Drawn even if the caller passes no pointer, because the window is stored under it.
    const int issued = m_owner.nextToken();
    if (token)
        *token = issued;
    m_owner.addedWindows[issued] = window;
    if (m_owner.placeAddedWindows)
        placeOverMainWindow(window);
    return result;
}

int SimWindowManager::ActivateWindow(int token)
{
    m_owner.record("KVWindowManager::ActivateWindow(" + std::to_string(token) + ")");
    return m_owner.result("KVWindowManager::ActivateWindow", 0);
}

void *SimWindowManager::GetService31()
{
    m_owner.record("KVWindowManager::GetService31");
    return nullptr;
}

// The move, size and remove calls keep their window argument for the tests.
int SimWindowManager::recordWindowCall(const char *call, KVWindow *window)
{
    m_owner.record(kPrefix + call);
    m_owner.windowArguments.emplace_back(call, window);
    return m_owner.result(kPrefix + call, 0);
}

void SimWindowManager::placeOverMainWindow(KVWindow *window)
{
    if (!window || !m_owner.mainWindow)
        return;
    HWND hwnd = window->GetHwnd();
    RECT main {};
    if (!hwnd || !GetWindowRect(m_owner.mainWindow, &main))
        return;
    // Only the position changes: SWP_NOSIZE makes the zero sizes ignored. With the main window at
    // 100, 200 the position asked for is 116, 248.
    SetWindowPos(hwnd, nullptr, main.left + kPlacementX, main.top + kPlacementY, 0, 0,
        SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
}
