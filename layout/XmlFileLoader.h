// Opens and reads the layout's XML files without trusting them: only regular
// files are opened, and while a file is read in one pass it is checked for its
// number of attributes per element, entity references, growth and nesting
// depth.
#ifndef XML_FILE_LOADER_H
#define XML_FILE_LOADER_H

#include "XmlRecords.h"

#include <QByteArray>
#include <QList>
#include <QString>
#include <QVector>

class QFile;

struct XmlLoadError
{
    QString message;
    int line = 0;
    int column = 0;
};

// What one pass finds in a file, read both as a main file and as a page file.
// Every list is in document order, and an element counts for each enclosing
// element it is a descendant of (the root's own name does not count).
struct XmlFileRecords
{
    struct Attribute
    {
        QString name;
        QString value;
    };
    struct Page
    {
        QByteArray name;
        // The "name" and "value" of every attr below the page.
        QVector<Attribute> attrs;
    };
    struct Section
    {
        QByteArray name;
        // Indexes into pages of every page below the section.
        QVector<int> pages;
    };

    // The root element's attribute called name, null when it has none.
    QString RootAttribute(const QString &name) const;

    QVector<Attribute> rootAttributes;
    QVector<Section> sections;
    QVector<Page> pages;
    QList<XmlControlRecord> controls;
};

class XmlFileLoader
{
public:
    // Deeper documents are refused. Nested sections repeat their pages and
    // nested controls their attributes, so the records grow with the square of
    // the depth; at 64 they stay within a small multiple of the file's size.
    static const int MaxDepth = 64;
    // More attributes on one element are refused: the stream reader's cost per
    // element grows with the square of their number.
    static const int MaxAttributes = 256;
    // References to declared entities a document may make; each one expands to
    // at most 4096 characters, the stream reader's own limit.
    static const int MaxEntityReferences = 1024;
    // Characters that entities and attribute defaults declared in a document
    // type may add to the text and attribute values beyond the file's own size.
    static const qint64 MaxGrowth = 1 << 22;
    // Larger files are not held whole: they are read twice in pieces, once
    // for the scan and once for the stream reader. Below this they are read
    // once, whole.
    static const qint64 MaxHeldFile = qint64(1) << 26;

    // Opens the file for reading in text mode. Anything but a regular file or a
    // folder is refused before it is opened, so a device or a pipe can neither
    // block nor stream endless data.
    static bool Open(QFile *file, QString *errorText);
    // Reads the opened file's bytes, checks them and makes their records. On
    // false records holds nothing usable.
    static bool Read(QFile *file, XmlFileRecords *records, XmlLoadError *error);
    // The same over bytes already read.
    static bool Read(const QByteArray &bytes, XmlFileRecords *records, XmlLoadError *error);

private:
    static bool ReadInPieces(QFile *file, XmlFileRecords *records, XmlLoadError *error);
};

// A control's rect: split at every single blank with empty parts kept; a part
// that is missing or not a 32-bit base-10 integer reads as 0.
void ReadRect(const QStringRef &rect, XmlControlRecord *control);

#endif // XML_FILE_LOADER_H
