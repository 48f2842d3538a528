// The registry hive, special folders and process lookups of the system layer.
#include "kv_testing.h"
#include "windows.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <cstring>
#include <string>

namespace {

// Checks the system layer's Windows calls against fixed results: the registry,
// SHGetSpecialFolderPathA and a few process functions. The registry outlives the fixture objects,
// so it is emptied around each test, and the count of open handles must be 0 when a test ends.
// Registry tests therefore build keys with create and setText, close them, and reopen them with
// the rights under test. The other tests change environment variables or process-wide settings
// from case to case.
class RegistryTest : public ::testing::Test
{
protected:
    void SetUp() override { KvRegistryClear(); }
    void TearDown() override
    {
        EXPECT_EQ(KvRegistryOpenKeyCount(), 0);
        KvRegistryClear();
    }

    // Makes the whole path in one call and opens it with full rights. The caller must close the
    // handle, or TearDown fails. Errors are recorded with EXPECT because ASSERT cannot be used in
    // a function that returns a value.
    static HKEY create(const char *path)
    {
        HKEY key = nullptr;
        EXPECT_EQ(RegCreateKeyExA(HKEY_LOCAL_MACHINE, path, 0, nullptr, 0, KEY_ALL_ACCESS, nullptr,
                      &key, nullptr),
            ERROR_SUCCESS);
        return key;
    }
    static void setText(HKEY key, const char *name, const std::string &text)
    {
        // The stored size counts the terminating zero, so "Name" is stored as 5 bytes. A failed
        // ASSERT leaves only this helper, not the calling test.
        ASSERT_EQ(RegSetValueExA(key, name, 0, REG_SZ, reinterpret_cast<const BYTE *>(text.c_str()),
                      DWORD(text.size() + 1)),
            ERROR_SUCCESS);
    }
};

TEST_F(RegistryTest, OpensCreatedKeysWithoutCaseAndCountsHandles)
{
    HKEY created = create("Software\\Vendor\\App");
    EXPECT_EQ(KvRegistryOpenKeyCount(), 1);
    HKEY opened = nullptr;
    EXPECT_EQ(RegOpenKeyExA(HKEY_LOCAL_MACHINE, "SOFTWARE\\vendor\\APP", 0, KEY_READ, &opened),
        ERROR_SUCCESS);
    EXPECT_EQ(KvRegistryOpenKeyCount(), 2);
    HKEY missing = reinterpret_cast<HKEY>(1);
    EXPECT_EQ(RegOpenKeyExA(HKEY_LOCAL_MACHINE, "Software\\Other", 0, KEY_READ, &missing),
        ERROR_FILE_NOT_FOUND);
    EXPECT_EQ(missing, nullptr);
    EXPECT_EQ(RegCloseKey(created), ERROR_SUCCESS);
    EXPECT_EQ(RegCloseKey(opened), ERROR_SUCCESS);
    // A handle can be closed once. Closing the predefined root succeeds as well, but it must not
    // lower the count, which TearDown expects at 0.
    EXPECT_EQ(RegCloseKey(opened), ERROR_INVALID_HANDLE);
    EXPECT_EQ(RegCloseKey(HKEY_LOCAL_MACHINE), ERROR_SUCCESS);
}

TEST_F(RegistryTest, EnumeratesSubkeysInOrderUntilNoMoreItems)
{
    for (const char *path : { "Root\\beta", "Root\\Alpha", "Root\\gamma" })
        RegCloseKey(create(path));
    HKEY root = nullptr;
    ASSERT_EQ(
        RegOpenKeyExA(HKEY_LOCAL_MACHINE, "Root", 0, KEY_ENUMERATE_SUB_KEYS, &root), ERROR_SUCCESS);
    const char *expected[] = { "Alpha", "beta", "gamma" };
    for (DWORD i = 0; i < 3; ++i) {
        char name[16];
        // Goes in as the room in the buffer and comes back as the name's length without the
        // terminator, so it is set anew for each call. Left at 4 after "beta", it would be too
        // small for "gamma", which needs 6.
        DWORD length = sizeof name;
        ASSERT_EQ(RegEnumKeyExA(root, i, name, &length, nullptr, nullptr, nullptr, nullptr),
            ERROR_SUCCESS);
        EXPECT_STREQ(name, expected[i]);
        EXPECT_EQ(length, std::strlen(expected[i]));
    }
    char name[16];
    DWORD length = sizeof name;
    EXPECT_EQ(RegEnumKeyExA(root, 3, name, &length, nullptr, nullptr, nullptr, nullptr),
        ERROR_NO_MORE_ITEMS);
    RegCloseKey(root);
}

TEST_F(RegistryTest, LongTextsAreCutInsideTheBuffer)
{
    const std::string longName(40, 'n');
    HKEY key = create(("Root\\" + longName).c_str());
    setText(key, "Value", std::string(40, 'v'));
    RegCloseKey(key);

    HKEY root = nullptr;
    ASSERT_EQ(RegOpenKeyExA(HKEY_LOCAL_MACHINE, "Root", 0, KEY_READ, &root), ERROR_SUCCESS);
    char buffer[24];
    std::memset(buffer, '#', sizeof buffer);
    // The call is told of 8 bytes although the buffer has 24: it may write 7 letters and a
    // terminator, and buffer[8] must keep its '#'.
    DWORD length = 8;
    EXPECT_EQ(RegEnumKeyExA(root, 0, buffer, &length, nullptr, nullptr, nullptr, nullptr),
        ERROR_MORE_DATA);
    EXPECT_STREQ(buffer, "nnnnnnn");
    EXPECT_EQ(buffer[8], '#');
    RegCloseKey(root);

    ASSERT_EQ(
        RegOpenKeyExA(HKEY_LOCAL_MACHINE, ("Root\\" + longName).c_str(), 0, KEY_QUERY_VALUE, &key),
        ERROR_SUCCESS);
    std::memset(buffer, '#', sizeof buffer);
    DWORD size = 8;
    EXPECT_EQ(
        RegQueryValueExA(key, "Value", nullptr, nullptr, reinterpret_cast<BYTE *>(buffer), &size),
        ERROR_MORE_DATA);
    // With ERROR_MORE_DATA the size comes back as the full need, 40 letters plus the terminator,
    // not as the 8 bytes filled.
    EXPECT_EQ(size, 41u);
    EXPECT_STREQ(buffer, "vvvvvvv");
    EXPECT_EQ(buffer[8], '#');
    RegCloseKey(key);
}

TEST_F(RegistryTest, QueryNeedsTheRightsAndAKnownValue)
{
    HKEY key = create("Root\\Entry");
    setText(key, "DisplayName", "Name");
    RegCloseKey(key);

    // Rights belong to the handle, not to the key: this one may list subkeys but not read values,
    // and the next one the reverse.
    ASSERT_EQ(RegOpenKeyExA(HKEY_LOCAL_MACHINE, "Root\\Entry", 0, KEY_ENUMERATE_SUB_KEYS, &key),
        ERROR_SUCCESS);
    char buffer[16];
    DWORD size = sizeof buffer;
    EXPECT_EQ(RegQueryValueExA(
                  key, "DisplayName", nullptr, nullptr, reinterpret_cast<BYTE *>(buffer), &size),
        ERROR_ACCESS_DENIED);
    RegCloseKey(key);

    ASSERT_EQ(
        RegOpenKeyExA(HKEY_LOCAL_MACHINE, "Root\\Entry", 0, KEY_QUERY_VALUE, &key), ERROR_SUCCESS);
    DWORD type = 0;
    size = sizeof buffer;
    EXPECT_EQ(RegQueryValueExA(
                  key, "displayname", nullptr, &type, reinterpret_cast<BYTE *>(buffer), &size),
        ERROR_SUCCESS);
    EXPECT_EQ(type, DWORD(REG_SZ));
    EXPECT_EQ(size, 5u);
    EXPECT_STREQ(buffer, "Name");
    size = sizeof buffer;
    EXPECT_EQ(
        RegQueryValueExA(key, "Missing", nullptr, nullptr, reinterpret_cast<BYTE *>(buffer), &size),
        ERROR_FILE_NOT_FOUND);
    char name[16];
    DWORD length = sizeof name;
    EXPECT_EQ(RegEnumKeyExA(key, 0, name, &length, nullptr, nullptr, nullptr, nullptr),
        ERROR_ACCESS_DENIED);
    RegCloseKey(key);
}

TEST_F(RegistryTest, InjectedFaultsAndDeletedTrees)
{
    RegCloseKey(create("Root\\A"));
    RegCloseKey(create("Root\\B"));
    // The path is matched without regard to case, so this hits Root\B. The enumeration fault is
    // tied to index 1; index 0 of the same key still works.
    KvRegistryFailOpen("root\\b", ERROR_ACCESS_DENIED);
    KvRegistryFailEnum("Root", 1, ERROR_INVALID_PARAMETER);

    HKEY key = nullptr;
    EXPECT_EQ(RegOpenKeyExA(HKEY_LOCAL_MACHINE, "Root\\B", 0, KEY_READ, &key), ERROR_ACCESS_DENIED);
    ASSERT_EQ(RegOpenKeyExA(HKEY_LOCAL_MACHINE, "Root", 0, KEY_READ, &key), ERROR_SUCCESS);
    char name[16];
    DWORD length = sizeof name;
    EXPECT_EQ(
        RegEnumKeyExA(key, 0, name, &length, nullptr, nullptr, nullptr, nullptr), ERROR_SUCCESS);
    length = sizeof name;
    EXPECT_EQ(RegEnumKeyExA(key, 1, name, &length, nullptr, nullptr, nullptr, nullptr),
        ERROR_INVALID_PARAMETER);

    KvRegistryClearFaults();
    // The tree goes away while key is still open on it. Index 0 was readable before, so its
    // failure now comes from the deletion. The handle must still be closed.
    EXPECT_EQ(RegDeleteTreeA(HKEY_LOCAL_MACHINE, "Root"), ERROR_SUCCESS);
    length = sizeof name;
    EXPECT_NE(
        RegEnumKeyExA(key, 0, name, &length, nullptr, nullptr, nullptr, nullptr), ERROR_SUCCESS);
    RegCloseKey(key);
}

struct FolderCase
{
    const char *xdgDocuments; // null: unset
    const char *home;
    int csidl;
    BOOL ok;
    std::string expected;
};

TEST(SpecialFolderTest, DocumentsAndProgramFiles)
{
    // One slash and MAX_PATH letters, too long even without a terminator. The string must outlive
    // the table, which keeps only the pointer from c_str().
    const std::string tooLong = "/" + std::string(MAX_PATH, 'x');
    // An empty XDG_DOCUMENTS_DIR counts as unset. A failed call must leave an empty string in the
    // buffer.
    const FolderCase cases[] = {
        { "/data/docs", "/home/u", CSIDL_PERSONAL, TRUE, "/data/docs" },
        { nullptr, "/home/u", CSIDL_PERSONAL, TRUE, "/home/u/Documents" },
        { "", "/home/v", CSIDL_PERSONAL, TRUE, "/home/v/Documents" },
        { tooLong.c_str(), "/home/u", CSIDL_PERSONAL, FALSE, "" },
        { nullptr, "/home/u", CSIDL_PROGRAM_FILES, TRUE, "/opt" },
        { nullptr, "/home/u", 0x7777, FALSE, "" },
    };
    for (const FolderCase &c : cases) {
        if (c.xdgDocuments)
            setenv("XDG_DOCUMENTS_DIR", c.xdgDocuments, 1);
        else
            unsetenv("XDG_DOCUMENTS_DIR");
        setenv("HOME", c.home, 1);
        // The extra bytes make buffer[MAX_PATH] readable, the first byte the call must not touch.
        char buffer[MAX_PATH + 8];
        std::memset(buffer, '#', sizeof buffer);
        EXPECT_EQ(SHGetSpecialFolderPathA(nullptr, buffer, c.csidl, FALSE), c.ok) << c.expected;
        EXPECT_EQ(std::string(buffer), c.expected);
        EXPECT_EQ(buffer[MAX_PATH], '#') << "wrote past MAX_PATH";
    }
    KvSetProgramFilesFolder("/srv/programs");
    char buffer[MAX_PATH];
    EXPECT_TRUE(SHGetSpecialFolderPathA(nullptr, buffer, CSIDL_PROGRAM_FILES, FALSE));
    EXPECT_STREQ(buffer, "/srv/programs");
    KvSetProgramFilesFolder(nullptr);
}

TEST(ProcessTest, IsWow64ProcessFollowsTheMode)
{
    HMODULE kernel = GetModuleHandleA("kernel32");
    ASSERT_NE(kernel, nullptr);
    const struct
    {
        int mode;
        bool present;
        BOOL wow64;
    } cases[] = { { KV_WOW64_NO, true, FALSE }, { KV_WOW64_YES, true, TRUE },
        { KV_WOW64_ABSENT, false, FALSE } };
    for (const auto &c : cases) {
        KvSetWow64Mode(c.mode);
        // Looked up again for each mode, because the mode also decides whether the name is found;
        // with KV_WOW64_ABSENT there is nothing to call.
        FARPROC proc = GetProcAddress(kernel, "IsWow64Process");
        ASSERT_EQ(proc != nullptr, c.present) << c.mode;
        if (!proc)
            continue;
        auto isWow64 = reinterpret_cast<LPFN_ISWOW64PROCESS>(reinterpret_cast<void (*)()>(proc));
        // 2 is neither TRUE nor FALSE, so the comparison below fails unless the call writes an
        // answer.
        BOOL answer = 2;
        EXPECT_TRUE(isWow64(GetCurrentProcess(), &answer));
        EXPECT_EQ(answer, c.wow64);
    }
    KvSetWow64Mode(KV_WOW64_NO);
    EXPECT_EQ(GetProcAddress(kernel, "NoSuchFunction"), nullptr);
    EXPECT_NE(GetCurrentThreadId(), 0u);
}

} // namespace
