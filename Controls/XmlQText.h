// A text label on a layout page; a bound channel's value becomes its text.
#ifndef XML_QTEXT_H
#define XML_QTEXT_H

#include <QLabel>
#include <optional>

#include "XmlControl.h"

class XmlQText : public QLabel, public XmlControl
{
    Q_OBJECT
public:
    XmlQText(QWidget *parent, XmlControlRecord *record);
    ~XmlQText() override;

    void ShowChannelText(const QByteArray &utf8) override;

    QLabel *DisplayWidget() { return this; }

    std::optional<QColor> txtColor;
    QString caption;

private:
    void ReadAttributes();
};

#endif // XML_QTEXT_H
