// The bundled demo's scripts that work its controls through the widget
// functions: a combo choice shown in a label, a button that writes a label,
// a slider that moves a progress bar.
#include <gtest/gtest.h>

#include <QApplication>
#include <QComboBox>
#include <QFile>
#include <QLCDNumber>
#include <QProgressBar>
#include <QRegularExpression>
#include <QSlider>
#include <QTableWidget>
#include <cstdlib>

#include "PluginLoader.h"
#include "RecordingHost.h"
#include "demo_support.h"
#include "e2e_support.h"
#include "kv_qt_window.h"
#include "panel_support.h"

namespace {

std::string BuildDir()
{
    return std::string(std::getenv("KV_BUILD_DIR"));
}

QStringList Column(const QTableWidget *table, int column)
{
    QStringList texts;
    for (int row = 0; row < table->rowCount(); ++row)
        texts << (table->item(row, column) ? table->item(row, column)->text() : QString());
    return texts;
}

// The r/min one step of the dial gauge skin's face stands for: its "xN r/min" text.
int SkinRevolutionsPerStep()
{
    QFile skin(
        qEnvironmentVariable("KV_SOURCE_DIR") + "/platform/svgkit/skins/Tachometer/background.svg");
    if (!skin.open(QIODevice::ReadOnly))
        return 0;
    const QRegularExpressionMatch match
        = QRegularExpression(">x(\\d+) r/min<").match(QString::fromUtf8(skin.readAll()));
    return match.hasMatch() ? match.captured(1).toInt() : 0;
}

TEST(DemoScriptsTest, EventScriptsChangeOtherControlsOfTheirPage)
{
    DemoHost demo("/tmp/kv-e2e-demo-install");
    ASSERT_TRUE(demo.installed);
    RecordingHost &host = demo.host;
    MessageBoxRecorder boxes;

    PluginLoader plugin;
    ASSERT_TRUE(plugin.load(BuildDir() + "/lib/libScriptoraPanel.so")) << plugin.error();
    ASSERT_TRUE(plugin.startUp(host));
    plugin.menuClicked(0);
    ASSERT_EQ(host.controlWindows.size(), 1u);
    const PanelProbe probe(KvWidgetFromHwnd(host.controlWindows[0]->GetHwnd()));
    ASSERT_NE(probe.panel, nullptr);

    // Page "Buttons": the profile the user picks is shown below the combo box.
    ASSERT_TRUE(probe.ShowPage(1, 0));
    EXPECT_TRUE(probe.LabelTexts().contains("Active profile: none"));
    QComboBox *profile = nullptr;
    for (QComboBox *combo : probe.Shown<QComboBox>()) {
        if (combo->findText("Track") >= 0)
            profile = combo;
    }
    ASSERT_NE(profile, nullptr);
    profile->setCurrentIndex(1);
    emit profile->activated(1);
    EXPECT_TRUE(PumpUntil([&] { return probe.LabelTexts().contains("Active profile: Track"); }))
        << probe.LabelTexts().join('|').toStdString();

    host.channel("TripCounter")->current = 12.5f;
    ASSERT_TRUE(probe.Click("Mark trip counter"));
    EXPECT_TRUE(PumpUntil([&] { return probe.LabelTexts().contains("Marked at 12.5 km"); }))
        << probe.LabelTexts().join('|').toStdString();

    // Page "Sliders": the demand slider drives the bar beneath it.
    ASSERT_TRUE(probe.ShowPage(0, 1));
    QSlider *demand = nullptr;
    for (QSlider *slider : probe.Shown<QSlider>()) {
        if (slider->maximum() == 100)
            demand = slider;
    }
    ASSERT_NE(demand, nullptr);
    QProgressBar *bar = nullptr;
    for (QProgressBar *progress : probe.Shown<QProgressBar>()) {
        if (progress->orientation() == Qt::Horizontal)
            bar = progress;
    }
    ASSERT_NE(bar, nullptr);
    demand->setValue(30);
    demand->setValue(65);
    EXPECT_TRUE(PumpUntil([&] { return bar->value() == 65; })) << bar->value();
    EXPECT_TRUE(boxes.shown.isEmpty()) << boxes.texts().join("|").constData();

    plugin.targetDisconnected();
    EXPECT_TRUE(PumpUntil([&] { return !IsWindow(host.controlWindows[0]->GetHwnd()); }));
}

// The demo's controls show what their captions and faces say: the idle
// speed table holds the IdleTarget table, the LCD numbers get numbers they can
// draw, and the dial gauge and the slider show the engine speed on their scales.
TEST(DemoScriptsTest, ControlsShowTheChannelsTheirPagesName)
{
    DemoHost demo("/tmp/kv-e2e-demo-fit-install");
    ASSERT_TRUE(demo.installed);
    RecordingHost &host = demo.host;
    MessageBoxRecorder boxes;

    PluginLoader plugin;
    ASSERT_TRUE(plugin.load(BuildDir() + "/lib/libScriptoraPanel.so")) << plugin.error();
    ASSERT_TRUE(plugin.startUp(host));
    plugin.menuClicked(0);
    ASSERT_EQ(host.controlWindows.size(), 1u);
    const PanelProbe probe(KvWidgetFromHwnd(host.controlWindows[0]->GetHwnd()));
    ASSERT_NE(probe.panel, nullptr);
    auto refresh = [&] { host.controlWindows[0]->GetControl()->Refresh(); };

    // Page "Text and tables": the coolant slider's script fills the table and
    // marks the row of 40 degC.
    host.channel("CoolantTemp")->current = 40.f;
    ASSERT_TRUE(probe.ShowPage(1, 1));
    refresh();
    QTableWidget *table = probe.OnlyShown<QTableWidget>();
    ASSERT_NE(table, nullptr);
    EXPECT_TRUE(PumpUntil([&] { return table->selectedItems().size() == 2; }))
        << Column(table, 1).join('|').toStdString();
    EXPECT_EQ(Column(table, 0), QStringList({ "-20", "0", "20", "40", "60", "80" }));
    EXPECT_EQ(Column(table, 1), QStringList({ "900", "880", "850", "820", "800", "780" }));
    ASSERT_FALSE(table->selectedItems().isEmpty());
    EXPECT_EQ(table->selectedItems().first()->row(), 3);

    // Each LCD number shows its channel's value as a number.
    struct LcdCase
    {
        int section, page;
        const char *channel;
        float value;
    };
    const LcdCase lcds[] = { { 0, 0, "Gear", 4.f }, { 1, 0, "TripCounter", 12.5f } };
    for (const LcdCase &c : lcds) {
        host.channel(c.channel)->current = c.value;
        ASSERT_TRUE(probe.ShowPage(c.section, c.page));
        refresh();
        const QList<QLCDNumber *> shown = probe.Shown<QLCDNumber>();
        ASSERT_EQ(shown.size(), 1) << c.channel;
        EXPECT_DOUBLE_EQ(shown.first()->value(), c.value) << c.channel;
    }

    // Page "Gauges": the dial gauge's face reads the engine speed.
    const int perStep = SkinRevolutionsPerStep();
    ASSERT_GT(perStep, 0);
    host.channel("EngineSpeed")->current = 4200.f;
    ASSERT_TRUE(probe.ShowPage(0, 0));
    refresh();
    QWidget *dial = nullptr;
    for (QWidget *widget : probe.Shown<QWidget>()) {
        if (QByteArray(widget->metaObject()->className()) == "XmlQGauge")
            dial = widget;
    }
    ASSERT_NE(dial, nullptr);
    const double minimum = dial->property("minimum").toInt();
    const double span = dial->property("maximum").toInt() - minimum;
    ASSERT_GT(span, 0);
    // The face is numbered 0 to 100 from the start to the end of its scale.
    const double faceReading = (dial->property("value").toInt() - minimum) / span * 100;
    EXPECT_DOUBLE_EQ(faceReading * perStep, 4200.);

    // Page "Sliders": the engine speed slider's scale reaches the engine speed.
    ASSERT_TRUE(probe.ShowPage(0, 1));
    refresh();
    QStringList sliderValues;
    for (QSlider *slider : probe.Shown<QSlider>())
        sliderValues << QString::number(slider->value());
    EXPECT_TRUE(sliderValues.contains("4200")) << sliderValues.join('|').toStdString();
    EXPECT_TRUE(boxes.shown.isEmpty()) << boxes.texts().join("|").constData();

    plugin.targetDisconnected();
    EXPECT_TRUE(PumpUntil([&] { return !IsWindow(host.controlWindows[0]->GetHwnd()); }));
}

} // namespace
