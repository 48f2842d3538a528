// A skinned slide switch that runs its "clicked_event" function when clicked.
#ifndef XML_QSWITCH_H
#define XML_QSWITCH_H

#include "QtSvgSlideSwitch.h"
#include "XmlControl.h"

class XmlQSwitch : public QtSvgSlideSwitch, public XmlControl
{
    Q_OBJECT
public:
    XmlQSwitch(QWidget *parent, XmlControlRecord *record);
    ~XmlQSwitch() override;

    QtSvgSlideSwitch *DisplayWidget() { return this; }

public slots:
    void OnClick();
};

#endif // XML_QSWITCH_H
