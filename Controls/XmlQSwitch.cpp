#include "XmlQSwitch.h"

#include "ControlAttributes.h"

// The switch reads no attribute of its record: a channel attribute binds nothing.
XmlQSwitch::XmlQSwitch(QWidget *parent, XmlControlRecord *record)
    : QtSvgSlideSwitch(parent), XmlControl(record)
{
    setGeometry(ControlAttributes::Geometry(record));
    setSkin(QStringLiteral("MetallicBrush"));
    connect(this, &QtSvgSlideSwitch::clicked, this, &XmlQSwitch::OnClick);
}

XmlQSwitch::~XmlQSwitch() = default;

void XmlQSwitch::OnClick()
{
    RunEvent("clicked_event");
}
