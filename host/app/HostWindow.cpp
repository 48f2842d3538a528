/*
 * Lays out the main window and turns each plug-in's menu text into actions that call back into
 * that plug-in; the Target actions call functions supplied by the caller.
 */
#include "HostWindow.h"

#include "PluginLoader.h"

#include <QAction>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QStatusBar>

HostWindow::HostWindow(QWidget *parent)
    : QMainWindow(parent)
    , m_status(new QLabel(this))
{
    setWindowTitle("Tessaro");
    resize(1280, 860);
    auto *workspace = new QLabel("Tessaro host simulator", this);
    workspace->setAlignment(Qt::AlignCenter);
    workspace->setStyleSheet("QLabel { color: #888; background: #f4f4f4; font-size: 18px; }");
    setCentralWidget(workspace);
    // Stretch 1 lets the label take the spare width of the status bar.
    statusBar()->addWidget(m_status, 1);
}

void HostWindow::addPluginMenu(PluginLoader &plugin)
{
    // A plug-in that gave no name is listed under its library path.
    const QString title = plugin.name.empty() ? QString::fromStdString(plugin.path())
                                              : QString::fromLocal8Bit(plugin.name.c_str());
    QMenu *menu = menuBar()->addMenu(title);
    for (const PluginLoader::MenuEntry &entry : PluginLoader::parseMenu(plugin.menu)) {
        QAction *action = menu->addAction(QString::fromLocal8Bit(entry.text.c_str()));
        const int index = entry.index;
        PluginLoader *target = &plugin;
        // The lambda runs long after the loop, so it captures the index and the plug-in's address
        // by value. The plug-in has to stay alive at that address for as long as its menu can be
        // clicked.
        connect(action, &QAction::triggered, this, [target, index] { target->menuClicked(index); });
    }
}

void HostWindow::addTargetMenu(
    const std::function<void()> &connectTarget, const std::function<void()> &disconnectTarget)
{
    QMenu *menu = menuBar()->addMenu("Target");
    connect(menu->addAction("Connect"), &QAction::triggered, this, connectTarget);
    connect(menu->addAction("Disconnect"), &QAction::triggered, this, disconnectTarget);
}

void HostWindow::setStatusText(const QString &text, const QString &toolTip)
{
    m_status->setText(text);
    m_status->setToolTip(toolTip);
}
