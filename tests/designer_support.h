// A recording host with a Model ID and a few channels, message boxes and the
// designer's questions answered from queues, and helpers to drive the widgets.
#ifndef DESIGNER_SUPPORT_H
#define DESIGNER_SUPPORT_H

#include "DesignerVariant.h"
#include "MessageBoxRecorder.h"
#include "dialogs_support.h"

#include <QStringList>
#include <QTemporaryDir>

#include <deque>
#include <memory>
#include <string>
#include <utility>
#include <vector>

class DragWidget;
class ExportComponent;
class ExportWidget;
class QTreeWidget;
class QTreeWidgetItem;

struct RecordedQuestion
{
    QWidget *parent;
    QString title;
    QString label;
    QStringList items;
    Qt::WindowFlags flags;
};

class DesignerTest : public DialogsTest
{
public:
    void SetUp() override;
    void TearDown() override;

    // A designer without a dialog window, owned by the test.
    ExportWidget *newDesigner(const QString &choice = QStringLiteral("Aspect ratio 1.5"),
        DesignerVariant variant = PagesmithDesigner);

    // Answers: an empty text cancels. Without answers, questions cancel.
    std::deque<QString> itemAnswers;
    std::deque<QString> folderAnswers;
    std::vector<RecordedQuestion> questions;
    std::vector<QString> folderCaptions;
    // Answered from boxes.answers.
    MessageBoxRecorder boxes { false };

    QTemporaryDir dir;
    std::vector<std::unique_ptr<ExportWidget>> designers;
};

// The tree on top of the property pane.
QWidget *TopTree(ExportWidget *designer);
// The file's bytes, "" when it cannot be read.
QByteArray ReadAll(const QString &path);
// The file names in folder, sorted.
QStringList FilesIn(const QString &folder);
// Sends a press, moves and a release to widget, positions in its coordinates.
void Press(QWidget *widget, QPoint at, Qt::MouseButton button = Qt::LeftButton,
    Qt::KeyboardModifiers modifiers = Qt::NoModifier);
void DragTo(QWidget *widget, QPoint to, Qt::KeyboardModifiers modifiers = Qt::NoModifier);
void Release(QWidget *widget, QPoint at);
void KeyOn(QWidget *widget, int key, Qt::KeyboardModifiers modifiers = Qt::NoModifier);
// Drops the palette icon at labelPosition so that its top-left lands at topLeft.
void DropIcon(DragWidget *canvas, QPoint labelPosition, QPoint topLeft);
// Edits a value row as a user would: click in column 1, type, press Return.
void EditRow(ExportComponent *component, const QString &row, const QString &text);
QTreeWidgetItem *NavigatorItem(ExportWidget *designer, const QStringList &path);
// Saves widget's picture as name in the folder KV_SHOTS_DIR names; false only
// when that fails, true also when no folder is named.
bool SaveShot(QWidget *widget, const QString &name);

// Expected export files, laid out as the export's auto-formatting writer does.
// Names and values are written as given, without escapes.
typedef std::vector<std::pair<const char *, const char *>> XmlAttrList;
struct XmlElementText
{
    const char *name;
    XmlAttrList attributes;
    std::vector<XmlElementText> children;
};
// A control element with one attr element for each of attrs.
XmlElementText ControlText(const char *type, const char *rect, const XmlAttrList &attrs);
// A page element of a top file with one attr element for each of attrs.
XmlElementText TopPageText(const char *name, const XmlAttrList &attrs);
QByteArray PageFileText(const std::vector<XmlElementText> &controls);
// ratio is the value of the plugin element's attribute ratioName.
QByteArray TopFileText(const char *ratioName, const char *ratio, const char *section,
    const std::vector<XmlElementText> &pages);

#endif // DESIGNER_SUPPORT_H
