// A line editor on a layout page, shown through a second QLineEdit on the
// page view.
#ifndef XML_QEDIT_H
#define XML_QEDIT_H

#include <QLineEdit>
#include <optional>

#include "XmlControl.h"

class XmlQEdit : public QLineEdit, public XmlControl
{
    Q_OBJECT
public:
    XmlQEdit(QWidget *parent, XmlControlRecord *record);
    ~XmlQEdit() override;

    void ShowChannelText(const QByteArray &utf8) override;

    QLineEdit *DisplayWidget() const { return displayWidget; }

    QLineEdit *displayWidget = nullptr;
    std::optional<QColor> txtColor;
    std::optional<QColor> bkgColor;

public slots:
    void OnTextChange(const QString &text);
    void OnTextEdit(const QString &text);
    void OnCursorPositionChange(int oldPosition, int newPosition);
    void OnReturnPress();
    void OnEditingFinish();
    void OnSelectionChange();

private:
    void ReadAttributes();
};

#endif // XML_QEDIT_H
