// Writes designer exports of many controls for the import's tests and benchmark.
#ifndef DESIGNER_IMPORT_WRITER_H
#define DESIGNER_IMPORT_WRITER_H

#include <QByteArray>
#include <QString>

// Writes folder/TopXml_<modelId>.xml with one portrait page of aspect ratio
// "1.5" and its page file, holding `controls` controls of the designer's six
// types in turn, each with the attrs the import applies, both files laid out
// as the export writes them. Returns the page file's path.
QString WriteManyControlsExport(const QString &folder, const QByteArray &modelId, int controls);

#endif // DESIGNER_IMPORT_WRITER_H
