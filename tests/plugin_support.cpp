#include "plugin_support.h"

#include "kv_qt_window.h"
#include "kv_testing.h"

#include <QApplication>
#include <QEvent>
#include <QWidget>

#include <cstdlib>

QWidget *HostMainWindow(const QRect &geometry)
{
    static QWidget *widget = [&geometry] {
        auto *main = new QWidget;
        main->setWindowTitle(QStringLiteral("Host"));
        main->setGeometry(geometry);
        main->show();
        KvRegisterMainWindow(main);
        return main;
    }();
    return widget;
}

std::string PluginPath(const char *name)
{
    const char *buildDir = std::getenv("KV_BUILD_DIR");
    return std::string(buildDir ? buildDir : ".") + "/lib/lib" + name + ".so";
}

void Pump()
{
    for (int i = 0; i < 3; ++i) {
        QCoreApplication::processEvents();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        KvPumpMessages();
    }
}

std::vector<QWidget *> AboutBoxes()
{
    std::vector<QWidget *> boxes;
    for (QWidget *widget : QApplication::topLevelWidgets()) {
        const HWND hwnd = KvHwndFromWidget(widget);
        if (hwnd && widget->isVisible() && GetDlgItem(hwnd, IDOK))
            boxes.push_back(widget);
    }
    return boxes;
}
