// A text label on a layout page; a bound channel's value becomes its text.
#ifndef XML_QTEXT_H
#define XML_QTEXT_H

#include <QLabel>
#include <QTextDocument>
#include <memory>
#include <optional>

#include "XmlControl.h"

class XmlQText : public QLabel, public XmlControl
{
    Q_OBJECT
public:
    XmlQText(QWidget *parent, XmlControlRecord *record);
    ~XmlQText() override;

    void ShowChannelText(const QByteArray &utf8) override;

    QLabel *DisplayWidget() { return this; }

    std::optional<QColor> txtColor;
    QString caption;

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    void ReadAttributes();
    // Whether QLabel would paint the text plainly through its text document:
    // plain text, nothing selected, no focus, no buddy, no style sheet.
    bool PaintsPlainly() const;
    // QLabel's document rectangle, before its vertical alignment.
    QRect DocumentRect() const;
    // The document laid out as QLabel lays out its own for the text shown.
    const QTextDocument &Shown(const QRect &documentRect);

    // QLabel fills its document when it paints after each new text and then
    // lays it out several times over as it sets the document's options; this
    // one keeps the options, so that a new text is laid out once.
    std::unique_ptr<QTextDocument> shown;
    QString shownText;
    QFont shownFont;
    Qt::Alignment shownAlignment;
    bool shownWrap = false;
    qreal shownWidth = -1;
    int shownCursorWidth = -1;
};

#endif // XML_QTEXT_H
