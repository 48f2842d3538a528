// The page view's factory: exact type strings, the class each one builds and
// which classes report their channel information.
#include <gtest/gtest.h>

#include <QWidget>
#include <memory>

#include "ControlFactory.h"
#include "FakeChannelHost.h"
#include "XmlControl.h"
#include "support/ControlsTestSupport.h"

namespace {

struct FactoryCase {
    const char *type;
    const char *className; // null: no control
    bool reportsChannel;
};

void PrintTo(const FactoryCase &c, std::ostream *os)
{
    *os << '"' << c.type << '"';
}

class ControlFactory : public ::testing::TestWithParam<FactoryCase> { };

TEST_P(ControlFactory, BuildsTheClassOfTheExactType)
{
    const FactoryCase &c = GetParam();
    MessageBoxRecorder boxes;
    FakeChannelHost host;
    QWidget pageView;
    XmlControlRecord record = MakeRecord(c.type, { { "read_channel", "rpm" } });
    KVChannelRecord *channelInfo = reinterpret_cast<KVChannelRecord *>(0x1);

    std::unique_ptr<XmlControl> control(CreateControl(&pageView, &record, &channelInfo));
    if (!c.className) {
        EXPECT_EQ(control, nullptr);
        EXPECT_EQ(channelInfo, nullptr);
        return;
    }
    ASSERT_NE(control, nullptr);
    QObject *object = dynamic_cast<QObject *>(control.get());
    ASSERT_NE(object, nullptr);
    EXPECT_STREQ(object->metaObject()->className(), c.className);
    EXPECT_EQ(control->record, &record);
    EXPECT_EQ(channelInfo, c.reportsChannel ? host.RecordFor("rpm") : nullptr);
}

INSTANTIATE_TEST_SUITE_P(
    Types, ControlFactory,
    ::testing::Values(FactoryCase { "text", "XmlQText", true },
                      FactoryCase { "button", "XmlQButton", false },
                      FactoryCase { "combobox", "XmlQComboBox", true },
                      FactoryCase { "checkbox", "XmlQCheckBox", false },
                      FactoryCase { "groupbox", "XmlQGroupBox", false },
                      FactoryCase { "slider", "XmlQSlider", true },
                      FactoryCase { "spinbox", "XmlQSpinBox", true },
                      FactoryCase { "dial", "XmlQDial", true },
                      FactoryCase { "switch", "XmlQSwitch", false },
                      FactoryCase { "lcd", "XmlQLCD", true },
                      FactoryCase { "editbox", "XmlQEdit", true },
                      FactoryCase { "gauge", "XmlQGauge", true },
                      FactoryCase { "progressbar", "XmlQProgressBar", true },
                      FactoryCase { "table", "XmlQTable", false },
                      FactoryCase { "richeditbox", "XmlQRichTextEdit", true },
                      FactoryCase { "radiobutton", "XmlRadioBtn", false },
                      FactoryCase { "cargauge", "XmlQCarGauge", true },
                      FactoryCase { "qmlcargauge", "XmlQmlCarGauge", true },
                      FactoryCase { "Button", nullptr, false },
                      FactoryCase { "text ", nullptr, false },
                      FactoryCase { "tex", nullptr, false },
                      FactoryCase { "", nullptr, false },
                      FactoryCase { "label", nullptr, false }));

TEST(ControlFactory, ChannelInfoMayBeLeftOut)
{
    QWidget pageView;
    XmlControlRecord record = MakeRecord("dial", {});
    std::unique_ptr<XmlControl> control(CreateControl(&pageView, &record, nullptr));
    EXPECT_NE(control, nullptr);
    EXPECT_EQ(CreateControl(&pageView, nullptr, nullptr), nullptr);
}

} // namespace
