#include "ImportXmlParser.h"

#include "QtXmlParser.h"
#include "XmlFileLoader.h"
#include "windows.h"

#include <QDomDocument>
#include <QDomNodeList>
#include <QFile>
#include <QFileInfo>
#include <QSet>

namespace {

const QString SectionTag = QStringLiteral("section");
const QString PageTag = QStringLiteral("page");
const QString AttrTag = QStringLiteral("attr");
const QString ControlTag = QStringLiteral("control");

void ShowError(const QByteArray &text)
{
    MessageBoxA(nullptr, text.constData(), "Error", MB_OK | MB_ICONERROR);
}

QByteArray MissingTopFileMessage(const QString &path, const QString &openError)
{
    return "Can not find the XML file.\r\n\nLocation: " + path.toLocal8Bit() + "\r\n\n"
        + openError.toLocal8Bit() + "\r\n\n";
}

QByteArray ParseErrorMessage(const QString &path, const XmlLoadError &error)
{
    return "XML parsing error.\r\n\nLocation: " + path.toLocal8Bit() + "\r\n\n" + "Parse error at "
        + QString::asprintf("line %d, colum %d", error.line, error.column).toLocal8Bit() + ": "
        + error.message.toLocal8Bit();
}

QByteArray MissingPageFileMessage(const QString &path, const QString &openError)
{
    return "XML parsing error.\r\n\nLocation: " + path.toLocal8Bit() + "\r\n\n"
        + openError.toLocal8Bit();
}

QString PageFilePath(const QString &topPath, const QString &value)
{
    return QFileInfo(topPath).absolutePath() + QLatin1Char('/') + value;
}

bool LoadFile(
    const QString &path, QDomDocument *document, QString *openError, XmlLoadError *parseError)
{
    QFile file(path);
    if (!XmlFileLoader::Open(&file, openError))
        return false;
    return XmlFileLoader::Load(&file, document, parseError);
}

} // namespace

bool ImportXmlParser::Parse(const QByteArray &path)
{
    const QString topPath = QString::fromUtf8(path);
    QDomDocument document;
    {
        QFile file(topPath);
        QString openError;
        if (!XmlFileLoader::Open(&file, &openError)) {
            ShowError(MissingTopFileMessage(topPath, openError));
            return false;
        }
        XmlLoadError error;
        if (!XmlFileLoader::Load(&file, &document, &error)) {
            ShowError(ParseErrorMessage(topPath, error));
            return false;
        }
    }
    const QDomElement root = document.documentElement();
    aspectRatio = root.attribute(QStringLiteral("aspect_ratio"));
    if (!CheckPages(root, topPath))
        return false;
    PageFileCache cache;
    const QDomNodeList sectionElements = root.elementsByTagName(SectionTag);
    for (int i = 0; i < sectionElements.length(); ++i)
        sections.append(ReadSection(sectionElements.item(i).toElement(), topPath, &cache));
    return true;
}

bool ImportXmlParser::CheckPages(const QDomElement &root, const QString &topPath)
{
    QSet<QString> checked;
    const QDomNodeList sectionElements = root.elementsByTagName(SectionTag);
    for (int i = 0; i < sectionElements.length(); ++i) {
        const QDomNodeList pages = sectionElements.item(i).toElement().elementsByTagName(PageTag);
        for (int j = 0; j < pages.length(); ++j) {
            const QDomNodeList attrs = pages.item(j).toElement().elementsByTagName(AttrTag);
            for (int k = 0; k < attrs.length(); ++k) {
                const QDomElement attr = attrs.item(k).toElement();
                if (attr.attribute(QStringLiteral("name")) != QLatin1String("filename"))
                    continue;
                const QString pagePath
                    = PageFilePath(topPath, attr.attribute(QStringLiteral("value")));
                if (checked.contains(pagePath))
                    continue;
                checked.insert(pagePath);
                QFile file(pagePath);
                QString openError;
                if (!XmlFileLoader::Open(&file, &openError)) {
                    ShowError(MissingPageFileMessage(pagePath, openError));
                    return false;
                }
                QDomDocument pageDocument;
                XmlLoadError parseError;
                if (XmlFileLoader::Load(&file, &pageDocument, &parseError))
                    continue;
                ShowError(ParseErrorMessage(pagePath, parseError));
                return false;
            }
        }
    }
    return true;
}

ImportSection ImportXmlParser::ReadSection(const QDomElement &section, const QString &topPath)
{
    PageFileCache cache;
    return ReadSection(section, topPath, &cache);
}

ImportSection ImportXmlParser::ReadSection(
    const QDomElement &section, const QString &topPath, PageFileCache *cache)
{
    ImportSection record;
    record.name = section.attribute(QStringLiteral("name")).toUtf8();
    const QDomNodeList pages = section.elementsByTagName(PageTag);
    for (int i = 0; i < pages.length(); ++i) {
        const QDomElement page = pages.item(i).toElement();
        const QByteArray pageName = page.attribute(QStringLiteral("name")).toUtf8();
        QByteArray orientation;
        const QDomNodeList attrs = page.elementsByTagName(AttrTag);
        for (int k = 0; k < attrs.length(); ++k) {
            const QDomElement attr = attrs.item(k).toElement();
            const QString name = attr.attribute(QStringLiteral("name"));
            const QString value = attr.attribute(QStringLiteral("value"));
            if (name == QLatin1String("orientation")) {
                orientation = value.toUtf8();
            } else if (name == QLatin1String("filename")) {
                const QString pagePath = PageFilePath(topPath, value);
                auto cached = cache->constFind(pagePath);
                if (cached == cache->constEnd())
                    cached = cache->insert(pagePath, ReadPageFile(pagePath));
                record.pages.append(ImportPage { pageName, orientation, cached.value() });
            }
        }
    }
    return record;
}

QList<XmlControlRecord> ImportXmlParser::ReadPageFile(const QString &path)
{
    // Gone or changed since the check: the page comes without controls.
    QDomDocument document;
    QString openError;
    XmlLoadError parseError;
    if (!LoadFile(path, &document, &openError, &parseError))
        return {};
    return ReadPage(document.documentElement(), QByteArray(), QByteArray()).controls;
}

ImportPage ImportXmlParser::ReadPage(
    const QDomElement &root, const QByteArray &name, const QByteArray &orientation)
{
    ImportPage page;
    page.name = name;
    page.orientation = orientation;
    const QDomNodeList controls = root.elementsByTagName(ControlTag);
    for (int i = 0; i < controls.length(); ++i)
        page.controls.append(QtXmlParser::ReadControl(controls.item(i).toElement()));
    return page;
}
