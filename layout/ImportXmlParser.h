// The designer's reader of its own exports: the top file names the aspect
// ratio, the section, and per page one page file for each orientation.
#ifndef IMPORT_XML_PARSER_H
#define IMPORT_XML_PARSER_H

#include "XmlRecords.h"

#include <QByteArray>
#include <QList>
#include <QString>

// One page file: a page of the top file that names two page files gives two.
struct ImportPage
{
    QByteArray name;
    QByteArray orientation;
    QList<XmlControlRecord> controls;
};

struct ImportSection
{
    QByteArray name;
    QList<ImportPage> pages;
};

class ImportXmlParser
{
public:
    ImportXmlParser() = default;

    // Reads the top file at path (UTF-8) and appends its sections. On false a
    // message box has been shown and nothing has been appended.
    bool Parse(const QByteArray &path);

    QList<ImportSection> sections;
    QString aspectRatio;
};

#endif // IMPORT_XML_PARSER_H
