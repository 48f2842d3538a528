#include "Globals.h"

#include <memory>

QByteArray GetModelId()
{
    auto record = std::make_unique<KVItemRecord>();
    record->valueText = nullptr;
    const int result = g_itemServer ? g_itemServer->GetItem("Model_ID", record.get()) : -1;
    if (result != 0) {
        MessageBoxA(nullptr, "Can't get Model ID string.", "Error", MB_ICONERROR);
        return QByteArray();
    }
    return QByteArray(record->valueText ? record->valueText : "");
}
