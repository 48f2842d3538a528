// A dial gauge drawn from a skin of four SVG pictures: the face, the needle's
// shadow, the needle and an overlay. The needle turns about its origin between
// startAngle (at minimum) and endAngle (at maximum), in degrees clockwise from
// twelve o'clock.
#ifndef QT_SVG_DIAL_GAUGE_H
#define QT_SVG_DIAL_GAUGE_H

#include <QPointF>
#include <QWidget>

#include "QtSvgPixmapCache.h"

class QtSvgDialGauge : public QWidget
{
    Q_OBJECT
    Q_PROPERTY(QString skin READ skin WRITE setSkin)
    Q_PROPERTY(int minimum READ minimum WRITE setMinimum)
    Q_PROPERTY(int maximum READ maximum WRITE setMaximum)
    Q_PROPERTY(int value READ value WRITE setValue)
    Q_PROPERTY(qreal startAngle READ startAngle WRITE setStartAngle)
    Q_PROPERTY(qreal endAngle READ endAngle WRITE setEndAngle)

public:
    explicit QtSvgDialGauge(QWidget *parent = nullptr);
    ~QtSvgDialGauge() override;

    // A folder under ":/svgdialgauge/" holding background.svg,
    // needle_shadow.svg, needle.svg and overlay.svg.
    QString skin() const { return skinName; }
    void setSkin(const QString &skin);

    int minimum() const { return minimumValue; }
    void setMinimum(int minimum);
    int maximum() const { return maximumValue; }
    void setMaximum(int maximum);
    int value() const { return currentValue; }

    qreal startAngle() const { return startDegrees; }
    void setStartAngle(qreal angle);
    qreal endAngle() const { return endDegrees; }
    void setEndAngle(qreal angle);

    // The needle's pivot, as fractions of the needle picture's width and height.
    void setNeedleOrigin(qreal x, qreal y);
    QPointF needleOrigin() const { return origin; }

    // Where the needle points for the current value.
    qreal needleAngle() const;

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

public slots:
    void setValue(int value);

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    void keepValueInRange();
    QRectF faceRect() const;
    QPixmap facePixmap(qreal ratio);
    void paintNeedle(
        QPainter *painter, QtSvgPixmapCache &picture, const QRectF &face, const QPointF &offset);

    QString skinName;
    QtSvgPixmapCache background;
    QtSvgPixmapCache needleShadow;
    QtSvgPixmapCache needle;
    QtSvgPixmapCache overlay;
    // The background as drawn into the whole widget, for one size.
    QPixmap fixedFace;
    int minimumValue = 0;
    int maximumValue = 100;
    int currentValue = 0;
    qreal startDegrees = 0;
    qreal endDegrees = 0;
    QPointF origin { 0.5, 0.5 };
};

#endif // QT_SVG_DIAL_GAUGE_H
