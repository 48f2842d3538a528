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
const QString ControlTag = QStringLiteral("control");
const QString AttrTag = QStringLiteral("attr");

void ShowError(const QByteArray &text)
{
    MessageBoxA(nullptr, text.constData(), "Error", MB_OK | MB_ICONERROR);
}

QByteArray MissingMainFileMessage(const QString &path, const QString &openError)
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

// The first element called name below element, in document order.
QDomElement FirstDescendant(const QDomElement &element, const QString &name)
{
    QDomNode node = element.firstChild();
    while (!node.isNull()) {
        if (node.isElement() && node.nodeName() == name)
            return node.toElement();
        if (node.hasChildNodes()) {
            node = node.firstChild();
            continue;
        }
        while (node.nextSibling().isNull()) {
            node = node.parentNode();
            if (node == element)
                return QDomElement();
        }
        node = node.nextSibling();
    }
    return QDomElement();
}

QByteArray Utf8Attribute(const QDomElement &element, const QString &name)
{
    return element.attribute(name).toUtf8();
}

} // namespace

QtXmlParser::QtXmlParser() = default;

bool QtXmlParser::Parse(const QByteArray &path)
{
    const QString mainPath = QString::fromUtf8(path);
    QDomDocument document;
    if (!LoadMainFile(mainPath, &document))
        return false;
    const QDomElement root = document.documentElement();
    mode = root.attribute(QStringLiteral("mode"));
    if (!CheckPages(root, mainPath))
        return false;

    PageFileCache cache;
    const QDomNodeList sectionElements = root.elementsByTagName(SectionTag);
    for (int i = 0; i < sectionElements.length(); ++i)
        sections.append(ReadSection(sectionElements.item(i).toElement(), mainPath, &cache));
    cache.clear();
    PinRecords();
    return true;
}

QString QtXmlParser::PageFilePath(const QDomElement &page, const QString &mainPath)
{
    return PageFilePath(mainPath,
                        FirstDescendant(page, AttrTag).attribute(QStringLiteral("value")));
}

QString QtXmlParser::PageFilePath(const QString &mainPath, const QString &value)
{
    return QFileInfo(mainPath).absolutePath() + QLatin1Char('/') + value;
}

bool QtXmlParser::LoadMainFile(const QString &path, QDomDocument *document)
{
    QFile file(path);
    QString openError;
    if (!XmlFileLoader::Open(&file, &openError)) {
        ShowError(MissingMainFileMessage(path, openError));
        return false;
    }
    XmlLoadError error;
    if (!XmlFileLoader::Load(&file, document, &error)) {
        ShowError(ParseErrorMessage(path, error));
        return false;
    }
    return true;
}

bool QtXmlParser::CheckPageFile(const QString &path)
{
    QFile file(path);
    QString openError;
    if (!XmlFileLoader::Open(&file, &openError)) {
        ShowError(MissingPageFileMessage(path, openError));
        return false;
    }
    QDomDocument document;
    XmlLoadError error;
    if (!XmlFileLoader::Load(&file, &document, &error)) {
        ShowError(ParseErrorMessage(path, error));
        return false;
    }
    return true;
}

bool QtXmlParser::LoadPageFile(const QString &path, QDomDocument *document)
{
    QFile file(path);
    QString openError;
    XmlLoadError error;
    return XmlFileLoader::Open(&file, &openError) && XmlFileLoader::Load(&file, document, &error);
}

bool QtXmlParser::CheckPages(const QDomElement &root, const QString &mainPath)
{
    // A page file named by several pages (nested sections repeat theirs) is
    // checked once.
    QSet<QString> checked;
    const QDomNodeList sectionElements = root.elementsByTagName(SectionTag);
    for (int i = 0; i < sectionElements.length(); ++i) {
        const QDomNodeList pageElements =
                sectionElements.item(i).toElement().elementsByTagName(PageTag);
        for (int j = 0; j < pageElements.length(); ++j) {
            const QString pagePath = PageFilePath(pageElements.item(j).toElement(), mainPath);
            if (checked.contains(pagePath))
                continue;
            if (!CheckPageFile(pagePath))
                return false;
            checked.insert(pagePath);
        }
    }
    return true;
}

XmlSection QtXmlParser::ReadSection(const QDomElement &section, const QString &mainPath)
{
    PageFileCache cache;
    return ReadSection(section, mainPath, &cache);
}

XmlSection QtXmlParser::ReadSection(const QDomElement &section, const QString &mainPath,
                                    PageFileCache *cache)
{
    XmlSection record;
    record.name = Utf8Attribute(section, QStringLiteral("name"));
    const QDomNodeList pageElements = section.elementsByTagName(PageTag);
    for (int i = 0; i < pageElements.length(); ++i) {
        const QDomElement page = pageElements.item(i).toElement();
        const QString pagePath = PageFilePath(page, mainPath);
        auto cached = cache->constFind(pagePath);
        if (cached == cache->constEnd())
            cached = cache->insert(pagePath, ReadPageFile(pagePath));
        XmlPage pageRecord;
        pageRecord.name = Utf8Attribute(page, QStringLiteral("name"));
        pageRecord.controls = cached.value();
        record.pages.append(pageRecord);
    }
    return record;
}

QList<XmlControlRecord> QtXmlParser::ReadPageFile(const QString &pagePath)
{
    // The check pass has accepted the file; if it has gone or changed since,
    // the page is left without controls.
    QDomDocument document;
    if (!LoadPageFile(pagePath, &document))
        return {};
    return ReadPage(document.documentElement(), QByteArray()).controls;
}

XmlPage QtXmlParser::ReadPage(const QDomElement &root, const QByteArray &name)
{
    XmlPage page;
    page.name = name;
    page.controls = ReadControls(root);
    return page;
}

QList<XmlControlRecord> QtXmlParser::ReadControls(const QDomElement &root)
{
    QList<XmlControlRecord> controls;
    const QDomNodeList controlElements = root.elementsByTagName(ControlTag);
    for (int i = 0; i < controlElements.length(); ++i)
        controls.append(ReadControl(controlElements.item(i).toElement()));
    return controls;
}

XmlControlRecord QtXmlParser::ReadControl(const QDomElement &control)
{
    XmlControlRecord record;
    record.type = Utf8Attribute(control, QStringLiteral("type"));
    // Split at every single blank with empty parts kept; a part that is
    // missing or not a 32-bit base-10 integer reads as 0.
    const QStringList rect = control.attribute(QStringLiteral("rect")).split(QLatin1Char(' '));
    record.x = rect.value(0).toInt(nullptr, 10);
    record.y = rect.value(1).toInt(nullptr, 10);
    record.width = rect.value(2).toInt(nullptr, 10);
    record.height = rect.value(3).toInt(nullptr, 10);
    const QDomNodeList attrElements = control.elementsByTagName(AttrTag);
    for (int i = 0; i < attrElements.length(); ++i)
        record.attrs.append(ReadAttr(attrElements.item(i).toElement()));
    return record;
}

XmlAttr QtXmlParser::ReadAttr(const QDomElement &attr)
{
    return XmlAttr { Utf8Attribute(attr, QStringLiteral("name")),
                     Utf8Attribute(attr, QStringLiteral("value")) };
}
