// Real Python scripts drive the live controls of the loaded plug-in through
// the widget exports, started by the controls' own events.
#include <gtest/gtest.h>

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QDirIterator>
#include <QDoubleSpinBox>
#include <QFile>
#include <QLineEdit>
#include <QProgressBar>
#include <QSlider>
#include <QTemporaryDir>
#include <cstdlib>
#include <functional>

#include "HostInstall.h"
#include "PluginLoader.h"
#include "RecordingHost.h"
#include "e2e_every_export.h"
#include "e2e_support.h"
#include "kv_qt_window.h"
#include "panel_support.h"

namespace {

// What the script notes when no getter finds a control: each field holds the empty or zero answer.
// The tests compare it with the whole note, so it must match the script's own wording and number
// format, as in "spin 0.00".
const char kNoControl[]
    = "label '' button '' slider 0 checked False combo 0 '' spin 0.00 bar 0 enabled False";

// One loader serves every test in the process, so the library is loaded once and stays loaded
// between tests. A failed load is recorded without stopping the caller, and the next call tries
// again because isLoaded() is still false.
PluginLoader &Plugin()
{
    static PluginLoader loader;
    if (!loader.isLoaded()) {
        const std::string path
            = std::string(std::getenv("KV_BUILD_DIR")) + "/lib/libScriptoraPanel.so";
        EXPECT_TRUE(loader.load(path)) << loader.error();
    }
    return loader;
}

std::function<void *(const char *)> Lookup()
{
    return [](const char *name) { return Plugin().symbol(name); };
}

// Keeps the layout below the folder: with from "/a/e2e", the file "/a/e2e/scripts/x.py" leaves
// "/scripts/x.py" to append to the target. QFile::copy does not overwrite, so a file already at
// the target makes the copy fail.
bool CopyFolder(const QString &from, const QString &to)
{
    QDirIterator files(from, QDir::Files, QDirIterator::Subdirectories);
    while (files.hasNext()) {
        const QString source = files.next();
        const QString target = to + source.mid(from.size());
        if (!QDir().mkpath(QFileInfo(target).path()) || !QFile::copy(source, target))
            return false;
    }
    return true;
}

// Inheriting the probe lets the tests call Click, ShowPage and LabelTexts directly. Its panel
// pointer is null until SetUp has found the window's widget, so none of them may be used earlier.
// Each test gets a new fixture and new temporary folders, hence an empty notes file.
class ScriptsTest : public ::testing::Test, protected PanelProbe
{
protected:
    void SetUp() override
    {
        // The environment, the scripts and the host install are all put in place before startUp.
        // The last part of modelFolder is the same "E2E" that the host is given as its model id.
        qputenv("XDG_DOCUMENTS_DIR", documents.path().toLocal8Bit());
        modelFolder = documents.path() + "/Korvane/Tessaro/Plugins/KV_Scriptora/E2E";
        ASSERT_TRUE(
            CopyFolder(qEnvironmentVariable("KV_SOURCE_DIR") + "/tests/scripts/e2e", modelFolder));
        ASSERT_TRUE(RegisterHostInstall(install.path().toStdString()));
        host.recording = false;
        host.setModelId("E2E");
        mainWindow.resize(1000, 800);
        host.mainWindow = KvRegisterMainWindow(&mainWindow);
        mainWindow.show();
        ASSERT_TRUE(Plugin().startUp(host));

        Plugin().menuClicked(0);
        ASSERT_EQ(host.controlWindows.size(), 1u);
        panelWindow = host.controlWindows[0]->GetHwnd();
        panel = KvWidgetFromHwnd(panelWindow);
        ASSERT_NE(panel, nullptr);
        // Waiting for the first note means every test starts from a list that holds just "init".
        // The counts passed to NotesReach in the tests therefore include that line.
        ASSERT_TRUE(NotesReach(1)) << Notes().join('|').toStdString();
        ASSERT_EQ(Notes().first(), "init");
    }

    // Runs even when SetUp stopped at a failed assertion. The messages are drained while the host
    // and the main window still exist, since the members are destroyed only after this returns.
    // The message boxes are checked last, so one raised during the disconnect fails the test too.
    void TearDown() override
    {
        Plugin().targetDisconnected();
        PumpUntil([] { return KvPumpMessages() == 0; }, 2000);
        QCoreApplication::processEvents();
        EXPECT_TRUE(boxes.shown.isEmpty()) << boxes.texts().join('|').constData();
    }

    // Reads the file afresh on each call, so it can be polled while a script is writing. A file
    // that does not exist yet counts as no notes.
    QStringList Notes() const
    {
        QFile file(modelFolder + "/scripts/notes.txt");
        if (!file.open(QIODevice::ReadOnly))
            return {};
        // A line still being written is not a note yet.
        QByteArray text = file.readAll();
        // With "init\nsta" the last newline is at 4, so 5 bytes stay and the result is the one
        // note "init". Without a newline lastIndexOf gives -1 and the text is cut to nothing.
        text.truncate(text.lastIndexOf('\n') + 1);
        return QString::fromUtf8(text).split('\n', Qt::SkipEmptyParts);
    }

    // Waits for at least this many notes. Tests then compare the whole list, which also catches
    // wrong order and surplus notes already written.
    bool NotesReach(int lines)
    {
        return PumpUntil([&] { return Notes().size() >= lines; });
    }

    QTemporaryDir documents;
    QTemporaryDir install;
    QString modelFolder;
    RecordingHost host;
    QWidget mainWindow;
    MessageBoxRecorder boxes;
    // Kept apart from the host's record so that a test can post to the window and ask whether it
    // still exists.
    HWND panelWindow = nullptr;
};

TEST_F(ScriptsTest, ScriptReadsAndChangesTheControlsOfThePageShown)
{
    ASSERT_TRUE(Click("Probe"));
    ASSERT_TRUE(NotesReach(5)) << Notes().join('|').toStdString();
    EXPECT_EQ(Notes(),
        (QStringList {
            "init",
            "button 'Probe' label 'Controls'",
            QString::fromUtf8("button 'Grüße' label 'changed'"),
            "slider 42 checked True combo 3 'three' spin 2.75 bar 75 note enabled False",
            QString("unknown: ") + kNoControl,
        }));

    // The script's view is the page's.
    ASSERT_NE(OnlyShown<QSlider>(), nullptr);
    EXPECT_EQ(OnlyShown<QSlider>()->value(), 42);
    ASSERT_NE(OnlyShown<QCheckBox>(), nullptr);
    EXPECT_TRUE(OnlyShown<QCheckBox>()->isChecked());
    ASSERT_NE(OnlyShown<QComboBox>(), nullptr);
    EXPECT_EQ(OnlyShown<QComboBox>()->count(), 3);
    EXPECT_EQ(OnlyShown<QComboBox>()->currentText(), "three");
    ASSERT_NE(OnlyShown<QDoubleSpinBox>(), nullptr);
    EXPECT_DOUBLE_EQ(OnlyShown<QDoubleSpinBox>()->value(), 2.75);
    ASSERT_NE(OnlyShown<QProgressBar>(), nullptr);
    EXPECT_EQ(OnlyShown<QProgressBar>()->value(), 75);
    QLineEdit *note = nullptr;
    // A spin box holds a line edit of its own, which Shown finds as well; the parent check leaves
    // the page's separate edit.
    for (QLineEdit *edit : Shown<QLineEdit>()) {
        if (!qobject_cast<QAbstractSpinBox *>(edit->parentWidget()))
            note = edit;
    }
    ASSERT_NE(note, nullptr);
    EXPECT_FALSE(note->isEnabled());
    EXPECT_TRUE(LabelTexts().contains("changed"));
    QStringList captions;
    for (QPushButton *button : Shown<QPushButton>())
        captions << button->text();
    EXPECT_TRUE(captions.contains(QString::fromUtf8("Grüße"))) << captions.join('|').toStdString();
}

// Both level events are expected to note 60, the slider's final value, because neither runs until
// the call that raised them has ended.
TEST_F(ScriptsTest, EventFiredByAnExportCallRunsAfterTheCallInOrder)
{
    ASSERT_TRUE(ShowPage(1, 0));
    ASSERT_TRUE(Click("Chain"));
    // Once the call has noted its end, the events it raised are queued, and
    // a click's call comes after all of them.
    ASSERT_TRUE(NotesReach(3)) << Notes().join('|').toStdString();
    // This click works as a fence: once its note is the last one, the event notes before it are
    // complete, and the comparison below can be exact.
    ASSERT_TRUE(Click("Who am I"));
    ASSERT_TRUE(PumpUntil([&] { return Notes().last().startsWith("title"); }))
        << Notes().join('|').toStdString();
    // Each event call reads the slider after the whole call has ended.
    EXPECT_EQ(Notes(),
        (QStringList { "init", "start begin", "start end", "level event 60", "armed event True",
            "level event 60", "title 'Events'" }));
}

TEST_F(ScriptsTest, SameIdReachesTheControlsOfThePagePickedInTheNavigator)
{
    ASSERT_TRUE(ShowPage(1, 0));
    ASSERT_TRUE(Click("Who am I"));
    ASSERT_TRUE(NotesReach(2)) << Notes().join('|').toStdString();
    EXPECT_EQ(Notes().last(), "title 'Events'");
    PumpUntil([&] { return LabelTexts().contains("seen"); });
    // LabelTexts covers the hidden pages too, so "Controls" still present and "Events" gone show
    // that only the label on the page shown was changed.
    EXPECT_TRUE(LabelTexts().contains("Controls")) << LabelTexts().join('|').toStdString();
    EXPECT_FALSE(LabelTexts().contains("Events"));

    ASSERT_TRUE(ShowPage(0, 0));
    ASSERT_TRUE(Click("Who am I"));
    ASSERT_TRUE(NotesReach(3)) << Notes().join('|').toStdString();
    EXPECT_EQ(Notes().last(), "title 'Controls'");
    // Now the label on each of the two pages has been changed once, which makes two.
    EXPECT_TRUE(PumpUntil([&] { return LabelTexts().count("seen") == 2; }))
        << LabelTexts().join('|').toStdString();
}

// The script is started while the page is open and is still running when the window goes, so its
// later export calls have no control left to find.
TEST_F(ScriptsTest, ExportsFindNoControlOnceThePanelsWindowIsClosed)
{
    ASSERT_TRUE(Click("Linger"));
    ASSERT_TRUE(NotesReach(2)) << Notes().join('|').toStdString();
    PostMessageA(panelWindow, WM_CLOSE, 0, 0);
    ASSERT_TRUE(PumpUntil([&] { return !IsWindow(panelWindow); }));

    // The empty file is created only after the window is gone; the notes expected after "waiting"
    // must come from a script running without a panel.
    QFile go(modelFolder + "/scripts/go");
    ASSERT_TRUE(go.open(QIODevice::WriteOnly));
    go.close();
    ASSERT_TRUE(NotesReach(5)) << Notes().join('|').toStdString();
    EXPECT_EQ(Notes(),
        (QStringList { "init", "waiting", QString("closed: ") + kNoControl,
            QString("after setters: ") + kNoControl, "done" }));

    // Every export, called from the GUI thread with the ids the page had.
    for (const char *id :
        { "title", "probe", "level", "armed", "choice", "ratio", "bar", "note", "" }) {
        const ExportSweep sweep = CallEveryWidgetExport(Lookup(), id);
        // Without this check an empty list of exports would pass, as it yields no faults either.
        EXPECT_FALSE(sweep.called.empty());
        EXPECT_TRUE(sweep.faults.empty()) << id << ": " << ::testing::PrintToString(sweep.faults);
    }
}

TEST_F(ScriptsTest, EveryExportAnswersNoMatchForAnUnknownIdOnThePageShown)
{
    // The setters hand over zeros: a setter that reached a control would show.
    QSlider *slider = OnlyShown<QSlider>();
    ASSERT_NE(slider, nullptr);
    // The sweep passes zeros, so the slider needs a value other than 0: a setter that reached it
    // would leave 0 where 5 is expected.
    slider->setValue(5);
    const QStringList labels = LabelTexts();
    const ExportSweep sweep = CallEveryWidgetExport(Lookup(), "nowhere");
    EXPECT_FALSE(sweep.called.empty());
    EXPECT_TRUE(sweep.faults.empty()) << ::testing::PrintToString(sweep.faults);
    EXPECT_EQ(slider->value(), 5);
    EXPECT_EQ(LabelTexts(), labels);
    // A zero argument is false for a setter that enables controls, so a wrong match could also
    // show here.
    EXPECT_TRUE(slider->isEnabled());
}

// Nothing is awaited between the clicks. "second begin 'first'" shows that the second call starts
// after the first has ended and sees the text it left.
TEST_F(ScriptsTest, TwoClicksInQuickSuccessionRunTwoCallsInOrder)
{
    ASSERT_TRUE(ShowPage(1, 0));
    ASSERT_TRUE(Click("First"));
    ASSERT_TRUE(Click("Second"));
    ASSERT_TRUE(NotesReach(5)) << Notes().join('|').toStdString();
    EXPECT_EQ(Notes(),
        (QStringList {
            "init", "first begin", "first end 'first'", "second begin 'first'", "second end" }));
    // The label is awaited separately, as the notes being complete does not prove that the panel
    // already shows the text.
    EXPECT_TRUE(PumpUntil([&] { return LabelTexts().contains("second"); }));
}

} // namespace
