// Special folders: the user's documents and the program-files folder.
#include "kv_testing.h"
#include "windows.h"

#include <QDir>

#include <cstdlib>
#include <cstring>
#include <mutex>
#include <string>

namespace {

std::mutex g_folderMutex;
std::string g_programFiles = "/opt";

std::string DocumentsFolder()
{
    if (const char *documents = std::getenv("XDG_DOCUMENTS_DIR"); documents && *documents)
        return documents;
    const char *home = std::getenv("HOME");
    return std::string(home ? home : "") + "/Documents";
}

std::string ProgramFilesFolder()
{
    std::lock_guard<std::mutex> lock(g_folderMutex);
    return g_programFiles;
}

} // namespace

extern "C" BOOL SHGetSpecialFolderPathA(HWND hwndOwner, LPSTR lpszPath, int csidl, BOOL fCreate)
{
    (void)hwndOwner;
    if (!lpszPath)
        return FALSE;
    lpszPath[0] = '\0';
    std::string folder;
    switch (csidl) {
    case CSIDL_PERSONAL:
        folder = DocumentsFolder();
        break;
    case CSIDL_PROGRAM_FILES:
        folder = ProgramFilesFolder();
        break;
    default:
        return FALSE;
    }
    // The caller's buffer holds MAX_PATH characters: a longer folder is not given.
    if (folder.size() + 1 > MAX_PATH)
        return FALSE;
    if (fCreate)
        QDir().mkpath(QString::fromLocal8Bit(folder.c_str()));
    std::memcpy(lpszPath, folder.c_str(), folder.size() + 1);
    return TRUE;
}

extern "C" void KvSetProgramFilesFolder(const char *path)
{
    std::lock_guard<std::mutex> lock(g_folderMutex);
    g_programFiles = path ? path : "/opt";
}
