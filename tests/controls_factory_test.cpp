// The page view's factory: exact type strings, the class each one builds and
// which classes report their channel information.
#include <gtest/gtest.h>

#include <QWidget>
#include <limits>
#include <memory>
#include <string>
#include <tuple>
#include <vector>

#include "ControlFactory.h"
#include "FakeChannelHost.h"
#include "XmlControl.h"
#include "support/ControlsTestSupport.h"

namespace {

// One row of the factory table, shared by both parameterised suites here. The geometry suite reads
// only the type and class name; the flag matters to the class check alone.
struct FactoryCase
{
    const char *type;
    const char *className; // null: no control
    bool reportsChannel;
};

// gtest finds this overload by argument lookup and prints the quoted type string in failures, so a
// trailing blank as in "text " stays visible.
void PrintTo(const FactoryCase &c, std::ostream *os)
{
    *os << '"' << c.type << '"';
}

class ControlFactory : public ::testing::TestWithParam<FactoryCase>
{
};

// One check serves both kinds of row: a row without a class name must give no control, the others
// a control of exactly that class.
TEST_P(ControlFactory, BuildsTheClassOfTheExactType)
{
    const FactoryCase &c = GetParam();
    MessageBoxRecorder boxes;
    FakeChannelHost host;
    QWidget pageView;
    XmlControlRecord record = MakeRecord(c.type, { { "read_channel", "rpm" } });
    // Starts as a non-null marker that is only compared, never dereferenced. A factory that left
    // the out parameter untouched would then fail both the null checks and the record check.
    KVChannelRecord *channelInfo = reinterpret_cast<KVChannelRecord *>(0x1);

    // Declared after pageView, so the control goes first on return. In the other order the page
    // would delete its child widget and the pointer would delete it again.
    std::unique_ptr<XmlControl> control(CreateControl(&pageView, &record, &channelInfo));
    if (!c.className) {
        EXPECT_EQ(control, nullptr);
        EXPECT_EQ(channelInfo, nullptr);
        return;
    }
    ASSERT_NE(control, nullptr);
    // Cross-cast from the control base to the QObject part of the same object, since the factory
    // returns only an XmlControl pointer.
    QObject *object = dynamic_cast<QObject *>(control.get());
    ASSERT_NE(object, nullptr);
    EXPECT_STREQ(object->metaObject()->className(), c.className);
    EXPECT_EQ(control->record, &record);
    // The record names a read channel for each type, so a row such as "button" shows that the
    // attribute alone does not make the class report channel information.
    EXPECT_EQ(channelInfo, c.reportsChannel ? host.RecordFor("rpm") : nullptr);
}

const FactoryCase kFactoryCases[] = {
    FactoryCase { "text", "XmlQText", true },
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
    FactoryCase { "label", nullptr, false },
};

// Keeps the 18 rows that build a control. The null rows must stay out: the geometry test requires
// a control, and its name generator makes a std::string from className.
std::vector<FactoryCase> ControlTypes()
{
    std::vector<FactoryCase> types;
    for (const FactoryCase &c : kFactoryCases)
        if (c.className)
            types.push_back(c);
    return types;
}

// The prefix names this suite Types/ControlFactory, so the plain TEST below can use the suite name
// ControlFactory without a fixture clash.
INSTANTIATE_TEST_SUITE_P(Types, ControlFactory, ::testing::ValuesIn(kFactoryCases));

TEST(ControlFactory, ChannelInfoMayBeLeftOut)
{
    QWidget pageView;
    XmlControlRecord record = MakeRecord("dial", {});
    std::unique_ptr<XmlControl> control(CreateControl(&pageView, &record, nullptr));
    EXPECT_NE(control, nullptr);
    // A null record gives a null control, so there is nothing to own or delete here.
    EXPECT_EQ(CreateControl(&pageView, nullptr, nullptr), nullptr);
}

// Rects at the 32-bit limits: the control's rect keeps the record's corner and
// its far edges stay within range instead of wrapping round.
struct ExtremeRect
{
    // Ends up in the generated test name, so it must be unique and hold only letters and digits.
    const char *name;
    int x, y, width, height;
};

void PrintTo(const ExtremeRect &r, std::ostream *os)
{
    *os << r.x << ' ' << r.y << ' ' << r.width << ' ' << r.height;
}

constexpr int kMax = std::numeric_limits<int>::max();
constexpr int kMin = std::numeric_limits<int>::min();

// QRect stores its right edge as x + width - 1. For the first row that is 2147483647 + 3 - 1 =
// 2147483649, which wraps to -2147483647 in 32 bits; the all-minimum row leaves the range at the
// lower end.
const ExtremeRect kExtremeRects[] = {
    { "PastTheRightLimit", kMax, 0, 3, 4 },
    { "PastTheBottomLimit", 0, kMax - 1, 5, 7 },
    { "AllMaximum", kMax, kMax, kMax, kMax },
    { "AllMinimum", kMin, kMin, kMin, kMin },
    { "MinimumCornerMaximumSize", kMin, kMin, kMax, kMax },
};

class ControlGeometryAtLimits
    : public ::testing::TestWithParam<std::tuple<FactoryCase, ExtremeRect>>
{
};

TEST_P(ControlGeometryAtLimits, StaysWithinTheIntegerRange)
{
    const FactoryCase &type = std::get<0>(GetParam());
    const ExtremeRect &rect = std::get<1>(GetParam());
    MessageBoxRecorder boxes;
    QWidget pageView;
    XmlControlRecord record = MakeRecord(type.type, {}, rect.x, rect.y, rect.width, rect.height);
    std::unique_ptr<XmlControl> control(CreateControl(&pageView, &record, nullptr));
    ASSERT_NE(control, nullptr);
    // The widget is found through its parent, because the returned pointer is not a QWidget.
    // Looking at direct children only keeps a control's inner widgets out of the count.
    const QList<QWidget *> shown
        = pageView.findChildren<QWidget *>(QString(), Qt::FindDirectChildrenOnly);
    ASSERT_EQ(shown.size(), 1);
    const QRect geometry = shown.front()->geometry();
    EXPECT_EQ(geometry.topLeft(), QPoint(rect.x, rect.y));
    // An empty QRect has right equal to left - 1, so that is the lowest edge accepted. The sum is
    // done in 64 bits because left - 1 would itself overflow when left is the int minimum.
    EXPECT_GE(qint64(geometry.right()), qint64(geometry.left()) - 1);
    EXPECT_GE(qint64(geometry.bottom()), qint64(geometry.top()) - 1);
}

// Combine pairs each control type with each rectangle: 18 types and 5 rectangles make 90 tests.
INSTANTIATE_TEST_SUITE_P(Types, ControlGeometryAtLimits,
    ::testing::Combine(::testing::ValuesIn(ControlTypes()), ::testing::ValuesIn(kExtremeRects)),
    [](const ::testing::TestParamInfo<ControlGeometryAtLimits::ParamType> &info) {
        // Gives names such as XmlQText_PastTheRightLimit, so a failure names both the class and
        // the rectangle.
        return std::string(std::get<0>(info.param).className) + "_" + std::get<1>(info.param).name;
    });

} // namespace
