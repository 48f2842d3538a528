// The layout reader on the Qt DOM: a check pass over every file, then the
// build pass that makes the records.
#ifndef QT_XML_PARSER_H
#define QT_XML_PARSER_H

#include "XmlParser.h"

#include <QDomElement>
#include <QHash>

class QtXmlParser : public XmlParser
{
public:
    QtXmlParser();

    bool Parse(const QByteArray &path) override;

    // Record builders of the build pass: they show nothing and cannot fail.
    static XmlSection ReadSection(const QDomElement &section, const QString &mainPath);
    static XmlPage ReadPage(const QDomElement &root, const QByteArray &name);
    static XmlControlRecord ReadControl(const QDomElement &control);
    static XmlAttr ReadAttr(const QDomElement &attr);

    static QList<XmlControlRecord> ReadControls(const QDomElement &root);

    // The page file that a page element of the main file names.
    static QString PageFilePath(const QDomElement &page, const QString &mainPath);
    // A page file named by value, relative to the main file's folder.
    static QString PageFilePath(const QString &mainPath, const QString &value);

    // File steps shared with the designer's import reader. The first two show
    // the message box that tells why they return false; the last shows nothing.
    static bool LoadMainFile(const QString &path, QDomDocument *document);
    static bool CheckPageFile(const QString &path);
    static bool LoadPageFile(const QString &path, QDomDocument *document);

private:
    // Controls already read from a page file during one build pass, so that a
    // file named by many pages is parsed only once.
    typedef QHash<QString, QList<XmlControlRecord>> PageFileCache;

    static bool CheckPages(const QDomElement &root, const QString &mainPath);
    static XmlSection ReadSection(const QDomElement &section, const QString &mainPath,
                                  PageFileCache *cache);
    static QList<XmlControlRecord> ReadPageFile(const QString &pagePath);
};

#endif // QT_XML_PARSER_H
