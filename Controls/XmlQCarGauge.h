// A round 270-degree car instrument that paints itself: scale, zones, needle,
// value arc, and the value and caption below the centre.
#ifndef XML_QCAR_GAUGE_H
#define XML_QCAR_GAUGE_H

#include <QImage>
#include <QPen>
#include <QWidget>

#include "XmlControl.h"

class QPainter;

class XmlQCarGauge : public QWidget, public XmlControl
{
    Q_OBJECT
public:
    XmlQCarGauge(QWidget *parent, XmlControlRecord *record);
    ~XmlQCarGauge() override;

    void ShowChannelText(const QByteArray &utf8) override;

    QWidget *DisplayWidget() { return this; }

    // Without a "range" the gauge reads 0 to 100 with no zones.
    double minimum = 0;
    double maximum = 100;
    double divisions = 10;
    double lowValue = 0;
    double highValue = 0;
    double currentValue = 0;
    QString caption;

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    // The numbers every drawing step shares, worked out once per paint.
    struct Frame
    {
        int w;
        int h;
        QPointF c;
        double r;
        double span;
        double deg;
        double sweep;
        int rt;
    };

    void ReadAttributes();
    void ReadRange(const QByteArray &value);
    Frame MakeFrame() const;
    // Where a value lies along the scale, 0 at minimum; 0 when the span is 0.
    double Fraction(double value, const Frame &f) const;
    void BeginStep(QPainter &painter, QPen &pen, int width, const QColor &colour) const;

    // The steps the value does not move, up to the inner disc.
    void PaintFace(QPainter &painter, QPen &pen, const Frame &f) const;
    // The face drawn for the widget's present size, range and resolution.
    const QImage &Face(const Frame &f);

    void PaintDisc(QPainter &painter, QPen &pen, const Frame &f) const;
    void PaintScaleArcs(QPainter &painter, QPen &pen, const Frame &f) const;
    void PaintLowZone(QPainter &painter, QPen &pen, const Frame &f) const;
    void PaintHighZone(QPainter &painter, QPen &pen, const Frame &f) const;
    void PaintTicks(QPainter &painter, QPen &pen, const Frame &f) const;
    void PaintLabels(QPainter &painter, QPen &pen, const Frame &f) const;
    void PaintInnerDisc(QPainter &painter, QPen &pen, const Frame &f) const;
    void PaintNeedle(QPainter &painter, QPen &pen, const Frame &f) const;
    void PaintValueArc(QPainter &painter, QPen &pen, const Frame &f) const;
    void PaintTexts(QPainter &painter, QPen &pen, const Frame &f) const;

    // What the face was last drawn from.
    struct FaceKey
    {
        QSize size;
        qreal pixelRatio;
        int dpiX;
        int dpiY;
        double minimum;
        double maximum;
        double divisions;
        double lowValue;
        double highValue;
        bool operator==(const FaceKey &other) const;
    };
    FaceKey faceKey {};
    QImage face;
};

#endif // XML_QCAR_GAUGE_H
