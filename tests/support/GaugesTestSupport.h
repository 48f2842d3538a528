// Test doubles the gauges need beyond the controls' ones: the Model ID lookup,
// a paint device that records the texts drawn on it, and pixel probes.
#ifndef GAUGES_TEST_SUPPORT_H
#define GAUGES_TEST_SUPPORT_H

#include <gtest/gtest.h>

#include <QByteArray>
#include <QColor>
#include <QFont>
#include <QImage>
#include <QList>
#include <QPaintDevice>
#include <QPointF>
#include <QString>
#include <memory>

class QWidget;

// What GetModelId() answers.
void SetTestModelId(const QByteArray &modelId);

struct DrawnText
{
    QString text;
    QPointF at; // the text's origin in device pixels
    QFont font;
};

// Paints nothing; keeps every text drawn on it, in order.
class TextRecorder : public QPaintDevice
{
public:
    TextRecorder(int width, int height);
    ~TextRecorder() override;
    QPaintEngine *paintEngine() const override;
    QList<DrawnText> texts;

protected:
    int metric(PaintDeviceMetric metric) const override;

private:
    class Engine;
    std::unique_ptr<Engine> engine;
    int w;
    int h;
};

// The point at a radius and a counter-clockwise angle (degrees from three
// o'clock) around a centre, in widget pixels.
QPoint PointAt(QPointF centre, double radius, double degrees);
// Whether the pixel at p is within tolerance of the colour, per channel.
::testing::AssertionResult PixelNear(
    const QImage &image, QPoint p, QColor expected, int tolerance = 12);
// Saves a rendered image under the shots folder ($KV_SHOTS_DIR), if one is set.
void SaveShot(const QImage &image, const QString &name);

#endif // GAUGES_TEST_SUPPORT_H
