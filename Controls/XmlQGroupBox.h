// A group box on a layout page.
#ifndef XML_QGROUP_BOX_H
#define XML_QGROUP_BOX_H

#include <QGroupBox>

#include "XmlControl.h"

class XmlQGroupBox : public QGroupBox, public XmlControl
{
    Q_OBJECT
public:
    XmlQGroupBox(QWidget *parent, XmlControlRecord *record);
    ~XmlQGroupBox() override;

    QGroupBox *DisplayWidget() { return this; }

    int32_t txtSize = -1;
    QString caption;

private:
    void ReadAttributes();
};

#endif // XML_QGROUP_BOX_H
