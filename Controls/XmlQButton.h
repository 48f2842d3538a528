// A push button on a layout page.
#ifndef XML_QBUTTON_H
#define XML_QBUTTON_H

#include <QPushButton>

#include "XmlControl.h"

class XmlQButton : public QPushButton, public XmlControl
{
    Q_OBJECT
public:
    XmlQButton(QWidget *parent, XmlControlRecord *record);
    ~XmlQButton() override;

    QPushButton *DisplayWidget() { return this; }

    QString caption;

public slots:
    void OnClick();
    void OnPress();
    void OnRelease();

private:
    void ReadAttributes();
};

#endif // XML_QBUTTON_H
