#include "ImportXmlParser.h"

#include "QtXmlParser.h"

namespace {

bool IsFileName(const XmlFileRecords::Attribute &attr)
{
    return attr.name == QLatin1String("filename");
}

} // namespace

bool ImportXmlParser::Parse(const QByteArray &path)
{
    const QString topPath = QString::fromUtf8(path);
    XmlFileRecords top;
    if (!QtXmlParser::ReadMainFile(topPath, &top))
        return false;
    aspectRatio = top.RootAttribute(QStringLiteral("aspect_ratio"));

    // Every page file is read before a section is appended, in the order of
    // their "filename" attrs: the first that fails is the one reported.
    QtXmlParser::PageFiles files(topPath, top.controls);
    for (const XmlFileRecords::Section &section : top.sections) {
        for (int page : section.pages) {
            for (const XmlFileRecords::Attribute &attr : top.pages[page].attrs) {
                if (IsFileName(attr) && !files.Read(QtXmlParser::PageFilePath(topPath, attr.value)))
                    return false;
            }
        }
    }
    // Each "filename" attr gives one page, in the orientation that the last
    // "orientation" attr before it names.
    for (const XmlFileRecords::Section &section : top.sections) {
        ImportSection record;
        record.name = section.name;
        for (int page : section.pages) {
            QByteArray orientation;
            for (const XmlFileRecords::Attribute &attr : top.pages[page].attrs) {
                if (attr.name == QLatin1String("orientation")) {
                    orientation = attr.value.toUtf8();
                } else if (IsFileName(attr)) {
                    const QString pagePath = QtXmlParser::PageFilePath(topPath, attr.value);
                    record.pages.append(
                        ImportPage { top.pages[page].name, orientation, files.Controls(pagePath) });
                }
            }
        }
        sections.append(record);
    }
    return true;
}
