// An in-memory registry: one hive per process, keys found by path, every open
// handle tracked so that tests can check that each key was closed.
#include "kv_testing.h"
#include "windows.h"

#include <algorithm>
#include <cctype>
#include <cstring>
#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

namespace {

constexpr LONG kErrorKeyDeleted = 1018;
constexpr DWORD kCreatedNewKey = 1;
constexpr DWORD kOpenedExistingKey = 2;

std::string Lower(std::string text)
{
    std::transform(text.begin(), text.end(), text.begin(),
        [](unsigned char c) { return char(std::tolower(c)); });
    return text;
}

struct NoCase
{
    bool operator()(const std::string &a, const std::string &b) const
    {
        return Lower(a) < Lower(b);
    }
};

struct Value
{
    DWORD type = REG_NONE;
    std::vector<BYTE> data;
};

struct Key
{
    std::string name;
    std::map<std::string, std::unique_ptr<Key>, NoCase> subkeys;
    std::map<std::string, Value, NoCase> values;
};

// A key is named by its root and the lower-case names below it.
struct KeyPath
{
    ULONG_PTR root = 0;
    std::vector<std::string> parts;
};

struct OpenKey
{
    KeyPath path;
    REGSAM rights = 0;
};

struct EnumFault
{
    bool anyKey;
    std::string path;
    DWORD index;
    LONG error;
};

struct Hive
{
    std::mutex mutex;
    std::map<ULONG_PTR, Key> roots;
    std::map<ULONG_PTR, OpenKey> open;
    ULONG_PTR nextHandle = 0x1000;
    std::map<std::string, LONG> openFaults;
    std::vector<EnumFault> enumFaults;
};

Hive &TheHive()
{
    static Hive hive;
    return hive;
}

bool IsRoot(HKEY key)
{
    const auto value = reinterpret_cast<ULONG_PTR>(key);
    return value >= 0x80000000u && value <= 0x80000006u;
}

std::vector<std::string> SplitPath(const char *subKey)
{
    std::vector<std::string> parts;
    if (!subKey)
        return parts;
    std::string part;
    for (const char *p = subKey;; ++p) {
        if (*p == '\\' || *p == '\0') {
            if (!part.empty())
                parts.push_back(part);
            part.clear();
            if (*p == '\0')
                break;
        } else {
            part += *p;
        }
    }
    return parts;
}

std::string JoinLower(const std::vector<std::string> &parts)
{
    std::string joined;
    for (const std::string &part : parts) {
        if (!joined.empty())
            joined += '\\';
        joined += Lower(part);
    }
    return joined;
}

// The handle's own path, or false when the handle is not known.
bool PathOf(Hive &hive, HKEY key, KeyPath *path, REGSAM *rights)
{
    if (IsRoot(key)) {
        path->root = reinterpret_cast<ULONG_PTR>(key);
        path->parts.clear();
        *rights = KEY_ALL_ACCESS;
        return true;
    }
    auto it = hive.open.find(reinterpret_cast<ULONG_PTR>(key));
    if (it == hive.open.end())
        return false;
    *path = it->second.path;
    *rights = it->second.rights;
    return true;
}

Key *Find(Hive &hive, const KeyPath &path)
{
    Key *key = &hive.roots[path.root];
    for (const std::string &part : path.parts) {
        auto it = key->subkeys.find(part);
        if (it == key->subkeys.end())
            return nullptr;
        key = it->second.get();
    }
    return key;
}

HKEY NewHandle(Hive &hive, const KeyPath &path, REGSAM rights)
{
    const ULONG_PTR handle = hive.nextHandle;
    hive.nextHandle += 4;
    hive.open[handle] = OpenKey { path, rights };
    return reinterpret_cast<HKEY>(handle);
}

// Resolves hKey + subKey; the error to report, or ERROR_SUCCESS.
LONG Resolve(Hive &hive, HKEY hKey, LPCSTR subKey, KeyPath *path, REGSAM *rights)
{
    if (!PathOf(hive, hKey, path, rights))
        return ERROR_INVALID_HANDLE;
    if (!Find(hive, *path))
        return kErrorKeyDeleted;
    for (std::string &part : SplitPath(subKey))
        path->parts.push_back(part);
    auto fault = hive.openFaults.find(JoinLower(path->parts));
    if (fault != hive.openFaults.end())
        return fault->second;
    return ERROR_SUCCESS;
}

// The key behind an open handle that was given the needed right; the error to
// report, or ERROR_SUCCESS.
LONG HeldKey(Hive &hive, HKEY hKey, REGSAM needed, KeyPath *path, Key **key)
{
    REGSAM rights = 0;
    if (!PathOf(hive, hKey, path, &rights))
        return ERROR_INVALID_HANDLE;
    if (!(rights & needed))
        return ERROR_ACCESS_DENIED;
    *key = Find(hive, *path);
    if (!*key)
        return kErrorKeyDeleted;
    return ERROR_SUCCESS;
}

void CopyCut(const std::string &text, LPSTR buffer, DWORD size)
{
    if (!buffer || size == 0)
        return;
    const size_t count = std::min<size_t>(text.size(), size - 1);
    std::memcpy(buffer, text.data(), count);
    buffer[count] = '\0';
}

} // namespace

extern "C" LONG RegOpenKeyExA(
    HKEY hKey, LPCSTR lpSubKey, DWORD ulOptions, REGSAM samDesired, PHKEY phkResult)
{
    (void)ulOptions;
    if (!phkResult)
        return ERROR_INVALID_PARAMETER;
    *phkResult = nullptr;
    Hive &hive = TheHive();
    std::lock_guard<std::mutex> lock(hive.mutex);
    KeyPath path;
    REGSAM parentRights = 0;
    if (LONG error = Resolve(hive, hKey, lpSubKey, &path, &parentRights))
        return error;
    if (!Find(hive, path))
        return ERROR_FILE_NOT_FOUND;
    *phkResult = NewHandle(hive, path, samDesired);
    return ERROR_SUCCESS;
}

extern "C" LONG RegCreateKeyExA(HKEY hKey, LPCSTR lpSubKey, DWORD Reserved, LPSTR lpClass,
    DWORD dwOptions, REGSAM samDesired, void *lpSecurityAttributes, PHKEY phkResult,
    LPDWORD lpdwDisposition)
{
    (void)Reserved;
    (void)lpClass;
    (void)dwOptions;
    (void)lpSecurityAttributes;
    if (!phkResult)
        return ERROR_INVALID_PARAMETER;
    *phkResult = nullptr;
    Hive &hive = TheHive();
    std::lock_guard<std::mutex> lock(hive.mutex);
    KeyPath path;
    REGSAM rights = 0;
    if (LONG error = Resolve(hive, hKey, lpSubKey, &path, &rights))
        return error;
    Key *key = &hive.roots[path.root];
    bool created = false;
    for (const std::string &part : path.parts) {
        std::unique_ptr<Key> &child = key->subkeys[part];
        if (!child) {
            child = std::make_unique<Key>();
            child->name = part;
            created = true;
        }
        key = child.get();
    }
    if (lpdwDisposition)
        *lpdwDisposition = created ? kCreatedNewKey : kOpenedExistingKey;
    *phkResult = NewHandle(hive, path, samDesired);
    return ERROR_SUCCESS;
}

extern "C" LONG RegEnumKeyExA(HKEY hKey, DWORD dwIndex, LPSTR lpName, LPDWORD lpcchName,
    LPDWORD lpReserved, LPSTR lpClass, LPDWORD lpcchClass, PFILETIME lpftLastWriteTime)
{
    (void)lpReserved;
    if (!lpName || !lpcchName)
        return ERROR_INVALID_PARAMETER;
    Hive &hive = TheHive();
    std::lock_guard<std::mutex> lock(hive.mutex);
    KeyPath path;
    Key *key = nullptr;
    if (LONG error = HeldKey(hive, hKey, KEY_ENUMERATE_SUB_KEYS, &path, &key))
        return error;
    const std::string joined = JoinLower(path.parts);
    for (const EnumFault &fault : hive.enumFaults) {
        if ((fault.anyKey || fault.path == joined) && fault.index == dwIndex)
            return fault.error;
    }
    if (dwIndex >= key->subkeys.size())
        return ERROR_NO_MORE_ITEMS;
    auto it = key->subkeys.begin();
    std::advance(it, dwIndex);
    const std::string &name = it->second->name;
    if (lpClass && lpcchClass && *lpcchClass > 0) {
        lpClass[0] = '\0';
        *lpcchClass = 0;
    }
    if (lpftLastWriteTime)
        *lpftLastWriteTime = FILETIME { 0, 0 };
    if (name.size() + 1 > *lpcchName) {
        CopyCut(name, lpName, *lpcchName);
        return ERROR_MORE_DATA;
    }
    CopyCut(name, lpName, *lpcchName);
    *lpcchName = DWORD(name.size());
    return ERROR_SUCCESS;
}

extern "C" LONG RegQueryValueExA(HKEY hKey, LPCSTR lpValueName, LPDWORD lpReserved, LPDWORD lpType,
    LPBYTE lpData, LPDWORD lpcbData)
{
    (void)lpReserved;
    if (lpData && !lpcbData)
        return ERROR_INVALID_PARAMETER;
    Hive &hive = TheHive();
    std::lock_guard<std::mutex> lock(hive.mutex);
    KeyPath path;
    Key *key = nullptr;
    if (LONG error = HeldKey(hive, hKey, KEY_QUERY_VALUE, &path, &key))
        return error;
    auto it = key->values.find(lpValueName ? lpValueName : "");
    if (it == key->values.end())
        return ERROR_FILE_NOT_FOUND;
    const Value &value = it->second;
    if (lpType)
        *lpType = value.type;
    const DWORD needed = DWORD(value.data.size());
    if (!lpData) {
        if (lpcbData)
            *lpcbData = needed;
        return ERROR_SUCCESS;
    }
    if (needed > *lpcbData) {
        // Too long: the buffer gets as much as fits, a text stays terminated.
        const DWORD room = *lpcbData;
        if (room > 0) {
            std::memcpy(lpData, value.data.data(), room);
            if (value.type == REG_SZ)
                lpData[room - 1] = '\0';
        }
        *lpcbData = needed;
        return ERROR_MORE_DATA;
    }
    if (needed > 0)
        std::memcpy(lpData, value.data.data(), needed);
    *lpcbData = needed;
    return ERROR_SUCCESS;
}

extern "C" LONG RegSetValueExA(
    HKEY hKey, LPCSTR lpValueName, DWORD Reserved, DWORD dwType, const BYTE *lpData, DWORD cbData)
{
    (void)Reserved;
    if (!lpData && cbData > 0)
        return ERROR_INVALID_PARAMETER;
    Hive &hive = TheHive();
    std::lock_guard<std::mutex> lock(hive.mutex);
    KeyPath path;
    Key *key = nullptr;
    if (LONG error = HeldKey(hive, hKey, KEY_SET_VALUE, &path, &key))
        return error;
    Value &value = key->values[lpValueName ? lpValueName : ""];
    value.type = dwType;
    value.data.assign(lpData, lpData + cbData);
    return ERROR_SUCCESS;
}

extern "C" LONG RegDeleteTreeA(HKEY hKey, LPCSTR lpSubKey)
{
    Hive &hive = TheHive();
    std::lock_guard<std::mutex> lock(hive.mutex);
    KeyPath path;
    REGSAM rights = 0;
    if (!PathOf(hive, hKey, &path, &rights))
        return ERROR_INVALID_HANDLE;
    const std::vector<std::string> below = SplitPath(lpSubKey);
    if (below.empty()) {
        Key *key = Find(hive, path);
        if (!key)
            return kErrorKeyDeleted;
        key->subkeys.clear();
        key->values.clear();
        return ERROR_SUCCESS;
    }
    for (size_t i = 0; i + 1 < below.size(); ++i)
        path.parts.push_back(below[i]);
    Key *parent = Find(hive, path);
    if (!parent || parent->subkeys.erase(below.back()) == 0)
        return ERROR_FILE_NOT_FOUND;
    return ERROR_SUCCESS;
}

extern "C" LONG RegCloseKey(HKEY hKey)
{
    if (IsRoot(hKey))
        return ERROR_SUCCESS;
    Hive &hive = TheHive();
    std::lock_guard<std::mutex> lock(hive.mutex);
    return hive.open.erase(reinterpret_cast<ULONG_PTR>(hKey)) ? ERROR_SUCCESS
                                                              : ERROR_INVALID_HANDLE;
}

extern "C" void KvRegistryClear(void)
{
    Hive &hive = TheHive();
    std::lock_guard<std::mutex> lock(hive.mutex);
    hive.roots.clear();
    hive.open.clear();
    hive.openFaults.clear();
    hive.enumFaults.clear();
}

extern "C" int KvRegistryOpenKeyCount(void)
{
    Hive &hive = TheHive();
    std::lock_guard<std::mutex> lock(hive.mutex);
    return int(hive.open.size());
}

extern "C" void KvRegistryFailOpen(const char *path, LONG error)
{
    Hive &hive = TheHive();
    std::lock_guard<std::mutex> lock(hive.mutex);
    hive.openFaults[JoinLower(SplitPath(path))] = error;
}

extern "C" void KvRegistryFailEnum(const char *path, DWORD index, LONG error)
{
    Hive &hive = TheHive();
    std::lock_guard<std::mutex> lock(hive.mutex);
    hive.enumFaults.push_back(EnumFault {
        path == nullptr, path ? JoinLower(SplitPath(path)) : std::string(), index, error });
}

extern "C" void KvRegistryClearFaults(void)
{
    Hive &hive = TheHive();
    std::lock_guard<std::mutex> lock(hive.mutex);
    hive.openFaults.clear();
    hive.enumFaults.clear();
}
