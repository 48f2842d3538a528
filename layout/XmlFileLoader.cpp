#include "XmlFileLoader.h"

#include "StartTagScanner.h"

#include <QDomDocument>
#include <QFile>
#include <QFileInfo>
#include <QXmlStreamReader>

namespace {

void TakeError(const QXmlStreamReader &reader, XmlLoadError *error)
{
    error->message = reader.errorString();
    error->line = int(reader.lineNumber());
    error->column = int(reader.columnNumber());
}

qint64 AttributeCharacters(const QXmlStreamReader &reader)
{
    qint64 count = 0;
    for (const QXmlStreamAttribute &attribute : reader.attributes())
        count += attribute.value().size();
    return count;
}

} // namespace

bool XmlFileLoader::Open(QFile *file, QString *errorText)
{
    const QFileInfo info(file->fileName());
    if (info.exists() && !info.isFile() && !info.isDir()) {
        *errorText = QStringLiteral("Not a regular file");
        return false;
    }
    if (!file->open(QIODevice::ReadOnly | QIODevice::Text)) {
        *errorText = file->errorString();
        return false;
    }
    return true;
}

bool XmlFileLoader::Check(QIODevice *device, XmlLoadError *error)
{
    StartTagScanner scanner;
    switch (scanner.Scan(device, MaxAttributes, MaxEntityReferences)) {
    case StartTagScanner::TooManyAttributes:
        *error = XmlLoadError { QStringLiteral("An element has more than %1 attributes.")
                                        .arg(MaxAttributes),
                                scanner.line, scanner.column };
        return false;
    case StartTagScanner::TooManyReferences:
        *error = XmlLoadError { QStringLiteral("More than %1 references to entities.")
                                        .arg(MaxEntityReferences),
                                scanner.line, scanner.column };
        return false;
    case StartTagScanner::Fine:
        break;
    }
    if (!device->seek(0)) {
        *error = XmlLoadError { device->errorString(), 0, 0 };
        return false;
    }
    QXmlStreamReader reader(device);
    reader.setNamespaceProcessing(false);
    int depth = 0;
    qint64 delivered = 0;
    while (!reader.atEnd()) {
        switch (reader.readNext()) {
        case QXmlStreamReader::StartElement:
            if (++depth > MaxDepth)
                reader.raiseError(
                        QStringLiteral("Elements are nested more than %1 deep.").arg(MaxDepth));
            delivered += AttributeCharacters(reader);
            break;
        case QXmlStreamReader::EndElement:
            --depth;
            break;
        case QXmlStreamReader::Characters:
            delivered += reader.text().size();
            break;
        default:
            break;
        }
        // Markup and escapes only ever shrink a document; it grows through
        // entities and through attribute defaults repeated on every element.
        if (!reader.hasError() && delivered > reader.characterOffset() + MaxGrowth)
            reader.raiseError(
                    QStringLiteral("The document expands by more than %1 characters.").arg(MaxGrowth));
    }
    if (reader.hasError()) {
        TakeError(reader, error);
        return false;
    }
    return true;
}

bool XmlFileLoader::Load(QFile *file, QDomDocument *document, XmlLoadError *error)
{
    if (!Check(file, error))
        return false;
    if (!file->seek(0)) {
        *error = XmlLoadError { file->errorString(), 0, 0 };
        return false;
    }
    QXmlStreamReader reader(file);
    reader.setNamespaceProcessing(false);
    return document->setContent(&reader, false, &error->message, &error->line, &error->column);
}
