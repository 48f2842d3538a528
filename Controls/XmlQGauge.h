// A skinned dial gauge whose needle follows a bound channel.
#ifndef XML_QGAUGE_H
#define XML_QGAUGE_H

#include "QtSvgDialGauge.h"
#include "XmlControl.h"

class XmlQGauge : public QtSvgDialGauge, public XmlControl
{
    Q_OBJECT
public:
    XmlQGauge(QWidget *parent, XmlControlRecord *record);
    ~XmlQGauge() override;

    void ShowChannelText(const QByteArray &utf8) override;

    QtSvgDialGauge *DisplayWidget() { return this; }

    double rangeMax = 100;
    double rangeMin = 0;

private:
    void ReadAttributes();
};

#endif // XML_QGAUGE_H
