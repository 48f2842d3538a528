/*
 * Records text drawing and probes rendered images for the gauge tests. A QPainter opened on a
 * TextRecorder drives its Engine, which tracks the painter's transform and font, ignores shapes
 * and pixmaps, and appends each text item to the recorder's list. PointAt and PixelNear work
 * together on ordinary images: one finds a pixel on a dial, the other compares its colour.
 */
#include "GaugesTestSupport.h"

#include <QDir>
#include <QPaintEngine>
#include <QTextItem>
#include <QtMath>

#include "Globals.h"

namespace {
QByteArray s_modelId;
} // namespace

void SetTestModelId(const QByteArray &modelId)
{
    s_modelId = modelId;
}

QByteArray GetModelId()
{
    return s_modelId;
}

class TextRecorder::Engine : public QPaintEngine
{
public:
    // Claims every feature, so QPainter passes its state on to the engine instead of emulating
    // what is missing.
    explicit Engine(TextRecorder *owner)
        : QPaintEngine(AllFeatures)
        , owner(owner)
    {
    }
    bool begin(QPaintDevice *) override { return true; }
    bool end() override { return true; }
    void updateState(const QPaintEngineState &state) override
    {
        // Only the parts flagged as dirty are taken, so the values from earlier updates must be
        // kept between calls.
        if (state.state() & DirtyTransform)
            transform = state.transform();
        if (state.state() & DirtyFont)
            font = state.font();
    }
    void drawPixmap(const QRectF &, const QPixmap &, const QRectF &) override { }
    void drawPath(const QPainterPath &) override { }
    void drawPolygon(const QPointF *, int, PolygonDrawMode) override { }
    void drawPolygon(const QPoint *, int, PolygonDrawMode) override { }
    void drawEllipse(const QRectF &) override { }
    void drawLines(const QLineF *, int) override { }
    void drawRects(const QRectF *, int) override { }
    void drawTextItem(const QPointF &p, const QTextItem &item) override
    {
        // The position arrives in painter coordinates. After a translation by (10, 20), a text at
        // (5, 5) is recorded at (15, 25).
        owner->texts.append({ item.text(), transform.map(p), font });
    }
    Type type() const override { return User; }

private:
    TextRecorder *owner;
    QTransform transform;
    QFont font;
};

TextRecorder::TextRecorder(int width, int height)
    : engine(new Engine(this))
    , w(width)
    , h(height)
{
}

// Defined here because unique_ptr needs the complete Engine type to delete it.
TextRecorder::~TextRecorder() = default;

QPaintEngine *TextRecorder::paintEngine() const
{
    return engine.get();
}

int TextRecorder::metric(PaintDeviceMetric metric) const
{
    switch (metric) {
    case PdmWidth:
        return w;
    case PdmHeight:
        return h;
    case PdmWidthMM:
        // Millimetres at the 96 dpi reported below, in whole numbers: 96 pixels give 96 * 254 /
        // 960 = 25. Change both together.
        return w * 254 / 960;
    case PdmHeightMM:
        return h * 254 / 960;
    case PdmNumColors:
        return INT_MAX;
    case PdmDepth:
        return 32;
    case PdmDpiX:
    case PdmDpiY:
    case PdmPhysicalDpiX:
    case PdmPhysicalDpiY:
        return 96;
    case PdmDevicePixelRatio:
        return 1;
    case PdmDevicePixelRatioScaled:
        return int(QPaintDevice::devicePixelRatioFScale());
    }
    return 0;
}

QPoint PointAt(QPointF centre, double radius, double degrees)
{
    // The sine is subtracted because y grows downwards: centre (50, 50), radius 40 and 90 degrees
    // give (50, 10). Flooring sends -0.5 to -1, so a point just off the image does not slip back
    // to its edge.
    const double a = qDegreesToRadians(degrees);
    return QPoint(int(std::floor(centre.x() + radius * std::cos(a))),
        int(std::floor(centre.y() - radius * std::sin(a))));
}

::testing::AssertionResult PixelNear(const QImage &image, QPoint p, QColor expected, int tolerance)
{
    // Checked first because pixelColor needs a position inside the image.
    if (!image.rect().contains(p))
        return ::testing::AssertionFailure() << "(" << p.x() << "," << p.y() << ") is outside";
    const QColor got = image.pixelColor(p);
    // Both limits are included: expecting 100 with tolerance 12 accepts 88 to 112. Alpha is not
    // compared.
    const bool near = qAbs(got.red() - expected.red()) <= tolerance
        && qAbs(got.green() - expected.green()) <= tolerance
        && qAbs(got.blue() - expected.blue()) <= tolerance;
    if (near)
        return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure()
        << "pixel (" << p.x() << "," << p.y() << ") is " << got.name().toStdString()
        << ", expected " << expected.name().toStdString();
}

void SaveShot(const QImage &image, const QString &name)
{
    const QString folder = qEnvironmentVariable("KV_SHOTS_DIR");
    if (folder.isEmpty())
        return;
    QDir().mkpath(folder);
    image.save(QDir(folder).filePath(name + QLatin1String(".png")));
}
