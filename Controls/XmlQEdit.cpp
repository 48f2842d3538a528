#include "XmlQEdit.h"

#include "ControlAttributes.h"
#include "EditColours.h"

XmlQEdit::XmlQEdit(QWidget *parent, XmlControlRecord *record)
    : QLineEdit(nullptr), XmlControl(record), displayWidget(new QLineEdit(parent))
{
    ReadAttributes();
    displayWidget->setGeometry(ControlAttributes::Geometry(record));
    EditColours::Apply(displayWidget, txtColor, bkgColor);
    displayWidget->setAlignment(Qt::AlignRight);

    connect(displayWidget, &QLineEdit::textChanged, this, &XmlQEdit::OnTextChange);
    connect(displayWidget, &QLineEdit::textEdited, this, &XmlQEdit::OnTextEdit);
    connect(displayWidget, &QLineEdit::cursorPositionChanged, this,
            &XmlQEdit::OnCursorPositionChange);
    connect(displayWidget, &QLineEdit::returnPressed, this, &XmlQEdit::OnReturnPress);
    connect(displayWidget, &QLineEdit::editingFinished, this, &XmlQEdit::OnEditingFinish);
    connect(displayWidget, &QLineEdit::selectionChanged, this, &XmlQEdit::OnSelectionChange);
}

XmlQEdit::~XmlQEdit() = default;

void XmlQEdit::ShowChannelText(const QByteArray &utf8)
{
    DisplayWidget()->setText(QString::fromUtf8(utf8));
}

void XmlQEdit::ReadAttributes()
{
    for (const XmlAttr &attr : record->attrs) {
        if (!ControlAttributes::ReadColours(attr, &txtColor, &bkgColor))
            ControlAttributes::ReadChannel(attr, ControlAttributes::ReadWrite, &channelInfo);
    }
}

void XmlQEdit::OnTextChange(const QString &)
{
    RunEvent("textChanged_event");
}

void XmlQEdit::OnTextEdit(const QString &)
{
    RunEvent("textEdited_event");
}

void XmlQEdit::OnCursorPositionChange(int, int)
{
    RunEvent("cursorPositionChanged_event");
}

void XmlQEdit::OnReturnPress()
{
    RunEvent("returnPressed_event");
}

void XmlQEdit::OnEditingFinish()
{
    RunEvent("editingFinished_event");
}

void XmlQEdit::OnSelectionChange()
{
    RunEvent("selectionChanged_event");
}
