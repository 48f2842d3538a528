// The designer's modal Qt questions and its drag loop, replaceable so that
// tests can answer them.
#ifndef DESIGNER_PROMPTS_H
#define DESIGNER_PROMPTS_H

#include <QDrag>
#include <QFileDialog>
#include <QString>
#include <QStringList>

class QWidget;

class DesignerPrompts
{
public:
    typedef QString (*ItemQuestion)(QWidget *parent, const QString &title, const QString &label,
        const QStringList &items, bool *ok, Qt::WindowFlags flags);
    typedef QString (*FolderQuestion)(QWidget *parent, const QString &caption, const QString &start,
        QFileDialog::Options options);
    typedef Qt::DropAction (*DragLoop)(
        QDrag *drag, Qt::DropActions actions, Qt::DropAction defaultAction);

    // QInputDialog::getItem with the first item current, not editable.
    static ItemQuestion askItem;
    // QFileDialog::getExistingDirectory.
    static FolderQuestion askFolder;
    // QDrag::exec: runs a drag from the palette until it is dropped.
    static DragLoop runDrag;

    // Asks with askItem, parented by a temporary widget on the host's main
    // window centred on the desktop; "" when cancelled.
    static QString AskCentred(const QString &title, const QString &label, const QStringList &items);

    // Puts Qt's own dialogs back.
    static void Restore();
};

#endif // DESIGNER_PROMPTS_H
