// A checkable slide switch drawn from a skin of four SVG pictures. The knob is
// dragged with the mouse and the checked state follows it; mouse presses never
// reach the button's own click handling, so clicked() comes from the keyboard.
#ifndef QT_SVG_SLIDE_SWITCH_H
#define QT_SVG_SLIDE_SWITCH_H

#include <QAbstractButton>

#include "QtSvgPixmapCache.h"

class QtSvgSlideSwitch : public QAbstractButton
{
    Q_OBJECT
    Q_PROPERTY(QString skin READ skin WRITE setSkin)

public:
    explicit QtSvgSlideSwitch(QWidget *parent = nullptr);
    ~QtSvgSlideSwitch() override;

    // A folder under ":/svgslideswitch/" holding background.svg,
    // background_hover.svg, knob_on.svg and knob_off.svg.
    QString skin() const { return skinName; }
    void setSkin(const QString &skin);

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

protected:
    void paintEvent(QPaintEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;

private:
    QRectF knobRect() const;
    qreal knobTravel() const;
    // 0 for the knob at the off end, 1 at the on end.
    qreal knobPosition() const;

    QString skinName;
    QtSvgPixmapCache background;
    QtSvgPixmapCache backgroundHover;
    QtSvgPixmapCache knobOn;
    QtSvgPixmapCache knobOff;
    bool dragging = false;
    bool dragMoved = false;
    int pressX = 0;
    qreal pressPosition = 0;
    qreal dragPosition = 0;
};

#endif // QT_SVG_SLIDE_SWITCH_H
