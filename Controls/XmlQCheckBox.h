// A check box on a layout page.
#ifndef XML_QCHECK_BOX_H
#define XML_QCHECK_BOX_H

#include <QCheckBox>

#include "XmlControl.h"

class XmlQCheckBox : public QCheckBox, public XmlControl
{
    Q_OBJECT
public:
    XmlQCheckBox(QWidget *parent, XmlControlRecord *record);
    ~XmlQCheckBox() override;

    QCheckBox *DisplayWidget() { return this; }

    QString caption;

public slots:
    void OnStateChange(int state);
    void OnClick();
    void OnPress();
    void OnRelease();

private:
    void ReadAttributes();
};

#endif // XML_QCHECK_BOX_H
