#include "XmlQButton.h"

#include "ControlAttributes.h"
#include "ControlSignals.h"

XmlQButton::XmlQButton(QWidget *parent, XmlControlRecord *record)
    : QPushButton(parent)
    , XmlControl(record)
{
    ReadAttributes();
    setGeometry(ControlAttributes::Geometry(record));
    setText(caption);
    ControlSignals::ConnectButton(this);
}

XmlQButton::~XmlQButton() = default;

void XmlQButton::ReadAttributes()
{
    for (const XmlAttr &attr : record->attrs) {
        if (!ControlAttributes::ReadCaption(attr, &caption))
            ControlAttributes::ReadBold(attr, this);
    }
}

void XmlQButton::OnClick()
{
    RunEvent("clicked_event");
}

void XmlQButton::OnPress()
{
    RunEvent("pressed_event");
}

void XmlQButton::OnRelease()
{
    RunEvent("released_event");
}
