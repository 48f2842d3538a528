#include "MainDialog.h"

#include <QDir>
#include <QFile>
#include <QPointer>
#include <QTreeView>

#include "GlueWidget.h"
#include "LiveLayout.h"
#include "PageWindow.h"
#include "PathJoin.h"
#include "resources/common/DialogTemplates.h"
#include "QWinWidget.h"
#include "QtXmlParser.h"
#include "ScriptoraGlobals.h"
#include "XmlControl.h"
#include "XmlQCarGauge.h"
#include "XmlQComboBox.h"
#include "XmlQDial.h"
#include "XmlQEdit.h"
#include "XmlQGauge.h"
#include "XmlQLCD.h"
#include "XmlQProgressBar.h"
#include "XmlQRichTextEdit.h"
#include "XmlQSlider.h"
#include "XmlQSpinBox.h"
#include "XmlQText.h"
#include "XmlQmlCarGauge.h"

#include <climits>
#include <cstdlib>

namespace {

const int kNavigatorWidth = 170;
const int kDefaultWidth = 800;
const int kDefaultHeight = 700;

bool IsDigit(char c)
{
    return c >= '0' && c <= '9';
}

bool IsSpace(char c)
{
    return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\f' || c == '\v';
}

// Leading blanks, a sign and the longest run of digits; 0 without digits.
// Values beyond the int range stop at its ends.
int LeadingInt(const QByteArray &text)
{
    int i = 0;
    while (i < text.size() && IsSpace(text.at(i)))
        ++i;
    bool negative = false;
    if (i < text.size() && (text.at(i) == '+' || text.at(i) == '-'))
        negative = text.at(i++) == '-';
    long long value = 0;
    for (; i < text.size() && IsDigit(text.at(i)); ++i) {
        value = value * 10 + (text.at(i) - '0');
        if (value > INT_MAX)
            return negative ? INT_MIN : INT_MAX;
    }
    return int(negative ? -value : value);
}

// The longest leading decimal number (sign, digits, point and digits,
// exponent); 0 when there is none.
double LeadingDouble(const QByteArray &text)
{
    int i = 0;
    while (i < text.size() && IsSpace(text.at(i)))
        ++i;
    const int start = i;
    if (i < text.size() && (text.at(i) == '+' || text.at(i) == '-'))
        ++i;
    int digits = 0;
    for (; i < text.size() && IsDigit(text.at(i)); ++i)
        ++digits;
    if (i + 1 < text.size() && text.at(i) == '.' && IsDigit(text.at(i + 1))) {
        for (++i; i < text.size() && IsDigit(text.at(i)); ++i)
            ++digits;
    }
    if (digits == 0)
        return 0.0;
    int end = i;
    if (i < text.size() && (text.at(i) == 'e' || text.at(i) == 'E')) {
        int j = i + 1;
        if (j < text.size() && (text.at(j) == '+' || text.at(j) == '-'))
            ++j;
        if (j < text.size() && IsDigit(text.at(j))) {
            while (j < text.size() && IsDigit(text.at(j)))
                ++j;
            end = j;
        }
    }
    bool ok = false;
    const double value = text.mid(start, end - start).toDouble(&ok);
    return ok ? value : 0.0;
}

bool HasAttribute(const XmlControlRecord *record, const char *name)
{
    for (const XmlAttr &attr : record->attrs) {
        if (attr.name == name)
            return true;
    }
    return false;
}

template <class C>
C *As(XmlControl *control)
{
    return dynamic_cast<C *>(control);
}

// The channel information of a control of one of the refreshed types.
KVChannelRecord *RefreshedChannel(XmlControl *control)
{
    const QByteArray &type = control->record->type;
    if (type == "text")
        return As<XmlQText>(control) ? As<XmlQText>(control)->channelInfo : nullptr;
    if (type == "combobox")
        return As<XmlQComboBox>(control) ? As<XmlQComboBox>(control)->channelInfo : nullptr;
    if (type == "slider")
        return As<XmlQSlider>(control) ? As<XmlQSlider>(control)->channelInfo : nullptr;
    if (type == "spinbox")
        return As<XmlQSpinBox>(control) ? As<XmlQSpinBox>(control)->channelInfo : nullptr;
    if (type == "dial")
        return As<XmlQDial>(control) ? As<XmlQDial>(control)->channelInfo : nullptr;
    if (type == "lcd")
        return As<XmlQLCD>(control) ? As<XmlQLCD>(control)->channelInfo : nullptr;
    if (type == "gauge")
        return As<XmlQGauge>(control) ? As<XmlQGauge>(control)->channelInfo : nullptr;
    if (type == "editbox")
        return As<XmlQEdit>(control) ? As<XmlQEdit>(control)->channelInfo : nullptr;
    if (type == "progressbar")
        return As<XmlQProgressBar>(control) ? As<XmlQProgressBar>(control)->channelInfo : nullptr;
    if (type == "richeditbox")
        return As<XmlQRichTextEdit>(control) ? As<XmlQRichTextEdit>(control)->channelInfo : nullptr;
    if (type == "cargauge")
        return As<XmlQCarGauge>(control) ? As<XmlQCarGauge>(control)->channelInfo : nullptr;
    if (type == "qmlcargauge")
        return As<XmlQmlCarGauge>(control) ? As<XmlQmlCarGauge>(control)->channelInfo : nullptr;
    return nullptr;
}

void ShowGauge(XmlQGauge *gauge, int value)
{
    if (value < gauge->minimum())
        value = gauge->minimum();
    else if (value > gauge->maximum())
        value = gauge->maximum();
    gauge->setValue(value);
    gauge->update();
}

void ShowCarGauge(XmlQCarGauge *gauge, double value)
{
    if (value > gauge->maximum)
        value = gauge->maximum;
    if (value < gauge->minimum)
        value = gauge->minimum;
    gauge->currentValue = value;
    gauge->update();
}

// Shows a formatted channel value in a control of a refreshed type.
void ShowText(XmlControl *control, const QByteArray &utf8)
{
    const QByteArray &type = control->record->type;
    const QString text = QString::fromUtf8(utf8);
    if (type == "text")
        As<XmlQText>(control)->setText(text);
    else if (type == "combobox")
        As<XmlQComboBox>(control)->setItemText(0, text);
    else if (type == "slider")
        As<XmlQSlider>(control)->DisplayWidget()->setValue(LeadingInt(utf8));
    else if (type == "spinbox")
        As<XmlQSpinBox>(control)->DisplayWidget()->setValue(LeadingDouble(utf8));
    else if (type == "dial")
        As<XmlQDial>(control)->DisplayWidget()->setValue(LeadingInt(utf8));
    else if (type == "lcd")
        As<XmlQLCD>(control)->DisplayWidget()->display(text);
    else if (type == "gauge")
        ShowGauge(As<XmlQGauge>(control), LeadingInt(utf8));
    else if (type == "editbox")
        As<XmlQEdit>(control)->DisplayWidget()->setText(text);
    else if (type == "progressbar")
        As<XmlQProgressBar>(control)->setValue(LeadingInt(utf8));
    else if (type == "richeditbox")
        As<XmlQRichTextEdit>(control)->DisplayWidget()->setPlainText(text);
    else if (type == "cargauge")
        ShowCarGauge(As<XmlQCarGauge>(control), LeadingDouble(utf8));
    else if (type == "qmlcargauge")
        As<XmlQmlCarGauge>(control)->SetCurrentValue(float(LeadingDouble(utf8)));
}

// Holds a widget's updates while it lives, then schedules one update of the
// widget with its children. A widget whose updates are off already is left
// as it is.
class UpdatesHeld {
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
    : DialogHosting(IDD_PLUGIN_DIALOG, PanelHosting),
      window(this),
      parser(nullptr),
      winWidget(nullptr),
      glueWidget(nullptr),
      hostString(nullptr),
      selectedIndex(-1)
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
    if (!control || !control->record || !HasAttribute(control->record, "read_channel"))
        return;
    KVChannelRecord *channel = RefreshedChannel(control);
    // A control without channel information, or a host that left no text,
    // has nothing to show.
    if (!channel || !channel->currentValue || !g_hostFunctions || !g_hostFunctions->FormatValue)
        return;
    g_hostFunctions->FormatValue(channel->formatBlock, *channel->currentValue, &hostString);
    if (!hostString || !hostString->text)
        return;
    ShowText(control, QByteArray(hostString->text));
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
    const QString folder =
        QString::fromLocal8Bit(g_layoutFolder + KV_PATH_SEPARATOR "scripts" KV_PATH_SEPARATOR);
    QDir scripts(folder);
    const QStringList compiled = scripts.entryList(QStringList() << "*.pyc",
                                                   QDir::Files | QDir::Hidden | QDir::System);
    for (const QString &name : compiled)
        QFile::remove(scripts.filePath(name));
}
