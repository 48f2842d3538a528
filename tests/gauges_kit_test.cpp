// The dial gauge and the slide switch on the SVG widget kit.
#include <QFile>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <QtMath>
#include <climits>
#include <cmath>
#include <memory>
#include <QWidget>
#include <gtest/gtest.h>

#include "ControlsTestSupport.h"
#include "FakeChannelHost.h"
#include "GaugesTestSupport.h"
#include "QtSvgPixmapCache.h"
#include "XmlQGauge.h"
#include "XmlQSwitch.h"

namespace {

// The dial works on whole numbers, so a case holds the truncated limits and start value beside the
// untruncated range that the gauge keeps in rangeMin and rangeMax.
struct DialCase
{
    const char *name;
    std::initializer_list<std::pair<const char *, const char *>> attrs;
    int minimum, maximum, value;
    double rangeMin, rangeMax;
};

// The start value is 0 moved to the nearest end of the range: 10 to 50 starts at 10, -50 to -10
// starts at -10, and -50 to 50 stays at 0. With the minimum above the maximum, as in 50 to 10, it
// starts at the minimum.
TEST(DialGauge, TruncatesItsRangeAndStartsInsideIt)
{
    // Fractions are cut toward zero, so -0.7 becomes 0 and -10.9 becomes -10. Limits outside int
    // stop at INT_MIN and INT_MAX instead of overflowing. In "abc  7" the second field is the
    // empty one between the two spaces, so the maximum is 0 and the 7 is not used.
    const DialCase cases[] = {
        { "no range", {}, 0, 100, 0, 0, 100 },
        { "fractions dropped", { { "range", "0.5 99.9" } }, 0, 99, 0, 0.5, 99.9 },
        { "toward zero", { { "range", "-0.7 -10.9" } }, 0, -10, 0, -0.7, -10.9 },
        { "above zero", { { "range", "10 50" } }, 10, 50, 10, 10, 50 },
        { "below zero", { { "range", "-50 -10" } }, -50, -10, -10, -50, -10 },
        { "around zero", { { "range", "-50 50" } }, -50, 50, 0, -50, 50 },
        { "minimum above maximum", { { "range", "50 10" } }, 50, 10, 50, 50, 10 },
        { "not numbers", { { "range", "abc  7" } }, 0, 0, 0, 0, 0 },
        { "later wins", { { "range", "10 20" }, { "range", "30 40" } }, 30, 40, 30, 30, 40 },
        { "beyond int", { { "range", "-1e12 1e12" } }, INT_MIN, INT_MAX, 0, -1e12, 1e12 },
        { "name case", { { "Range", "10 50" } }, 0, 100, 0, 0, 100 },
    };
    for (const DialCase &c : cases) {
        XmlControlRecord record = MakeRecord("gauge", c.attrs, 5, 6, 150, 140);
        QWidget page;
        XmlQGauge gauge(&page, &record);
        EXPECT_EQ(gauge.minimum(), c.minimum) << c.name;
        EXPECT_EQ(gauge.maximum(), c.maximum) << c.name;
        EXPECT_EQ(gauge.value(), c.value) << c.name;
        // The doubles must keep what the int limits lose, such as the 0.5 and 99.9 that the dial
        // itself shows as 0 and 99.
        EXPECT_DOUBLE_EQ(gauge.rangeMin, c.rangeMin) << c.name;
        EXPECT_DOUBLE_EQ(gauge.rangeMax, c.rangeMax) << c.name;
        EXPECT_EQ(gauge.channelInfo, nullptr) << c.name;
        EXPECT_EQ(gauge.geometry(), QRect(5, 6, 150, 140)) << c.name;
        EXPECT_EQ(gauge.skin(), QStringLiteral("Tachometer")) << c.name;
        // The pivot is a fraction of the picture's size: 0.486 * 500 = 243 and 0.466 * 500 = 233,
        // the point that AlongNeedle measures from.
        EXPECT_EQ(gauge.needleOrigin(), QPointF(0.486, 0.466)) << c.name;
        EXPECT_EQ(gauge.startAngle(), -125) << c.name;
        EXPECT_EQ(gauge.endAngle(), 125) << c.name;
    }
}

// The needle sweeps 250 degrees, so its angle is -125 + 250 * (value - minimum) / (maximum -
// minimum). For 30 in 10 to 50 that is -125 + 250 * 20 / 40 = 0. A value beyond the range, such as
// 150 or -5, rests at the nearer end, and an empty span as in 7 to 7 gives the start angle.
TEST(DialGauge, NeedleTurnsFromStartToEndAngle)
{
    const struct
    {
        // A null pointer means that the record has no "range" attribute at all, which leaves the
        // default scale of 0 to 100.
        const char *range;
        int value;
        double angle;
    } cases[] = {
        { nullptr, 0, -125 },
        { nullptr, 100, 125 },
        { nullptr, 50, 0 },
        { nullptr, 150, 125 },
        { nullptr, -5, -125 },
        { "10 50", 10, -125 },
        { "10 50", 50, 125 },
        { "10 50", 30, 0 },
        { "7 7", 7, -125 },
    };
    for (const auto &c : cases) {
        XmlControlRecord record
            = c.range ? MakeRecord("gauge", { { "range", c.range } }) : MakeRecord("gauge", {});
        QWidget page;
        XmlQGauge gauge(&page, &record);
        gauge.setValue(c.value);
        EXPECT_DOUBLE_EQ(gauge.needleAngle(), c.angle)
            << (c.range ? c.range : "") << " " << c.value;
    }
}

// The needle picture turns about the face's pivot (243, 233 of 500); 100 from
// the pivot it is about 7 pixels wide in a 500 x 500 gauge.
QPoint AlongNeedle(double degreesFromTwelve)
{
    // The angle is clockwise from twelve o'clock and y grows downwards, hence the sine for x and
    // the subtracted cosine for y. For -125 degrees this gives (161, 290), to the lower left of
    // the pivot.
    const double a = qDegreesToRadians(degreesFromTwelve);
    return QPoint(int(243 + 100 * std::sin(a)), int(233 - 100 * std::cos(a)));
}

TEST(DialGauge, DrawsTheNeedleAtMinimumAndMaximum)
{
    const QColor needle(255, 90, 31);
    // At 500 x 500 one picture unit is one pixel, which lets AlongNeedle use the pivot's picture
    // coordinates unscaled.
    XmlControlRecord record = MakeRecord("gauge", { { "range", "0 100" } }, 0, 0, 500, 500);
    QWidget page;
    XmlQGauge gauge(&page, &record);

    QImage image = gauge.grab().toImage();
    SaveShot(image, QStringLiteral("dialgauge-minimum"));
    EXPECT_TRUE(PixelNear(image, AlongNeedle(-125), needle, 20));
    // Checking the opposite end too shows that the colour comes from the needle and not from the
    // face. After setValue the two checks swap, so a needle that stayed behind would fail.
    EXPECT_FALSE(PixelNear(image, AlongNeedle(125), needle, 20));

    gauge.setValue(100);
    image = gauge.grab().toImage();
    SaveShot(image, QStringLiteral("dialgauge-maximum"));
    EXPECT_TRUE(PixelNear(image, AlongNeedle(125), needle, 20));
    EXPECT_FALSE(PixelNear(image, AlongNeedle(-125), needle, 20));
}

TEST(DialGauge, BindsItsReadChannel)
{
    FakeChannelHost host;
    XmlControlRecord record = MakeRecord("gauge", { { "read_channel", "rpm" } });
    QWidget page;
    XmlQGauge gauge(&page, &record);
    EXPECT_EQ(gauge.channelInfo, host.RecordFor("rpm"));
}

TEST(DialGauge, SkinThatIsNotThereDrawsNothing)
{
    QtSvgDialGauge gauge;
    gauge.resize(100, 100);
    gauge.setSkin(QStringLiteral("NoSuchSkin"));
    QImage image(100, 100, QImage::Format_ARGB32);
    // A new QImage holds undefined pixels, so it must be cleared before its alpha can tell whether
    // something was drawn.
    image.fill(Qt::transparent);
    // DrawChildren without DrawWindowBackground keeps the widget's background out of the image;
    // otherwise the background could make the pixel opaque even though the gauge painted nothing.
    gauge.render(&image, QPoint(), QRegion(), QWidget::DrawChildren);
    EXPECT_EQ(image.pixelColor(50, 50).alpha(), 0);
}

// A gauge painted once and then changed draws what a gauge made in the
// changed state draws: the face kept between paints follows size and skin.
TEST(DialGauge, FaceFollowsSizeAndSkin)
{
    const struct
    {
        const char *name;
        QSize size;
        const char *skin;
    } cases[] = {
        { "smaller", QSize(200, 160), "Tachometer" },
        { "wider", QSize(520, 300), "Tachometer" },
        { "no skin", QSize(300, 300), "NoSuchSkin" },
    };
    for (const auto &c : cases) {
        QtSvgDialGauge changed;
        changed.setSkin(QStringLiteral("Tachometer"));
        changed.resize(300, 300);
        changed.setValue(40);
        // This paint is what fills the kept face at 300 x 300 with the first skin. Without it the
        // later changes would meet a gauge that has nothing stale to show.
        changed.grab();
        changed.resize(c.size);
        // In the size cases setSkin is not called again, so the resize alone has to bring the face
        // up to date. The "no skin" case keeps 300 x 300, so there the skin alone has to do it.
        if (changed.skin() != QLatin1String(c.skin))
            changed.setSkin(QLatin1String(c.skin));

        QtSvgDialGauge fresh;
        fresh.setSkin(QLatin1String(c.skin));
        fresh.resize(c.size);
        fresh.setValue(40);
        EXPECT_EQ(changed.grab().toImage(), fresh.grab().toImage()) << c.name;
    }
}

// Caches of one picture at one size hold the same pixmap; another size or
// another picture is drawn apart.
TEST(SvgPicture, CachesShareThePixmapOfOnePictureAtOneSize)
{
    const QString needle = QStringLiteral(":/svgdialgauge/Tachometer/needle.svg");
    const QString overlay = QStringLiteral(":/svgdialgauge/Tachometer/overlay.svg");
    // 64 x 65 differs from the first size by a single pixel row, which is enough to need a pixmap
    // of its own.
    const struct
    {
        const char *name;
        QString url;
        QSize size;
        bool shared;
    } cases[] = {
        { "same picture, same size", needle, QSize(64, 64), true },
        { "same picture, other size", needle, QSize(64, 65), false },
        { "other picture, same size", overlay, QSize(64, 64), false },
    };
    QtSvgPixmapCache first(needle);
    ASSERT_TRUE(first.isValid());
    // The first cache and this pixmap stay alive through the loop, so there is something for the
    // second cache to share.
    const QPixmap drawn = first.pixmap(QSize(64, 64));
    ASSERT_FALSE(drawn.isNull());
    for (const auto &c : cases) {
        QtSvgPixmapCache second(c.url);
        ASSERT_TRUE(second.isValid()) << c.name;
        // Equal cacheKey() values mean that both QPixmap objects refer to the same pixel data, not
        // just to equal pixels.
        EXPECT_EQ(second.pixmap(c.size).cacheKey() == drawn.cacheKey(), c.shared) << c.name;
        // The key depends on the picture and not on the size: it is also equal in the 64 x 65
        // case, where the pixmaps differ.
        EXPECT_EQ(second.key() == first.key(), c.url == needle) << c.name;
    }
}

// A file is read again once no cache holds it, so a changed file shows.
TEST(SvgPicture, FileLoadedAgainAfterEveryCacheLetItGoIsReadAnew)
{
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    const QString path = folder.filePath(QStringLiteral("square.svg"));
    // Truncate replaces the earlier content, and the QFile closes when the lambda ends, so the
    // data is on disk before a cache reads it. A failed ASSERT in here leaves only the lambda, not
    // the test.
    const auto write = [&](const char *colour) {
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        file.write(QByteArray("<svg xmlns='http://www.w3.org/2000/svg' width='10' height='10'>"
                              "<rect width='10' height='10' fill='")
            + colour + "'/></svg>");
    };
    write("red");
    auto cache = std::make_unique<QtSvgPixmapCache>(path);
    EXPECT_EQ(cache->pixmap(QSize(10, 10)).toImage().pixelColor(5, 5), QColor(Qt::red));
    // The sole cache of this path must go before the file is rewritten. While it lived, a second
    // cache could be given the red picture it holds.
    cache.reset();
    write("blue");
    QtSvgPixmapCache again(path);
    EXPECT_EQ(again.pixmap(QSize(10, 10)).toImage().pixelColor(5, 5), QColor(Qt::blue));
}

class SlideSwitch : public ::testing::Test
{
protected:
    // The list of script calls is shared between tests, so it is emptied first; otherwise calls
    // from an earlier test would be counted.
    void SetUp() override { RequestedScriptCalls().clear(); }
};

// Each press of the space key toggles the switch, emits clicked() and requests the event, whether
// it turns on or off. The attribute holds two names parted by a space, which arrive as the two
// parts of the ScriptCall.
TEST_F(SlideSwitch, SpaceKeyClicksAndRunsTheEvent)
{
    XmlControlRecord record = MakeRecord("switch", { { "clicked_event", "lights toggle" } });
    QWidget page;
    XmlQSwitch control(&page, &record);
    QSignalSpy clicks(&control, SIGNAL(clicked()));

    QTest::keyClick(&control, Qt::Key_Space);
    EXPECT_EQ(clicks.count(), 1);
    EXPECT_TRUE(control.isChecked());
    EXPECT_EQ(RequestedScriptCalls(), QList<ScriptCall>({ { "lights", "toggle" } }));

    QTest::keyClick(&control, Qt::Key_Space);
    EXPECT_EQ(clicks.count(), 2);
    EXPECT_FALSE(control.isChecked());
    EXPECT_EQ(RequestedScriptCalls().size(), 2);
}

TEST_F(SlideSwitch, MouseMovesTheKnobWithoutClicking)
{
    XmlControlRecord record
        = MakeRecord("switch", { { "clicked_event", "lights toggle" } }, 0, 0, 120, 40);
    QWidget page;
    XmlQSwitch control(&page, &record);
    QSignalSpy clicks(&control, SIGNAL(clicked()));

    // A mouse click toggles the switch without emitting clicked(), unlike the space key. The event
    // therefore does not run, as the last two checks of this test show.
    QTest::mouseClick(&control, Qt::LeftButton, Qt::NoModifier, QPoint(30, 20));
    EXPECT_TRUE(control.isChecked());

    // Dragging the knob from the on end back past the middle turns it off.
    QTest::mousePress(&control, Qt::LeftButton, Qt::NoModifier, QPoint(90, 20));
    // The event is built by hand so that it reports the left button as held, as a drag does.
    // sendEvent delivers it at once, before the release. The drag runs from x 90 to x 30 and
    // crosses the middle of the 120 pixel wide control at 60.
    QMouseEvent move(
        QEvent::MouseMove, QPointF(30, 20), Qt::NoButton, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(&control, &move);
    QTest::mouseRelease(&control, Qt::LeftButton, Qt::NoModifier, QPoint(30, 20));
    EXPECT_FALSE(control.isChecked());

    EXPECT_EQ(clicks.count(), 0);
    EXPECT_TRUE(RequestedScriptCalls().isEmpty());
}

TEST_F(SlideSwitch, ReadsNoAttribute)
{
    // With a host in place, an attempt to bind "speed" would be recorded, so an empty call list
    // shows that the attribute was not used.
    FakeChannelHost host;
    XmlControlRecord record = MakeRecord("switch",
        { { "read_channel", "speed" }, { "style", "bold" }, { "caption", "On" } }, 4, 5, 120, 40);
    QWidget page;
    XmlQSwitch control(&page, &record);
    EXPECT_TRUE(host.calls.isEmpty());
    EXPECT_EQ(control.geometry(), QRect(4, 5, 120, 40));
    EXPECT_EQ(control.skin(), QStringLiteral("MetallicBrush"));
    EXPECT_FALSE(control.font().bold());
    EXPECT_TRUE(control.text().isEmpty());
    EXPECT_FALSE(control.isChecked());

    // The skin is there: the switch draws its track and knob.
    const QImage image = control.grab().toImage();
    SaveShot(image, QStringLiteral("switch-off"));
    // When off, the knob lies at one end, so two points at the same height near the opposite ends
    // must differ.
    EXPECT_NE(image.pixelColor(10, 20), image.pixelColor(90, 20));
    // This point is near the top edge at mid width, away from the knob's end, so its opacity comes
    // from the track.
    EXPECT_EQ(image.pixelColor(60, 2).alpha(), 255);
}

TEST_F(SlideSwitch, EventWithoutTwoNamesRunsNothing)
{
    // One name, none, and two names parted by two spaces: in none of these does a second name
    // directly follow the first space, and no script call may result.
    const char *values[] = { "lights", "", "lights  toggle" };
    for (const char *value : values) {
        // Emptied per value, so that a call caused by one value is not also reported for the next.
        RequestedScriptCalls().clear();
        XmlControlRecord record = MakeRecord("switch", { { "clicked_event", value } });
        QWidget page;
        XmlQSwitch control(&page, &record);
        QTest::keyClick(&control, Qt::Key_Space);
        EXPECT_TRUE(RequestedScriptCalls().isEmpty()) << value;
    }
}

} // namespace
