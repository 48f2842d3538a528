// Stand-ins for the hosted dialogs (the panel, a debugger-style window), the
// application of the test executable and a fixture with the recording host.
#ifndef DIALOGS_SUPPORT_H
#define DIALOGS_SUPPORT_H

#include "CExportDialog.h"
#include "DialogHosting.h"
#include "QWinWidget.h"
#include "RecordingHost.h"
#include "kv_qt_window.h"

#include <QLineEdit>
#include <QVector>

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

class TestPanel : public DialogHosting, public PanelFaces<TestPanel>
{
public:
    TestPanel();
    ~TestPanel() override;

    QVector<KVChannelId> &PanelChannelIds() { return channelIds; }
    int &PanelSelectedIndex() { return selectedIndex; }
    void KVHOSTCALL Refresh() override { ++refreshes; }
    void KVHOSTCALL ApplyDefaultLayout(int) override { ++defaultLayouts; }
    void KVHOSTCALL ReleaseLayout() override { }

    my_window<TestPanel> window;
    QWinWidget *winWidget = nullptr;
    QLineEdit *edit = nullptr;
    QVector<KVChannelId> channelIds;
    int selectedIndex = -1;
    int refreshes = 0;
    int defaultLayouts = 0;
    int relayouts = 0;
    int unregistrations = 0;
    // When set, the cancel command is only counted.
    bool countCancels = false;
    int cancels = 0;

protected:
    BOOL OnInitDialog() override;
    void OnCancel() override;
    KVWindow *HostAdapter() override { return &window; }
    void RelayContent() override { ++relayouts; }
    void UnregisterFromHost() override { ++unregistrations; }
};

class TestDebugger : public DialogHosting, public WindowOnlyFaces<TestDebugger>
{
public:
    TestDebugger();

    my_window<TestDebugger> window;
    int relayouts = 0;
    bool countCancels = false;
    int cancels = 0;

protected:
    BOOL OnInitDialog() override;
    void OnCancel() override;
    KVWindow *HostAdapter() override { return &window; }
    void RelayContent() override { ++relayouts; }
    void UnregisterFromHost() override;
};

// One key message as the host's filter saw it.
struct FilteredKey
{
    UINT message;
    WPARAM key;
    bool injected;
    bool operator==(const FilteredKey &other) const
    {
        return message == other.message && key == other.key && injected == other.injected;
    }
};
std::ostream &operator<<(std::ostream &out, const FilteredKey &key);

class DialogsTest : public ::testing::Test
{
protected:
    void SetUp() override;
    void TearDown() override;

    // The host's filter answers `answer` to key messages that the plug-in did
    // not inject itself, 0 to the rest, and records the key messages.
    void FilterKeys(int answer);
    std::vector<FilteredKey> filteredKeys;

    TestPanel *openPanel();
    TestDebugger *openDebugger();
    CExportDialog *openDesigner();
    void close(CDialog *dialog); // posts WM_CLOSE and pumps

    std::unique_ptr<RecordingHost> host;
    std::vector<std::unique_ptr<CDialog>> dialogs;
};

// A key press and release delivered by Qt to widget.
void ClickKey(QWidget *widget, int qtKey);
// Runs the event loop's pending work, posted messages and injected keys.
void Pump();
HWND MainWindow();
void Focus(QWidget *widget);

#endif // DIALOGS_SUPPORT_H
