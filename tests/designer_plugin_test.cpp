// The built PagesmithPanel loaded the way the host loads it: its designer
// command, the questions it asks, an export through its buttons, and the
// lost target.
#include "MessageBoxRecorder.h"
#include "PluginLoader.h"
#include "RecordingHost.h"
#include "kv_qt_window.h"
#include "plugin_support.h"
#include "kv_testing.h"

#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QFileDialog>
#include <QInputDialog>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTimer>
#include <QTreeWidget>

#include <gtest/gtest.h>

#include <algorithm>
#include <deque>
#include <functional>

namespace {

// Shared by the fixture and by the tests that build their own host, so they all give the plugin a
// main window with the same geometry.
QWidget *MainWidget()
{
    return HostMainWindow(QRect(20, 20, 900, 700));
}

// Answers the modal Qt dialogs that come up, in order, from a timer that runs
// inside their event loops.
class ModalAnswers
{
public:
    using Answer = std::function<void(QDialog *)>;
    ModalAnswers()
    {
        // While a question is up, the call that asked it has not returned, so the test body cannot
        // reach the dialog. This lambda runs instead, on a timer tick delivered by the dialog's
        // loop. The timer is a member, so the connection ends together with this object.
        QObject::connect(&m_timer, &QTimer::timeout, [this] {
            auto *dialog = qobject_cast<QDialog *>(QApplication::activeModalWidget());
            // One dialog uses up one answer: m_last makes later ticks skip a dialog that is still
            // closing. With the queue empty the dialog is left alone.
            if (!dialog || dialog == m_last || answers.empty())
                return;
            m_last = dialog;
            // Copied and removed before the call, so a tick from an event loop inside the answer
            // finds the next entry in front and not this one again.
            Answer answer = answers.front();
            answers.pop_front();
            answer(dialog);
        });
        m_timer.start(10);
    }
    // Filled before the command that asks, because that command returns only after its dialogs are
    // closed.
    std::deque<Answer> answers;

private:
    QTimer m_timer;
    QDialog *m_last = nullptr;
};

// Matches on visibility and title, so a hidden or closed designer counts as absent and gives null.
// Both plugins' designers are found by the same title.
QWidget *DesignerWindow()
{
    for (QWidget *widget : QApplication::topLevelWidgets())
        if (widget->isVisible() && widget->windowTitle() == QLatin1String("Android User Interface"))
            return widget;
    return nullptr;
}

class PluginTest : public ::testing::Test
{
protected:
    // The host's window, model and item are in place before startUp. The recorded calls are
    // cleared last, so count() sees just what the test itself causes. If an ASSERT fails here,
    // GoogleTest skips the test body but still runs TearDown.
    void SetUp() override
    {
        host.mainWindow = KvHwndFromWidget(MainWidget());
        host.setModelId("M7");
        host.setItem("Engine speed", "0", "Engine");
        ASSERT_TRUE(plugin.load(PluginPath("PagesmithPanel"))) << plugin.error();
        ASSERT_TRUE(plugin.startUp(host));
        boxes.Start();
        host.clearCalls();
    }
    void TearDown() override
    {
        // Disconnecting posts the close, so Pump has to deliver it while the plugin and the host
        // still exist.
        plugin.targetDisconnected();
        Pump();
        boxes.Stop();
    }
    // Compares whole strings: a call recorded with arguments, such as
    // "KVWindowManager::NotifyDisconnected(-1)", is counted only when the arguments are part of
    // the text.
    int count(const std::string &call) const
    {
        return int(std::count(host.calls.begin(), host.calls.end(), call));
    }

    // Members are destroyed in reverse order, so the host declared first outlives the plugin that
    // was started with it.
    RecordingHost host;
    PluginLoader plugin;
    ModalAnswers modal;
    MessageBoxRecorder boxes { false };
};

// The returned answer runs later, so text is captured by value, while seenItems and seenLabel must
// point to variables that still exist when the dialog comes up. An empty text cancels, but the
// items and label are recorded even then.
ModalAnswers::Answer Choose(
    const QString &text, QStringList *seenItems = nullptr, QString *seenLabel = nullptr)
{
    return [=](QDialog *dialog) {
        auto *input = qobject_cast<QInputDialog *>(dialog);
        ASSERT_NE(input, nullptr);
        if (seenItems)
            *seenItems = input->comboBoxItems();
        if (seenLabel)
            *seenLabel = input->labelText();
        if (text.isEmpty()) {
            input->reject();
            return;
        }
        input->setTextValue(text);
        input->accept();
    };
}

ModalAnswers::Answer Folder(const QString &path)
{
    return [=](QDialog *dialog) {
        auto *files = qobject_cast<QFileDialog *>(dialog);
        ASSERT_NE(files, nullptr);
        EXPECT_EQ(files->windowTitle(), QStringLiteral("Choose Or Create Directory"));
        files->setDirectory(path);
        files->selectFile(path);
        // accept() is protected in QFileDialog but public in QDialog. The call is virtual, so the
        // cast still reaches the file dialog's own version.
        static_cast<QDialog *>(files)->accept();
    };
}

TEST_F(PluginTest, DesignCommandAsksAndOpensTheDesignerOnce)
{
    QStringList items;
    QString label;
    modal.answers = { Choose(QStringLiteral("Aspect ratio 1.777"), &items, &label) };
    plugin.menuClicked(0);
    Pump();
    EXPECT_EQ(items, (QStringList { "Aspect ratio 1.5", "Aspect ratio 1.777" }));
    // Pins the length of the prompt without repeating its wording.
    EXPECT_EQ(label.size(), 60);
    QWidget *window = DesignerWindow();
    ASSERT_NE(window, nullptr);
    EXPECT_EQ(count("KVWindowManager::RegisterLayoutManager"), 1);
    EXPECT_EQ(count("KVWindowManager::AddWindow"), 1);
    // The tree is recognised by its first row. Column 1 of that row must show the number from the
    // chosen text: "Aspect ratio 1.777" gives "1.777".
    QTreeWidget *pageTree = nullptr;
    for (QTreeWidget *tree : window->findChildren<QTreeWidget *>())
        if (tree->topLevelItem(0)
            && tree->topLevelItem(0)->text(0) == QLatin1String("Aspect ratio"))
            pageTree = tree;
    ASSERT_NE(pageTree, nullptr);
    EXPECT_EQ(pageTree->topLevelItem(0)->text(1), QStringLiteral("1.777"));

    // Cancelling the question again keeps the open designer.
    const QApplication *app = qApp;
    // The command asks again even with a designer open. Cancelling must leave the same window, the
    // same application object and an AddWindow count of 1.
    modal.answers = { Choose(QString()) };
    plugin.menuClicked(0);
    Pump();
    EXPECT_EQ(qApp, app);
    EXPECT_EQ(DesignerWindow(), window);
    EXPECT_EQ(count("KVWindowManager::AddWindow"), 1);

    // Without this, front() would be a call from opening the designer and not the first one caused
    // by the disconnect.
    host.clearCalls();
    plugin.targetDisconnected();
    Pump();
    EXPECT_EQ(DesignerWindow(), nullptr);
    // The close is posted: the host hears of the lost target first.
    ASSERT_FALSE(host.calls.empty());
    EXPECT_EQ(host.calls.front(), "KVWindowManager::NotifyDisconnected(-1)");
    EXPECT_EQ(count("KVWindowManager::RemoveWindow"), 1);
    EXPECT_EQ(count("KVWindowManager::UnregisterLayoutManager"), 1);
}

TEST_F(PluginTest, ExportButtonWritesTheFilesThroughTheQuestions)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    modal.answers = { Choose(QStringLiteral("Aspect ratio 1.5")) };
    plugin.menuClicked(0);
    Pump();
    QWidget *window = DesignerWindow();
    ASSERT_NE(window, nullptr);
    QPushButton *exportButton = nullptr;
    for (QPushButton *button : window->findChildren<QPushButton *>())
        if (button->text() == QLatin1String("Export"))
            exportButton = button;
    ASSERT_NE(exportButton, nullptr);
    // The order matters: the orientation is asked first, then the folder. Both dialogs open and
    // close inside click().
    modal.answers = { Choose(QStringLiteral("Portrait and Landscape")), Folder(dir.path()) };
    exportButton->click();
    Pump();
    // The M7 subfolder is named after the model ID and is made by the export, as the temporary
    // folder starts empty. Choosing both orientations gives one page file for each, _l and _p, and
    // a single top file.
    EXPECT_EQ(QDir(dir.path() + QStringLiteral("/M7")).entryList(QDir::Files),
        (QStringList { "M7_Page0_l.xml", "M7_Page0_p.xml", "TopXml_M7.xml" }));
    ASSERT_EQ(boxes.shown.size(), 1);
    EXPECT_EQ(boxes.shown[0].text, "Export XML files for Android successfully.");
}

// There is no fixture here, so the body disconnects the target itself before its local plugin and
// host are destroyed.
TEST(OlderDesignerPlugin, MenuIndexTwoOpensTheOlderDesignerAndTheLostTargetClosesIt)
{
    RecordingHost host;
    host.mainWindow = KvHwndFromWidget(MainWidget());
    host.setModelId("M7");
    PluginLoader plugin;
    ASSERT_TRUE(plugin.load(PluginPath("ScriptoraPanel"))) << plugin.error();
    ASSERT_TRUE(plugin.startUp(host));
    MessageBoxRecorder boxes;
    ModalAnswers modal;
    QStringList items;
    QString label;
    modal.answers = { Choose(QStringLiteral("Landscape"), &items, &label) };
    plugin.menuClicked(2);
    Pump();
    EXPECT_EQ(items, (QStringList { "Portrait", "Landscape" }));
    EXPECT_EQ(label.size(), 59);
    QWidget *window = DesignerWindow();
    ASSERT_NE(window, nullptr);
    EXPECT_EQ(window->frameGeometry().size(), QSize(1190, 600));
    QTreeWidget *navigator = nullptr;
    for (QTreeWidget *tree : window->findChildren<QTreeWidget *>())
        if (tree->headerItem()->text(0) == QLatin1String("+ New Page"))
            navigator = tree;
    ASSERT_NE(navigator, nullptr);
    EXPECT_EQ(navigator->topLevelItem(0)->child(0)->childCount(), 0); // pages have no children

    host.clearCalls();
    plugin.targetDisconnected();
    Pump();
    EXPECT_EQ(DesignerWindow(), nullptr);
    EXPECT_EQ(
        int(std::count(host.calls.begin(), host.calls.end(), "KVWindowManager::RemoveWindow")), 1);
}

TEST(ModelIdPlugins, DesignerCommandsTakeAModelIdThatIsNotOneFolderNameAsAFailedLookup)
{
    const struct
    {
        const char *plugin;
        int command;
    } cases[] = { { "PagesmithPanel", 0 }, { "ScriptoraPanel", 2 } };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.plugin);
        RecordingHost host;
        host.mainWindow = KvHwndFromWidget(MainWidget());
        // The model ID names the export folder, so "../M7" would lead out of the folder the user
        // chose.
        host.setModelId("../M7");
        PluginLoader plugin;
        ASSERT_TRUE(plugin.load(PluginPath(c.plugin))) << plugin.error();
        ASSERT_TRUE(plugin.startUp(host));
        MessageBoxRecorder boxes;
        ModalAnswers modal;
        // A question asked all the same is cancelled rather than left open.
        modal.answers = { Choose(QString()) };
        plugin.menuClicked(c.command);
        Pump();
        boxes.Stop();
        // An answer leaves the queue only when a dialog takes it, so one remaining entry shows
        // that nothing was asked.
        EXPECT_EQ(modal.answers.size(), 1u) << "a question was asked";
        ASSERT_EQ(boxes.shown.size(), 1);
        EXPECT_EQ(boxes.shown[0].text, "Can't get Model ID string.");
        EXPECT_EQ(boxes.shown[0].caption, "Error");
        EXPECT_EQ(DesignerWindow(), nullptr);
    }
}

} // namespace

int main(int argc, char **argv)
{
    // Widgets need a living QApplication, so it is built before the tests run and outlives them.
    QApplication app(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
