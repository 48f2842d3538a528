// A progress bar on a layout page.
#ifndef XML_QPROGRESS_BAR_H
#define XML_QPROGRESS_BAR_H

#include <QProgressBar>

#include "XmlControl.h"

class XmlQProgressBar : public QProgressBar, public XmlControl
{
    Q_OBJECT
public:
    XmlQProgressBar(QWidget *parent, XmlControlRecord *record);
    ~XmlQProgressBar() override;

    void ShowChannelText(const QByteArray &utf8) override;

    QProgressBar *DisplayWidget() { return this; }

    int32_t rangeMin = 0;
    int32_t rangeMax = 100;

public slots:
    void OnValueChange(int value);

private:
    void ReadAttributes();
};

#endif // XML_QPROGRESS_BAR_H
