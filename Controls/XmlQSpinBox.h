// A spin box on a layout page, shown through a second QDoubleSpinBox on the
// page view; it works in the units of its "range".
#ifndef XML_QSPIN_BOX_H
#define XML_QSPIN_BOX_H

#include <QDoubleSpinBox>

#include "XmlControl.h"

class XmlQSpinBox : public QDoubleSpinBox, public XmlControl
{
    Q_OBJECT
public:
    XmlQSpinBox(QWidget *parent, XmlControlRecord *record);
    ~XmlQSpinBox() override;

    void ShowChannelText(const QByteArray &utf8) override;

    QDoubleSpinBox *DisplayWidget() const { return displayWidget; }

    double rangeMin = 0;
    double rangeMax = 100;
    double rangeStep = 1;
    QDoubleSpinBox *displayWidget = nullptr;

public slots:
    void OnvalueChange(double value);
    void OnEditingFinished();

private:
    void ReadAttributes();
};

#endif // XML_QSPIN_BOX_H
