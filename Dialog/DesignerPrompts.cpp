#include "DesignerPrompts.h"

#include "Globals.h"
#include "QWinWidget.h"

#include <QApplication>
#include <QScreen>
#include <QInputDialog>

namespace {

QString QtItemQuestion(QWidget *parent, const QString &title, const QString &label,
    const QStringList &items, bool *ok, Qt::WindowFlags flags)
{
    return QInputDialog::getItem(parent, title, label, items, 0, false, ok, flags, Qt::ImhNone);
}

QString QtFolderQuestion(
    QWidget *parent, const QString &caption, const QString &start, QFileDialog::Options options)
{
    return QFileDialog::getExistingDirectory(parent, caption, start, options);
}

Qt::DropAction QtDragLoop(QDrag *drag, Qt::DropActions actions, Qt::DropAction defaultAction)
{
    return drag->exec(actions, defaultAction);
}

} // namespace

DesignerPrompts::ItemQuestion DesignerPrompts::askItem = QtItemQuestion;
DesignerPrompts::FolderQuestion DesignerPrompts::askFolder = QtFolderQuestion;
DesignerPrompts::DragLoop DesignerPrompts::runDrag = QtDragLoop;

void DesignerPrompts::Restore()
{
    askItem = QtItemQuestion;
    askFolder = QtFolderQuestion;
    runDrag = QtDragLoop;
}

QString DesignerPrompts::AskCentred(
    const QString &title, const QString &label, const QStringList &items)
{
    QWinWidget parent(g_host ? g_host->GetMainWindow() : nullptr);
    // The default screen's whole rectangle.
    const QScreen *primary = QGuiApplication::primaryScreen();
    const QRect screen = primary ? primary->geometry() : QRect();
    // Centred in screen coordinates; the widget lives inside the main window.
    const QPoint centre = parent.parentWidget()
        ? parent.parentWidget()->mapFromGlobal(screen.center())
        : screen.center();
    parent.move(centre - parent.rect().center());
    bool ok = false;
    const QString answer = askItem(&parent, title, label, items, &ok,
        Qt::Dialog | Qt::WindowTitleHint | Qt::CustomizeWindowHint | Qt::WindowCloseButtonHint);
    return ok ? answer : QString();
}
