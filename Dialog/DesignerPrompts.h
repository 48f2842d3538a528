// The designer's modal Qt questions, replaceable so that tests can answer them.
#ifndef DESIGNER_PROMPTS_H
#define DESIGNER_PROMPTS_H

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

    // QInputDialog::getItem with the first item current, not editable.
    static ItemQuestion askItem;
    // QFileDialog::getExistingDirectory.
    static FolderQuestion askFolder;

    // Asks with askItem, parented by a temporary widget on the host's main
    // window centred on the desktop; "" when cancelled.
    static QString AskCentred(const QString &title, const QString &label, const QStringList &items);

    // Puts Qt's own dialogs back.
    static void Restore();
};

#endif // DESIGNER_PROMPTS_H
