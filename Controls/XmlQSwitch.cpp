#include "XmlQSwitch.h"

// The switch reads no attribute of its record: a channel attribute binds nothing.
XmlQSwitch::XmlQSwitch(QWidget *parent, XmlControlRecord *record)
    : QtSvgSlideSwitch(parent), XmlControl(record)
{
    setGeometry(QRect(record->x, record->y, record->width, record->height));
    setSkin(QStringLiteral("MetallicBrush"));
    connect(this, SIGNAL(clicked()), this, SLOT(OnClick()));
}

XmlQSwitch::~XmlQSwitch() = default;

void XmlQSwitch::OnClick()
{
    RunEvent("clicked_event");
}
