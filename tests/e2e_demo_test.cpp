// The bundled demo's scripts that work its controls through the widget
// functions: a combo choice shown in a label, a button that writes a label,
// a slider that moves a progress bar.
#include <gtest/gtest.h>

#include <QApplication>
#include <QComboBox>
#include <QProgressBar>
#include <QSlider>
#include <cstdlib>

#include "PluginLoader.h"
#include "RecordingHost.h"
#include "demo_support.h"
#include "e2e_support.h"
#include "kv_qt_window.h"
#include "panel_support.h"

namespace {

TEST(DemoScriptsTest, EventScriptsChangeOtherControlsOfTheirPage)
{
    DemoHost demo("/tmp/kv-e2e-demo-install");
    ASSERT_TRUE(demo.installed);
    RecordingHost &host = demo.host;
    BoxRecorder boxes;

    PluginLoader plugin;
    ASSERT_TRUE(plugin.load(std::string(std::getenv("KV_BUILD_DIR")) + "/lib/libScriptoraPanel.so"))
        << plugin.error();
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

} // namespace
