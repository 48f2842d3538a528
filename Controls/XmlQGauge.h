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

    QtSvgDialGauge *DisplayWidget() { return this; }

    KVChannelRecord *channelInfo = nullptr;
    double rangeMax = 100;
    double rangeMin = 0;

private:
    void ReadAttributes();
};

#endif // XML_QGAUGE_H
