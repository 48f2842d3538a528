#include "XmlQCarGauge.h"

#include <QFont>
#include <QPaintEngine>
#include <QPainter>
#include <QtMath>
#include <QPolygon>
#include <QRadialGradient>

#include "ControlAttributes.h"
#include "ValueScale.h"

namespace {

const char kGaugeFont[] = "BankGothic Md BT";
const int kBoldWeight = 75;
const int kScaleStart = 3600; // lower left, in sixteenths of a degree
const int kZoneStart = 3584;

QFont GaugeFont(int pointSize)
{
    return QFont(QString::fromLatin1(kGaugeFont), pointSize, kBoldWeight, false);
}

QRect Inset(int inset, int w, int h)
{
    return QRect(inset, inset, w - 2 * inset, h - 2 * inset);
}

} // namespace

XmlQCarGauge::XmlQCarGauge(QWidget *parent, XmlControlRecord *record)
    : QWidget(parent)
    , XmlControl(record)
{
    ReadAttributes();
    if (record->width < 10)
        record->width = 10;
    setGeometry(
        ControlAttributes::SaturatedRect(record->x, record->y, record->width, record->width));
}

XmlQCarGauge::~XmlQCarGauge() = default;

void XmlQCarGauge::ShowChannelText(const QByteArray &utf8)
{
    double value = ChannelText::LeadingDouble(utf8);
    if (value > maximum)
        value = maximum;
    if (value < minimum)
        value = minimum;
    currentValue = value;
    update();
}

void XmlQCarGauge::ReadAttributes()
{
    for (const XmlAttr &attr : record->attrs) {
        if (attr.name == "caption")
            caption = QString::fromUtf8(attr.value);
        else if (attr.name == "range")
            ReadRange(attr.value);
        else if (attr.name == "read_channel")
            BindChannel(attr.value, true, &channelInfo);
    }
}

void XmlQCarGauge::ReadRange(const QByteArray &value)
{
    const QStringList parts = XmlAttrValue::Split(value);
    minimum = currentValue = XmlAttrValue::DoublePart(parts, 0);
    maximum = XmlAttrValue::DoublePart(parts, 1);
    divisions = 10;
    lowValue = XmlAttrValue::DoublePart(parts, 2);
    highValue = XmlAttrValue::DoublePart(parts, 3);
}

XmlQCarGauge::Frame XmlQCarGauge::MakeFrame() const
{
    Frame f;
    f.w = width();
    f.h = height();
    f.c = QPointF(f.w / 2.0, f.h / 2.0);
    f.r = qMin(f.w / 2.0, f.h / 2.0) - 10;
    f.span = maximum - minimum;
    f.deg = 270 / divisions;
    f.sweep = -(divisions * f.deg * 16);
    f.rt = (f.w - 50) / 2;
    return f;
}

// A span of 0 puts everything at the start of the scale.
double XmlQCarGauge::Fraction(double value, const Frame &f) const
{
    return f.span == 0 ? 0.0 : (value - minimum) / f.span;
}

// Every step starts from a fresh painter state and the pen in its own width
// and colour; the rest of the pen carries over.
void XmlQCarGauge::BeginStep(QPainter &painter, QPen &pen, int width, const QColor &colour) const
{
    pen.setWidth(width);
    pen.setColor(colour);
    painter.resetTransform();
    painter.setBrush(Qt::NoBrush);
    painter.setFont(font());
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(pen);
}

// On screen the face is drawn once and copied while only the value changes:
// its rotated labels are what costs. Other devices (a printer, a recording
// device) get every step as it is drawn.
void XmlQCarGauge::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    QPen pen;
    const Frame f = MakeFrame();
    if (painter.paintEngine() && painter.paintEngine()->type() == QPaintEngine::Raster) {
        painter.resetTransform();
        painter.drawImage(QPointF(0, 0), Face(f));
    } else {
        PaintFace(painter, pen, f);
    }
    PaintNeedle(painter, pen, f);
    PaintValueArc(painter, pen, f);
    PaintTexts(painter, pen, f);
}

void XmlQCarGauge::PaintFace(QPainter &painter, QPen &pen, const Frame &f) const
{
    PaintDisc(painter, pen, f);
    PaintScaleArcs(painter, pen, f);
    PaintLowZone(painter, pen, f);
    PaintHighZone(painter, pen, f);
    PaintTicks(painter, pen, f);
    PaintLabels(painter, pen, f);
    PaintInnerDisc(painter, pen, f);
}

bool XmlQCarGauge::FaceKey::operator==(const FaceKey &other) const
{
    return size == other.size && pixelRatio == other.pixelRatio && dpiX == other.dpiX
        && dpiY == other.dpiY && minimum == other.minimum && maximum == other.maximum
        && divisions == other.divisions && lowValue == other.lowValue
        && highValue == other.highValue;
}

// The image takes the widget's resolution, so that the labels' point sizes
// come out in the same pixels as on the widget.
const QImage &XmlQCarGauge::Face(const Frame &f)
{
    const FaceKey key { QSize(f.w, f.h), devicePixelRatioF(), logicalDpiX(), logicalDpiY(), minimum,
        maximum, divisions, lowValue, highValue };
    if (!face.isNull() && key == faceKey)
        return face;
    faceKey = key;
    face = QImage(QSize(qCeil(f.w * key.pixelRatio), qCeil(f.h * key.pixelRatio)),
        QImage::Format_ARGB32_Premultiplied);
    face.setDevicePixelRatio(key.pixelRatio);
    face.setDotsPerMeterX(qRound(key.dpiX / 0.0254));
    face.setDotsPerMeterY(qRound(key.dpiY / 0.0254));
    face.fill(Qt::transparent);
    QPainter painter(&face);
    QPen pen;
    PaintFace(painter, pen, f);
    return face;
}

void XmlQCarGauge::PaintDisc(QPainter &painter, QPen &pen, const Frame &f) const
{
    BeginStep(painter, pen, 10, QColor(0, 153, 255));
    QRadialGradient gradient(f.c, f.r - 20);
    gradient.setColorAt(0, QColor(0, 153, 255));
    gradient.setColorAt(1, Qt::black);
    painter.setBrush(gradient);
    painter.drawEllipse(f.c, f.r, f.r);
}

void XmlQCarGauge::PaintScaleArcs(QPainter &painter, QPen &pen, const Frame &f) const
{
    BeginStep(painter, pen, 2, Qt::white);
    painter.drawArc(Inset(25, f.w, f.h), kScaleStart, ValueScale::Truncate(f.sweep));
    painter.drawArc(Inset(35, f.w, f.h), kScaleStart, ValueScale::Truncate(f.sweep));
}

void XmlQCarGauge::PaintLowZone(QPainter &painter, QPen &pen, const Frame &f) const
{
    BeginStep(painter, pen, 8, QColor(0, 102, 255));
    if (lowValue == minimum || f.span == 0)
        return;
    const int length = ValueScale::Truncate((lowValue - minimum) / f.span * f.sweep + 32);
    painter.drawArc(Inset(30, f.w, f.h), kZoneStart, length);
}

// The high zone is left out when its start is 0, not when it equals the maximum.
void XmlQCarGauge::PaintHighZone(QPainter &painter, QPen &pen, const Frame &f) const
{
    BeginStep(painter, pen, 8, QColor(204, 0, 0));
    if (highValue == 0 || f.span == 0)
        return;
    const int start
        = ValueScale::Truncate(kScaleStart - (highValue - minimum) / f.span * (-f.sweep) - 16);
    const int length = ValueScale::Truncate((maximum - highValue) / f.span * f.sweep + 32);
    painter.drawArc(Inset(30, f.w, f.h), start, length);
}

void XmlQCarGauge::PaintTicks(QPainter &painter, QPen &pen, const Frame &f) const
{
    BeginStep(painter, pen, 2, Qt::white);
    painter.translate(f.c);
    for (int i = 0; i <= divisions; ++i) {
        painter.save();
        painter.rotate(135 + i * f.deg);
        painter.drawLine(QPoint(f.rt - 8, 0), QPoint(f.rt, 0));
        painter.restore();
    }
}

// The label step drops its fraction each time, so rounding adds up along the
// scale (0 to 25 ends at 20).
void XmlQCarGauge::PaintLabels(QPainter &painter, QPen &pen, const Frame &f) const
{
    BeginStep(painter, pen, 3, Qt::white);
    painter.setFont(GaugeFont(8));
    painter.translate(f.c);
    int label = ValueScale::Truncate(minimum);
    for (int i = 0; i <= divisions; ++i) {
        painter.save();
        const double a = 135 + i * f.deg;
        const QString text = QString::number(label);
        if (a <= 270) {
            painter.scale(-1, -1);
            painter.rotate(a);
            painter.drawText(QPoint(15 - f.rt, 4), text);
        } else {
            painter.rotate(a);
            painter.drawText(QPoint(f.rt - (10 * text.size() + 20), 4), text);
        }
        painter.restore();
        label = ValueScale::Truncate(label + f.span / divisions);
    }
}

void XmlQCarGauge::PaintInnerDisc(QPainter &painter, QPen &pen, const Frame &f) const
{
    BeginStep(painter, pen, 2, Qt::white);
    painter.setBrush(Qt::black);
    painter.drawEllipse(f.c, f.r - 90, f.r - 90);
}

void XmlQCarGauge::PaintNeedle(QPainter &painter, QPen &pen, const Frame &f) const
{
    BeginStep(painter, pen, 1, QColor(255, 0, 0));
    painter.setBrush(QColor(255, 0, 0));
    painter.translate(f.c);
    painter.save();
    painter.rotate(Fraction(currentValue, f) * (divisions * f.deg) + 135);
    const QPolygon needle({ QPoint(-15, 0), QPoint(0, -8), QPoint(f.rt - 5, 0), QPoint(0, 8) });
    painter.drawPolygon(needle, Qt::OddEvenFill);
    painter.restore();

    BeginStep(painter, pen, 1, Qt::white);
    painter.setBrush(Qt::white);
    painter.drawEllipse(f.c, 5, 5);
}

void XmlQCarGauge::PaintValueArc(QPainter &painter, QPen &pen, const Frame &f) const
{
    BeginStep(painter, pen, 8, QColor(51, 255, 51));
    if (currentValue == minimum || f.span == 0)
        return;
    const int length = ValueScale::Truncate((currentValue - minimum) / f.span * f.sweep + 32);
    painter.drawArc(Inset(19, f.w, f.h), kZoneStart, length);
}

void XmlQCarGauge::PaintTexts(QPainter &painter, QPen &pen, const Frame &f) const
{
    BeginStep(painter, pen, 3, Qt::white);
    painter.setFont(GaugeFont(15));
    painter.drawText(
        QRect(0, f.h - 70, f.w, 20), Qt::AlignCenter, QString::number(currentValue, 'g', 6));
    painter.drawText(QRect(0, f.h - 40, f.w, 20), Qt::AlignCenter, caption);
}
