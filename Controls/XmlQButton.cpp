#include "XmlQButton.h"

XmlQButton::XmlQButton(QWidget *parent, XmlControlRecord *record)
    : QPushButton(parent), XmlControl(record)
{
    ReadAttributes();
    setGeometry(QRect(record->x, record->y, record->width, record->height));
    setText(caption);
    connect(this, SIGNAL(clicked()), this, SLOT(OnClick()));
    connect(this, SIGNAL(pressed()), this, SLOT(OnPress()));
    connect(this, SIGNAL(released()), this, SLOT(OnRelease()));
}

XmlQButton::~XmlQButton() = default;

void XmlQButton::ReadAttributes()
{
    for (const XmlAttr &attr : record->attrs) {
        if (attr.name == "caption")
            caption = QString::fromUtf8(attr.value);
        else if (attr.name == "style" && attr.value == "bold")
            XmlAttrValue::MakeBold(this);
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
