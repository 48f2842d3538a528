#include "SimWindowManager.h"
#include "RecordingHost.h"

#include <algorithm>

namespace {
// Where an added window lands inside the main window.
constexpr int kPlacementX = 16;
constexpr int kPlacementY = 48;

const std::string kPrefix = "KVWindowManager::";

template <typename Face>
void Forget(std::vector<Face *> &list, Face *face)
{
    list.erase(std::remove(list.begin(), list.end(), face), list.end());
}
} // namespace

int SimWindowManager::RegisterControlWindow(KVControlWindow *window)
{
    m_owner.record(kPrefix + "RegisterControlWindow");
    m_owner.controlWindows.push_back(window);
    return m_owner.result(kPrefix + "RegisterControlWindow", 0);
}

int SimWindowManager::UnregisterControlWindow(KVControlWindow *window)
{
    m_owner.record(kPrefix + "UnregisterControlWindow");
    Forget(m_owner.controlWindows, window);
    return m_owner.result(kPrefix + "UnregisterControlWindow", 0);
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
    m_owner.record(kPrefix + "RegisterLayoutManager");
    m_owner.layoutManagers.push_back(manager);
    return m_owner.result(kPrefix + "RegisterLayoutManager", 0);
}

int SimWindowManager::UnregisterLayoutManager(KVLayoutManager *manager)
{
    m_owner.record(kPrefix + "UnregisterLayoutManager");
    Forget(m_owner.layoutManagers, manager);
    return m_owner.result(kPrefix + "UnregisterLayoutManager", 0);
}

int SimWindowManager::NotifyDisconnected(int which)
{
    m_owner.record("KVWindowManager::NotifyDisconnected(" + std::to_string(which) + ")");
    return m_owner.result("KVWindowManager::NotifyDisconnected", 0);
}

int SimWindowManager::AddWindow(KVWindow *window, int *token)
{
    m_owner.record("KVWindowManager::AddWindow");
    const int result = m_owner.result("KVWindowManager::AddWindow", m_owner.addWindowResult);
    if (result == 0)
        return 0;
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
    RECT main{};
    if (!hwnd || !GetWindowRect(m_owner.mainWindow, &main))
        return;
    SetWindowPos(hwnd, nullptr, main.left + kPlacementX, main.top + kPlacementY, 0, 0,
                 SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
}
