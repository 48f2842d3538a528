// The designer's import: reads a folder's top file and page files, as the
// export writes them, and replaces the design with their one section, its
// pages and their controls.
#ifndef PAGE_IMPORT_APPLIER_H
#define PAGE_IMPORT_APPLIER_H

#include <QByteArray>
#include <QList>
#include <QString>

struct DesignerProfile;
class DragWidget;
class ExportComponent;
class ExportWidget;
struct ImportPage;
struct XmlControlRecord;
struct XmlPage;

class PageImportApplier
{
public:
    explicit PageImportApplier(ExportWidget &designer);

    // The whole import, from the folder question to the first canvas shown.
    void Import();

private:
    // Takes what the files give of the designer's choice; with their one
    // section, empties the design and starts that section.
    bool StartDesign(const QString &choice, int sections, const QByteArray &sectionName);
    void ClearDesign();
    void ImportPerOrientation(const QList<ImportPage> &pages);
    void ImportPerPage(const QList<XmlPage> &pages);
    void PlaceControls(DragWidget *canvas, const QList<XmlControlRecord> &records);
    void ApplyAttrs(ExportComponent *component, const XmlControlRecord &record);
    void ShowFirstCanvas();

    ExportWidget &designer;
    const DesignerProfile &profile;
};

#endif // PAGE_IMPORT_APPLIER_H
