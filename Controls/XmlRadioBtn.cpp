#include "XmlRadioBtn.h"

XmlRadioBtn::XmlRadioBtn(QWidget *parent, XmlControlRecord *record)
    : QRadioButton(parent), XmlControl(record)
{
    ReadAttributes();
    setGeometry(QRect(record->x, record->y, record->width, record->height));
    setText(caption);
    connect(this, SIGNAL(clicked()), this, SLOT(OnClick()));
    connect(this, SIGNAL(pressed()), this, SLOT(OnPress()));
    connect(this, SIGNAL(released()), this, SLOT(OnRelease()));
}

XmlRadioBtn::~XmlRadioBtn() = default;

void XmlRadioBtn::ReadAttributes()
{
    for (const XmlAttr &attr : record->attrs) {
        if (attr.name == "caption")
            caption = QString::fromUtf8(attr.value);
    }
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
