#include "XmlQRichTextEdit.h"

#include "EditColours.h"

XmlQRichTextEdit::XmlQRichTextEdit(QWidget *parent, XmlControlRecord *record)
    : QTextEdit(nullptr), XmlControl(record), displayWidget(new QTextEdit(parent))
{
    ReadAttributes();
    displayWidget->setGeometry(QRect(record->x, record->y, record->width, record->height));
    EditColours::Apply(displayWidget, txtColor, bkgColor);
    displayWidget->setAlignment(Qt::AlignLeft);

    connect(displayWidget, SIGNAL(textChanged()), this, SLOT(OnTextChange()));
    connect(displayWidget, SIGNAL(selectionChanged()), this, SLOT(OnSelectionChange()));
}

XmlQRichTextEdit::~XmlQRichTextEdit() = default;

void XmlQRichTextEdit::ReadAttributes()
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

void XmlQRichTextEdit::OnTextChange()
{
    RunEvent("textChanged_event");
}

void XmlQRichTextEdit::OnSelectionChange()
{
    RunEvent("selectionChanged_event");
}
