// An LCD number on a layout page, shown through a second QLCDNumber on the
// page view.
#ifndef XML_QLCD_H
#define XML_QLCD_H

#include <QLCDNumber>

#include "XmlControl.h"

class XmlQLCD : public QLCDNumber, public XmlControl
{
    Q_OBJECT
public:
    XmlQLCD(QWidget *parent, XmlControlRecord *record);
    ~XmlQLCD() override;

    void ShowChannelText(const QByteArray &utf8) override;

    QLCDNumber *DisplayWidget() const { return displayWidget; }

    QColor txtColor = QColor(0, 0, 0);
    QColor bkgColor = QColor(102, 204, 0);
    QLCDNumber *displayWidget = nullptr;

public slots:
    void OnOverflow();

private:
    void ReadAttributes();
};

#endif // XML_QLCD_H
