/*
 * Shows a caption or a channel's text in a label and paints the plain case itself. Each paint
 * first asks PaintsPlainly(); if it says no, QLabel does the work. Otherwise DocumentRect() gives
 * the area, Shown() brings the kept document up to date for its width, and paintEvent() aligns and
 * draws it. The kept document is rebuilt only when font, alignment, wrapping or cursor width
 * change.
 */
#include "XmlQText.h"

#include <QAbstractTextDocumentLayout>
#include <QPainter>
#include <QPicture>
#include <QPixmap>
#include <QStyle>
#include <QStyleOption>
#include <QTextCursor>
#include <QTextFrame>

#include "ControlAttributes.h"
#include "EditColours.h"

XmlQText::XmlQText(QWidget *parent, XmlControlRecord *record)
    : QLabel(parent)
    , XmlControl(record)
{
    ReadAttributes();
    setGeometry(ControlAttributes::Geometry(record));
    // PaintsPlainly() requires this flag; it is also what makes QLabel lay out plain text through
    // a text document.
    setTextInteractionFlags(Qt::TextSelectableByMouse);
    setWordWrap(true);
    EditColours::Apply(this, QPalette::WindowText, txtColor, QPalette::Window, std::nullopt);
    setText(caption);
}

XmlQText::~XmlQText() = default;

void XmlQText::ShowChannelText(const QByteArray &utf8)
{
    setText(QString::fromUtf8(utf8));
}

void XmlQText::ReadAttributes()
{
    for (const XmlAttr &attr : record->attrs) {
        if (ControlAttributes::ReadCaption(attr, &caption)
            || ControlAttributes::ReadBold(attr, this))
            continue;
        if (attr.name == "txtColor")
            txtColor = XmlAttrValue::ToColour(attr.value);
        else
            ControlAttributes::ReadChannel(attr, ControlAttributes::ReadOnly, &channelInfo);
    }
}

bool XmlQText::PaintsPlainly() const
{
    const Qt::TextInteractionFlags flags = textInteractionFlags();
    // Under AutoText the content decides: "12" counts as plain, "<b>12</b>" is left to QLabel.
    const bool plain = textFormat() == Qt::PlainText
        || (textFormat() == Qt::AutoText && !Qt::mightBeRichText(text()));
    return plain && (flags & Qt::TextSelectableByMouse)
        && !(flags & (Qt::TextSelectableByKeyboard | Qt::TextEditable)) && !hasSelectedText()
        && !hasFocus() && !buddy() && pixmap(Qt::ReturnByValue).isNull()
        && picture(Qt::ReturnByValue).isNull() && !movie()
        && !style()->inherits("QStyleSheetStyle");
}

QRect XmlQText::DocumentRect() const
{
    QRect rect = contentsRect();
    rect.adjust(margin(), margin(), -margin(), -margin());
    // The document's text direction is the default one, which aligns as
    // left to right does.
    const Qt::Alignment align = QStyle::visualAlignment(Qt::LeftToRight, alignment());
    // A negative indent means automatic, and then only a framed label is indented. With an "x" 8
    // wide and a margin of 2 that is 8 / 2 - 2 = 2 pixels; with a margin of 4 or more nothing is
    // added. Centred text has no edge to indent from.
    int indentation = indent();
    if (indentation < 0 && frameWidth())
        indentation = fontMetrics().horizontalAdvance(QLatin1Char('x')) / 2 - margin();
    if (indentation > 0) {
        if (align & Qt::AlignLeft)
            rect.setLeft(rect.left() + indentation);
        if (align & Qt::AlignRight)
            rect.setRight(rect.right() - indentation);
        if (align & Qt::AlignTop)
            rect.setTop(rect.top() + indentation);
        if (align & Qt::AlignBottom)
            rect.setBottom(rect.bottom() - indentation);
    }
    return rect;
}

// The reference stays valid until a later call rebuilds the document.
const QTextDocument &XmlQText::Shown(const QRect &documentRect)
{
    const int cursorWidth = style()->pixelMetric(QStyle::PM_TextCursorWidth, nullptr);
    const Qt::Alignment align = alignment();
    // The options are set while the document is still empty, so they cost no extra layout of the
    // text.
    if (!shown || shownFont != font() || shownAlignment != align || shownWrap != wordWrap()
        || shownCursorWidth != cursorWidth) {
        shown = std::make_unique<QTextDocument>();
        // Otherwise each replaced text would be recorded for undo.
        shown->setUndoRedoEnabled(false);
        shown->setDefaultFont(font());
        shown->documentLayout()->setProperty("cursorWidth", cursorWidth);
        QTextOption option = shown->defaultTextOption();
        option.setAlignment(align);
        option.setWrapMode(wordWrap() ? QTextOption::WordWrap : QTextOption::ManualWrap);
        shown->setDefaultTextOption(option);
        QTextFrameFormat frame = shown->rootFrame()->frameFormat();
        // A QTextDocument has a margin of its own, which would shift the text inside the
        // rectangle.
        frame.setMargin(0);
        shown->rootFrame()->setFrameFormat(frame);
        shownFont = font();
        shownAlignment = align;
        shownWrap = wordWrap();
        shownCursorWidth = cursorWidth;
        // Resetting both makes the steps below fill in the text and width again. An empty label
        // text then matches at once, which suits the empty document.
        shownText.clear();
        shownWidth = -1;
    }
    if (shownText != text()) {
        // The text goes in as setPlainText puts it, without emptying the
        // document first: one layout, and the root frame is kept.
        QTextCursor all(shown.get());
        all.beginEditBlock();
        all.select(QTextCursor::Document);
        all.insertText(text());
        all.endEditBlock();
        shownText = text();
    }
    // Only the width affects line breaks, so a change in height alone causes no new layout.
    if (shownWidth != documentRect.width()) {
        shown->setTextWidth(documentRect.width());
        shownWidth = documentRect.width();
    }
    return *shown;
}

// What QLabel paints for a plain text through its text document, with a
// document of our own.
void XmlQText::paintEvent(QPaintEvent *event)
{
    if (!PaintsPlainly()) {
        QLabel::paintEvent(event);
        return;
    }
    QPainter painter(this);
    drawFrame(&painter);
    const QRect documentRect = DocumentRect();
    const QTextDocument &document = Shown(documentRect);
    const qreal documentHeight = document.documentLayout()->documentSize().height();
    // In a height of 40, a document 16 high starts at 12 when centred and at 24 at the bottom. One
    // 60 high starts at 0, so its first lines stay visible.
    qreal top = 0;
    if (alignment() & Qt::AlignVCenter)
        top = qMax((documentRect.height() - documentHeight) / 2, qreal(0));
    else if (alignment() & Qt::AlignBottom)
        top = qMax(documentRect.height() - documentHeight, qreal(0));
    // Rounded outwards to whole pixels: a top of 12.5 with a height of 41 becomes 12 with a height
    // of 42.
    const QRect layoutRect = QRectF(
        documentRect.x(), top + documentRect.y(), documentRect.width(), documentRect.height())
                                 .toAlignedRect();

    QStyleOption option;
    option.initFrom(this);
    QAbstractTextDocumentLayout::PaintContext context;
    context.palette = option.palette;
    // The document draws in the Text colour while a label's colour is that of its foreground role,
    // so txtColor would not show without this copy.
    if (foregroundRole() != QPalette::Text && isEnabled())
        context.palette.setColor(QPalette::Text, context.palette.color(foregroundRole()));
    painter.translate(layoutRect.topLeft());
    // The painter has already moved, so the clip starts at 0,0.
    painter.setClipRect(layoutRect.translated(-layoutRect.x(), -layoutRect.y()));
    painter.save();
    document.documentLayout()->draw(&painter, context);
    painter.restore();
}
