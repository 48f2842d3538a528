#include "panel_support.h"

#include "kv_testing.h"

namespace {

int RecordBox(void *context, HWND owner, const char *text, const char *caption, UINT type)
{
    static_cast<BoxRecorder *>(context)->shown.append(
        {owner, QByteArray(text ? text : ""), QByteArray(caption ? caption : ""), type});
    return IDOK;
}

} // namespace

BoxRecorder::BoxRecorder()
{
    KvSetMessageBoxHandler(&RecordBox, this);
}

BoxRecorder::~BoxRecorder()
{
    KvSetMessageBoxHandler(nullptr, nullptr);
}

QList<QByteArray> BoxRecorder::texts() const
{
    QList<QByteArray> result;
    for (const RecordedBox &box : shown)
        result.append(box.text);
    return result;
}
