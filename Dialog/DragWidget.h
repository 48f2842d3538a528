// The designer's surface: the palette of control icons ("drag") or a page
// canvas ("drop") on which controls are dropped, selected, moved, copied,
// pasted and deleted.
#ifndef DRAG_WIDGET_H
#define DRAG_WIDGET_H

#include "DesignerVariant.h"

#include <QFrame>
#include <QList>
#include <QPoint>
#include <QPointer>
#include <QString>

struct DesignerProfile;
class ExportComponent;
class QAction;
class QGridLayout;
class QMenu;

class DragWidget : public QFrame
{
    Q_OBJECT
public:
    DragWidget(QWidget *parent, const QString &kind, QGridLayout *propertyLayout,
        DesignerVariant variant = PagesmithDesigner);
    ~DragWidget() override;

    // The control type a palette icon at this position creates, or "".
    static QString TypeAt(const QPoint &labelPosition, DesignerVariant variant);
    // Creates a component of type at position (moved to (1, 1) when it would
    // not fit), builds its tree, shows it and appends it.
    ExportComponent *AddComponent(const QString &type, const QPoint &position);
    void RaisePageTree();

    QList<ExportComponent *> components;
    QList<ExportComponent *> copyList;
    QString kind;
    QPoint pressPoint;
    QPointer<QGridLayout> propertyLayout;
    QMenu *menu;
    QAction *deleteAction;
    QAction *copyAction;
    QAction *pasteAction;
    QPoint pastePoint;

public slots:
    void ShowContextMenu(const QPoint &position);
    void OnCopy();
    void OnCopyShortcut();
    void OnPaste();
    void OnPasteShortcut();
    void OnDelete();
    void OnDeleteShortcut();
    void OnSelectAllShortcut();

protected:
    void mousePressEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    void paintEvent(QPaintEvent *event) override;
    void dragEnterEvent(QDragEnterEvent *event) override;
    void dragMoveEvent(QDragMoveEvent *event) override;
    void dropEvent(QDropEvent *event) override;

private:
    void CreateCanvasMenu();
    void CreatePalette();
    void StartDrag(QMouseEvent *event);
    void CopyProperties(const ExportComponent *source, ExportComponent *target);
    void MoveCanvas(const QPoint &mouse);

    const DesignerProfile *profile;
};

#endif // DRAG_WIDGET_H
