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
    if (!scanner.Scan(device, MaxAttributes)) {
        *error = XmlLoadError { QStringLiteral("An element has more than %1 attributes.")
                                        .arg(MaxAttributes),
                                scanner.line, scanner.column };
        return false;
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
            if (++depth > MaxDepth) {
                reader.raiseError(
                        QStringLiteral("Elements are nested more than %1 deep.").arg(MaxDepth));
                break;
            }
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
        // Without declared entities a document never delivers more characters
        // than it holds; only entity expansion can make it grow.
        if (!reader.hasError() && delivered > reader.characterOffset() + MaxEntityGrowth)
            reader.raiseError(QStringLiteral("Entities expand to more than %1 characters.")
                                      .arg(MaxEntityGrowth));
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
