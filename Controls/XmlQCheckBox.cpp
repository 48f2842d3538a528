#include "XmlQCheckBox.h"

#include "ControlAttributes.h"
#include "ControlSignals.h"

XmlQCheckBox::XmlQCheckBox(QWidget *parent, XmlControlRecord *record)
    : QCheckBox(parent)
    , XmlControl(record)
{
    ReadAttributes();
    setGeometry(ControlAttributes::Geometry(record));
    setText(caption);
    ControlSignals::ConnectEvent(
        this, &QCheckBox::stateChanged, this, &XmlQCheckBox::OnStateChange, "stateChanged_event");
    ControlSignals::ConnectButton(this);
}

XmlQCheckBox::~XmlQCheckBox() = default;

void XmlQCheckBox::ReadAttributes()
{
    for (const XmlAttr &attr : record->attrs)
        ControlAttributes::ReadCaption(attr, &caption);
}

void XmlQCheckBox::OnStateChange(int)
{
    RunEvent("stateChanged_event");
}

void XmlQCheckBox::OnClick()
{
    RunEvent("clicked_event");
}

void XmlQCheckBox::OnPress()
{
    RunEvent("pressed_event");
}

void XmlQCheckBox::OnRelease()
{
    RunEvent("released_event");
}
