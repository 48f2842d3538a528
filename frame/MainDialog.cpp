#include "MainDialog.h"

#include <QDir>
#include <QFile>
#include <QPointer>
#include <QTreeView>

#include "ControlFactory.h"
#include "GlueWidget.h"
#include "LiveLayout.h"
#include "PageWindow.h"
#include "PathJoin.h"
#include "DialogTemplates.h"
#include "QWinWidget.h"
#include "QtXmlParser.h"
#include "ScriptoraGlobals.h"
#include "XmlControl.h"

namespace {

const int kNavigatorWidth = 170;
const int kDefaultWidth = 800;
const int kDefaultHeight = 700;

// Holds a widget's updates while it lives, then schedules one update of the
// widget with its children. A widget whose updates are off already is left
// as it is.
class UpdatesHeld
{
public:
    explicit UpdatesHeld(QWidget *widget)
        : m_widget(widget && widget->updatesEnabled() ? widget : nullptr)
    {
        if (m_widget)
            m_widget->setUpdatesEnabled(false);
    }
    ~UpdatesHeld()
    {
        if (m_widget)
            m_widget->setUpdatesEnabled(true);
    }
    UpdatesHeld(const UpdatesHeld &) = delete;
    UpdatesHeld &operator=(const UpdatesHeld &) = delete;

private:
    QPointer<QWidget> m_widget;
};

} // namespace

HWND PanelOwnerWindow()
{
    return g_mainDialog ? g_mainDialog->GetSafeHwnd() : nullptr;
}

MainDialog::MainDialog()
    : DialogHosting(IDD_PLUGIN_DIALOG, PanelHosting)
    , window(this)
    , parser(nullptr)
    , winWidget(nullptr)
    , glueWidget(nullptr)
    , hostString(nullptr)
    , selectedIndex(-1)
{
}

MainDialog::~MainDialog()
{
    // The window goes first, so that the teardown has run before the content
    // and the records it reaches are deleted.
    if (m_hWnd)
        DestroyWindow();
    delete winWidget;
    delete parser;
}

QList<KVChannelId> &MainDialog::PanelChannelIds()
{
    return glueWidget ? *glueWidget->channelIds : m_noChannelIds;
}

BOOL MainDialog::OnInitDialog()
{
    DialogHosting::OnInitDialog();
    window.owner = this;

    hostString = nullptr;
    if (g_host)
        g_host->GetSetting("control_window_font_name", &hostString);

    SetWindowText("Dockable Plugin");

    winWidget = new QWinWidget(this);
    glueWidget = new GlueWidget(winWidget, parser);
    winWidget->move(0, 0);
    winWidget->show();

    JoinMessageHook();
    return TRUE;
}

void MainDialog::Refresh()
{
    if (!IsWindow(GetSafeHwnd()))
        return;
    XmlControlList *controls = CurrentPageControls();
    if (!controls)
        return;
    // Some controls paint at once when their value changes (a progress bar
    // whose text changes); held updates let the page reach the screen in one
    // paint after all its controls have their values.
    const UpdatesHeld held(glueWidget ? glueWidget->ViewOf(controls) : nullptr);
    for (XmlControl *control : qAsConst(*controls))
        RefreshControl(control);
}

void MainDialog::RefreshControl(XmlControl *control)
{
    // A control without channel information has nothing to show: most
    // controls of a page, passed over before their records are searched.
    KVChannelRecord *channel = control ? control->channelInfo : nullptr;
    if (!channel || !control->record || !control->HoldsAttribute("read_channel")
        || !IsRefreshedType(control->record->type))
        return;
    // Nor has a host that left no text.
    if (!channel->currentValue || !g_hostFunctions || !g_hostFunctions->FormatValue)
        return;
    g_hostFunctions->FormatValue(channel->formatBlock, *channel->currentValue, &hostString);
    if (!hostString || !hostString->text)
        return;
    control->ShowChannelText(QByteArray(hostString->text));
}

void MainDialog::SizeContent(int width, int height)
{
    if (!glueWidget)
        return;
    glueWidget->resize(width, height);
    glueWidget->navigator->resize(kNavigatorWidth, height);
    for (PageWindow *view : qAsConst(*glueWidget->pageViews))
        view->resize(width - kNavigatorWidth, height);
    winWidget->adjustSize();
}

void MainDialog::RelayContent()
{
    RECT client = {};
    GetClientRect(&client);
    SizeContent(client.right - client.left, client.bottom - client.top);
}

void MainDialog::ApplyDefaultLayout(int ignored)
{
    (void)ignored;
    SetWindowPos(nullptr, 0, 0, kDefaultWidth, kDefaultHeight,
        SWP_NOZORDER | SWP_NOACTIVATE | SWP_NOSENDCHANGING);
    CenterWindow();
    SizeContent(kDefaultWidth, kDefaultHeight);
}

void MainDialog::ReleaseLayout()
{
    if (g_windowManager)
        g_windowManager->RemoveWindow(static_cast<KVControlWindow *>(this));
}

void MainDialog::UnregisterFromHost()
{
    if (!g_windowManager)
        return;
    g_windowManager->RemoveWindow(static_cast<KVControlWindow *>(this));
    g_windowManager->UnregisterControlWindow(static_cast<KVControlWindow *>(this));
    g_windowManager->UnregisterLayoutManager(static_cast<KVLayoutManager *>(this));
}

void MainDialog::PostNcDestroy()
{
    // The base unregisters from the host and leaves the message hook.
    DialogHosting::PostNcDestroy();
    DeleteLiveLayoutControls();
    DeleteCompiledScripts();
}

void MainDialog::DeleteCompiledScripts()
{
    // Without a layout folder the path would name a folder at the root.
    if (g_layoutFolder.isEmpty())
        return;
    const QString folder
        = QString::fromLocal8Bit(g_layoutFolder + KV_PATH_SEPARATOR "scripts" KV_PATH_SEPARATOR);
    QDir scripts(folder);
    const QStringList compiled
        = scripts.entryList(QStringList() << "*.pyc", QDir::Files | QDir::Hidden | QDir::System);
    for (const QString &name : compiled)
        QFile::remove(scripts.filePath(name));
}
