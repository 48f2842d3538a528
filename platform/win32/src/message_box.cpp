#include "kv_testing.h"
#include "windows.h"

#include <QApplication>
#include <QMessageBox>
#include <QString>
#include <QThread>
#include <QWidget>

#include <mutex>

namespace {

std::mutex g_handlerMutex;
KvMessageBoxHandler g_handler = nullptr;
void *g_handlerContext = nullptr;

QMessageBox::Icon IconOf(UINT type)
{
    switch (type & MB_ICONMASK) {
    case MB_ICONHAND:
        return QMessageBox::Critical;
    case MB_ICONQUESTION:
        return QMessageBox::Question;
    case MB_ICONEXCLAMATION:
        return QMessageBox::Warning;
    case MB_ICONASTERISK:
        return QMessageBox::Information;
    default:
        return QMessageBox::NoIcon;
    }
}

int ShowRealBox(HWND owner, const char *text, const char *caption, UINT type)
{
    (void)owner;
    if (!QApplication::instance())
        return IDOK;
    QMessageBox box(IconOf(type), QString::fromLocal8Bit(caption ? caption : ""),
        QString::fromLocal8Bit(text ? text : ""));
    switch (type & MB_TYPEMASK) {
    case MB_OKCANCEL:
        box.setStandardButtons(QMessageBox::Ok | QMessageBox::Cancel);
        break;
    case MB_YESNO:
        box.setStandardButtons(QMessageBox::Yes | QMessageBox::No);
        break;
    case MB_YESNOCANCEL:
        box.setStandardButtons(QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel);
        break;
    default:
        box.setStandardButtons(QMessageBox::Ok);
        break;
    }
    if (type & (MB_TASKMODAL | MB_SYSTEMMODAL))
        box.setWindowModality(Qt::ApplicationModal);
    switch (box.exec()) {
    case QMessageBox::Ok:
        return IDOK;
    case QMessageBox::Cancel:
        return IDCANCEL;
    case QMessageBox::Yes:
        return IDYES;
    case QMessageBox::No:
        return IDNO;
    default:
        return IDCANCEL;
    }
}

} // namespace

extern "C" void KvSetMessageBoxHandler(KvMessageBoxHandler handler, void *context)
{
    std::lock_guard<std::mutex> lock(g_handlerMutex);
    g_handler = handler;
    g_handlerContext = context;
}

extern "C" int MessageBoxA(HWND hWnd, LPCSTR lpText, LPCSTR lpCaption, UINT uType)
{
    KvMessageBoxHandler handler;
    void *context;
    {
        std::lock_guard<std::mutex> lock(g_handlerMutex);
        handler = g_handler;
        context = g_handlerContext;
    }
    auto show = [&] {
        return handler ? handler(context, hWnd, lpText, lpCaption, uType)
                       : ShowRealBox(hWnd, lpText, lpCaption, uType);
    };
    // A box asked for off the GUI thread is shown on it; the asking thread waits.
    QCoreApplication *app = QCoreApplication::instance();
    if (app && QThread::currentThread() != app->thread()) {
        int result = IDOK;
        QMetaObject::invokeMethod(
            app, [&] { result = show(); }, Qt::BlockingQueuedConnection);
        return result;
    }
    return show();
}
