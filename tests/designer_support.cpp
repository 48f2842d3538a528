/*
 * Drives the designer's widgets from tests and builds the export text they should produce. SetUp
 * redirects the designer's two question functions to static replacements, which record what was
 * asked and answer from the queues of the current fixture until TearDown calls Restore. The input
 * helpers build mouse, key and drop events and deliver them synchronously, so a widget has handled
 * the event when the helper returns. The text builders nest elements as plain structs, and one
 * recursive writer turns them into indented XML for comparison with exported files.
 */
#include "designer_support.h"

#include "DesignerPrompts.h"
#include "DragWidget.h"
#include "ExportComponent.h"
#include "ExportWidget.h"

#include <QApplication>
#include <QDataStream>
#include <QDir>
#include <QDropEvent>
#include <QFile>
#include <QGridLayout>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMimeData>
#include <QMouseEvent>
#include <QTreeWidget>

#include <cstdlib>

namespace {

// Set in SetUp and cleared in TearDown. The replacement functions use it unchecked, so a question
// may only be asked between the two.
DesignerTest *s_current = nullptr;

} // namespace

// The fixture's queues are reached from plain function pointers.
class DesignerAnswers
{
public:
    static QString item(QWidget *parent, const QString &title, const QString &label,
        const QStringList &items, bool *ok, Qt::WindowFlags flags)
    {
        auto *test = fixture();
        // Recorded before the answer is looked up, so cancelled questions are listed too.
        test->questions.push_back({ parent, title, label, items, flags });
        QString answer;
        if (!test->itemAnswers.empty()) {
            answer = test->itemAnswers.front();
            test->itemAnswers.pop_front();
        }
        *ok = !answer.isEmpty();
        // With itemAnswers holding just "Portrait", the first question returns it with ok true,
        // and a second returns an empty text with ok false.
        return answer;
    }
    static QString folder(
        QWidget *, const QString &caption, const QString &start, QFileDialog::Options options)
    {
        auto *test = fixture();
        // Caption, start folder and option flags are joined into one string, so a test can check
        // all three with a single comparison.
        test->folderCaptions.push_back(
            caption + QLatin1Char('|') + start + QLatin1Char('|') + QString::number(int(options)));
        QString answer;
        if (!test->folderAnswers.empty()) {
            answer = test->folderAnswers.front();
            test->folderAnswers.pop_front();
        }
        return answer;
    }

private:
    static DesignerTest *fixture() { return s_current; }
};

void DesignerTest::SetUp()
{
    DialogsTest::SetUp();
    // Set before the question functions are redirected, so a replacement cannot be reached without
    // a fixture.
    s_current = this;
    host->setModelId("M7");
    host->setItem("Engine speed", "0", "Engine");
    host->setItem("Vehicle speed", "0", "Vehicle");
    host->setItem("Coolant temperature", "0", "Engine");
    g_itemServer = host->itemServer();
    boxes.Start();
    DesignerPrompts::askItem = &DesignerAnswers::item;
    DesignerPrompts::askFolder = &DesignerAnswers::folder;
    ASSERT_TRUE(dir.isValid());
}

void DesignerTest::TearDown()
{
    // The designers go first, while the host, the item server and the redirected questions they
    // may use are still in place.
    designers.clear();
    DialogsTest::TearDown();
    DesignerPrompts::Restore();
    boxes.Stop();
    g_itemServer = nullptr;
    s_current = nullptr;
}

// The test keeps ownership: the returned pointer is valid until TearDown clears the list. Several
// designers can be alive at once, for example one that exports and one that imports.
ExportWidget *DesignerTest::newDesigner(const QString &choice, DesignerVariant variant)
{
    designers.push_back(std::make_unique<ExportWidget>(choice, nullptr, nullptr, variant));
    ExportWidget *designer = designers.back().get();
    designer->show();
    return designer;
}

// Qt keeps child widgets in stacking order with the topmost last, so the last tree found is the
// one in front. Returns null when the pane has no tree.
QWidget *TopTree(ExportWidget *designer)
{
    QWidget *pane = designer->propertyLayout->parentWidget();
    QWidget *top = nullptr;
    for (QObject *child : pane->children()) {
        auto *tree = qobject_cast<QTreeWidget *>(child);
        if (tree)
            top = tree;
    }
    return top;
}

QByteArray ReadAll(const QString &path)
{
    QFile file(path);
    // A missing file and an empty one look the same to the caller.
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

QStringList FilesIn(const QString &folder)
{
    return QDir(folder).entryList(QDir::Files, QDir::Name);
}

void Press(QWidget *widget, QPoint at, Qt::MouseButton button, Qt::KeyboardModifiers modifiers)
{
    QMouseEvent event(
        QEvent::MouseButtonPress, at, widget->mapToGlobal(at), button, button, modifiers);
    QApplication::sendEvent(widget, &event);
}

void DragTo(QWidget *widget, QPoint to, Qt::KeyboardModifiers modifiers)
{
    // A move is caused by no button, so the held left button appears only in the button state,
    // where drag handling looks for it.
    QMouseEvent event(
        QEvent::MouseMove, to, widget->mapToGlobal(to), Qt::NoButton, Qt::LeftButton, modifiers);
    QApplication::sendEvent(widget, &event);
}

void Release(QWidget *widget, QPoint at)
{
    // On release the left button is the cause and no longer counts as held, the reverse of a move.
    QMouseEvent event(QEvent::MouseButtonRelease, at, widget->mapToGlobal(at), Qt::LeftButton,
        Qt::NoButton, Qt::NoModifier);
    QApplication::sendEvent(widget, &event);
}

void KeyOn(QWidget *widget, int key, Qt::KeyboardModifiers modifiers)
{
    // Sends only the press, with no text, so it suits keys handled by their code and not typing.
    QKeyEvent press(QEvent::KeyPress, key, modifiers);
    QApplication::sendEvent(widget, &press);
}

void DropIcon(DragWidget *canvas, QPoint labelPosition, QPoint topLeft)
{
    const QPoint hotSpot(5, 5);
    QByteArray data;
    QDataStream stream(&data, QIODevice::WriteOnly);
    // The canvas must read these values back in the same order, since the stream carries no field
    // names.
    stream << QPixmap(4, 4) << hotSpot << labelPosition;
    QMimeData mime;
    mime.setData(QStringLiteral("application/x-dnditemdata"), data);
    // The drop point is the cursor, not the icon's corner: for topLeft (100, 50) the event is at
    // (105, 55), and the hot spot (5, 5) in the data accounts for the difference.
    QDropEvent drop(
        topLeft + hotSpot, Qt::CopyAction | Qt::MoveAction, &mime, Qt::LeftButton, Qt::NoModifier);
    // Straight to the canvas: the application only delivers drops of a running drag.
    static_cast<QObject *>(canvas)->event(&drop);
}

void EditRow(ExportComponent *component, const QString &row, const QString &text)
{
    QTreeWidgetItem *item = component->Row(row);
    ASSERT_NE(item, nullptr) << row.toStdString();
    emit component->Tree()->itemClicked(item, 1);
    // Read only after the click was emitted, because the click is what opens the editor.
    QLineEdit *editor = component->editor;
    ASSERT_NE(editor, nullptr) << row.toStdString();
    editor->setText(text);
    QKeyEvent enter(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier);
    QApplication::sendEvent(editor, &enter);
    QApplication::processEvents();
}

QTreeWidgetItem *NavigatorItem(ExportWidget *designer, const QStringList &path)
{
    QTreeWidgetItem *item = designer->navigator->topLevelItem(0);
    // Starts at 1 because the top item is taken without comparing its name. { "Section", "Page 1"
    // } gives the child "Page 1" of the top item. An unknown name ends the loop with null, and
    // among equal names the last one wins.
    for (int i = 1; item && i < path.size(); ++i) {
        QTreeWidgetItem *next = nullptr;
        for (int j = 0; j < item->childCount(); ++j)
            if (item->child(j)->text(0) == path.at(i))
                next = item->child(j);
        item = next;
    }
    return item;
}

bool SaveShot(QWidget *widget, const QString &name)
{
    const char *shots = std::getenv("KV_SHOTS_DIR");
    if (!shots)
        return true;
    QDir().mkpath(QString::fromLocal8Bit(shots));
    return widget->grab().save(QString::fromLocal8Bit(shots) + QLatin1Char('/') + name);
}

namespace {

// Keeps the given order; the pair "maximum", "100" becomes an attr element with name="maximum" and
// value="100".
std::vector<XmlElementText> AttrElements(const XmlAttrList &attrs)
{
    std::vector<XmlElementText> elements;
    for (const auto &attr : attrs)
        elements.push_back({ "attr", { { "name", attr.first }, { "value", attr.second } }, {} });
    return elements;
}

// Indents by four spaces a level: a page's control starts at column 4 and its attr elements at
// column 8. An element without children closes itself on one line.
void AppendElement(QByteArray *text, const XmlElementText &element, int depth)
{
    const QByteArray indent(4 * depth, ' ');
    *text += indent + '<' + element.name;
    for (const auto &attribute : element.attributes)
        *text += QByteArray(" ") + attribute.first + "=\"" + attribute.second + '"';
    if (element.children.empty()) {
        *text += "/>\n";
        return;
    }
    *text += ">\n";
    for (const XmlElementText &child : element.children)
        AppendElement(text, child, depth + 1);
    *text += indent + "</" + element.name + ">\n";
}

QByteArray FileText(const XmlElementText &root)
{
    QByteArray text = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n";
    AppendElement(&text, root, 0);
    return text;
}

} // namespace

// Names and values are kept as pointers, so the strings passed in must live until the file text is
// built.
XmlElementText ControlText(const char *type, const char *rect, const XmlAttrList &attrs)
{
    return { "control", { { "type", type }, { "rect", rect } }, AttrElements(attrs) };
}

XmlElementText TopPageText(const char *name, const XmlAttrList &attrs)
{
    return { "page", { { "name", name } }, AttrElements(attrs) };
}

// An empty list gives a self-closed page element.
QByteArray PageFileText(const std::vector<XmlElementText> &controls)
{
    return FileText({ "page", {}, controls });
}

QByteArray TopFileText(const char *ratioName, const char *ratio, const char *section,
    const std::vector<XmlElementText> &pages)
{
    return FileText(
        { "plugin", { { ratioName, ratio } }, { { "section", { { "name", section } }, pages } } });
}
