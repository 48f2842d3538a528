// The bundled demo in the loaded plug-in: every control type is built, the
// refresh shows the simulated channels, and the demo's scripts reach the
// item and channel functions through ctypes.
#include <gtest/gtest.h>

#include <QApplication>
#include <QLabel>
#include <QPushButton>
#include <QSet>
#include <QTableWidget>
#include <QTreeView>

#include "PluginLoader.h"
#include "RecordingHost.h"
#include "demo_support.h"
#include "kv_qt_window.h"
#include "panel_support.h"

namespace {

// Finds the debugger's table by what it shows: the first table in any top-level window whose first
// column is headed "Output". Null until such a table exists, so callers can use it as a test for
// the window being there.
QTableWidget *DebuggerTable()
{
    for (QWidget *window : QApplication::topLevelWidgets()) {
        for (QTableWidget *table : window->findChildren<QTableWidget *>()) {
            QTableWidgetItem *header = table->horizontalHeaderItem(0);
            if (header && header->text() == "Output")
                return table;
        }
    }
    return nullptr;
}

// Reads the first column afresh on each call. A row without an item yields an empty string, which
// keeps list positions equal to table rows, and a missing table yields an empty list.
QStringList DebuggerRows()
{
    QStringList rows;
    if (QTableWidget *table = DebuggerTable()) {
        for (int row = 0; row < table->rowCount(); ++row)
            rows << (table->item(row, 0) ? table->item(row, 0)->text() : QString());
    }
    return rows;
}

// Matches prefixes only, so text after the expected part does not matter. It re-reads the table
// each time and can therefore serve as the condition of a PumpUntil wait.
bool HasRowStartingWith(const QString &start)
{
    for (const QString &row : DebuggerRows()) {
        if (row.startsWith(start))
            return true;
    }
    return false;
}

TEST(DemoTest, PanelShowsEveryControlTypeWithLiveValuesAndRunsTheScripts)
{
    DemoHost demo("/tmp/kv-demo-install");
    ASSERT_TRUE(demo.installed);
    RecordingHost &host = demo.host;
    MessageBoxRecorder boxes;

    // Declared after the demo host and the box recorder, so it is destroyed before them and both
    // still exist while the plug-in goes away.
    PluginLoader plugin;
    ASSERT_TRUE(plugin.load(ScriptoraPanelPath())) << plugin.error();
    ASSERT_TRUE(plugin.startUp(host));
    plugin.menuClicked(0);
    ASSERT_EQ(host.controlWindows.size(), 1u);
    QWidget *panel = KvWidgetFromHwnd(host.controlWindows[0]->GetHwnd());
    ASSERT_NE(panel, nullptr);

    // Every one of the eighteen control classes is on some page.
    QSet<QString> classes;
    // Classes are compared by their meta-object names. The search walks the object tree, so it
    // also finds controls on pages that are not visible.
    for (QWidget *widget : panel->findChildren<QWidget *>())
        classes << widget->metaObject()->className();
    for (const char *name : { "XmlQText", "XmlQButton", "XmlQComboBox", "XmlQCheckBox",
             "XmlQGroupBox", "XmlQSwitch", "XmlQGauge", "XmlQProgressBar", "XmlQTable",
             "XmlRadioBtn", "XmlQCarGauge", "XmlQmlCarGauge" })
        EXPECT_TRUE(classes.contains(name)) << name;
    // The wrappers show plain widgets of their Qt class.
    for (const char *name :
        { "QSlider", "QDoubleSpinBox", "QDial", "QLCDNumber", "QLineEdit", "QTextEdit" })
        EXPECT_TRUE(classes.contains(name)) << name;

    // The refresh writes the formatted coolant temperature into the label.
    host.channel("CoolantTemp")->current = 87.25f;
    // 87.25 lies exactly between two one-decimal texts, so the check below accepts either
    // rounding, 87.2 or 87.3.
    host.controlWindows[0]->GetControl()->Refresh();
    bool shown = false;
    for (QLabel *label : panel->findChildren<QLabel *>())
        shown = shown || label->text() == "87.2 degC" || label->text() == "87.3 degC";
    EXPECT_TRUE(shown);

    plugin.menuClicked(1);
    ASSERT_NE(DebuggerTable(), nullptr);
    ASSERT_TRUE(PumpUntil([] { return HasRowStartingWith("init: layout of model DEMO loaded"); }))
        << DebuggerRows().join("|").toStdString();

    // Page "Buttons" of section "Controls", then its script buttons.
    QTreeView *navigator = panel->findChild<QTreeView *>();
    ASSERT_NE(navigator, nullptr);
    // The inner index is the second top-level row, the outer one its first child. The signal is
    // emitted directly, so no mouse event is needed.
    emit navigator->clicked(navigator->model()->index(0, 0, navigator->model()->index(1, 0)));
    // Clicks the first button with this caption that is not hidden within the panel, which passes
    // over a button of the same name on a hidden page. False means none was found.
    auto click = [&](const QString &caption) {
        for (QPushButton *button : panel->findChildren<QPushButton *>()) {
            if (button->text() == caption && button->isVisibleTo(panel)) {
                button->click();
                return true;
            }
        }
        return false;
    };
    ASSERT_TRUE(click("Print fuel map row"));
    ASSERT_TRUE(click("Enrich fuel map cell 0"));
    // The print button was clicked first, so once this later row has arrived the printed map row
    // is checked without another wait.
    ASSERT_TRUE(PumpUntil([] { return HasRowStartingWith("fuel map cell 0: 2.1 -> 2.6"); }))
        << DebuggerRows().join("|").toStdString();
    EXPECT_TRUE(HasRowStartingWith("fuel map at rpm 1000 2000 3000 4000: 2.1 2.4 2.9 3.3"));
    // Checks the host's own array: the script must have changed the channel, not just printed the
    // new number.
    EXPECT_FLOAT_EQ(host.channel("FuelMap")->values[0], 2.6f);

    // A non-zero start makes the zero below evidence of the reset.
    host.channel("TripCounter")->current = 12.f;
    ASSERT_TRUE(click("Reset trip counter"));
    ASSERT_TRUE(PumpUntil([] { return HasRowStartingWith("trip counter reset"); }));
    EXPECT_FLOAT_EQ(host.channel("TripCounter")->current, 0.f);
    EXPECT_TRUE(boxes.shown.isEmpty()) << boxes.texts().join("|").constData();

    plugin.targetDisconnected();
    // Disconnecting may also empty the window list. A null handle is not a window, so that counts
    // as gone too.
    EXPECT_TRUE(PumpUntil([&] {
        return !IsWindow(host.controlWindows.empty() ? nullptr : host.controlWindows[0]->GetHwnd());
    }));
}

} // namespace
