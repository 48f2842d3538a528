#include "PathJoin.h"
#include "ScriptoraGlobals.h"

QByteArray GetLayoutFolder(const QByteArray &modelId)
{
    if (!IsPlainFolderName(modelId))
        return QByteArray();
    char documents[MAX_PATH] = { 0 };
    // Without a documents folder the join would name a folder at the root.
    if (!SHGetSpecialFolderPathA(nullptr, documents, CSIDL_PERSONAL, FALSE))
        return QByteArray();
    documents[MAX_PATH - 1] = '\0';
    return QByteArray(documents)
        + KV_PATH_SEPARATOR "Korvane" KV_PATH_SEPARATOR "Tessaro" KV_PATH_SEPARATOR
                            "Plugins" KV_PATH_SEPARATOR "KV_Scriptora" KV_PATH_SEPARATOR
        + modelId;
}
