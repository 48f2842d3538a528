#include "Globals.h"

#include <memory>

bool IsPlainFolderName(const QByteArray &name)
{
    if (name.isEmpty() || name == "." || name == "..")
        return false;
    for (const char c : name) {
        if (c == '/' || c == '\\' || c == '\0')
            return false;
    }
    return true;
}

QByteArray GetModelId()
{
    auto record = std::make_unique<KVItemRecord>();
    record->valueText = nullptr;
    const int result = g_itemServer ? g_itemServer->GetItem("Model_ID", record.get()) : -1;
    const QByteArray modelId(result == 0 && record->valueText ? record->valueText : "");
    // The Model ID names the folder the plug-ins read, write and clean up: a
    // text that is not one folder name would lead them out of it.
    if (result != 0 || (!modelId.isEmpty() && !IsPlainFolderName(modelId))) {
        MessageBoxA(nullptr, "Can't get Model ID string.", "Error", MB_ICONERROR);
        return QByteArray();
    }
    return modelId;
}
