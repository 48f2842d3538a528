/*
 * Builds the simulator and drives it from text commands. The constructor fills the recording host
 * with the default channels and registers the main window; start() must follow, since it loads the
 * plug-ins, gives each a menu and sets the target ticking. runCommand() then splits a command at
 * its colon and sends it to the target, to the panel's navigator tree or to a plug-in, taking the
 * same connect and menu paths as the window's own menus. Plug-ins live in m_plugins, whose order
 * also gives them their numbers in commands.
 */
#include "HostApp.h"

#include "HostInstall.h"
#include "HostWindow.h"
#include "PluginLoader.h"
#include "RecordingHost.h"
#include "SimulatedTarget.h"

#include "kv_qt_window.h"

#include <QApplication>
#include <QDir>
#include <QFileInfo>
#include <QPainter>
#include <QScreen>
#include <QTreeView>

namespace {
// Load order sets the command positions, counted over the libraries that did load: if the first
// one fails, the second becomes plug-in 1.
const char *const kPluginLibraries[] = { "libScriptoraPanel.so", "libPagesmithPanel.so" };

// Clicks the navigator item "section" or "section.page" (rows from 0) of the
// first open window that has a navigator tree, as the user would.
bool ClickNavigatorItem(const QString &item)
{
    // "2.0" gives section 2, page 0; "2" leaves page at -1 and clicks the section itself; "2.0.1",
    // "2." and "x" are refused.
    const QStringList rows = item.split('.');
    bool sectionOk = false;
    bool pageOk = rows.size() < 2;
    const int section = rows.value(0).toInt(&sectionOk);
    const int page = rows.size() < 2 ? -1 : rows.value(1).toInt(&pageOk);
    if (!sectionOk || !pageOk || rows.size() > 2)
        return false;
    for (QWidget *window : QApplication::topLevelWidgets()) {
        for (QTreeView *tree : window->findChildren<QTreeView *>()) {
            if (!tree->model() || !tree->isVisible())
                continue;
            QModelIndex index = tree->model()->index(section, 0);
            if (page >= 0)
                index = tree->model()->index(page, 0, index);
            // The first visible tree with a model decides: a row it lacks fails the command, and
            // no further window is tried.
            if (!index.isValid())
                return false;
            tree->setCurrentIndex(index);
            // Changing the current index does not emit clicked, so slots connected to that signal
            // need it emitted here.
            emit tree->clicked(index);
            return true;
        }
    }
    return false;
}
} // namespace

HostApp::HostApp(const HostOptions &options, QObject *parent)
    : QObject(parent)
    , m_options(options)
    , m_host(std::make_unique<RecordingHost>())
    , m_window(std::make_unique<HostWindow>())
    , m_target(std::make_unique<SimulatedTarget>(*m_host))
{
    m_host->recording = false;
    m_host->setModelId(options.modelId.toStdString());
    SimulatedTarget::addDefaultChannels(*m_host);
    m_host->mainWindow = KvRegisterMainWindow(m_window.get());
}

// Defined here because the header only forward-declares the types the unique_ptrs delete. Members
// go in reverse order of declaration: plug-ins, target, window, then the host, which the target
// refers to and which therefore has to be declared before it.
HostApp::~HostApp() = default;

bool HostApp::start(QString *error)
{
    RegisterHostInstall(QCoreApplication::applicationDirPath().toStdString());

    QStringList failures;
    for (const char *library : kPluginLibraries) {
        auto plugin = std::make_unique<PluginLoader>();
        const QString path = QDir(m_options.plugins).filePath(library);
        if (!plugin->load(path.toStdString())) {
            failures << QString::fromStdString(plugin->error());
            // A library that fails to load does not stop the start: the result is false only when
            // none loaded, so error can carry text alongside a true result.
            continue;
        }
        plugin->startUp(*m_host);
        // The menu keeps a pointer to the plug-in. The move on the next line hands over ownership
        // without moving the object, so that pointer stays valid.
        m_window->addPluginMenu(*plugin);
        m_plugins.push_back(std::move(plugin));
    }
    m_window->addTargetMenu([this] { connectTarget(); }, [this] { disconnectTarget(); });
    // The folder is a detail of the build: it stays out of the window (and its
    // pictures) and is shown on hovering the status bar.
    m_window->setStatusText(
        QString("Model ID %1 - %2 plug-in(s) loaded").arg(m_options.modelId).arg(m_plugins.size()),
        QString("Plug-ins loaded from %1").arg(m_options.plugins));
    m_window->show();
    m_target->start();
    if (!failures.isEmpty())
        *error = failures.join('\n');
    return !m_plugins.empty();
}

PluginLoader *HostApp::pluginNamed(const QString &name) const
{
    bool isNumber = false;
    const int position = name.toInt(&isNumber);
    // A numeric name is a position from 1 and is never compared with the names; with two plug-ins
    // loaded, "0" and "3" give nullptr.
    if (isNumber)
        return position >= 1 && size_t(position) <= m_plugins.size()
            ? m_plugins[size_t(position - 1)].get()
            : nullptr;
    for (const auto &plugin : m_plugins) {
        if (QString::fromLocal8Bit(plugin->name.c_str()).compare(name, Qt::CaseInsensitive) == 0)
            return plugin.get();
    }
    return nullptr;
}

bool HostApp::runCommand(const QString &command)
{
    // Splitting at the last colon lets a plug-in's name contain colons itself. "Scriptora
    // Plugin:0" becomes that name and item "0"; a command with no colon, or with nothing before
    // it, is refused.
    const int colon = command.lastIndexOf(':');
    if (colon <= 0)
        return false;
    const QString menu = command.left(colon).trimmed();
    const QString item = command.mid(colon + 1).trimmed();
    // Target and Page are matched before the plug-ins, so a plug-in with either name can be
    // reached only by its position.
    if (menu.compare("Target", Qt::CaseInsensitive) == 0) {
        if (item.compare("connect", Qt::CaseInsensitive) == 0)
            connectTarget();
        else if (item.compare("disconnect", Qt::CaseInsensitive) == 0)
            disconnectTarget();
        else
            return false;
        return true;
    }
    if (menu.compare("Page", Qt::CaseInsensitive) == 0)
        return ClickNavigatorItem(item);
    PluginLoader *plugin = pluginNamed(menu);
    bool isNumber = false;
    const int index = item.toInt(&isNumber);
    if (!plugin || !isNumber)
        return false;
    plugin->menuClicked(index);
    return true;
}

void HostApp::connectTarget()
{
    for (const auto &plugin : m_plugins)
        plugin->targetConnected();
    m_target->start();
}

void HostApp::disconnectTarget()
{
    // Stopped first, so that no tick refreshes controls while the plug-ins handle the disconnect,
    // even if one of them runs an event loop.
    m_target->stop();
    for (const auto &plugin : m_plugins)
        plugin->targetDisconnected();
}

QImage HostApp::screenshot() const
{
    // On a real display the screen holds everything, Qt Quick scenes included;
    // the offscreen platform has no screen contents, so the windows are
    // painted one over the other instead.
    if (QGuiApplication::platformName() != QLatin1String("offscreen")) {
        if (QScreen *screen = m_window->screen()) {
            const QRect area = m_window->geometry();
            const QPixmap shot
                = screen->grabWindow(0, area.x(), area.y(), area.width(), area.height());
            // A null grab falls through to the painted picture below.
            if (!shot.isNull())
                return shot.toImage();
        }
    }
    QImage image = m_window->grab().toImage();
    QPainter painter(&image);
    const QPoint origin = m_window->geometry().topLeft();
    for (QWidget *widget : QApplication::topLevelWidgets()) {
        if (widget == m_window.get() || !widget->isVisible() || widget->isMinimized())
            continue;
        // Screen positions become positions in the picture: with the main window at 100,50, a
        // window at 300,200 is painted at 200,150.
        painter.drawPixmap(widget->geometry().topLeft() - origin, widget->grab());
    }
    return image;
}
