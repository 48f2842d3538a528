#include "XmlQLCD.h"

#include <QApplication>
#include <QPalette>

XmlQLCD::XmlQLCD(QWidget *parent, XmlControlRecord *record)
    : QLCDNumber(nullptr), XmlControl(record), displayWidget(new QLCDNumber(parent))
{
    ReadAttributes();
    QPalette colours = QApplication::palette();
    colours.setColor(QPalette::WindowText, txtColor);
    colours.setColor(QPalette::Window, bkgColor);

    displayWidget->setGeometry(QRect(record->x, record->y, record->width, record->height));
    displayWidget->setDigitCount(11);
    displayWidget->setSegmentStyle(QLCDNumber::Flat);
    displayWidget->setAutoFillBackground(true);
    displayWidget->setPalette(colours);
    displayWidget->display(QStringLiteral("0.000"));

    connect(displayWidget, SIGNAL(overflow()), this, SLOT(OnOverflow()));
}

XmlQLCD::~XmlQLCD() = default;

void XmlQLCD::ReadAttributes()
{
    for (const XmlAttr &attr : record->attrs) {
        if (attr.name == "txtColor")
            txtColor = XmlAttrValue::ToColour(attr.value);
        else if (attr.name == "bkgColor")
            bkgColor = XmlAttrValue::ToColour(attr.value);
        else if (attr.name == "read_channel")
            BindChannel(attr.value, true, &channelInfo);
    }
}

void XmlQLCD::OnOverflow()
{
    RunEvent("overflow_event");
}
