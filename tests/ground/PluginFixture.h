#ifndef GROUND_PLUGIN_FIXTURE_H
#define GROUND_PLUGIN_FIXTURE_H

#include "PluginLoader.h"

#include <cstdlib>
#include <string>

// The built plug-ins, loaded once per process as the host loads them.
struct PluginUnderTest
{
    const char *library;
    const char *moduleName;
};

inline const PluginUnderTest kScriptora { "libScriptoraPanel.so", "ScriptoraPanel" };
inline const PluginUnderTest kPagesmith { "libPagesmithPanel.so", "PagesmithPanel" };

inline PluginLoader &LoadedPlugin(const PluginUnderTest &plugin)
{
    static PluginLoader scriptora;
    static PluginLoader pagesmith;
    PluginLoader &loader = &plugin == &kScriptora ? scriptora : pagesmith;
    if (!loader.isLoaded()) {
        const char *build = std::getenv("KV_BUILD_DIR");
        loader.load(std::string(build ? build : ".") + "/lib/" + plugin.library);
    }
    return loader;
}

#endif // GROUND_PLUGIN_FIXTURE_H
