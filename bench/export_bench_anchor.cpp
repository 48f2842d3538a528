// What the export bench's script calls beside the panel's export: a blocking
// queued call onto the GUI thread that does nothing, and nothing at all.
#include <QCoreApplication>
#include <QMetaObject>
#include <QObject>

namespace {

int s_counter = 0;
QObject *s_guiObject = nullptr;

} // namespace

// Called on the GUI thread before any script runs.
extern "C" __attribute__((visibility("default"))) void KvExportBench_Prepare()
{
    if (!s_guiObject)
        s_guiObject = new QObject(QCoreApplication::instance());
}

extern "C" __attribute__((visibility("default"))) int KvExportBench_BlockingQueued()
{
    int result = 0;
    QMetaObject::invokeMethod(
        s_guiObject, [&] { result = ++s_counter; }, Qt::BlockingQueuedConnection);
    return result;
}

extern "C" __attribute__((visibility("default"))) int KvExportBench_Nothing()
{
    return 0;
}
