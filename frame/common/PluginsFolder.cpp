#include "Globals.h"
#include "PathJoin.h"

#include <cstring>
#include <string>

namespace {

const char kUninstallKey[] = "SOFTWARE\\Microsoft\\Windows\\CurrentVersion\\Uninstall";
const char kUninstallKeyWow64[]
    = "SOFTWARE\\Wow6432Node\\Microsoft\\Windows\\CurrentVersion\\Uninstall";
const char kRegistryError[]
    = "Some unexpected errors happened when the the plugin trying to process windows "
      "registry.\r\n\n";
const char kHostName[] = "Tessaro";
constexpr DWORD kTextBufferSize = 1024;

// Closes a key when it goes out of scope.
class KeyCloser
{
public:
    explicit KeyCloser(HKEY key)
        : m_key(key)
    {
    }
    ~KeyCloser() { RegCloseKey(m_key); }
    KeyCloser(const KeyCloser &) = delete;
    KeyCloser &operator=(const KeyCloser &) = delete;

private:
    HKEY m_key;
};

bool IsWow64()
{
    FARPROC proc = GetProcAddress(GetModuleHandleA("kernel32"), "IsWow64Process");
    auto isWow64Process = reinterpret_cast<LPFN_ISWOW64PROCESS>(reinterpret_cast<void (*)()>(proc));
    BOOL wow64 = FALSE;
    if (isWow64Process && !isWow64Process(GetCurrentProcess(), &wow64))
        wow64 = FALSE;
    return wow64 != FALSE;
}

// Reads a text value into a buffer of kTextBufferSize bytes; a longer text is
// cut. Returns the registry's result.
LONG ReadText(HKEY key, const char *name, char (&buffer)[kTextBufferSize])
{
    DWORD size = kTextBufferSize;
    buffer[0] = '\0';
    const LONG result
        = RegQueryValueExA(key, name, nullptr, nullptr, reinterpret_cast<LPBYTE>(buffer), &size);
    if (result == ERROR_SUCCESS && size < kTextBufferSize)
        buffer[size] = '\0';
    buffer[kTextBufferSize - 1] = '\0';
    return result;
}

QByteArray FolderFromInstallLocation(HKEY entry)
{
    char location[kTextBufferSize];
    const LONG result = ReadText(entry, "InstallLocation", location);
    if ((result == ERROR_SUCCESS || result == ERROR_MORE_DATA) && location[0] != '\0')
        return QByteArray(location) + "Plugins";

    char programFiles[MAX_PATH] = { 0 };
    SHGetSpecialFolderPathA(nullptr, programFiles, CSIDL_PROGRAM_FILES, FALSE);
    programFiles[MAX_PATH - 1] = '\0';
    return QByteArray(programFiles)
        + KV_PATH_SEPARATOR "Korvane" KV_PATH_SEPARATOR "Tessaro" KV_PATH_SEPARATOR "Plugins";
}

QByteArray RegistryError(RegistryErrors errors)
{
    if (errors == RegistryErrors::Reported)
        MessageBoxA(nullptr, kRegistryError, "Error", MB_ICONERROR);
    return QByteArray();
}

} // namespace

QByteArray GetPluginsFolder(RegistryErrors errors)
{
    const char *uninstallPath = IsWow64() ? kUninstallKeyWow64 : kUninstallKey;
    HKEY uninstall = nullptr;
    if (RegOpenKeyExA(HKEY_LOCAL_MACHINE, uninstallPath, 0,
            KEY_ENUMERATE_SUB_KEYS | KEY_WOW64_64KEY, &uninstall)
        != ERROR_SUCCESS)
        return RegistryError(errors);
    KeyCloser closeUninstall(uninstall);

    for (DWORD index = 0;; ++index) {
        char subkeyName[kTextBufferSize];
        DWORD nameLength = kTextBufferSize;
        const LONG enumResult = RegEnumKeyExA(
            uninstall, index, subkeyName, &nameLength, nullptr, nullptr, nullptr, nullptr);
        if (enumResult == ERROR_NO_MORE_ITEMS)
            return QByteArray();
        if (enumResult != ERROR_SUCCESS)
            return RegistryError(errors);
        subkeyName[kTextBufferSize - 1] = '\0';

        const std::string entryPath = std::string(uninstallPath) + "\\" + subkeyName;
        HKEY entry = nullptr;
        if (RegOpenKeyExA(
                HKEY_LOCAL_MACHINE, entryPath.c_str(), 0, KEY_QUERY_VALUE | KEY_WOW64_64KEY, &entry)
            != ERROR_SUCCESS)
            return RegistryError(errors);
        KeyCloser closeEntry(entry);

        char displayName[kTextBufferSize];
        if (ReadText(entry, "DisplayName", displayName) != ERROR_SUCCESS)
            continue;
        if (std::strcmp(displayName, kHostName) == 0)
            return FolderFromInstallLocation(entry);
    }
}
