#include "XmlQEdit.h"

#include "ControlAttributes.h"
#include "ControlSignals.h"
#include "EditColours.h"

XmlQEdit::XmlQEdit(QWidget *parent, XmlControlRecord *record)
    : QLineEdit(nullptr)
    , XmlControl(record)
    , displayWidget(new QLineEdit(parent))
{
    ReadAttributes();
    displayWidget->setGeometry(ControlAttributes::Geometry(record));
    EditColours::Apply(displayWidget, txtColor, bkgColor);
    displayWidget->setAlignment(Qt::AlignRight);

    using ControlSignals::ConnectEvent;
    ConnectEvent(
        displayWidget, &QLineEdit::textChanged, this, &XmlQEdit::OnTextChange, "textChanged_event");
    ConnectEvent(
        displayWidget, &QLineEdit::textEdited, this, &XmlQEdit::OnTextEdit, "textEdited_event");
    ConnectEvent(displayWidget, &QLineEdit::cursorPositionChanged, this,
        &XmlQEdit::OnCursorPositionChange, "cursorPositionChanged_event");
    ConnectEvent(displayWidget, &QLineEdit::returnPressed, this, &XmlQEdit::OnReturnPress,
        "returnPressed_event");
    ConnectEvent(displayWidget, &QLineEdit::editingFinished, this, &XmlQEdit::OnEditingFinish,
        "editingFinished_event");
    ConnectEvent(displayWidget, &QLineEdit::selectionChanged, this, &XmlQEdit::OnSelectionChange,
        "selectionChanged_event");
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
