// A rich-text editor on a layout page, shown through a second QTextEdit on
// the page view.
#ifndef XML_QRICH_TEXT_EDIT_H
#define XML_QRICH_TEXT_EDIT_H

#include <QFont>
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

    // What emptying the display widget's document, the first layout a new
    // text goes through, starts from: the widget's geometry, scroll bars and
    // document settings.
    struct Before
    {
        QSize size;
        QRect contents;
        bool visible = false;
        bool horizontalShown = false;
        bool verticalShown = false;
        Qt::ScrollBarPolicy horizontalPolicy = Qt::ScrollBarAsNeeded;
        Qt::ScrollBarPolicy verticalPolicy = Qt::ScrollBarAsNeeded;
        LineWrapMode wrapMode = WidgetWidth;
        int wrapWidth = 0;
        const QStyle *style = nullptr;
        const QObject *layout = nullptr;
        QFont font;
        qreal margin = 0;
        QSizeF page;
        bool designMetrics = false;
        Qt::Alignment alignment;
        int textWrap = 0;
        int textFlags = 0;
        bool operator==(const Before &other) const;
    };
    // Where emptying the document left the scroll bars and the viewport,
    // starting from before.
    struct Emptied
    {
        Before before;
        int horizontalMaximum = 0;
        int verticalMaximum = 0;
        bool horizontalShown = false;
        bool verticalShown = false;
        QSize viewport;
    };
    Before BeforeNow() const;
    // setPlainText, reporting only the filled document's size to the editor.
    void ReplaceText(const QString &text);

    std::optional<Emptied> emptied;
};

#endif // XML_QRICH_TEXT_EDIT_H
