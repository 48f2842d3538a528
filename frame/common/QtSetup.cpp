#include "Globals.h"

#include <QApplication>
#include <QStyle>
#include <QStyleFactory>

namespace {
// The application object keeps referring to its arguments.
int s_argc = 1;
char s_argument[] = ".";
char *s_argv[] = { s_argument, nullptr };
} // namespace

void SetUpQt(const QByteArray &pluginsFolder)
{
    QApplication::setStyle(QStyleFactory::create("Fusion"));
    if (g_qtApplication)
        return;
    QCoreApplication::addLibraryPath(QString::fromLocal8Bit(pluginsFolder));
    if (auto *existing = qobject_cast<QApplication *>(QCoreApplication::instance()))
        g_qtApplication = existing;
    else if (!QCoreApplication::instance())
        g_qtApplication = new QApplication(s_argc, s_argv);
    // A style set before the application object existed has no owner; once the
    // application owns it, the next command's style replaces it without a leak.
    if (g_qtApplication && !QApplication::style()->parent())
        QApplication::style()->setParent(g_qtApplication);
}
