#include "SimWindowManager.h"
#include "RecordingHost.h"

#include <algorithm>

namespace {
// Where an added window lands inside the main window.
constexpr int kPlacementX = 16;
constexpr int kPlacementY = 48;
} // namespace

int SimWindowManager::RegisterControlWindow(KVControlWindow *window)
{
    m_owner.record("KVWindowManager::RegisterControlWindow");
    m_owner.controlWindows.push_back(window);
    return m_owner.result("KVWindowManager::RegisterControlWindow", 0);
}

int SimWindowManager::UnregisterControlWindow(KVControlWindow *window)
{
    m_owner.record("KVWindowManager::UnregisterControlWindow");
    auto &list = m_owner.controlWindows;
    list.erase(std::remove(list.begin(), list.end(), window), list.end());
    return m_owner.result("KVWindowManager::UnregisterControlWindow", 0);
}

int SimWindowManager::BeginMoveSize(KVWindow *window)
{
    m_owner.record("KVWindowManager::BeginMoveSize");
    m_owner.windowArguments.emplace_back("BeginMoveSize", window);
    return m_owner.result("KVWindowManager::BeginMoveSize", 0);
}

int SimWindowManager::MoveSize(KVWindow *window)
{
    m_owner.record("KVWindowManager::MoveSize");
    m_owner.windowArguments.emplace_back("MoveSize", window);
    return m_owner.result("KVWindowManager::MoveSize", 0);
}

int SimWindowManager::EndMoveSize(KVWindow *window)
{
    m_owner.record("KVWindowManager::EndMoveSize");
    m_owner.windowArguments.emplace_back("EndMoveSize", window);
    return m_owner.result("KVWindowManager::EndMoveSize", 0);
}

int SimWindowManager::RemoveWindow(KVWindow *window)
{
    m_owner.record("KVWindowManager::RemoveWindow");
    m_owner.windowArguments.emplace_back("RemoveWindow", window);
    for (auto it = m_owner.addedWindows.begin(); it != m_owner.addedWindows.end();) {
        if (it->second == window)
            it = m_owner.addedWindows.erase(it);
        else
            ++it;
    }
    return m_owner.result("KVWindowManager::RemoveWindow", 0);
}

int SimWindowManager::RegisterLayoutManager(KVLayoutManager *manager)
{
    m_owner.record("KVWindowManager::RegisterLayoutManager");
    m_owner.layoutManagers.push_back(manager);
    return m_owner.result("KVWindowManager::RegisterLayoutManager", 0);
}

int SimWindowManager::UnregisterLayoutManager(KVLayoutManager *manager)
{
    m_owner.record("KVWindowManager::UnregisterLayoutManager");
    auto &list = m_owner.layoutManagers;
    list.erase(std::remove(list.begin(), list.end(), manager), list.end());
    return m_owner.result("KVWindowManager::UnregisterLayoutManager", 0);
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
