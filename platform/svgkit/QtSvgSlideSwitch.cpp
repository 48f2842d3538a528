/*
 * Draws a two-position switch and turns mouse drags into its checked state. A left press records
 * where the drag starts, moves update dragPosition, and the release settles the state through
 * setChecked(). Painting asks knobPosition(), which follows the drag while one is running and the
 * checked state otherwise.
 */
#include "QtSvgSlideSwitch.h"

#include <QApplication>
#include <QMouseEvent>
#include <QPainter>

static const char kSkinRoot[] = ":/svgslideswitch/";

QtSvgSlideSwitch::QtSvgSlideSwitch(QWidget *parent)
    : QAbstractButton(parent)
{
    setCheckable(true);
    // Makes Qt repaint on enter and leave, which paintEvent() needs to swap in the hover
    // background.
    setAttribute(Qt::WA_Hover);
    setFocusPolicy(Qt::StrongFocus);
}

QtSvgSlideSwitch::~QtSvgSlideSwitch() = default;

void QtSvgSlideSwitch::setSkin(const QString &skin)
{
    skinName = skin;
    const QString folder = QLatin1String(kSkinRoot) + skin + QLatin1Char('/');
    background.load(folder + QLatin1String("background.svg"));
    backgroundHover.load(folder + QLatin1String("background_hover.svg"));
    knobOn.load(folder + QLatin1String("knob_on.svg"));
    knobOff.load(folder + QLatin1String("knob_off.svg"));
    updateGeometry();
    update();
}

QSize QtSvgSlideSwitch::sizeHint() const
{
    const QSize size = background.defaultSize();
    return size.isEmpty() ? QSize(80, 30) : size;
}

QSize QtSvgSlideSwitch::minimumSizeHint() const
{
    return sizeHint() / 2;
}

// The knob is as high as the switch and half as wide.
QRectF QtSvgSlideSwitch::knobRect() const
{
    const qreal knobWidth = width() / 2.0;
    return QRectF(knobPosition() * knobTravel(), 0, knobWidth, height());
}

qreal QtSvgSlideSwitch::knobTravel() const
{
    return width() / 2.0;
}

qreal QtSvgSlideSwitch::knobPosition() const
{
    if (dragging)
        return dragPosition;
    return isChecked() ? 1.0 : 0.0;
}

void QtSvgSlideSwitch::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    const QRectF whole(rect());
    QtSvgPixmapCache &track
        = underMouse() && backgroundHover.isValid() ? backgroundHover : background;
    track.render(&painter, whole);
    QtSvgPixmapCache &knob = knobPosition() >= 0.5 ? knobOn : knobOff;
    knob.render(&painter, knobRect());
}

void QtSvgSlideSwitch::mousePressEvent(QMouseEvent *event)
{
    if (event->button() != Qt::LeftButton) {
        event->ignore();
        return;
    }
    dragging = true;
    dragMoved = false;
    pressX = event->pos().x();
    pressPosition = isChecked() ? 1.0 : 0.0;
    dragPosition = pressPosition;
    event->accept();
}

void QtSvgSlideSwitch::mouseMoveEvent(QMouseEvent *event)
{
    if (!dragging)
        return;
    const int moved = event->pos().x() - pressX;
    // Stays set for the rest of the press, so dragging out and back again is still a drag.
    if (qAbs(moved) >= QApplication::startDragDistance())
        dragMoved = true;
    const qreal travel = knobTravel();
    // Measured from the press, not from the last move: at width 80 the travel is 40, so 25 pixels
    // to the right from off gives 0.625, enough to switch on. A zero width must not divide.
    if (travel > 0)
        dragPosition = qBound<qreal>(0, pressPosition + moved / travel, 1);
    update();
}

// A press without dragging flips the switch; a drag leaves it where the knob
// was let go. Neither counts as a click.
void QtSvgSlideSwitch::mouseReleaseEvent(QMouseEvent *event)
{
    if (!dragging || event->button() != Qt::LeftButton)
        return;
    // Cleared before setChecked(), so that slots it runs and the repaint see the checked state,
    // not the drag.
    dragging = false;
    const bool on = dragMoved ? dragPosition >= 0.5 : !isChecked();
    setChecked(on);
    // setChecked() does nothing when the state stays the same, yet the knob must still snap back,
    // say from 0.3 to 0.
    update();
}
