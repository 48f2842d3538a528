// The layout reader: one pass over the main file, then one over each page
// file it names, each of which makes its records as it checks the file.
#ifndef QT_XML_PARSER_H
#define QT_XML_PARSER_H

#include "XmlFileLoader.h"
#include "XmlParser.h"

#include <QHash>

class QtXmlParser : public XmlParser
{
public:
    QtXmlParser();

    bool Parse(const QByteArray &path) override;

    // A page file named by value, relative to the main file's folder.
    static QString PageFilePath(const QString &mainPath, const QString &value);

    // Reads the main file, shared with the designer's import reader; on false
    // the message box that tells why has been shown.
    static bool ReadMainFile(const QString &path, XmlFileRecords *records);

    // The page files of one parse, each read from disk once; a page that names
    // the main file gets the main file's own controls.
    class PageFiles
    {
    public:
        PageFiles(const QString &mainPath, const QList<XmlControlRecord> &mainControls);
        // Reads the file unless it has been read already; on false the message
        // box that tells why has been shown.
        bool Read(const QString &path);
        // The controls of a file that has been read.
        QList<XmlControlRecord> Controls(const QString &path) const;

    private:
        QHash<QString, QList<XmlControlRecord>> controls;
    };

private:
    bool AppendSections(const QString &mainPath, const XmlFileRecords &main);
    static QString PageFilePath(const QString &mainPath, const XmlFileRecords::Page &page);
};

#endif // QT_XML_PARSER_H
