#include "XmlQCheckBox.h"

XmlQCheckBox::XmlQCheckBox(QWidget *parent, XmlControlRecord *record)
    : QCheckBox(parent), XmlControl(record)
{
    ReadAttributes();
    setGeometry(QRect(record->x, record->y, record->width, record->height));
    setText(caption);
    connect(this, SIGNAL(stateChanged(int)), this, SLOT(OnStateChange(int)));
    connect(this, SIGNAL(clicked()), this, SLOT(OnClick()));
    connect(this, SIGNAL(pressed()), this, SLOT(OnPress()));
    connect(this, SIGNAL(released()), this, SLOT(OnRelease()));
}

XmlQCheckBox::~XmlQCheckBox() = default;

void XmlQCheckBox::ReadAttributes()
{
    for (const XmlAttr &attr : record->attrs) {
        if (attr.name == "caption")
            caption = QString::fromUtf8(attr.value);
    }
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
