// The whole designer inside its dialog: the page navigator with the Import
// and Export buttons, the palette beside the canvas frame, and the property
// pane. It owns the pages: one section, and per page its canvases.
#ifndef EXPORT_WIDGET_H
#define EXPORT_WIDGET_H

#include "DesignerVariant.h"

#include <QList>
#include <QRect>
#include <QString>
#include <QWidget>

class DesignerHostDialog;
class DragWidget;
class ExportComponent;
struct ImportPage;
struct XmlPage;
class QFrame;
class QGridLayout;
class QTreeWidget;
class QTreeWidgetItem;
class QXmlStreamWriter;
class StagedFiles;
struct XmlControlRecord;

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
    DesignerVariant Variant() const { return variant; }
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
    void CreateNavigatorPane(QFrame *pane);
    void CreateCanvasPane(QFrame *pane);
    void CreatePropertyPane(QFrame *pane);
    QTreeWidgetItem *NewPageItem(const QString &name);
    DragWidget *NewCanvas(const QString &orientation);
    int CanvasIndex(QTreeWidgetItem *item) const;
    void RaisePageTree();

    // Export steps.
    bool HasDuplicatePage();
    QString PrepareTargetFolder(const QString &chosen, const QString &modelId, StagedFiles &files);
    bool WriteTopFile(
        StagedFiles &files, const QString &path, const QString &mode, const QString &modelId);
    bool WritePageFile(StagedFiles &files, const QString &path, DragWidget *canvas, int *nextId);
    void WriteControl(QXmlStreamWriter &xml, ExportComponent *component, int id);
    void WriteOlderControl(QXmlStreamWriter &xml, ExportComponent *component, int id);
    bool WriteOlderFiles(StagedFiles &files, const QString &folder, const QString &modelId);
    void ReportWriteError(const QString &path);

    // Import steps.
    void ClearDesign();
    void ImportPages(const QList<ImportPage> &pages, const QString &mode);
    void ImportOlderPages(const QList<XmlPage> &pages);
    void PlaceControls(DragWidget *canvas, const QList<XmlControlRecord> &records);
    void ApplyAttrs(ExportComponent *component, const XmlControlRecord &record);
    void ApplyOlderAttrs(ExportComponent *component, const XmlControlRecord &record);
    void ShowFirstCanvas();

    DesignerVariant variant;
};

#endif // EXPORT_WIDGET_H
