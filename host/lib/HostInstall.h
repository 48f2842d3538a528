#ifndef HOST_INSTALL_H
#define HOST_INSTALL_H

#include <string>

// The host's uninstall entry: "DisplayName" "Tessaro" and "InstallLocation" the
// folder, with a trailing '/', under the uninstall key of the registry view
// the process reads (the WOW64 one when wow64).
bool RegisterHostInstall(
    const std::string &folder, bool wow64 = false, const std::string &entryName = "Tessaro");

// Any uninstall entry, for tests: a value left empty is not written.
bool WriteUninstallEntry(const std::string &entryName, const std::string &displayName,
    const std::string &installLocation, bool wow64 = false);

extern const char kUninstallKeyPath[];
extern const char kUninstallKeyPathWow64[];

#endif // HOST_INSTALL_H
