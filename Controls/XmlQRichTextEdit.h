// A rich-text editor on a layout page, shown through a second QTextEdit on
// the page view.
#ifndef XML_QRICH_TEXT_EDIT_H
#define XML_QRICH_TEXT_EDIT_H

#include <QTextEdit>
#include <optional>

#include "XmlControl.h"

class XmlQRichTextEdit : public QTextEdit, public XmlControl
{
    Q_OBJECT
public:
    XmlQRichTextEdit(QWidget *parent, XmlControlRecord *record);
    ~XmlQRichTextEdit() override;

    void ShowChannelText(const QByteArray &utf8) override;

    QTextEdit *DisplayWidget() const { return displayWidget; }

    QTextEdit *displayWidget = nullptr;
    std::optional<QColor> txtColor;
    std::optional<QColor> bkgColor;

public slots:
    void OnTextChange();
    void OnSelectionChange();

private:
    void ReadAttributes();
};

#endif // XML_QRICH_TEXT_EDIT_H
