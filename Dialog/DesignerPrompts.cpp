#include "DesignerPrompts.h"

#include "Globals.h"
#include "QWinWidget.h"

#include <QApplication>
#include <QEvent>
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

namespace {

// Centres the windows that a parent's question opens on a screen rectangle.
// Qt centres a dialog on its parent's top-level window, which for a widget
// inside the host's main window is the main window itself.
class ScreenCentring : public QObject
{
public:
    ScreenCentring(const QWidget *questionParent, const QRect &screenRect)
        : parent(questionParent)
        , screen(screenRect)
    {
        qApp->installEventFilter(this);
    }
    ~ScreenCentring() override { qApp->removeEventFilter(this); }

    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() == QEvent::Show && watched->isWidgetType()) {
            auto *window = static_cast<QWidget *>(watched);
            if (window->isWindow() && window->parentWidget() == parent) {
                // Moved before its own show handling, Qt leaves the place alone.
                QRect frame = window->frameGeometry();
                frame.moveCenter(screen.center());
                window->move(frame.topLeft());
            }
        }
        return false;
    }

private:
    const QWidget *parent;
    QRect screen;
};

} // namespace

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
    const ScreenCentring centring(&parent, screen);
    bool ok = false;
    const QString answer = askItem(&parent, title, label, items, &ok,
        Qt::Dialog | Qt::WindowTitleHint | Qt::CustomizeWindowHint | Qt::WindowCloseButtonHint);
    return ok ? answer : QString();
}
