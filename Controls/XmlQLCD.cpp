#include "XmlQLCD.h"

#include <QApplication>
#include <QPalette>

#include "ControlAttributes.h"
#include "ControlSignals.h"

XmlQLCD::XmlQLCD(QWidget *parent, XmlControlRecord *record)
    : QLCDNumber(nullptr), XmlControl(record), displayWidget(new QLCDNumber(parent))
{
    ReadAttributes();
    QPalette colours = QApplication::palette();
    colours.setColor(QPalette::WindowText, txtColor);
    colours.setColor(QPalette::Window, bkgColor);

    displayWidget->setGeometry(ControlAttributes::Geometry(record));
    displayWidget->setDigitCount(11);
    displayWidget->setSegmentStyle(QLCDNumber::Flat);
    displayWidget->setAutoFillBackground(true);
    displayWidget->setPalette(colours);
    displayWidget->display(QStringLiteral("0.000"));

    ControlSignals::ConnectEvent(displayWidget, &QLCDNumber::overflow, this, &XmlQLCD::OnOverflow,
                                 "overflow_event");
}

XmlQLCD::~XmlQLCD() = default;

void XmlQLCD::ShowChannelText(const QByteArray &utf8)
{
    DisplayWidget()->display(QString::fromUtf8(utf8));
}

void XmlQLCD::ReadAttributes()
{
    for (const XmlAttr &attr : record->attrs) {
        if (!ControlAttributes::ReadColours(attr, &txtColor, &bkgColor))
            ControlAttributes::ReadChannel(attr, ControlAttributes::ReadOnly, &channelInfo);
    }
}

void XmlQLCD::OnOverflow()
{
    RunEvent("overflow_event");
}
