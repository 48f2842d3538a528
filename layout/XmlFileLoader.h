// Opens and parses the layout's XML files without trusting them: only regular
// files are opened, and a document is checked for its number of attributes per
// element, entity references, growth and nesting depth before the DOM is built.
#ifndef XML_FILE_LOADER_H
#define XML_FILE_LOADER_H

#include <QString>

class QDomDocument;
class QFile;
class QIODevice;

struct XmlLoadError
{
    QString message;
    int line = 0;
    int column = 0;
};

class XmlFileLoader
{
public:
    // Deeper documents are refused. Nested sections repeat their pages and
    // nested controls their attributes, so the records grow with the square of
    // the depth; at 64 they stay within a small multiple of the DOM's own size.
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

    // Opens the file for reading in text mode. Anything but a regular file or a
    // folder is refused before it is opened, so a device or a pipe can neither
    // block nor stream endless data.
    static bool Open(QFile *file, QString *errorText);
    // Checks the opened file, then builds the document from it.
    static bool Load(QFile *file, QDomDocument *document, XmlLoadError *error);
    // The checks alone; the device must be seekable.
    static bool Check(QIODevice *device, XmlLoadError *error);
};

#endif // XML_FILE_LOADER_H
