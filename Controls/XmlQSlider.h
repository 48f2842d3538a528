// A slider on a layout page, shown through a second QSlider on the page view.
#ifndef XML_QSLIDER_H
#define XML_QSLIDER_H

#include <QSlider>

#include "XmlControl.h"

class XmlQSlider : public QSlider, public XmlControl
{
    Q_OBJECT
public:
    XmlQSlider(QWidget *parent, XmlControlRecord *record);
    ~XmlQSlider() override;

    void ShowChannelText(const QByteArray &utf8) override;

    QSlider *DisplayWidget() const { return displayWidget; }

    double rangeMin = 0;
    double rangeMax = 100;
    double rangeStep = 1;
    QSlider *displayWidget = nullptr;

public slots:
    void OnValueChange(int value);
    void OnSliderPress();
    void OnSliderMove(int value);
    void OnSliderRelease();
    void OnRangeChange(int minimum, int maximum);
    void OnActionTrigger(int action);

private:
    void ReadAttributes();
};

#endif // XML_QSLIDER_H
