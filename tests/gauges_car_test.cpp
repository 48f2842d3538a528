// The car gauge: attributes, its square geometry, and its painting checked by
// probing pixels at points worked out from the drawing steps.
#include <QImage>
#include <QWidget>
#include <gtest/gtest.h>
#include <optional>

#include "ControlsTestSupport.h"
#include "FakeChannelHost.h"
#include "GaugesTestSupport.h"
#include "XmlQCarGauge.h"

namespace {

// Colours the probes expect from the painting. They repeat the gauge's own colours, so a colour
// changed there must be changed here as well.
const QColor kDiscRing(0, 153, 255);
const QColor kLowZone(0, 102, 255);
const QColor kHighZone(204, 0, 0);
const QColor kNeedle(255, 0, 0);
const QColor kValueArc(51, 255, 51);
const QColor kWhite(255, 255, 255);
// Expected wherever a zone or the value arc is absent, so a false flag in a case is checked as
// firmly as a true one.
const QColor kBlack(0, 0, 0);

// A 200 x 200 gauge: centre (100, 100), R 90, rt 75. Radii of what is probed:
// the disc's ring 90, the value arc 81, the scale arcs 75 and 65, the zones
// 70, the ticks 67 to 75.
const QPointF kCentre(100, 100);

// Members are destroyed in reverse order, so the gauge goes before the page that is its parent and
// before the record it was built from. Were the page to go first, it would delete the gauge as its
// child and the unique_ptr would then delete it a second time.
struct Rendered
{
    XmlControlRecord record;
    QWidget page;
    std::unique_ptr<XmlQCarGauge> gauge;
    QImage image;

    Rendered(std::initializer_list<std::pair<const char *, const char *>> attrs, int width = 200,
        int height = 200)
        : record(MakeRecord("cargauge", attrs, 0, 0, width, height))
    {
        gauge.reset(new XmlQCarGauge(&page, &record));
    }
    // Returns a reference to the image member, which the next Paint overwrites, so a caller that
    // wants to compare two paintings must copy the first.
    const QImage &Paint(const QString &shot = QString())
    {
        // grab() runs the paint code without the page being shown, and RGB32 gives the probes one
        // opaque pixel format.
        image = gauge->grab().toImage().convertToFormat(QImage::Format_RGB32);
        if (!shot.isEmpty())
            SaveShot(image, shot);
        return image;
    }
};

struct PaintCase
{
    const char *shot;
    const char *range;
    // Empty leaves the value the constructor gave, which is the minimum.
    std::optional<double> value; // set as the refresh would, then repainted
    bool lowZone;
    bool highZone;
    bool valueArc;
    // The scale starts at 225 (lower left) and runs clockwise over 270 degrees to -45, so the
    // needle stands at 225 - 270 * (value - minimum) / (maximum - minimum). For 50 in 0 to 100
    // that is 225 - 135 = 90, straight up.
    double needleAngle; // counter-clockwise from three o'clock
};

class CarGaugePaint : public ::testing::TestWithParam<PaintCase>
{
};

TEST_P(CarGaugePaint, DrawsTheStepsAtTheirPlaces)
{
    const PaintCase &c = GetParam();
    Rendered r({ { "range", c.range }, { "caption", "km/h" } });
    if (c.value) {
        r.gauge->currentValue = *c.value;
    }
    const QImage &image = r.Paint(QString::fromLatin1(c.shot));
    ASSERT_EQ(image.size(), QSize(200, 200));

    // 270 degrees is the bottom of the disc, in the gap that the scale leaves open.
    EXPECT_TRUE(PixelNear(image, PointAt(kCentre, 90, 270), kDiscRing)) << "disc ring";
    // The outer arc crosses the horizontal through the centre at x = 100 - 75 = 25, the inner one
    // at 100 - 65 = 35.
    EXPECT_TRUE(PixelNear(image, QPoint(25, 100), kWhite)) << "outer scale arc";
    EXPECT_TRUE(PixelNear(image, QPoint(35, 100), kWhite)) << "inner scale arc";
    // Ten divisions put the ticks 27 degrees apart, so tick 3 is at 225 - 3 * 27 = 144. Radius 71
    // is inside its stroke from 67 to 75.
    EXPECT_TRUE(PixelNear(image, PointAt(kCentre, 71, 144), kWhite)) << "tick 3";
    EXPECT_TRUE(PixelNear(image, QPoint(100, 100), kWhite)) << "hub";

    // Low zone midway between ticks at 180 degrees; high zone at 0 degrees.
    EXPECT_TRUE(PixelNear(image, QPoint(30, 100), c.lowZone ? kLowZone : kBlack)) << "low zone";
    // 0 degrees is 225 / 270 of the sweep, about 83 percent, inside a high zone that starts at 80
    // percent. The low probe at 180 degrees is at about 17 percent, inside a low zone that ends at
    // 20 percent.
    EXPECT_TRUE(PixelNear(image, QPoint(170, 100), c.highZone ? kHighZone : kBlack)) << "high zone";
    // x 19 is 100 - 81. The value arc grows from the lower left, so at mid scale it has already
    // passed 180 degrees, while at the minimum it has no length.
    EXPECT_TRUE(PixelNear(image, QPoint(19, 100), c.valueArc ? kValueArc : kBlack)) << "value arc";

    EXPECT_TRUE(PixelNear(image, PointAt(kCentre, 40, c.needleAngle), kNeedle)) << "needle";
}

// In "0 7" the zone values are left out and read as 0, which draws no zone. A range of 5 to 5 has
// no span to divide by, and the needle is expected to rest at the start angle.
INSTANTIATE_TEST_SUITE_P(Ranges, CarGaugePaint,
    ::testing::Values(
        PaintCase { "cargauge-0-100-zones-20-80", "0 100 20 80", {}, true, true, false, 225 },
        PaintCase { "cargauge-0-100-value-50", "0 100 20 80", 50.0, true, true, true, 90 },
        PaintCase { "cargauge-0-25", "0 25 0 0", {}, false, false, false, 225 },
        PaintCase { "cargauge-0-7", "0 7", {}, false, false, false, 225 },
        PaintCase { "cargauge-minus50-50", "-50 50 -30 30", 50.0, true, true, true, -45 },
        PaintCase { "cargauge-span-0", "5 5 5 5", {}, false, false, false, 225 }),
    [](const auto &info) {
        // Names of parameterised tests may hold only letters, digits and underscores, so
        // cargauge-0-7 becomes cargauge_0_7 here while the screenshot keeps its hyphens.
        std::string name = info.param.shot;
        for (char &ch : name)
            if (ch == '-')
                ch = '_';
        return name;
    });

TEST(CarGauge, HighZoneAtTheMaximumStraddlesTheEndOfTheScale)
{
    // Low equals the minimum and high equals the maximum, so neither zone has a length of its own,
    // yet the high one still gets a short mark.
    Rendered r({ { "range", "0 100 0 100" } });
    const QImage &image = r.Paint(QStringLiteral("cargauge-0-100-high-100"));
    // 2 degrees centred on the last tick (-45), widened by the pen's square caps.
    EXPECT_TRUE(PixelNear(image, PointAt(kCentre, 70, -42.5), kHighZone));
    // The two probes sit 2.5 degrees to either side of -45, about 3 pixels along radius 70, which
    // keeps them off the white tick in the middle.
    EXPECT_TRUE(PixelNear(image, PointAt(kCentre, 70, -47.5), kHighZone));
    EXPECT_TRUE(PixelNear(image, QPoint(170, 100), kBlack));
    EXPECT_TRUE(PixelNear(image, QPoint(30, 100), kBlack));
}

TEST(CarGauge, ValueAtTheMinimumPointsLowerLeftWithoutValueArc)
{
    Rendered r({ { "range", "0 100 20 80" } });
    // 60 carries the value arc past the probe at (19, 100), so an arc left over from this paint
    // would show in the later check.
    r.gauge->currentValue = 60;
    r.Paint();
    r.gauge->currentValue = r.gauge->minimum;
    const QImage &image = r.Paint(QStringLiteral("cargauge-value-at-minimum"));
    EXPECT_TRUE(PixelNear(image, PointAt(kCentre, 40, 225), kNeedle));
    EXPECT_TRUE(PixelNear(image, QPoint(19, 100), kBlack));
    EXPECT_FALSE(PixelNear(image, PointAt(kCentre, 40, 90), kNeedle));
}

// What the value does not move is kept from one paint to the next: a range
// or a size that changes in between draws it again.
TEST(CarGauge, FaceFollowsTheRangeAndTheSizeFromOnePaintToTheNext)
{
    Rendered r({ { "range", "0 100 20 80" } });
    EXPECT_TRUE(PixelNear(r.Paint(), QPoint(30, 100), kLowZone));
    // A low zone that ends at the minimum has no length. The field is written directly, with no
    // call that tells the gauge, so the next paint has to notice the change itself.
    r.gauge->lowValue = r.gauge->minimum;
    EXPECT_TRUE(PixelNear(r.Paint(), QPoint(30, 100), kBlack));
    r.gauge->highValue = 0;
    EXPECT_TRUE(PixelNear(r.Paint(), QPoint(170, 100), kBlack));

    // 120 x 120: centre (60, 60), R 50.
    r.gauge->resize(120, 120);
    const QImage &image = r.Paint();
    ASSERT_EQ(image.size(), QSize(120, 120));
    EXPECT_TRUE(PixelNear(image, PointAt(QPointF(60, 60), 50, 270), kDiscRing));
    EXPECT_TRUE(PixelNear(image, QPoint(60, 60), kWhite)) << "hub";
}

struct LabelCase
{
    const char *range;
    QStringList labels;
};

class CarGaugeLabels : public ::testing::TestWithParam<LabelCase>
{
};

TEST_P(CarGaugeLabels, DropTheFractionAtEveryStep)
{
    Rendered r({ { "range", GetParam().range }, { "caption", "rpm" } });
    // The recorder stands in for an image, so texts, fonts and positions can be compared without
    // reading pixels.
    TextRecorder recorder(200, 200);
    r.gauge->render(&recorder);

    // Eleven tick labels come first, then the value text at index 11 and the caption at 12. This
    // must stop the test on failure, because the indexing below would run past the end.
    ASSERT_EQ(recorder.texts.size(), 13);
    QStringList labels;
    for (int i = 0; i < 11; ++i)
        labels << recorder.texts[i].text;
    EXPECT_EQ(labels, GetParam().labels);

    // The first label sits at the lower left, the last at the lower right,
    // both about rt - 15 from the centre (the reflected ones start there).
    const QPointF first = recorder.texts[0].at;
    const QPointF last = recorder.texts[10].at;
    EXPECT_LT(first.x(), 100);
    EXPECT_GT(first.y(), 100);
    EXPECT_GT(last.x(), 100);
    EXPECT_GT(last.y(), 100);
    EXPECT_NEAR(QLineF(kCentre, first).length(), 60, 3);

    const QFont labelFont = recorder.texts[0].font;
    EXPECT_EQ(labelFont.family(), QStringLiteral("BankGothic Md BT"));
    EXPECT_EQ(labelFont.pointSize(), 8);
    EXPECT_EQ(labelFont.weight(), 75);
    EXPECT_FALSE(labelFont.italic());
    EXPECT_EQ(recorder.texts[12].text, QStringLiteral("rpm"));
    EXPECT_EQ(recorder.texts[12].font.pointSize(), 15);
}

// The step is cut to a whole number before it is added up: 25 / 10 = 2.5 becomes 2, so the labels
// end at 20, and 7 / 10 becomes 0, which repeats the minimum eleven times.
INSTANTIATE_TEST_SUITE_P(Ranges, CarGaugeLabels,
    ::testing::Values(LabelCase { "0 100 20 80",
                          { "0", "10", "20", "30", "40", "50", "60", "70", "80", "90", "100" } },
        LabelCase { "0 25 0 0", { "0", "2", "4", "6", "8", "10", "12", "14", "16", "18", "20" } },
        LabelCase { "0 7", { "0", "0", "0", "0", "0", "0", "0", "0", "0", "0", "0" } },
        LabelCase {
            "-50 50", { "-50", "-40", "-30", "-20", "-10", "0", "10", "20", "30", "40", "50" } },
        LabelCase { "5 5", { "5", "5", "5", "5", "5", "5", "5", "5", "5", "5", "5" } }));

TEST(CarGauge, ValueTextHasSixSignificantDigits)
{
    // The texts match the %g form: trailing zeros are dropped, and 1234567 rounds to 1.23457e+06.
    // The last value has a decimal exponent of -4, which still prints as a plain fraction.
    const struct
    {
        double value;
        const char *text;
    } cases[] = { { 0, "0" }, { 12.5, "12.5" }, { 3.14159265, "3.14159" },
        { 1234567, "1.23457e+06" }, { -0.000123456789, "-0.000123457" } };
    for (const auto &c : cases) {
        Rendered r({ { "range", "-1e7 1e7" }, { "caption", "bar" } });
        r.gauge->currentValue = c.value;
        TextRecorder recorder(200, 200);
        r.gauge->render(&recorder);
        ASSERT_EQ(recorder.texts.size(), 13);
        EXPECT_EQ(recorder.texts[11].text, QString::fromLatin1(c.text)) << c.value;
    }
}

TEST(CarGauge, ReadsRangeAndCaption)
{
    // "1.5 x  9" has four fields, as two spaces enclose an empty one; "x" and the empty field both
    // read as 0. A repeated "range" replaces all four numbers, so 3 and 4 do not survive. Names
    // must match exactly, including case and trailing spaces.
    const struct
    {
        std::initializer_list<std::pair<const char *, const char *>> attrs;
        double minimum, maximum, lowValue, highValue;
        const char *caption;
    } cases[] = {
        // Without "range": a plain 0 to 100 scale with no zones.
        { {}, 0, 100, 0, 0, "" },
        { { { "range", "0 100 20 80" } }, 0, 100, 20, 80, "" },
        { { { "range", "1.5 x  9" }, { "caption", "Öl" } }, 1.5, 0, 0, 9, "Öl" },
        { { { "range", "1 2 3 4" }, { "range", "-5 5" } }, -5, 5, 0, 0, "" },
        { { { "Range", "1 2 3 4" }, { "caption ", "x" } }, 0, 100, 0, 0, "" },
    };
    for (const auto &c : cases) {
        XmlControlRecord record = MakeRecord("cargauge", c.attrs, 3, 4, 120, 40);
        QWidget page;
        XmlQCarGauge gauge(&page, &record);
        EXPECT_EQ(gauge.minimum, c.minimum);
        EXPECT_EQ(gauge.maximum, c.maximum);
        EXPECT_EQ(gauge.lowValue, c.lowValue);
        EXPECT_EQ(gauge.highValue, c.highValue);
        // A new gauge starts at its minimum, even in the case where the maximum (0) is below it
        // (1.5).
        EXPECT_EQ(gauge.currentValue, c.minimum);
        EXPECT_EQ(gauge.divisions, 10);
        EXPECT_EQ(gauge.caption, QString::fromUtf8(c.caption));
        EXPECT_EQ(gauge.channelInfo, nullptr);
    }
}

TEST(CarGauge, IsSquareOnTheRecordsWidthRaisedToTen)
{
    const struct
    {
        int width, height;
        QRect geometry;
        int recordWidth;
    } cases[] = {
        { 5, 300, QRect(7, 8, 10, 10), 10 },
        { 200, 100, QRect(7, 8, 200, 200), 200 },
        { 10, 0, QRect(7, 8, 10, 10), 10 },
        { -40, 50, QRect(7, 8, 10, 10), 10 },
    };
    for (const auto &c : cases) {
        XmlControlRecord record
            = MakeRecord("cargauge", { { "range", "0 100 20 80" } }, 7, 8, c.width, c.height);
        QWidget page;
        XmlQCarGauge gauge(&page, &record);
        EXPECT_EQ(gauge.geometry(), c.geometry) << c.width;
        // The raised width is written back to the record, while the record's height stays as given
        // although the gauge is square.
        EXPECT_EQ(record.width, c.recordWidth);
        EXPECT_EQ(record.height, c.height);
        EXPECT_EQ(gauge.parentWidget(), &page);
        const QImage image = gauge.grab().toImage();
        if (c.width == 5)
            SaveShot(image, QStringLiteral("cargauge-width-5"));
        EXPECT_EQ(image.size(), c.geometry.size());
    }
}

TEST(CarGauge, BindsItsReadChannel)
{
    // The host is declared before the gauge because the gauge's constructor binds the channel, and
    // it is destroyed after it.
    FakeChannelHost host;
    XmlControlRecord record = MakeRecord("cargauge", { { "read_channel", "speed" } });
    QWidget page;
    XmlQCarGauge gauge(&page, &record);
    EXPECT_EQ(gauge.channelInfo, host.RecordFor("speed"));
    EXPECT_TRUE(host.calls.contains(QStringLiteral("AllocateChannelInfo(speed,0)")));
}

} // namespace
