// The whole designer inside its dialog: the page navigator with the Import
// and Export buttons, the palette beside the canvas frame, and the property
// pane. It owns the pages: one section, and per page its canvases. The
// buttons run PageImportApplier and PageExportWriter; where the variants'
// designers differ, the widget reads its DesignerProfile.
#ifndef EXPORT_WIDGET_H
#define EXPORT_WIDGET_H

#include "DesignerVariant.h"

#include <QList>
#include <QRect>
#include <QString>
#include <QWidget>

class DesignerHostDialog;
struct DesignerProfile;
class DragWidget;
class QFrame;
class QGridLayout;
class QTreeWidget;
class QTreeWidgetItem;

class ExportWidget : public QWidget
{
    Q_OBJECT
public:
    // PagesmithPanel's designer takes the aspect-ratio choice ("Aspect ratio
    // 1.5"); the older one takes its mode ("portrait" or "landscape").
    ExportWidget(const QString &aspectText, QWidget *parent, DesignerHostDialog *dialog,
        DesignerVariant variant = PagesmithDesigner);
    ~ExportWidget() override;

    // The canvas rectangle for an aspect ratio and an orientation; false when
    // the table has none.
    static bool CanvasRect(const QString &aspectRatio, const QString &orientation, QRect *rect);
    // The canvas a navigator item stands for, shown and made current.
    void SelectCanvas(QTreeWidgetItem *item);
    // Deletes a page item with its canvases.
    void RemovePage(QTreeWidgetItem *pageItem);
    QTreeWidgetItem *SectionItem() const;
    DesignerVariant Variant() const;
    // What the variant's designer does differently.
    const DesignerProfile &Profile() const { return *profile; }
    // The older designer's mode: "portrait" or "landscape".
    const QString &Mode() const { return aspectRatio; }
    // Deletes the canvases and the panes, before the dialog goes.
    void TearDown();

    int nextPageNumber;
    // The older designer keeps its mode here.
    QString aspectRatio;
    DesignerHostDialog *dialog;
    QGridLayout *mainLayout;
    QTreeWidget *navigator;
    QTreeWidget *pageProperties;
    QFrame *canvasFrame;
    DragWidget *currentCanvas;
    QList<DragWidget *> canvases;
    QGridLayout *propertyLayout;

public slots:
    void OnTreeHeaderClick(int section);
    void OnNavigatorChanged(QTreeWidgetItem *item, int column);
    void ShowContextMenu(const QPoint &position);
    void OnClickExport();
    void OnClickImport();

private:
    // The import rebuilds the pages as the widget makes them.
    friend class PageImportApplier;

    void CreateNavigatorPane(QFrame *pane);
    void CreateCanvasPane(QFrame *pane);
    void CreatePropertyPane(QFrame *pane);
    // A page item under parent (none: alone), with its orientations' items.
    QTreeWidgetItem *NewPageItem(const QString &name, QTreeWidgetItem *parent);
    // Appends a new page's canvases, hidden.
    void AppendPageCanvases();
    DragWidget *NewCanvas(const QString &orientation);
    int CanvasIndex(QTreeWidgetItem *item) const;
    void RaisePageTree();

    const DesignerProfile *profile;
};

#endif // EXPORT_WIDGET_H
