#ifndef PLUGIN_LOADER_H
#define PLUGIN_LOADER_H

#include "EntryPoints.h"

#include <string>
#include <vector>

class RecordingHost;

// One plug-in library loaded the way the host loads it (RTLD_NOW | RTLD_LOCAL),
// with its entry points looked up by name.
class PluginLoader
{
public:
    PluginLoader() = default;
    ~PluginLoader();
    PluginLoader(const PluginLoader &) = delete;
    PluginLoader &operator=(const PluginLoader &) = delete;

    bool load(const std::string &path);
    // Unloading is left to the end of the process unless asked for.
    void unload();
    bool isLoaded() const { return m_handle != nullptr; }
    const std::string &error() const { return m_error; }
    const std::string &path() const { return m_path; }

    void *symbol(const char *name) const;
    template <class F> F *entry(const char *name) const
    {
        return reinterpret_cast<F *>(symbol(name));
    }

    // The host's start-up: InitializeDockablePlugIn, GetPlugInName,
    // GetPlugInMenuString, InitializeDockablePlugInFinished(0, ids, values),
    // HostReady, SavableWindows. Entry points the library lacks are skipped.
    bool startUp(RecordingHost &host, const std::vector<int> &ids = { 22 },
        const std::vector<int> &values = { 1 });

    // What start-up read.
    std::string name;
    int nameLength = 0;
    std::string menu;
    int menuLength = 0;
    SavableWindowEntry *savableWindows = nullptr;

    // The entries of a menu text: "Name"=index; in order.
    struct MenuEntry
    {
        std::string text;
        int index;
    };
    static std::vector<MenuEntry> parseMenu(const std::string &menu);

    void menuClicked(int index) const;
    void targetConnected() const;
    void targetDisconnected() const;

private:
    void *m_handle = nullptr;
    std::string m_path;
    std::string m_error;
};

#endif // PLUGIN_LOADER_H
