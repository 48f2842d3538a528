#include "QtSvgDialGauge.h"

#include <QPainter>
#include <QPixmapCache>
#include <QtGlobal>

static const char kSkinRoot[] = ":/svgdialgauge/";

QtSvgDialGauge::QtSvgDialGauge(QWidget *parent)
    : QWidget(parent)
{
}

QtSvgDialGauge::~QtSvgDialGauge() = default;

void QtSvgDialGauge::setSkin(const QString &skin)
{
    skinName = skin;
    const QString folder = QLatin1String(kSkinRoot) + skin + QLatin1Char('/');
    background.load(folder + QLatin1String("background.svg"));
    needleShadow.load(folder + QLatin1String("needle_shadow.svg"));
    needle.load(folder + QLatin1String("needle.svg"));
    overlay.load(folder + QLatin1String("overlay.svg"));
    fixedFace = QPixmap();
    updateGeometry();
    update();
}

void QtSvgDialGauge::setMinimum(int minimum)
{
    minimumValue = minimum;
    keepValueInRange();
    update();
}

void QtSvgDialGauge::setMaximum(int maximum)
{
    maximumValue = maximum;
    keepValueInRange();
    update();
}

void QtSvgDialGauge::setValue(int value)
{
    currentValue = value;
    keepValueInRange();
    update();
}

// With the minimum above the maximum the minimum wins.
void QtSvgDialGauge::keepValueInRange()
{
    currentValue = qMax(minimumValue, qMin(maximumValue, currentValue));
}

void QtSvgDialGauge::setStartAngle(qreal angle)
{
    startDegrees = angle;
    update();
}

void QtSvgDialGauge::setEndAngle(qreal angle)
{
    endDegrees = angle;
    update();
}

void QtSvgDialGauge::setNeedleOrigin(qreal x, qreal y)
{
    origin = QPointF(qBound<qreal>(0, x, 1), qBound<qreal>(0, y, 1));
    update();
}

qreal QtSvgDialGauge::needleAngle() const
{
    const qreal span = qreal(maximumValue) - qreal(minimumValue);
    if (span == 0)
        return startDegrees;
    const qreal fraction = (qreal(currentValue) - qreal(minimumValue)) / span;
    return startDegrees + fraction * (endDegrees - startDegrees);
}

QSize QtSvgDialGauge::sizeHint() const
{
    const QSize size = background.defaultSize();
    return size.isEmpty() ? QSize(100, 100) : size;
}

QSize QtSvgDialGauge::minimumSizeHint() const
{
    return sizeHint() / 4;
}

// The largest rectangle of the face's proportions, centred in the widget.
QRectF QtSvgDialGauge::faceRect() const
{
    QSizeF size = background.defaultSize();
    if (size.isEmpty())
        size = QSizeF(1, 1);
    size.scale(QSizeF(width(), height()), Qt::KeepAspectRatio);
    const QPointF topLeft((width() - size.width()) / 2, (height() - size.height()) / 2);
    return QRectF(topLeft, size);
}

void QtSvgDialGauge::paintNeedle(
    QPainter *painter, QtSvgPixmapCache &picture, const QRectF &face, const QPointF &offset)
{
    const QPointF pivot(
        face.left() + origin.x() * face.width(), face.top() + origin.y() * face.height());
    painter->save();
    painter->translate(pivot + offset);
    painter->rotate(needleAngle());
    painter->translate(-pivot);
    picture.render(painter, face);
    painter->restore();
}

// The face does not move with the value: it is drawn once per size, for
// every gauge of that size.
QPixmap QtSvgDialGauge::facePixmap(qreal ratio)
{
    const QSize pixels = size() * ratio;
    if (!background.isValid() || pixels.isEmpty())
        return QPixmap();
    if (fixedFace.size() == pixels && fixedFace.devicePixelRatio() == ratio)
        return fixedFace;
    const QString key
        = background.key() + QStringLiteral("/face@%1x%2@%3").arg(width()).arg(height()).arg(ratio);
    if (!QPixmapCache::find(key, &fixedFace)) {
        fixedFace = QPixmap(pixels);
        fixedFace.setDevicePixelRatio(ratio);
        fixedFace.fill(Qt::transparent);
        QPainter painter(&fixedFace);
        painter.setRenderHint(QPainter::Antialiasing);
        background.render(&painter, faceRect());
        painter.end();
        QPixmapCache::insert(key, fixedFace);
    }
    return fixedFace;
}

void QtSvgDialGauge::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    const QRectF face = faceRect();
    const QPixmap fixed = facePixmap(devicePixelRatioF());
    if (!fixed.isNull())
        painter.drawPixmap(0, 0, fixed);
    const qreal drop = face.width() / 100;
    paintNeedle(&painter, needleShadow, face, QPointF(drop, drop));
    paintNeedle(&painter, needle, face, QPointF());
    overlay.render(&painter, face);
}
