/*
 * Loads a layout from a main XML file and the page files it names. Parse reads the main file,
 * AppendSections reads the page files through a PageFiles cache and builds the sections, and the
 * records are pinned last. The first failure shows a message box and ends the parse before any
 * section is appended.
 */
#include "QtXmlParser.h"

#include "windows.h"

#include <QFile>
#include <QFileInfo>

namespace {

// Returns only after the box is closed. MessageBoxA takes 8-bit text, which is why the messages
// are built with toLocal8Bit.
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

} // namespace

QtXmlParser::QtXmlParser() = default;

bool QtXmlParser::Parse(const QByteArray &path)
{
    const QString mainPath = QString::fromUtf8(path);
    XmlFileRecords main;
    if (!ReadMainFile(mainPath, &main))
        return false;
    // Set before the page files are read, so it keeps the new value even when one of them fails.
    mode = main.RootAttribute(QStringLiteral("mode"));

    // The page files' own lists are gone before the records are pinned, so
    // that pinning copies nothing.
    if (!AppendSections(mainPath, main))
        return false;
    PinRecords();
    return true;
}

bool QtXmlParser::AppendSections(const QString &mainPath, const XmlFileRecords &main)
{
    // Every page file is read before a record is appended, in the order of
    // the sections and their pages: the first that fails is the one reported.
    PageFiles files(mainPath, main.controls);
    for (const XmlFileRecords::Section &section : main.sections) {
        for (int page : section.pages) {
            if (!files.Read(PageFilePath(mainPath, main.pages[page])))
                return false;
        }
    }
    for (const XmlFileRecords::Section &section : main.sections) {
        XmlSection record;
        record.name = section.name;
        for (int page : section.pages) {
            XmlPage pageRecord;
            pageRecord.name = main.pages[page].name;
            // The first loop has read every path built here, so the lookup finds its entry.
            pageRecord.controls = files.Controls(PageFilePath(mainPath, main.pages[page]));
            record.pages.append(pageRecord);
        }
        sections.append(record);
    }
    return true;
}

QString QtXmlParser::PageFilePath(const QString &mainPath, const QString &value)
{
    // For the main file C:/a/main.xml the value p.xml gives C:/a/p.xml. The parts are joined but
    // not normalised, so sub/../p.xml would be a separate cache key for the same file.
    return QFileInfo(mainPath).absolutePath() + QLatin1Char('/') + value;
}

// A page without attrs gives the folder path with a trailing slash.
QString QtXmlParser::PageFilePath(const QString &mainPath, const XmlFileRecords::Page &page)
{
    // The first attr below the page names its file, whatever its own name.
    return PageFilePath(mainPath, page.attrs.isEmpty() ? QString() : page.attrs.first().value);
}

bool QtXmlParser::ReadMainFile(const QString &path, XmlFileRecords *records)
{
    QFile file(path);
    QString openError;
    if (!XmlFileLoader::Open(&file, &openError)) {
        ShowError(MissingMainFileMessage(path, openError));
        return false;
    }
    XmlLoadError error;
    if (!XmlFileLoader::Read(&file, records, &error)) {
        ShowError(ParseErrorMessage(path, error));
        return false;
    }
    return true;
}

QtXmlParser::PageFiles::PageFiles(
    const QString &mainPath, const QList<XmlControlRecord> &mainControls)
{
    const QFileInfo main(mainPath);
    // The key is built exactly as for a page that names the main file, so Read finds it and does
    // not open that file again.
    controls.insert(PageFilePath(mainPath, main.fileName()), mainControls);
}

bool QtXmlParser::PageFiles::Read(const QString &path)
{
    if (controls.contains(path))
        return true;
    QFile file(path);
    QString openError;
    if (!XmlFileLoader::Open(&file, &openError)) {
        ShowError(MissingPageFileMessage(path, openError));
        return false;
    }
    XmlFileRecords records;
    XmlLoadError error;
    if (!XmlFileLoader::Read(&file, &records, &error)) {
        ShowError(ParseErrorMessage(path, error));
        return false;
    }
    // Reached only after a complete read, so a failed file leaves no entry.
    controls.insert(path, records.controls);
    return true;
}

QList<XmlControlRecord> QtXmlParser::PageFiles::Controls(const QString &path) const
{
    // A path that was not read gives an empty list, the same as a file without controls.
    return controls.value(path);
}
