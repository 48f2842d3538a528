/*
 * Reads the caption from the record, shows it on the button and answers clicks, presses and
 * releases by running the event of that name.
 */
#include "XmlRadioBtn.h"

#include "ControlAttributes.h"
#include "ControlSignals.h"

XmlRadioBtn::XmlRadioBtn(QWidget *parent, XmlControlRecord *record)
    : QRadioButton(parent)
    , XmlControl(record)
{
    // Must come before setText(), which uses the caption found here.
    ReadAttributes();
    setGeometry(ControlAttributes::Geometry(record));
    setText(caption);
    ControlSignals::ConnectButton(this);
}

XmlRadioBtn::~XmlRadioBtn() = default;

void XmlRadioBtn::ReadAttributes()
{
    for (const XmlAttr &attr : record->attrs)
        ControlAttributes::ReadCaption(attr, &caption);
}

void XmlRadioBtn::OnClick()
{
    RunEvent("clicked_event");
}

void XmlRadioBtn::OnPress()
{
    RunEvent("pressed_event");
}

void XmlRadioBtn::OnRelease()
{
    RunEvent("released_event");
}
