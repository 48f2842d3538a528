#include "HostInstall.h"

#include "windows.h"

const char kUninstallKeyPath[] = "SOFTWARE\\Microsoft\\Windows\\CurrentVersion\\Uninstall";
const char kUninstallKeyPathWow64[]
    = "SOFTWARE\\Wow6432Node\\Microsoft\\Windows\\CurrentVersion\\Uninstall";

namespace {
bool SetText(HKEY key, const char *name, const std::string &text)
{
    return RegSetValueExA(key, name, 0, REG_SZ, reinterpret_cast<const BYTE *>(text.c_str()),
               DWORD(text.size() + 1))
        == ERROR_SUCCESS;
}
} // namespace

bool WriteUninstallEntry(const std::string &entryName, const std::string &displayName,
    const std::string &installLocation, bool wow64)
{
    const std::string path
        = std::string(wow64 ? kUninstallKeyPathWow64 : kUninstallKeyPath) + "\\" + entryName;
    HKEY key = nullptr;
    if (RegCreateKeyExA(
            HKEY_LOCAL_MACHINE, path.c_str(), 0, nullptr, 0, KEY_ALL_ACCESS, nullptr, &key, nullptr)
        != ERROR_SUCCESS)
        return false;
    bool written = true;
    if (!displayName.empty())
        written = SetText(key, "DisplayName", displayName) && written;
    if (!installLocation.empty())
        written = SetText(key, "InstallLocation", installLocation) && written;
    RegCloseKey(key);
    return written;
}

bool RegisterHostInstall(const std::string &folder, bool wow64, const std::string &entryName)
{
    std::string location = folder;
    if (location.empty() || location.back() != '/')
        location += '/';
    return WriteUninstallEntry(entryName, "Tessaro", location, wow64);
}
