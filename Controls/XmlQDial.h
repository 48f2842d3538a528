// A dial on a layout page, shown through a second QDial on the page view.
#ifndef XML_QDIAL_H
#define XML_QDIAL_H

#include <QDial>

#include "XmlControl.h"

class XmlQDial : public QDial, public XmlControl
{
    Q_OBJECT
public:
    XmlQDial(QWidget *parent, XmlControlRecord *record);
    ~XmlQDial() override;

    void ShowChannelText(const QByteArray &utf8) override;

    QDial *DisplayWidget() const { return displayWidget; }

    double rangeMin = 0;
    double rangeMax = 100;
    double rangeStep = 1;
    QDial *displayWidget = nullptr;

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

#endif // XML_QDIAL_H
