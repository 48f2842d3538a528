// The scripting panel built from the plug-in's own objects: the refresh of
// the page shown, the teardown, the re-layout and the layout manager face.
#include <gtest/gtest.h>

#include <QApplication>
#include <QComboBox>
#include <QDial>
#include <QDir>
#include <QDoubleSpinBox>
#include <QElapsedTimer>
#include <QEvent>
#include <QFile>
#include <QLCDNumber>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QProgressBar>
#include <QPushButton>
#include <QSlider>
#include <QTemporaryDir>
#include <QTextEdit>
#include <QTreeView>
#include <functional>
#include <map>

#include "GlueWidget.h"
#include "LiveLayout.h"
#include "MainDialog.h"
#include "MenuCommands.h"
#include "PageWindow.h"
#include "QWinWidget.h"
#include "QtXmlParser.h"
#include "RecordingHost.h"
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
#include "kv_qt_window.h"
#include "panel_layout_writer.h"
#include "panel_host_globals.h"
#include "panel_support.h"

namespace {

using Attrs = QList<QPair<QByteArray, QByteArray>>;

// The host's formatting, replaced so that each channel formats to a text
// the test chooses.
std::map<std::string, QByteArray> g_formatted;
int g_formatCalls = 0;
// Holds only a pointer to the characters. FormatChosenText owns them in a static buffer, so a text
// is good until the next formatting call.
KVString g_formattedString {};
// The formatter is a plain function pointer without a context argument, so it reaches the running
// test's host through this global, which is set only between SetUp and TearDown.
RecordingHost *g_recording = nullptr;

// Ignores the value passed in. The format block identifies the channel, whose name then selects
// the text from g_formatted. A channel without an entry there formats to an empty text, an unknown
// format block to "?".
void KVHOSTCALL FormatChosenText(void *formatBlock, float, KVString **text)
{
    ++g_formatCalls;
    SimChannel *channel = g_recording->channelOfFormat(formatBlock);
    // Static because the caller reads the characters after this function has returned.
    static QByteArray current;
    current = channel ? g_formatted[channel->name] : QByteArray("?");
    g_formattedString.text = current.constData();
    *text = &g_formattedString;
}

// Runs the dialog in the test program against a recording host, with the globals that the
// plug-in's objects use wired by hand. A test adds channels and texts first, then calls Open, then
// acts on g_mainDialog.
class PanelTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        g_recording = &recording;
        // Works on a copy of the function table, so replacing an entry here leaves the recording
        // host's own table intact and a test can fetch the original entry from it again.
        functions = *recording.functions();
        functions.FormatValue = &FormatChosenText;
        WireHostGlobals(recording, &functions);
        g_formatted.clear();
        g_formatCalls = 0;
        // The teardown of the dialog looks for compiled scripts below this folder, so it must
        // point into the temporary directory.
        g_layoutFolder = folder.path().toLocal8Bit();
    }

    void TearDown() override
    {
        // The dialog goes first, because its teardown still calls the host through the globals
        // cleared below. Deleting null is harmless for a test that never opened one.
        delete g_mainDialog;
        g_mainDialog = nullptr;
        ClearHostGlobals();
        g_recording = nullptr;
        g_layoutFolder.clear();
    }

    // Writes the sections as a layout file, parses it and builds the dialog from it. A failed
    // assertion leaves only this helper, not the calling test. A second call in one test needs the
    // earlier dialog deleted first, as the global is simply overwritten.
    void Open(const QList<LayoutSection> &sections)
    {
        const QString path = WriteLayout(folder.path() + "/layout", "M", sections);
        QtXmlParser *parser = new QtXmlParser;
        ASSERT_TRUE(parser->Parse(path.toUtf8()));
        // The global is set before CreateMainDialog, which is not handed the dialog as an
        // argument.
        g_mainDialog = new MainDialog;
        CreateMainDialog(nullptr, parser);
        ASSERT_TRUE(IsWindow(g_mainDialog->GetSafeHwnd()));
        g_mainDialog->ShowWindow(SW_SHOW);
        // Drops what was recorded while building, so a test's expected call list starts with its
        // own actions.
        recording.clearCalls();
    }

    // Index in layout order on the page shown. Not usable after the teardown, when there is no
    // current control list.
    XmlControl *ControlAt(int index) const { return CurrentPageControls()->at(index); }
    HWND Hwnd() const { return g_mainDialog->GetSafeHwnd(); }

    RecordingHost recording;
    KVHostFunctions functions {};
    MessageBoxRecorder boxes;
    QTemporaryDir folder;
};

// ---------------------------------------------------------------- refresh

struct RefreshCase
{
    const char *what;
    QByteArray type;
    Attrs attrs;
    // What the host's formatting returns for the control's channel; the control has to make its
    // value out of this text.
    QByteArray text;
    std::function<void(XmlControl *)> check;
};

// Casts from the control interface to the concrete class, or sideways to a Qt base of the same
// object. A mismatch is recorded as a failure and gives null.
template <class C> C *As(XmlControl *control)
{
    C *typed = dynamic_cast<C *>(control);
    EXPECT_NE(typed, nullptr);
    return typed;
}

// Each case pairs a formatted text with what the control must show. Integer controls read leading
// digits and drop the rest, so "42.9 km/h" becomes 42 rather than 43, and text without digits
// becomes 0. The gauges also clamp to their range: 150 becomes 100 and -5 becomes 0.
QList<RefreshCase> RefreshCases()
{
    return {
        { "label", "text", {}, "42.9 km/h",
            [](XmlControl *c) { EXPECT_EQ(As<XmlQText>(c)->text(), "42.9 km/h"); } },
        { "combo box entry 0", "combobox", { { "item", "first" }, { "item", "second" } }, "7 bar",
            [](XmlControl *c) {
                EXPECT_EQ(As<XmlQComboBox>(c)->itemText(0), "7 bar");
                // Only entry 0 is overwritten; the other entries keep their layout text.
                EXPECT_EQ(As<XmlQComboBox>(c)->itemText(1), "second");
            } },
        { "empty combo box", "combobox", {}, "7 bar",
            [](XmlControl *c) { EXPECT_EQ(As<XmlQComboBox>(c)->count(), 0); } },
        { "slider reads an integer", "slider", {}, "42.9 km/h",
            [](XmlControl *c) { EXPECT_EQ(As<XmlQSlider>(c)->DisplayWidget()->value(), 42); } },
        { "slider without digits", "slider", { { "range", "-50 50 1" } }, "abc",
            [](XmlControl *c) { EXPECT_EQ(As<XmlQSlider>(c)->DisplayWidget()->value(), 0); } },
        { "slider, signed with blanks", "slider", { { "range", "-50 50 1" } }, "  -12.7",
            [](XmlControl *c) { EXPECT_EQ(As<XmlQSlider>(c)->DisplayWidget()->value(), -12); } },
        { "spin box reads a double", "spinbox", { { "range", "0 100 0.1" } }, "42.9 km/h",
            [](XmlControl *c) {
                // The same text gives 42 on the slider: here the fraction is kept and only the
                // unit is dropped.
                EXPECT_DOUBLE_EQ(As<XmlQSpinBox>(c)->DisplayWidget()->value(), 42.9);
            } },
        { "spin box with an exponent", "spinbox", { { "range", "0 100 0.1" } }, "1.5e1x",
            [](XmlControl *c) {
                // The exponent belongs to the number and reading stops at the "x": 1.5 times ten
                // is 15.
                EXPECT_DOUBLE_EQ(As<XmlQSpinBox>(c)->DisplayWidget()->value(), 15.0);
            } },
        { "dial", "dial", {}, "12.7",
            [](XmlControl *c) { EXPECT_EQ(As<XmlQDial>(c)->DisplayWidget()->value(), 12); } },
        { "LCD", "lcd", {}, "12.5",
            [](XmlControl *c) {
                EXPECT_DOUBLE_EQ(As<XmlQLCD>(c)->DisplayWidget()->value(), 12.5);
            } },
        { "gauge above its range", "gauge", {}, "150",
            [](XmlControl *c) { EXPECT_EQ(As<XmlQGauge>(c)->value(), 100); } },
        { "gauge below its range", "gauge", {}, "-5",
            [](XmlControl *c) { EXPECT_EQ(As<XmlQGauge>(c)->value(), 0); } },
        { "gauge in range", "gauge", {}, "42.9 rpm",
            [](XmlControl *c) { EXPECT_EQ(As<XmlQGauge>(c)->value(), 42); } },
        { "line editor", "editbox", {}, "3.3 V",
            [](XmlControl *c) { EXPECT_EQ(As<XmlQEdit>(c)->DisplayWidget()->text(), "3.3 V"); } },
        { "progress bar", "progressbar", {}, "42.9 %",
            [](XmlControl *c) { EXPECT_EQ(As<XmlQProgressBar>(c)->value(), 42); } },
        { "rich-text editor", "richeditbox", {}, "0.98 \xce\xbb",
            [](XmlControl *c) {
                // The two escaped bytes form one UTF-8 character. Decoding them one by one would
                // give two characters and fail the comparison.
                EXPECT_EQ(As<XmlQRichTextEdit>(c)->DisplayWidget()->toPlainText(),
                    QString::fromUtf8("0.98 \xce\xbb"));
            } },
        { "car gauge above its range", "cargauge", { { "range", "0 240 40 200" } }, "300 km/h",
            [](XmlControl *c) { EXPECT_DOUBLE_EQ(As<XmlQCarGauge>(c)->currentValue, 240.0); } },
        { "car gauge below its range", "cargauge", { { "range", "10 240 40 200" } }, "-3",
            [](XmlControl *c) { EXPECT_DOUBLE_EQ(As<XmlQCarGauge>(c)->currentValue, 10.0); } },
        { "car gauge in range", "cargauge", { { "range", "0 240 40 200" } }, "88.5 km/h",
            [](XmlControl *c) { EXPECT_DOUBLE_EQ(As<XmlQCarGauge>(c)->currentValue, 88.5); } },
        { "QML car gauge", "qmlcargauge", { { "range", "0 8000 1000 6000 4 10" } }, "5500.5 rpm",
            [](XmlControl *c) {
                EXPECT_FLOAT_EQ(As<XmlQmlCarGauge>(c)->CurrentValue(), 5500.5f);
            } },
    };
}

// Puts all cases on one page, so a single refresh has to treat each control by its own type.
TEST_F(PanelTest, RefreshShowsEachFormattedValueByType)
{
    const QList<RefreshCase> cases = RefreshCases();
    LayoutPage page { "p", {} };
    for (int i = 0; i < cases.size(); ++i) {
        // Channel c0 belongs to case 0, c1 to case 1 and so on. Controls are appended in the same
        // order, which is why one index serves case, channel and control below.
        const std::string channel = "c" + std::to_string(i);
        recording.addChannel(channel, float(i));
        g_formatted[channel] = cases[i].text;
        Attrs attrs = cases[i].attrs;
        attrs.append({ "read_channel", QByteArray::fromStdString(channel) });
        page.controls.append({ cases[i].type, "0 0 80 30", attrs });
    }
    Open({ { "s", { page } } });

    g_mainDialog->Refresh();
    // One formatting per control, counting the empty combo box, which has no entry to put the text
    // in.
    EXPECT_EQ(g_formatCalls, cases.size());
    for (int i = 0; i < cases.size(); ++i) {
        SCOPED_TRACE(cases[i].what);
        cases[i].check(ControlAt(i));
    }
}

TEST_F(PanelTest, RefreshHandsTheChannelsValueAndTheHostStringToTheHost)
{
    recording.addChannel("speed", 42.94f, "km/h", 1);
    // Puts the recording host's own formatter back, so the call is recorded and the text really
    // comes from the channel: 42.94 with one decimal and its unit gives "42.9 km/h".
    functions.FormatValue = recording.functions()->FormatValue;
    Open({ { "s", { { "p", { { "text", "0 0 80 30", { { "read_channel", "speed" } } } } } } } });

    g_mainDialog->Refresh();
    // Comparing the whole list also rules out additional host calls during a refresh.
    EXPECT_EQ(
        recording.calls, std::vector<std::string> { "KVHostFunctions::FormatValue(42.9 km/h)" });
    EXPECT_EQ(As<XmlQText>(ControlAt(0))->text(), "42.9 km/h");
    // The one host text is reused by every later formatting.
    KVString *text = g_mainDialog->hostString;
    // An unchanged pointer after a second refresh shows that no new host text was put in its
    // place.
    g_mainDialog->Refresh();
    EXPECT_EQ(g_mainDialog->hostString, text);
}

// Four ways for a control to keep or change its caption: a button with a channel, a label with two
// channels, one with none and one whose channel information is refused.
TEST_F(PanelTest, RefreshSkipsUnboundAndUnrefreshedControls)
{
    recording.addChannel("a", 1.f);
    recording.addChannel("b", 2.f);
    g_formatted["a"] = "1";
    g_formatted["b"] = "2";
    // The label bound to "nowhere" gets no channel information.
    recording.nextResults["KVHost::AllocateChannelInfo"] = { 0, 0, 1 };
    Open({ { "s",
        { { "p",
            { { "button", "0 0 80 30", { { "caption", "keep" }, { "read_channel", "a" } } },
                { "text", "0 0 80 30",
                    { { "caption", "twice" }, { "read_channel", "a" }, { "read_channel", "b" } } },
                { "text", "0 0 80 30", { { "caption", "unbound" } } },
                { "text", "0 0 80 30",
                    { { "caption", "missing" }, { "read_channel", "nowhere" } } } } } } } });

    g_mainDialog->Refresh();
    // Only the label bound twice is formatted, once, with its later channel.
    EXPECT_EQ(g_formatCalls, 1);
    // A button keeps its caption even with a channel bound; the refresh does not format for it.
    EXPECT_EQ(As<QPushButton>(ControlAt(0))->text(), "keep");
    EXPECT_EQ(As<XmlQText>(ControlAt(1))->text(), "2");
    EXPECT_EQ(As<XmlQText>(ControlAt(2))->text(), "unbound");
    EXPECT_EQ(As<XmlQText>(ControlAt(3))->text(), "missing");
}

TEST_F(PanelTest, RefreshTouchesOnlyThePageShown)
{
    recording.addChannel("a", 1.f);
    g_formatted["a"] = "shown";
    // Both pages hold the same control bound to the same channel, so only being shown can explain
    // a difference between them.
    const LayoutPage page { "p",
        { { "text", "0 0 80 30", { { "caption", "-" }, { "read_channel", "a" } } } } };
    Open({ { "s", { page, { "q", page.controls } } } });

    g_mainDialog->Refresh();
    EXPECT_EQ(As<XmlQText>(LiveLayoutControls(0, 0)->at(0))->text(), "shown");
    EXPECT_EQ(As<XmlQText>(LiveLayoutControls(0, 1)->at(0))->text(), "-");

    // There are two pages, so index 5 lies outside the table and the refresh must return without
    // formatting.
    g_currentPageIndex = 5;
    g_formatCalls = 0;
    g_mainDialog->Refresh();
    EXPECT_EQ(g_formatCalls, 0);
}

TEST_F(PanelTest, RefreshWithoutPagesOrWindowDoesNothing)
{
    Open({});
    g_mainDialog->Refresh();
    EXPECT_EQ(g_formatCalls, 0);

    // Open overwrites the global, so the first dialog is deleted here by hand.
    delete g_mainDialog;
    recording.addChannel("a", 1.f);
    Open({ { "s", { { "p", { { "text", "0 0 80 30", { { "read_channel", "a" } } } } } } } });
    // Destroys the window but not the object, so the refresh runs on a dialog that has controls
    // bound in its layout but no window.
    g_mainDialog->DestroyWindow();
    g_mainDialog->Refresh();
    EXPECT_EQ(g_formatCalls, 0);
    EXPECT_TRUE(recording.calls.size() > 0); // the teardown's unregistering
}

// The widgets painted while it lives.
class PaintWatch : public QObject
{
public:
    // A filter on the application object sees the events of every widget, so no widget has to be
    // watched individually.
    PaintWatch() { qApp->installEventFilter(this); }
    ~PaintWatch() override { qApp->removeEventFilter(this); }

    // Returning false lets each event go on to its receiver and to other filters, so watches can
    // be nested without changing what is painted.
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() == QEvent::Paint)
            painted.append(watched);
        return false;
    }

    // Kept for comparing addresses only; a widget may be painted, and so listed, more than once.
    QObjectList painted;
};

// Runs the event loop until a round paints nothing.
void SettlePainting()
{
    // Each round uses a fresh watch, since painting in one round can ask for more in the next. The
    // five-second limit ends the loop if something repaints forever.
    QElapsedTimer timer;
    timer.start();
    for (;;) {
        PaintWatch watch;
        QCoreApplication::processEvents();
        if (watch.painted.isEmpty() || timer.elapsed() > 5000)
            return;
    }
}

TEST_F(PanelTest, RefreshPaintsThePageOnlyOnceEveryControlHasItsValue)
{
    recording.addChannel("a", 1.f);
    recording.addChannel("b", 2.f);
    g_formatted["a"] = "42.9 %";
    g_formatted["b"] = "7 %";
    Open({ { "s",
        { { "p",
            { { "progressbar", "0 0 80 30", { { "read_channel", "a" } } },
                { "text", "0 40 80 30", { { "read_channel", "a" } } },
                { "progressbar", "0 80 80 30", { { "read_channel", "b" } } } } } } } });
    // Gets the first painting of the new window out of the way, so that paint events seen later
    // stem from the refresh.
    SettlePainting();
    QList<int> values;
    // Controls 0 and 2 are the progress bars. Their change signals show the order in which the
    // refresh sets values.
    for (int i : { 0, 2 }) {
        QObject::connect(As<QProgressBar>(ControlAt(i)), &QProgressBar::valueChanged,
            [&values](int value) { values.append(value); });
    }

    {
        // A progress bar whose text changes would paint at once.
        PaintWatch during;
        g_mainDialog->Refresh();
        EXPECT_TRUE(during.painted.isEmpty());
    }
    // Both values were set, in page order, although nothing was painted meanwhile: 42.9 is cut to
    // 42, then 7.
    EXPECT_EQ(values, (QList<int> { 42, 7 }));
    QWidget *view = g_mainDialog->glueWidget->currentPage;
    // Updates have to be on again after the refresh, or the page would stay unpainted from then
    // on.
    EXPECT_TRUE(view->updatesEnabled());

    // The painting held back must now happen for all three controls. SettlePainting installs
    // watches of its own, and this one still sees the events.
    PaintWatch after;
    SettlePainting();
    for (int i : { 0, 1, 2 }) {
        auto *control = dynamic_cast<QWidget *>(ControlAt(i));
        EXPECT_TRUE(control->updatesEnabled()) << i;
        EXPECT_TRUE(after.painted.contains(control)) << i;
    }
}

// ---------------------------------------------------------------- teardown

void Touch(const QString &path)
{
    // Opening for writing creates the empty file, and the destructor closes it.
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
}

// Closing the dialog must sign off from the host, delete the controls and remove compiled scripts,
// while sparing everything that merely resembles one.
TEST_F(PanelTest, TeardownUnregistersDeletesControlsAndCompiledScripts)
{
    recording.addChannel("a", 1.f);
    Open({ { "s",
        { { "p",
            { { "button", "0 0 80 30", {} },
                { "slider", "0 0 80 30", { { "read_channel", "a" } } } } } } } });
    const QString scripts = folder.path() + "/scripts";
    // A directory with the ending of a compiled script must survive, as must a compiled script in
    // a subfolder.
    QDir().mkpath(scripts + "/sub.pyc");
    QDir().mkpath(scripts + "/cache");
    for (const char *name :
        { "/init.pyc", "/events.pyc", "/init.py", "/notes.pyc.txt", "/cache/x.pyc" })
        Touch(scripts + name);

    // A QPointer turns null when its object is deleted. The button is itself the control, whereas
    // the slider's control only wraps the widget watched here.
    QPointer<QPushButton> button = As<QPushButton>(ControlAt(0));
    QPointer<QSlider> sliderShown = As<XmlQSlider>(ControlAt(1))->DisplayWidget();
    // Taken while the window exists; the checks after closing use the same object through this
    // base.
    KVControlWindow *face = g_mainDialog;
    KVLayoutManager *layout = g_mainDialog;

    // SendMessage returns only after the message is handled, so the teardown is complete on the
    // next line.
    g_mainDialog->SendMessage(WM_CLOSE);

    EXPECT_TRUE(g_mainDialog->closed);
    EXPECT_FALSE(IsWindow(face->GetHwnd()));
    // The order counts as well: the window is removed before the two registrations are withdrawn.
    EXPECT_EQ(recording.calls,
        (std::vector<std::string> { "KVWindowManager::RemoveWindow",
            "KVWindowManager::UnregisterControlWindow",
            "KVWindowManager::UnregisterLayoutManager" }));
    ASSERT_FALSE(recording.windowArguments.empty());
    // With several base classes the address depends on the base. The host must get the control
    // window's KVWindow pointer.
    EXPECT_EQ(recording.windowArguments.back().second, static_cast<KVWindow *>(face));
    (void)layout;

    EXPECT_TRUE(button.isNull());
    EXPECT_FALSE(sliderShown.isNull()); // stays on its page view
    EXPECT_TRUE(g_sectionPageTable.isEmpty());
    EXPECT_EQ(CurrentPageControls(), nullptr);

    QStringList left = QDir(scripts).entryList(QDir::AllEntries | QDir::NoDotAndDotDot);
    // Sorted so the comparison does not depend on the directory listing's order. Of the entries
    // made above, just the two .pyc files directly in the folder are gone.
    left.sort();
    EXPECT_EQ(left, (QStringList { "cache", "init.py", "notes.pyc.txt", "sub.pyc" }));
    EXPECT_TRUE(QFile::exists(scripts + "/cache/x.pyc"));
    // No hook may remain for a destroyed dialog; an open one counts as 1, as the initialisation
    // test shows.
    EXPECT_EQ(HookedDialogCount(), 0);
}

TEST_F(PanelTest, TeardownReadsTheLayoutFolderCurrentThen)
{
    Open({ { "s", { { "p", {} } } } });
    QTemporaryDir other;
    QDir().mkpath(other.path() + "/scripts");
    Touch(other.path() + "/scripts/a.pyc");
    QDir().mkpath(folder.path() + "/scripts");
    Touch(folder.path() + "/scripts/b.pyc");

    // Changed after the dialog was built. The script deleted must be the one in this folder, which
    // shows that the path is read at teardown and not remembered from Open.
    g_layoutFolder = other.path().toLocal8Bit();
    g_mainDialog->SendMessage(WM_CLOSE);
    EXPECT_FALSE(QFile::exists(other.path() + "/scripts/a.pyc"));
    EXPECT_TRUE(QFile::exists(folder.path() + "/scripts/b.pyc"));
}

// ---------------------------------------------------------------- layout

void ExpectContentSize(int width, int height)
{
    // The navigator has a fixed width of 170 and the page views get the rest: at a width of 800
    // they are 630 wide. Every view is checked, hidden ones too, so switching pages needs no new
    // layout.
    GlueWidget *glue = g_mainDialog->glueWidget;
    EXPECT_EQ(glue->size(), QSize(width, height));
    EXPECT_EQ(glue->navigator->size(), QSize(170, height));
    for (PageWindow *view : *glue->pageViews)
        EXPECT_EQ(view->size(), QSize(width - 170, height));
}

TEST_F(PanelTest, InitialisationBuildsTheContent)
{
    Open({ { "s", { { "p", {} }, { "q", {} } } } });
    char title[64] = {};
    GetWindowTextA(Hwnd(), title, sizeof title);
    EXPECT_STREQ(title, "Dockable Plugin");
    ASSERT_NE(g_mainDialog->glueWidget, nullptr);
    EXPECT_EQ(g_mainDialog->glueWidget->parentWidget(), g_mainDialog->winWidget);
    EXPECT_EQ(g_mainDialog->winWidget->pos(), QPoint(0, 0));
    // Asked relative to the dialog, so the answer does not depend on whether the dialog itself is
    // on screen.
    EXPECT_TRUE(g_mainDialog->winWidget->isVisibleTo(KvWidgetFromHwnd(Hwnd())));
    ExpectContentSize(800, 700);
    EXPECT_EQ(HookedDialogCount(), 1);
    EXPECT_EQ(g_mainDialog->window.owner, g_mainDialog);
}

TEST_F(PanelTest, SizingReportsToTheHostThenRelaysTheContent)
{
    Open({ { "s", { { "p", {} }, { "q", {} } } } });
    ASSERT_TRUE(KvSimulateMoveSize(Hwnd(), 10, 10, 900, 500));
    EXPECT_FALSE(recording.callsStartingWith("KVWindowManager::MoveSize").empty());
    // The content follows the client area, which can be smaller than the 900 by 500 frame, so the
    // expected size is read back and not assumed.
    RECT client = {};
    GetClientRect(Hwnd(), &client);
    ExpectContentSize(client.right - client.left, client.bottom - client.top);
}

TEST_F(PanelTest, DefaultLayoutSizesWindowAndContent)
{
    Open({ { "s", { { "p", {} }, { "q", {} } } } });
    // Moves the window away from its first size; otherwise the 800 by 700 below could be left over
    // from building.
    KvSimulateMoveSize(Hwnd(), 10, 10, 400, 300);
    static_cast<KVLayoutManager *>(g_mainDialog)->ApplyDefaultLayout(0);
    RECT frame = {};
    GetWindowRect(Hwnd(), &frame);
    EXPECT_EQ(frame.right - frame.left, 800);
    EXPECT_EQ(frame.bottom - frame.top, 700);
    ExpectContentSize(800, 700);

    recording.clearCalls();
    // Releasing the layout only takes the window off the host's manager. The window itself must
    // stay alive, unlike in the teardown.
    static_cast<KVLayoutManager *>(g_mainDialog)->ReleaseLayout();
    EXPECT_EQ(recording.calls, std::vector<std::string> { "KVWindowManager::RemoveWindow" });
    // Goes through the control window base to reach the same KVWindow pointer that the teardown
    // hands over.
    EXPECT_EQ(recording.windowArguments.back().second,
        static_cast<KVWindow *>(static_cast<KVControlWindow *>(g_mainDialog)));
    EXPECT_TRUE(IsWindow(Hwnd()));
}

TEST_F(PanelTest, ChannelGroupIsTheNavigatorsChannelIds)
{
    recording.addChannel("a", 1.f);
    recording.addChannel("b", 1.f);
    Open({ { "s",
        { { "p", { { "slider", "0 0 80 30", { { "read_channel", "a" } } } } },
            { "q", { { "lcd", "0 0 80 30", { { "read_channel", "b" } } } } } } } });
    KVControl *control = static_cast<KVControlWindow *>(g_mainDialog)->GetControl();
    // Channels of both pages count, although just one page is shown.
    ASSERT_EQ(control->GetChannelCount(), 2);
    // The host's channel id is the address of its record, so the expected id is made the same way.
    EXPECT_EQ(control->GetChannel(1), KVChannelId(&recording.channel("b")->record));
    EXPECT_EQ(control->GetSelectedChannel(), 0); // selected index -1
    // Two channels were there, so the new one is stored at index 2, which is also the result.
    EXPECT_EQ(control->AddChannel(77), 2);
    // The id shows up in the navigator's own list: the control works on that list and keeps no
    // copy.
    EXPECT_EQ(g_mainDialog->glueWidget->channelIds->back(), 77);
    EXPECT_EQ(static_cast<KVControlWindow *>(g_mainDialog)->IsControlWindow(), 1);
    // The window member answers for itself and says 0, where the dialog's control window face says
    // 1.
    EXPECT_EQ(g_mainDialog->window.IsControlWindow(), 0);
    EXPECT_STREQ(g_mainDialog->window.GetWindowKind(), "Text");
}

} // namespace
