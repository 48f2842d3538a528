// A radio button on a layout page; all radio buttons of a page form one group.
#ifndef XML_RADIO_BTN_H
#define XML_RADIO_BTN_H

#include <QRadioButton>

#include "XmlControl.h"

class XmlRadioBtn : public QRadioButton, public XmlControl
{
    Q_OBJECT
public:
    XmlRadioBtn(QWidget *parent, XmlControlRecord *record);
    ~XmlRadioBtn() override;

    QRadioButton *DisplayWidget() { return this; }

    QString caption;

public slots:
    void OnClick();
    void OnPress();
    void OnRelease();

private:
    void ReadAttributes();
};

#endif // XML_RADIO_BTN_H
