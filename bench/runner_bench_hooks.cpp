// Exports the runner benchmark calls from Python: the hand-over, the same
// hand-over done with a plain blocking queued connection, and nothing at all.
#include "Export.h"
#include "GuiCall.h"

#include <QCoreApplication>
#include <QMetaObject>
#include <QObject>

namespace {

int s_counter = 0;

QObject *GuiObject()
{
    static QObject *object = [] {
        auto *o = new QObject;
        o->moveToThread(QCoreApplication::instance()->thread());
        return o;
    }();
    return object;
}

} // namespace

KV_EXPORT int KvRunnerBench_HandOver()
{
    return CallOnGuiThread([] { return ++s_counter; });
}

KV_EXPORT int KvRunnerBench_BlockingQueued()
{
    int result = 0;
    QMetaObject::invokeMethod(GuiObject(), [&] { result = ++s_counter; },
                              Qt::BlockingQueuedConnection);
    return result;
}

KV_EXPORT int KvRunnerBench_Nothing()
{
    return 0;
}
