#include "XmlQRichTextEdit.h"

#include "ControlAttributes.h"
#include "ControlSignals.h"
#include "EditColours.h"

XmlQRichTextEdit::XmlQRichTextEdit(QWidget *parent, XmlControlRecord *record)
    : QTextEdit(nullptr), XmlControl(record), displayWidget(new QTextEdit(parent))
{
    ReadAttributes();
    displayWidget->setGeometry(ControlAttributes::Geometry(record));
    EditColours::Apply(displayWidget, txtColor, bkgColor);
    displayWidget->setAlignment(Qt::AlignLeft);

    ControlSignals::ConnectEvent(displayWidget, &QTextEdit::textChanged, this,
                                 &XmlQRichTextEdit::OnTextChange, "textChanged_event");
    ControlSignals::ConnectEvent(displayWidget, &QTextEdit::selectionChanged, this,
                                 &XmlQRichTextEdit::OnSelectionChange, "selectionChanged_event");
}

XmlQRichTextEdit::~XmlQRichTextEdit() = default;

void XmlQRichTextEdit::ShowChannelText(const QByteArray &utf8)
{
    DisplayWidget()->setPlainText(QString::fromUtf8(utf8));
}

void XmlQRichTextEdit::ReadAttributes()
{
    for (const XmlAttr &attr : record->attrs) {
        if (!ControlAttributes::ReadColours(attr, &txtColor, &bkgColor))
            ControlAttributes::ReadChannel(attr, ControlAttributes::ReadOnly, &channelInfo);
    }
}

void XmlQRichTextEdit::OnTextChange()
{
    RunEvent("textChanged_event");
}

void XmlQRichTextEdit::OnSelectionChange()
{
    RunEvent("selectionChanged_event");
}
