#include "XmlQLCD.h"

#include <QApplication>
#include <QPalette>

#include "ControlAttributes.h"
#include "ControlSignals.h"

namespace {

// The application palette with the display's two colours. The LCDs of a
// layout mostly share their colours, so the last palette made is kept for
// as long as its colours and the application palette stay the same.
QPalette DisplayPalette(const QColor &text, const QColor &background)
{
    static QPalette made;
    static qint64 madeFrom = 0;
    static QColor madeText;
    static QColor madeBackground;
    const QPalette application = QApplication::palette();
    if (madeFrom != application.cacheKey() || madeText != text || madeBackground != background) {
        made = application;
        made.setColor(QPalette::WindowText, text);
        made.setColor(QPalette::Window, background);
        madeFrom = application.cacheKey();
        madeText = text;
        madeBackground = background;
    }
    return made;
}

} // namespace

XmlQLCD::XmlQLCD(QWidget *parent, XmlControlRecord *record)
    : QLCDNumber(nullptr)
    , XmlControl(record)
    , displayWidget(new QLCDNumber(parent))
{
    ReadAttributes();
    const QPalette colours = DisplayPalette(txtColor, bkgColor);

    displayWidget->setGeometry(ControlAttributes::Geometry(record));
    displayWidget->setDigitCount(11);
    displayWidget->setSegmentStyle(QLCDNumber::Flat);
    displayWidget->setAutoFillBackground(true);
    displayWidget->setPalette(colours);
    displayWidget->display(QStringLiteral("0.000"));

    ControlSignals::ConnectEvent(
        displayWidget, &QLCDNumber::overflow, this, &XmlQLCD::OnOverflow, "overflow_event");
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
