#include "PluginLoader.h"
#include "RecordingHost.h"

#include <dlfcn.h>

PluginLoader::~PluginLoader()
{
    // Plug-ins register Qt objects and atexit work: they stay until the process ends.
}

bool PluginLoader::load(const std::string &path)
{
    m_path = path;
    m_handle = dlopen(path.c_str(), RTLD_NOW | RTLD_LOCAL);
    if (!m_handle) {
        const char *why = dlerror();
        m_error = why ? why : "dlopen failed";
        return false;
    }
    m_error.clear();
    return true;
}

void PluginLoader::unload()
{
    if (m_handle)
        dlclose(m_handle);
    m_handle = nullptr;
}

void *PluginLoader::symbol(const char *name) const
{
    return m_handle ? dlsym(m_handle, name) : nullptr;
}

bool PluginLoader::startUp(
    RecordingHost &host, const std::vector<int> &ids, const std::vector<int> &values)
{
    auto initialize = entry<decltype(InitializeDockablePlugIn)>("InitializeDockablePlugIn");
    if (!initialize)
        return false;
    initialize(1, host.host(), host.functions());

    const char *text = nullptr;
    if (auto getName = entry<decltype(GetPlugInName)>("GetPlugInName")) {
        getName(&text, &nameLength);
        name = text ? text : "";
    }
    text = nullptr;
    if (auto getMenu = entry<decltype(GetPlugInMenuString)>("GetPlugInMenuString")) {
        getMenu(&text, &menuLength);
        menu = text ? text : "";
    }
    if (auto finished
        = entry<decltype(InitializeDockablePlugInFinished)>("InitializeDockablePlugInFinished")) {
        std::vector<int> paired = values;
        paired.resize(ids.size(), 0);
        finished(0, ids.data(), paired.data(), unsigned(ids.size()));
    }
    if (auto ready = entry<decltype(HostReady)>("HostReady"))
        ready(0, host.windowManager());
    if (auto savable = entry<decltype(SavableWindows)>("SavableWindows"))
        savableWindows = savable();
    return true;
}

std::vector<PluginLoader::MenuEntry> PluginLoader::parseMenu(const std::string &menu)
{
    std::vector<MenuEntry> entries;
    size_t at = 0;
    while ((at = menu.find('"', at)) != std::string::npos) {
        const size_t close = menu.find('"', at + 1);
        if (close == std::string::npos)
            break;
        const size_t equals = menu.find_first_not_of(" \t", close + 1);
        if (equals == std::string::npos || menu[equals] != '=') {
            at = close + 1;
            continue;
        }
        const size_t end = menu.find(';', equals);
        if (end == std::string::npos)
            break;
        try {
            entries.push_back({ menu.substr(at + 1, close - at - 1),
                std::stoi(menu.substr(equals + 1, end - equals - 1)) });
        } catch (const std::exception &) {
            // an entry without a number is no command
        }
        at = end + 1;
    }
    return entries;
}

void PluginLoader::menuClicked(int index) const
{
    if (auto clicked = entry<decltype(MenuClicked)>("MenuClicked"))
        clicked(index);
}

void PluginLoader::targetConnected() const
{
    if (auto connected = entry<decltype(TargetConnected)>("TargetConnected"))
        connected();
}

void PluginLoader::targetDisconnected() const
{
    if (auto disconnected = entry<decltype(TargetDisconnected)>("TargetDisconnected"))
        disconnected();
}
