// The designer's export: asks where to (and, where the designer asks, which
// orientations), then writes the top file and the page files into the Model
// ID's folder. The files are staged and put in place only once all are
// written; a failure leaves the folder as it was.
#ifndef PAGE_EXPORT_WRITER_H
#define PAGE_EXPORT_WRITER_H

#include <QString>

struct DesignerProfile;
class DragWidget;
class ExportWidget;
class StagedFiles;

class PageExportWriter
{
public:
    explicit PageExportWriter(ExportWidget &designer);

    // The whole export, from the questions to the message that it succeeded.
    void Export();

private:
    // Shows the error when two pages share a name.
    bool HasDuplicatePage() const;
    // The folder the files go to; "" when the user would not replace it.
    QString PrepareTargetFolder(const QString &chosen, const QString &modelId, StagedFiles &files);
    // Both stage every file; false once one could not be written, its error shown.
    bool WritePerOrientation(
        StagedFiles &files, const QString &folder, const QString &modelId, const QString &mode);
    bool WritePerPage(StagedFiles &files, const QString &folder, const QString &modelId);
    bool WritePageFile(StagedFiles &files, const QString &path, DragWidget *canvas, int *nextId);

    ExportWidget &designer;
    const DesignerProfile &profile;
};

#endif // PAGE_EXPORT_WRITER_H
