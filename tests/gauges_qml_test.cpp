// The QML car gauge: its properties from the record, the scene's path, its
// value, and our scene rendered from it.
#include "ControlsTestSupport.h"
#include "FakeChannelHost.h"
#include "GaugesTestSupport.h"
#include "XmlQmlCarGauge.h"

#include <QDir>
#include <QGuiApplication>
#include <QLayout>
#include <QMetaProperty>
#include <QPointer>
#include <QQmlContext>
#include <QQmlEngine>
#include <QQmlExpression>
#include <QQuickItem>
#include <QQuickView>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <QWidget>
#include <QtMath>
#include <functional>
#include <cmath>
#include <memory>
#include <gtest/gtest.h>

namespace {

// Points the layout folder at a model folder that does not exist, so that no
// scene loads unless a test asks for one.
class QmlCarGauge : public ::testing::Test
{
protected:
    // Sets the two globals from which a gauge works out its scene path. The folder must end in the
    // Model ID, since the gauge takes as many characters off its end as the ID is long.
    void SetUp() override
    {
        SetTestModelId("M1");
        g_layoutFolder = "/nonexistent/Korvane/Tessaro/Plugins/KV_Scriptora/M1";
    }
    // Both settings outlive a test, so they are cleared for whichever suite runs next. Fixtures
    // derived from this one inherit the cleanup even when they replace SetUp.
    void TearDown() override
    {
        SetTestModelId("");
        g_layoutFolder.clear();
    }
};

TEST_F(QmlCarGauge, PropertiesStandInTheirOrderWithTheirTypes)
{
    // The order is part of the check, because the loop below compares by index. A property added
    // or moved in the class has to be added or moved here too.
    const char *expected[][2] = {
        { "fullCircle", "bool" },
        { "minimum", "float" },
        { "maximum", "float" },
        { "lowValue", "float" },
        { "highValue", "float" },
        { "subDivs", "float" },
        { "currentValue", "float" },
        { "numberSize", "int" },
        { "digitalSize", "int" },
        { "unitSize", "int" },
        { "indicatorWidth", "int" },
        { "lowValueColor", "QString" },
        { "highValueColor", "QString" },
        { "caption", "QString" },
        { "backGroundColor", "QString" },
    };
    const QMetaObject &meta = XmlQmlCarGauge::staticMetaObject;
    // propertyOffset() skips what the base classes declare, leaving the gauge's own properties.
    // The count is asserted so that the loop does not read past either list.
    ASSERT_EQ(meta.propertyCount() - meta.propertyOffset(), 15);
    for (int i = 0; i < 15; ++i) {
        const QMetaProperty property = meta.property(meta.propertyOffset() + i);
        EXPECT_STREQ(property.name(), expected[i][0]);
        EXPECT_STREQ(property.typeName(), expected[i][1]) << expected[i][0];
        EXPECT_TRUE(property.isReadable());
        // Index 6 is currentValue, the one property a scene may write; the others can be read but
        // not set.
        EXPECT_EQ(property.isWritable(), i == 6) << expected[i][0];
    }
    const QMetaProperty current = meta.property(meta.indexOfProperty("currentValue"));
    // The signal carries no argument, so a listener has to read the property again to learn the
    // new value.
    EXPECT_STREQ(current.notifySignal().methodSignature().constData(), "ValueChanged()");
}

// The member defaults are what a gauge without attributes holds, so Expected() on its own
// describes the "defaults" case.
struct Expected
{
    bool fullCircle = true;
    float minimum = 0, maximum = 100, lowValue = 0, highValue = 100, subDivs = 9, currentValue = 0;
    int numberSize = 0, digitalSize = 0, unitSize = 0, indicatorWidth = 10;
    QString lowValueColor, highValueColor, caption;
};

// Starts from the defaults and applies the change, so a table row names just the members in which
// it differs.
Expected With(std::function<void(Expected &)> change)
{
    Expected e;
    change(e);
    return e;
}

TEST_F(QmlCarGauge, ReadsTheRecordOverItsDefaults)
{
    // A given "range" replaces all six numbers: with four of them subDivs and indicatorWidth
    // become 0 and do not keep 9 and 10. indicatorWidth is read as a whole number, so "4.9" gives
    // 0 and not 4, while subDivs keeps 3.5. Style names must match exactly, so "Segment" and
    // "segment " change nothing. A third colour is ignored, and a missing or unreadable size stays
    // 0.
    const struct
    {
        const char *name;
        std::initializer_list<std::pair<const char *, const char *>> attrs;
        Expected expected;
    } cases[] = {
        { "defaults", {}, Expected() },
        { "six numbers", { { "range", "10 200 40 160 4 12" } }, With([](Expected &e) {
             e.minimum = e.currentValue = 10;
             e.maximum = 200;
             e.lowValue = 40;
             e.highValue = 160;
             e.subDivs = 4;
             e.indicatorWidth = 12;
         }) },
        { "four numbers", { { "range", "-20 20 -10 10" } }, With([](Expected &e) {
             e.minimum = e.currentValue = -20;
             e.maximum = 20;
             e.lowValue = -10;
             e.highValue = 10;
             e.subDivs = 0;
             e.indicatorWidth = 0;
         }) },
        { "fractions", { { "range", "0.25 7.5 1 2 3.5 4.9" } }, With([](Expected &e) {
             e.minimum = e.currentValue = 0.25f;
             e.maximum = 7.5f;
             e.lowValue = 1;
             e.highValue = 2;
             e.subDivs = 3.5f;
             e.indicatorWidth = 0;
         }) },
        { "segment", { { "style", "segment" } }, With([](Expected &e) { e.fullCircle = false; }) },
        { "segment then full", { { "style", "segment" }, { "style", "full" } }, Expected() },
        { "other styles", { { "style", "Segment" }, { "style", "segment " }, { "style", "bold" } },
            Expected() },
        { "colours", { { "color", "#3399ff red green" } }, With([](Expected &e) {
             e.lowValueColor = "#3399ff";
             e.highValueColor = "red";
         }) },
        { "one colour", { { "color", "blue" } },
            With([](Expected &e) { e.lowValueColor = "blue"; }) },
        { "text sizes", { { "text_size", "12 x" } }, With([](Expected &e) { e.numberSize = 12; }) },
        { "caption", { { "caption", "km/h" } }, With([](Expected &e) { e.caption = "km/h"; }) },
    };
    for (const auto &c : cases) {
        XmlControlRecord record = MakeRecord("qmlcargauge", c.attrs, 1, 2, 160, 150);
        QWidget page;
        XmlQmlCarGauge gauge(&page, &record);
        const Expected &e = c.expected;
        EXPECT_EQ(gauge.FullCircle(), e.fullCircle) << c.name;
        EXPECT_FLOAT_EQ(gauge.Minimum(), e.minimum) << c.name;
        EXPECT_FLOAT_EQ(gauge.Maximum(), e.maximum) << c.name;
        EXPECT_FLOAT_EQ(gauge.LowValue(), e.lowValue) << c.name;
        EXPECT_FLOAT_EQ(gauge.HighValue(), e.highValue) << c.name;
        EXPECT_FLOAT_EQ(gauge.SubDivs(), e.subDivs) << c.name;
        EXPECT_FLOAT_EQ(gauge.CurrentValue(), e.currentValue) << c.name;
        EXPECT_EQ(gauge.NumberSize(), e.numberSize) << c.name;
        EXPECT_EQ(gauge.DigitalSize(), e.digitalSize) << c.name;
        EXPECT_EQ(gauge.UnitSize(), e.unitSize) << c.name;
        EXPECT_EQ(gauge.IndicatorWidth(), e.indicatorWidth) << c.name;
        EXPECT_EQ(gauge.LowValueColor(), e.lowValueColor) << c.name;
        EXPECT_EQ(gauge.HighValueColor(), e.highValueColor) << c.name;
        EXPECT_EQ(gauge.Caption(), e.caption) << c.name;
        // The expected colour is taken from the gauge's own palette, so the check holds under
        // whatever theme the tests run with.
        EXPECT_EQ(gauge.BackGroundColor(), gauge.palette().color(gauge.backgroundRole()).name())
            << c.name;
        EXPECT_EQ(gauge.geometry(), QRect(1, 2, 160, 150)) << c.name;
        EXPECT_EQ(gauge.channelInfo, nullptr) << c.name;
    }
}

TEST_F(QmlCarGauge, BackgroundIsThePaletteColourBeforeAnyAttribute)
{
    QWidget page;
    QPalette palette;
    palette.setColor(QPalette::Window, QColor(18, 52, 86));
    // The palette must be set before the gauge is made, because the colour is expected to be taken
    // at construction, through the palette that a child widget inherits from its parent.
    page.setPalette(palette);
    XmlControlRecord record = MakeRecord("qmlcargauge", { { "color", "1 2 3" } });
    XmlQmlCarGauge gauge(&page, &record);
    // 18, 52 and 86 are 12, 34 and 56 in hexadecimal. The "color" attribute sets the zone colours
    // and leaves this one alone.
    EXPECT_EQ(gauge.BackGroundColor(), QStringLiteral("#123456"));
}

TEST_F(QmlCarGauge, SetCurrentValueKeepsTheRangeAndAlwaysAnnounces)
{
    // Values outside the range stop at its nearer end: 150 in 0 to 100 is stored as 100. With 60
    // to 40 the result is 60 for all three inputs, as when the maximum is applied first and the
    // minimum last: 50 is cut to 40 and then raised to 60.
    const struct
    {
        const char *range;
        float value;
        float stored;
    } cases[] = {
        { "0 100", 42.5f, 42.5f },
        { "0 100", 150, 100 },
        { "0 100", -5, 0 },
        { "0 100", 100, 100 },
        { "-50 -10", 0, -10 },
        { "60 40", 50, 60 },
        { "60 40", 10, 60 },
        { "60 40", 99, 60 },
    };
    for (const auto &c : cases) {
        XmlControlRecord record = MakeRecord("qmlcargauge", { { "range", c.range } });
        QWidget page;
        XmlQmlCarGauge gauge(&page, &record);
        QSignalSpy changes(&gauge, SIGNAL(ValueChanged()));
        gauge.SetCurrentValue(c.value);
        EXPECT_FLOAT_EQ(gauge.CurrentValue(), c.stored) << c.range << " " << c.value;
        // The second call stores nothing new but must still emit, hence the count of 2. A shortcut
        // that returns early for an equal value would break this.
        gauge.SetCurrentValue(c.value);
        EXPECT_EQ(changes.count(), 2) << c.range << " " << c.value;
    }
}

TEST_F(QmlCarGauge, CurrentValueWritesThroughTheProperty)
{
    XmlControlRecord record = MakeRecord("qmlcargauge", { { "range", "0 10" } });
    QWidget page;
    XmlQmlCarGauge gauge(&page, &record);
    QSignalSpy changes(&gauge, SIGNAL(ValueChanged()));
    // setProperty returns true only for a declared property that accepts the value; an unknown
    // name would make a dynamic property and return false. The write passes through the setter, so
    // 25 is cut to the maximum of 10 and announced once.
    EXPECT_TRUE(gauge.setProperty("currentValue", 25.0f));
    EXPECT_FLOAT_EQ(gauge.CurrentValue(), 10);
    EXPECT_EQ(changes.count(), 1);
}

TEST_F(QmlCarGauge, ScenePathIsBesideTheModelFolders)
{
    // The path is the folder less as many characters as the Model ID has, plus "/qml/main.qml".
    // The slash before the ID remains, which explains the double slash in the first path. An ID
    // longer than the folder, 6 characters against 2, leaves nothing of it. The ID is not compared
    // with the folder's end; its length alone counts.
    const struct
    {
        QByteArray folder;
        QByteArray modelId;
        QString path;
    } cases[] = {
        { "/home/u/Documents/Korvane/Tessaro/Plugins/KV_Scriptora/M1", "M1",
            "/home/u/Documents/Korvane/Tessaro/Plugins/KV_Scriptora//qml/main.qml" },
        // No Model ID from the host: nothing is taken off the folder.
        { "/home/u/Documents/Korvane/Tessaro/Plugins/KV_Scriptora/M1", "",
            "/home/u/Documents/Korvane/Tessaro/Plugins/KV_Scriptora/M1/qml/main.qml" },
        { "M1", "LONGER", "/qml/main.qml" },
    };
    for (const auto &c : cases) {
        g_layoutFolder = c.folder;
        SetTestModelId(c.modelId);
        XmlControlRecord record = MakeRecord("qmlcargauge", {});
        QWidget page;
        XmlQmlCarGauge gauge(&page, &record);
        EXPECT_EQ(gauge.QmlPath(), c.path);
        // The view exists even though no scene can be loaded from these paths, so its source and
        // context can still be compared.
        ASSERT_NE(gauge.QuickView(), nullptr);
        EXPECT_EQ(gauge.QuickView()->source(), QUrl::fromLocalFile(c.path));
        EXPECT_EQ(gauge.QuickView()->resizeMode(), QQuickView::SizeRootObjectToView);
        // The scene reaches its gauge by this name, so a renamed property would cut off scenes
        // that users already have.
        EXPECT_EQ(gauge.QuickView()
                      ->rootContext()
                      ->contextProperty("messageFromPlugin")
                      .value<QObject *>(),
            &gauge);
    }
}

TEST_F(QmlCarGauge, ContainerTakesTabFocusInsideTheControl)
{
    XmlControlRecord record = MakeRecord("qmlcargauge", {});
    QWidget page;
    XmlQmlCarGauge gauge(&page, &record);
    ASSERT_NE(gauge.layout(), nullptr);
    // The container that embeds the view is the sole item in the layout, which is what makes the
    // view follow the gauge's size.
    ASSERT_EQ(gauge.layout()->count(), 1);
    QWidget *container = gauge.layout()->itemAt(0)->widget();
    ASSERT_NE(container, nullptr);
    EXPECT_EQ(container->parentWidget(), &gauge);
    // The focus policy lets the Tab key enter the embedded scene, while a click on it does not by
    // itself move the widget focus there.
    EXPECT_EQ(container->focusPolicy(), Qt::TabFocus);
}

TEST_F(QmlCarGauge, BindsItsReadChannel)
{
    // Declared ahead of the gauge, since the channel is bound in the gauge's constructor.
    FakeChannelHost host;
    XmlControlRecord record = MakeRecord("qmlcargauge", { { "read_channel", "oil" } });
    QWidget page;
    XmlQmlCarGauge gauge(&page, &record);
    EXPECT_EQ(gauge.channelInfo, host.RecordFor("oil"));
}

// A scene file that is missing or does not compile shows nothing, for every
// gauge of the panel that shares it.
TEST_F(QmlCarGauge, SceneThatCannotLoadLeavesEveryViewEmpty)
{
    const struct
    {
        const char *name;
        const char *scene; // nullptr: no file
    } cases[] = {
        { "missing", nullptr },
        { "broken", "import QtQuick 2.15\nRectangle { width: }\n" },
        { "unknown type", "import QtQuick 2.15\nNoSuchItem {}\n" },
    };
    for (const auto &c : cases) {
        // A new folder per case gives each scene a path of its own, so a result kept for one path
        // cannot serve another case.
        QTemporaryDir documents;
        ASSERT_TRUE(documents.isValid());
        // The QFile is local to this block and closes at its end, so the text is complete on disk
        // before the gauges load it.
        if (c.scene) {
            ASSERT_TRUE(QDir(documents.path()).mkpath("qml"));
            QFile file(documents.filePath("qml/main.qml"));
            ASSERT_TRUE(file.open(QIODevice::WriteOnly));
            file.write(c.scene);
        }
        // The fixture's Model ID is still "M1", so removing it from the end leads back to the
        // temporary folder, where qml/main.qml was written. The M1 folder itself does not need to
        // exist.
        g_layoutFolder = QFile::encodeName(documents.path()) + "/M1";
        XmlControlRecord record = MakeRecord("qmlcargauge", {});
        QWidget panel;
        XmlQmlCarGauge first(&panel, &record);
        XmlQmlCarGauge second(&panel, &record);
        // The second gauge is checked as well, because it meets a scene that has already failed to
        // load for the first one on the same panel.
        for (XmlQmlCarGauge *gauge : { &first, &second }) {
            EXPECT_EQ(gauge->QuickView()->status(), QQuickView::Error) << c.name;
            EXPECT_EQ(gauge->QuickView()->rootObject(), nullptr) << c.name;
        }
    }
}

// The demo's scene: a full gauge's needle turns from the lower left over the
// top to the lower right, a segment's from the left over the top to the right.
class QmlCarGaugeScene : public QmlCarGauge
{
protected:
    // Replaces the base SetUp without calling it, since both settings get new values here.
    // KV_SOURCE_DIR must name the source tree; without it the path starts at /examples and the
    // tests stop at their check for a ready scene.
    void SetUp() override
    {
        const QByteArray models = qgetenv("KV_SOURCE_DIR")
            + "/examples/demo/Documents/Korvane/Tessaro/Plugins/KV_Scriptora";
        SetTestModelId("DEMO");
        g_layoutFolder = models + "/DEMO";
    }

    static QImage Grab(QQuickView *view)
    {
        // Delivers pending events, such as a resize of the embedded view, before the grab. The
        // image is null on a platform that cannot grab a window, which callers have to check.
        QCoreApplication::processEvents();
        return view->grabWindow();
    }

    // A point on the needle, half way out, for a needle angle clockwise from three o'clock.
    static QPoint OnNeedle(const QImage &image, double clockwiseDegrees)
    {
        // The dial's radius is half the shorter side less 4 pixels. y grows downwards, so adding
        // the sine turns clockwise. In a 320 x 320 image the radius is 156 and the point lies 70.2
        // pixels out; at 135 degrees that is (110, 209).
        const double radius = qMin(image.width(), image.height()) / 2.0 - 4;
        const double a = qDegreesToRadians(clockwiseDegrees);
        return QPoint(int(image.width() / 2.0 + radius * 0.45 * std::cos(a)),
            int(image.height() / 2.0 + radius * 0.45 * std::sin(a)));
    }
};

// What the scene's root object sees as "messageFromPlugin".
QObject *SeenGauge(QQuickView *view)
{
    QQuickItem *root = view->rootObject();
    // A view whose scene failed to load has no root object, and there is then no context to
    // evaluate in.
    if (!root)
        return nullptr;
    // Evaluating in the root object's own context gives what a binding in the scene would see.
    // That can differ from the view's root context, so the sharing test checks both.
    QQmlExpression seen(QQmlEngine::contextForObject(root), root, "messageFromPlugin");
    return seen.evaluate().value<QObject *>();
}

// The gauges of one panel share its engine and scene; each scene still reads
// its own gauge, and the engine stays while any gauge of the panel uses it.
TEST_F(QmlCarGaugeScene, GaugesOfAPanelShareOneEngineAndEachSeesItsOwnGauge)
{
    XmlControlRecord record = MakeRecord("qmlcargauge", { { "range", "0 200" } }, 0, 0, 120, 120);
    QWidget panel, otherPanel;
    // Two pages of one panel: the gauges have different parents, so sharing has to go by the panel
    // above them and not by the direct parent. The panel owns both pages.
    QWidget *page = new QWidget(&panel);
    QWidget *secondPage = new QWidget(&panel);
    // Held by unique_ptr so that the test can destroy the gauges one at a time while their panel
    // lives on.
    auto first = std::make_unique<XmlQmlCarGauge>(page, &record);
    auto second = std::make_unique<XmlQmlCarGauge>(secondPage, &record);
    XmlQmlCarGauge elsewhere(&otherPanel, &record);

    XmlQmlCarGauge *gauges[] = { first.get(), second.get(), &elsewhere };
    for (XmlQmlCarGauge *gauge : gauges) {
        ASSERT_EQ(gauge->QuickView()->status(), QQuickView::Ready);
        EXPECT_EQ(SeenGauge(gauge->QuickView()), gauge);
        EXPECT_EQ(gauge->QuickView()
                      ->rootContext()
                      ->contextProperty("messageFromPlugin")
                      .value<QObject *>(),
            gauge);
    }
    // A QPointer turns null when its object is destroyed, which lets the checks below see the end
    // of the engine without touching a dangling pointer.
    QPointer<QQmlEngine> engine = first->QuickView()->engine();
    EXPECT_EQ(second->QuickView()->engine(), engine);
    EXPECT_NE(elsewhere.QuickView()->engine(), engine);

    // Both scenes come from one engine, so this shows that a value set on one gauge does not leak
    // into the other.
    first->SetCurrentValue(150);
    EXPECT_DOUBLE_EQ(first->QuickView()->rootObject()->property("currentValue").toDouble(), 150);
    EXPECT_DOUBLE_EQ(second->QuickView()->rootObject()->property("currentValue").toDouble(), 0);

    // first created the shared engine's earliest view, yet its end must not take the engine away
    // from second, whose scene still has to follow new values.
    first.reset();
    ASSERT_FALSE(engine.isNull());
    second->SetCurrentValue(80);
    EXPECT_DOUBLE_EQ(second->QuickView()->rootObject()->property("currentValue").toDouble(), 80);
    second.reset();
    // The engine must be gone as soon as the last gauge of the panel is. No event loop runs in
    // between, so a deletion put off with deleteLater() would fail here.
    EXPECT_TRUE(engine.isNull());
    // The other panel has an engine of its own, which must survive the end of the first.
    EXPECT_EQ(SeenGauge(elsewhere.QuickView()), &elsewhere);
}

// The angles run clockwise. A full gauge goes from 135 through 270 (up) to 405, which is 45, a
// sweep of 270 degrees. A segment goes from 180 to 360, which is 0, a sweep of 180 degrees.
struct SceneCase
{
    const char *style;
    double atMinimum; // needle angle, clockwise from three o'clock
    double atMaximum;
};

// WithParamInterface adds the parameter to a fixture that already derives from Test; TestWithParam
// would bring in a second Test base.
class QmlCarGaugeSceneStyles : public QmlCarGaugeScene,
                               public ::testing::WithParamInterface<SceneCase>
{
};

TEST_P(QmlCarGaugeSceneStyles, DrawsTheGaugeAndFollowsTheValue)
{
    const SceneCase &c = GetParam();
    const QColor needle(255, 59, 31);
    QWidget page;
    page.resize(400, 400);
    XmlControlRecord record = MakeRecord("qmlcargauge",
        { { "range", "0 200 40 160 4 12" }, { "caption", "km/h" }, { "color", "blue red" },
            { "style", c.style } },
        0, 0, 320, 320);
    XmlQmlCarGauge gauge(&page, &record);
    QQuickView *view = gauge.QuickView();
    ASSERT_EQ(view->status(), QQuickView::Ready) << gauge.QmlPath().toStdString();
    // The view is a real window inside the page, so it has to be shown and exposed before it can
    // draw something to grab.
    page.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&page));
    QTRY_VERIFY(view->width() > 100 && view->height() > 100);

    const QString shot = QStringLiteral("qmlcargauge-%1-").arg(QLatin1String(c.style));
    QImage image = Grab(view);
    // A null image is excused only on the offscreen platform. Anywhere else the assertion below
    // turns it into a failure.
    if (image.isNull() && QGuiApplication::platformName() == QLatin1String("offscreen"))
        GTEST_SKIP() << "this platform cannot grab a Qt Quick window: run under xvfb-run";
    ASSERT_FALSE(image.isNull());
    SaveShot(image, shot + QLatin1String("minimum"));
    // The corner lies outside the round dial, so it shows the plain background, which has to match
    // the widget's palette colour.
    EXPECT_TRUE(PixelNear(image, QPoint(1, 1), QColor(gauge.BackGroundColor()), 2));
    EXPECT_TRUE(PixelNear(image, OnNeedle(image, c.atMinimum), needle, 30));
    EXPECT_FALSE(PixelNear(image, OnNeedle(image, c.atMaximum), needle, 30));

    QSignalSpy changes(&gauge, SIGNAL(ValueChanged()));
    // 250 is above the maximum of 200, so it is cut to 200 and the needle has to stop at the end
    // angle.
    gauge.SetCurrentValue(250);
    EXPECT_EQ(changes.count(), 1);
    image = Grab(view);
    SaveShot(image, shot + QLatin1String("maximum"));
    EXPECT_TRUE(PixelNear(image, OnNeedle(image, c.atMaximum), needle, 30));
    EXPECT_FALSE(PixelNear(image, OnNeedle(image, c.atMinimum), needle, 30));
}

// The face is kept between values: it must still be drawn again for a new
// size, with the needle turning about the new centre.
TEST_F(QmlCarGaugeScene, FaceAndNeedleFollowTheSize)
{
    const QColor needle(255, 59, 31);
    const QColor rim(0x5a, 0x60, 0x68);
    QWidget page;
    page.resize(400, 400);
    XmlControlRecord record
        = MakeRecord("qmlcargauge", { { "range", "0 200 40 160 4 12" } }, 0, 0, 320, 320);
    XmlQmlCarGauge gauge(&page, &record);
    QQuickView *view = gauge.QuickView();
    ASSERT_EQ(view->status(), QQuickView::Ready) << gauge.QmlPath().toStdString();
    page.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&page));
    // The layout sizes the view only once events run, so the test waits for the width before it
    // grabs.
    ASSERT_TRUE(QTest::qWaitFor([view] { return view->width() > 200; }));
    gauge.SetCurrentValue(100); // straight up
    QImage image = Grab(view);
    if (image.isNull() && QGuiApplication::platformName() == QLatin1String("offscreen"))
        GTEST_SKIP() << "this platform cannot grab a Qt Quick window: run under xvfb-run";
    // The rim's stroke, 4 pixels in from the top of the square around the dial.
    const auto rimTop = [](const QImage &image) {
        // The dial is centred in the shorter side, so in a taller image the square starts lower:
        // at 160 x 200 it starts at (200 - 160) / 2 = 20 and the rim is probed at y 24.
        return QPoint(
            image.width() / 2, (image.height() - qMin(image.width(), image.height())) / 2 + 4);
    };
    EXPECT_TRUE(PixelNear(image, rimTop(image), rim, 30));
    // 100 is half of 0 to 200, so the needle is at 135 + 270 / 2 = 270, straight up.
    EXPECT_TRUE(PixelNear(image, OnNeedle(image, 270), needle, 30));

    // The old size is kept because the resize reaches the view later, through the event loop; the
    // wait below compares against it.
    const QSize before = view->size();
    gauge.resize(200, 160);
    ASSERT_TRUE(QTest::qWaitFor([view, before] { return view->size() != before; }));
    // 150 is three quarters of the range: 135 + 270 * 0.75 = 337.5 degrees. Changing the value
    // along with the size shows that the needle turns about the new centre, and the probe at 270
    // shows that the old needle is gone.
    gauge.SetCurrentValue(150);
    image = Grab(view);
    // The probes are worked out from the image's size, so the image must have the view's new size
    // and not the earlier one.
    ASSERT_EQ(image.size(), view->size());
    EXPECT_TRUE(PixelNear(image, rimTop(image), rim, 30));
    EXPECT_TRUE(PixelNear(image, OnNeedle(image, 337.5), needle, 30));
    EXPECT_FALSE(PixelNear(image, OnNeedle(image, 270), needle, 30));
}

// The style doubles as the attribute's value, the test's name and part of the screenshot's name,
// so a new style must consist of letters, digits or underscores.
INSTANTIATE_TEST_SUITE_P(Styles, QmlCarGaugeSceneStyles,
    ::testing::Values(SceneCase { "full", 135, 45 }, SceneCase { "segment", 180, 0 }),
    [](const auto &info) { return std::string(info.param.style); });

} // namespace
