#include "XmlQComboBox.h"

#include "ControlAttributes.h"
#include "ControlSignals.h"

XmlQComboBox::XmlQComboBox(QWidget *parent, XmlControlRecord *record)
    : QComboBox(parent)
    , XmlControl(record)
{
    ReadAttributes();
    setGeometry(ControlAttributes::Geometry(record));
    if (!items.isEmpty())
        addItems(items);
    ControlSignals::ConnectEvent(this, QOverload<int>::of(&QComboBox::activated), this,
        &XmlQComboBox::OnActivate, "activated_event");
    ControlSignals::ConnectEvent(this, QOverload<int>::of(&QComboBox::currentIndexChanged), this,
        &XmlQComboBox::OnCurrentIndexChange, "currentIndexChanged_event");
    ControlSignals::ConnectEvent(this, QOverload<int>::of(&QComboBox::highlighted), this,
        &XmlQComboBox::OnHighlight, "highlighted_event");
}

XmlQComboBox::~XmlQComboBox() = default;

void XmlQComboBox::ShowChannelText(const QByteArray &utf8)
{
    setItemText(0, QString::fromUtf8(utf8));
}

void XmlQComboBox::ReadAttributes()
{
    for (const XmlAttr &attr : record->attrs) {
        if (attr.name == "item")
            items.append(QString::fromUtf8(attr.value));
        else
            ControlAttributes::ReadChannel(attr, ControlAttributes::ReadOnly, &channelInfo);
    }
}

void XmlQComboBox::OnActivate(int)
{
    RunEvent("activated_event");
}

void XmlQComboBox::OnCurrentIndexChange(int)
{
    RunEvent("currentIndexChanged_event");
}

void XmlQComboBox::OnHighlight(int)
{
    RunEvent("highlighted_event");
}
