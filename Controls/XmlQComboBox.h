// A combo box on a layout page; a bound channel's value shows in entry 0.
#ifndef XML_QCOMBO_BOX_H
#define XML_QCOMBO_BOX_H

#include <QComboBox>

#include "XmlControl.h"

class XmlQComboBox : public QComboBox, public XmlControl
{
    Q_OBJECT
public:
    XmlQComboBox(QWidget *parent, XmlControlRecord *record);
    ~XmlQComboBox() override;

    void ShowChannelText(const QByteArray &utf8) override;

    QComboBox *DisplayWidget() { return this; }

    QStringList items;

public slots:
    void OnActivate(int index);
    void OnCurrentIndexChange(int index);
    void OnHighlight(int index);

private:
    void ReadAttributes();
};

#endif // XML_QCOMBO_BOX_H
