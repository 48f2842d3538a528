#include "XmlQSwitch.h"

#include "ControlAttributes.h"
#include "ControlSignals.h"

// The switch reads no attribute of its record: a channel attribute binds nothing.
XmlQSwitch::XmlQSwitch(QWidget *parent, XmlControlRecord *record)
    : QtSvgSlideSwitch(parent)
    , XmlControl(record)
{
    setGeometry(ControlAttributes::Geometry(record));
    setSkin(QStringLiteral("MetallicBrush"));
    ControlSignals::ConnectEvent(
        this, &QtSvgSlideSwitch::clicked, this, &XmlQSwitch::OnClick, "clicked_event");
}

XmlQSwitch::~XmlQSwitch() = default;

void XmlQSwitch::OnClick()
{
    RunEvent("clicked_event");
}
