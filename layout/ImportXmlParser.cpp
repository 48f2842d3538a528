#include "ImportXmlParser.h"

#include "QtXmlParser.h"

#include <QDomDocument>
#include <QDomNodeList>
#include <QSet>

namespace {

const QString SectionTag = QStringLiteral("section");
const QString PageTag = QStringLiteral("page");
const QString AttrTag = QStringLiteral("attr");

} // namespace

bool ImportXmlParser::Parse(const QByteArray &path)
{
    const QString topPath = QString::fromUtf8(path);
    QDomDocument document;
    if (!QtXmlParser::LoadMainFile(topPath, &document))
        return false;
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
                const QString pagePath = QtXmlParser::PageFilePath(
                    topPath, attr.attribute(QStringLiteral("value")));
                if (checked.contains(pagePath))
                    continue;
                checked.insert(pagePath);
                if (!QtXmlParser::CheckPageFile(pagePath))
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
                const QString pagePath = QtXmlParser::PageFilePath(topPath, value);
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
    if (!QtXmlParser::LoadPageFile(path, &document))
        return {};
    return ReadPage(document.documentElement(), QByteArray(), QByteArray()).controls;
}

ImportPage ImportXmlParser::ReadPage(
    const QDomElement &root, const QByteArray &name, const QByteArray &orientation)
{
    ImportPage page;
    page.name = name;
    page.orientation = orientation;
    page.controls = QtXmlParser::ReadControls(root);
    return page;
}
