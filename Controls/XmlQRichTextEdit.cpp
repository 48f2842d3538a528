#include "XmlQRichTextEdit.h"

#include <QAbstractTextDocumentLayout>
#include <QCoreApplication>
#include <QEvent>
#include <QScrollBar>
#include <QTextDocument>

#include "ControlAttributes.h"
#include "ControlSignals.h"
#include "EditColours.h"

XmlQRichTextEdit::XmlQRichTextEdit(QWidget *parent, XmlControlRecord *record)
    : QTextEdit(nullptr)
    , XmlControl(record)
    , displayWidget(new QTextEdit(parent))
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
    ReplaceText(QString::fromUtf8(utf8));
}

bool XmlQRichTextEdit::Before::operator==(const Before &other) const
{
    return size == other.size && contents == other.contents && visible == other.visible
        && horizontalShown == other.horizontalShown && verticalShown == other.verticalShown
        && horizontalPolicy == other.horizontalPolicy && verticalPolicy == other.verticalPolicy
        && wrapMode == other.wrapMode && wrapWidth == other.wrapWidth && style == other.style
        && layout == other.layout && font == other.font && margin == other.margin
        && page == other.page && designMetrics == other.designMetrics
        && alignment == other.alignment && textWrap == other.textWrap
        && textFlags == other.textFlags;
}

XmlQRichTextEdit::Before XmlQRichTextEdit::BeforeNow() const
{
    const QTextEdit *edit = displayWidget;
    const QTextDocument *doc = edit->document();
    const QTextOption option = doc->defaultTextOption();
    Before now;
    now.size = edit->size();
    now.contents = edit->contentsRect();
    now.visible = edit->isVisible();
    now.horizontalShown = edit->horizontalScrollBar()->isVisibleTo(edit);
    now.verticalShown = edit->verticalScrollBar()->isVisibleTo(edit);
    now.horizontalPolicy = edit->horizontalScrollBarPolicy();
    now.verticalPolicy = edit->verticalScrollBarPolicy();
    now.wrapMode = edit->lineWrapMode();
    now.wrapWidth = edit->lineWrapColumnOrWidth();
    now.style = edit->style();
    now.layout = doc->documentLayout();
    now.font = doc->defaultFont();
    now.margin = doc->documentMargin();
    now.page = doc->pageSize();
    now.designMetrics = doc->useDesignMetrics();
    now.alignment = option.alignment();
    now.textWrap = option.wrapMode();
    now.textFlags = int(option.flags());
    return now;
}

// setPlainText lays the document out emptied, then filled, and reports each
// new size to the editor, which sets its scroll bars' ranges and shows or
// hides them with their viewport each time: on a page of many controls that
// is most of what a refresh costs, and the filled size is mostly the one the
// editor had. So the sizes are held back while the text is replaced, and the
// filled one is reported, if it is new, when the editor announces its text,
// before it scrolls to the cursor, as it would have been.
//
// What is left of the emptied document are the scroll bars' values, held
// within the ranges it gave, and the bars it showed, from which the editor
// went on to the filled one. Both are learnt from a replacement made the
// usual way and used while nothing they depend on changes. Where emptying
// keeps the bars, the editor has the filled document's bars already. Where it
// only hides or shows the horizontal one, the viewport keeps its width and
// the filled document its layout: if that needs, in the emptied viewport,
// the bars shown now, showing them led back here; otherwise the editor is put
// where emptying left it and given the filled size from there.
void XmlQRichTextEdit::ReplaceText(const QString &text)
{
    QTextEdit *edit = displayWidget;
    QTextDocument *doc = edit->document();
    QScrollBar *horizontal = edit->horizontalScrollBar();
    QScrollBar *vertical = edit->verticalScrollBar();
    const Before now = BeforeNow();
    const bool known = emptied && emptied->before == now;
    const bool keepsBars = known && emptied->horizontalShown == now.horizontalShown
        && emptied->verticalShown == now.verticalShown;
    const bool keepsWidth = known && emptied->viewport.width() == edit->viewport()->width()
        && now.wrapMode == WidgetWidth && now.horizontalPolicy == Qt::ScrollBarAsNeeded
        && now.verticalPolicy == Qt::ScrollBarAsNeeded;
    // An empty text only empties the document.
    if (text.isEmpty() || !(keepsBars || keepsWidth)) {
        emptied.reset();
        int changes = 0;
        const QMetaObject::Connection learn
            = connect(doc, &QTextDocument::contentsChange, this, [&](int, int, int) {
                  if (++changes != 2)
                      return;
                  emptied = Emptied { now, horizontal->maximum(), vertical->maximum(),
                      horizontal->isVisibleTo(edit), vertical->isVisibleTo(edit),
                      edit->viewport()->size() };
              });
        edit->setPlainText(text);
        disconnect(learn);
        return;
    }

    const Emptied left = *emptied;
    if (horizontal->value() > left.horizontalMaximum)
        horizontal->setValue(left.horizontalMaximum);
    if (vertical->value() > left.verticalMaximum)
        vertical->setValue(left.verticalMaximum);
    QAbstractTextDocumentLayout *layout = doc->documentLayout();
    const QSizeF reported = layout->documentSize();
    QSignalBlocker held(layout);
    bool holding = true;
    const auto release = [&] {
        if (!holding)
            return;
        holding = false;
        held.unblock();
        const QSize filled = layout->documentSize().toSize();
        if (!keepsBars
            && ((filled.width() > left.viewport.width()) != now.horizontalShown
                || (filled.height() > left.viewport.height()) != now.verticalShown)) {
            {
                const QSignalBlocker quietHorizontal(horizontal);
                const QSignalBlocker quietVertical(vertical);
                horizontal->setRange(0, left.horizontalMaximum);
                vertical->setRange(0, left.verticalMaximum);
            }
            QEvent relayout(QEvent::LayoutRequest);
            QCoreApplication::sendEvent(edit, &relayout);
            emit layout->documentSizeChanged(layout->documentSize());
        } else if (layout->documentSize() != reported) {
            emit layout->documentSizeChanged(layout->documentSize());
        }
        edit->viewport()->update();
    };
    const QMetaObject::Connection announced = connect(edit, &QTextEdit::textChanged, this, release);
    edit->setPlainText(text);
    disconnect(announced);
    release();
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
