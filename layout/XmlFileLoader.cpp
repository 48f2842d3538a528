/*
 * Turns XML into flat record lists in two passes over the same input: a raw scan that can refuse
 * the document by its counts, then a stream reader pass that feeds element starts and ends to a
 * RecordBuilder. Files up to MaxHeldFile are held in memory for both passes; larger ones are read
 * from the device twice, with a seek back between. The builder appends to the caller's records as
 * it goes, so an error found late leaves them partly filled. The first error of either pass ends
 * the work.
 */
#include "XmlFileLoader.h"

#include "StartTagScanner.h"

#include <QBuffer>
#include <QFile>
#include <QFileInfo>
#include <QVarLengthArray>
#include <QXmlStreamReader>

#include <algorithm>
#include <cstring>

namespace {

void TakeError(const QXmlStreamReader &reader, XmlLoadError *error)
{
    error->message = reader.errorString();
    error->line = int(reader.lineNumber());
    error->column = int(reader.columnNumber());
}

// Sums the lengths of the values in UTF-16 units, as the reader hands them over with entities
// expanded and declared defaults added. Names are not counted.
qint64 AttributeCharacters(const QXmlStreamAttributes &attributes)
{
    qint64 count = 0;
    for (const QXmlStreamAttribute &attribute : attributes)
        count += attribute.value().size();
    return count;
}

// Null stays null, as in a document built from the same stream.
QString ToString(const QStringRef &text)
{
    return text.isNull() ? QString() : text.toString();
}

// Makes the records from the elements of one pass, as they start and end.
class RecordBuilder
{
public:
    // Keeps the pointer without owning it, so the records must outlive the builder.
    explicit RecordBuilder(XmlFileRecords *records)
        : records(records)
    {
    }

    void Start(const QStringRef &name, const QXmlStreamAttributes &attributes, int depth);
    void End();

private:
    // Other stands for the root, each attr and unknown names: they open no record but still need
    // an entry, so that End pops the right one.
    enum Kind : char { Other, Section, Page, Control };

    void StartRoot(const QXmlStreamAttributes &attributes);
    void StartSection(const QXmlStreamAttributes &attributes);
    void StartPage(const QXmlStreamAttributes &attributes);
    void StartControl(const QXmlStreamAttributes &attributes);
    void StartAttr(const QXmlStreamAttributes &attributes);

    XmlFileRecords *records;
    // Per open element its kind, and the open sections, pages and controls;
    // the depth is limited, so none of them grows beyond its first size.
    QVarLengthArray<Kind, XmlFileLoader::MaxDepth> open;
    // Indexes, not pointers, because an append to a record list may move the records already in
    // it.
    QVarLengthArray<int, XmlFileLoader::MaxDepth> openSections;
    QVarLengthArray<int, XmlFileLoader::MaxDepth> openPages;
    QVarLengthArray<int, XmlFileLoader::MaxDepth> openControls;
};

// Pushes exactly one kind per element, which the matching End takes off. The root is told by its
// depth alone, so a root named "page" makes no page record. For a control in a page in a section
// below the root, open holds Other, Section, Page, Control.
void RecordBuilder::Start(const QStringRef &name, const QXmlStreamAttributes &attributes, int depth)
{
    Kind kind = Other;
    if (depth == 1) {
        StartRoot(attributes);
    } else if (name == QLatin1String("control")) {
        kind = Control;
        StartControl(attributes);
    } else if (name == QLatin1String("attr")) {
        StartAttr(attributes);
    } else if (name == QLatin1String("page")) {
        kind = Page;
        StartPage(attributes);
    } else if (name == QLatin1String("section")) {
        kind = Section;
        StartSection(attributes);
    }
    open.append(kind);
}

void RecordBuilder::End()
{
    switch (open.last()) {
    case Section:
        openSections.removeLast();
        break;
    case Page:
        openPages.removeLast();
        break;
    case Control:
        openControls.removeLast();
        break;
    case Other:
        break;
    }
    open.removeLast();
}

void RecordBuilder::StartRoot(const QXmlStreamAttributes &attributes)
{
    for (const QXmlStreamAttribute &attribute : attributes)
        records->rootAttributes.append(
            { ToString(attribute.qualifiedName()), ToString(attribute.value()) });
}

void RecordBuilder::StartSection(const QXmlStreamAttributes &attributes)
{
    // Taken before the append, so it is the index that the new section is about to get: 0 for the
    // first.
    openSections.append(records->sections.size());
    records->sections.append(
        XmlFileRecords::Section { attributes.value(QLatin1String("name")).toUtf8(), {} });
}

void RecordBuilder::StartPage(const QXmlStreamAttributes &attributes)
{
    const int page = records->pages.size();
    records->pages.append(
        XmlFileRecords::Page { attributes.value(QLatin1String("name")).toUtf8(), {} });
    // Each open section gets the page, not just the innermost: with sections 0 and 1 open, page 3
    // is listed in both.
    for (int section : openSections)
        records->sections[section].pages.append(page);
    openPages.append(page);
}

// Controls go into one list for the whole file, with no link to their page or section. Their attrs
// start empty and are filled by StartAttr through the index kept here.
void RecordBuilder::StartControl(const QXmlStreamAttributes &attributes)
{
    XmlControlRecord control;
    control.type = attributes.value(QLatin1String("type")).toUtf8();
    ReadRect(attributes.value(QLatin1String("rect")), &control);
    openControls.append(records->controls.size());
    records->controls.append(control);
}

// An attr inside a control inside a page is stored twice, as UTF-8 in the control and as QString
// in the page. Outside both it is dropped. Repeated names are kept as separate entries.
void RecordBuilder::StartAttr(const QXmlStreamAttributes &attributes)
{
    const QStringRef name = attributes.value(QLatin1String("name"));
    const QStringRef value = attributes.value(QLatin1String("value"));
    if (!openControls.isEmpty()) {
        const XmlAttr attr { name.toUtf8(), value.toUtf8() };
        for (int control : openControls)
            records->controls[control].attrs.append(attr);
    }
    if (!openPages.isEmpty()) {
        const XmlFileRecords::Attribute attr { ToString(name), ToString(value) };
        for (int page : openPages)
            records->pages[page].attrs.append(attr);
    }
}

// The stream reader's pass with the limits of a hostile file: the first error,
// its own or one of the limits, ends it.
bool ReadDocument(QIODevice *device, XmlFileRecords *records, XmlLoadError *error)
{
    QXmlStreamReader reader(device);
    // Names are then compared as written, prefix included, so "x:page" is not taken for a page.
    reader.setNamespaceProcessing(false);
    RecordBuilder builder(records);
    int depth = 0;
    // Markup and escapes only ever shrink a document; it grows through
    // entities and through attribute defaults repeated on every element, both
    // of which only a document type declares.
    bool mayGrow = false;
    qint64 delivered = 0;
    while (!reader.atEnd()) {
        switch (reader.readNext()) {
        case QXmlStreamReader::DTD:
            // A document type can only stand before the root element, so counting from here on
            // misses nothing that it could lengthen.
            mayGrow = true;
            break;
        case QXmlStreamReader::StartElement:
            // The root has depth 1, so 64 levels pass and the 65th is refused.
            if (++depth > XmlFileLoader::MaxDepth) {
                reader.raiseError(QStringLiteral("Elements are nested more than %1 deep.")
                                      .arg(XmlFileLoader::MaxDepth));
                // Leaves only the switch; the raised error makes atEnd true, which ends the loop.
                // As Start is not called for this element, the builder's stacks stay within
                // MaxDepth.
                break;
            }
            {
                // A copy of the element's attributes, taken once.
                const QXmlStreamAttributes attributes = reader.attributes();
                if (mayGrow)
                    delivered += AttributeCharacters(attributes);
                builder.Start(reader.qualifiedName(), attributes, depth);
                break;
            }
        case QXmlStreamReader::EndElement:
            --depth;
            builder.End();
            break;
        // Text makes no record; it matters only for the growth count.
        case QXmlStreamReader::Characters:
            if (mayGrow)
                delivered += reader.text().size();
            break;
        default:
            break;
        }
        // Compares what was delivered with how far the input has been read. At offset 1000, up to
        // 4195304 characters may have been delivered (1000 + 4194304). The test of hasError keeps
        // an earlier error from being replaced.
        if (mayGrow && !reader.hasError()
            && delivered > reader.characterOffset() + XmlFileLoader::MaxGrowth)
            reader.raiseError(QStringLiteral("The document expands by more than %1 characters.")
                                  .arg(XmlFileLoader::MaxGrowth));
    }
    // The loop also ends on an error, so its end alone does not mean success.
    if (reader.hasError()) {
        TakeError(reader, error);
        return false;
    }
    return true;
}

// The scan's finding as the error it makes; false when there is one.
bool TakeScan(const StartTagScanner &scanner, StartTagScanner::Result result, XmlLoadError *error)
{
    // The place comes from the scanner, since the stream reader has not run yet. On Fine the error
    // is left untouched.
    switch (result) {
    case StartTagScanner::TooManyAttributes:
        *error = XmlLoadError { QStringLiteral("An element has more than %1 attributes.")
                                    .arg(XmlFileLoader::MaxAttributes),
            scanner.line, scanner.column };
        return false;
    case StartTagScanner::TooManyReferences:
        *error = XmlLoadError { QStringLiteral("More than %1 references to entities.")
                                    .arg(XmlFileLoader::MaxEntityReferences),
            scanner.line, scanner.column };
        return false;
    case StartTagScanner::Fine:
        break;
    }
    return true;
}

} // namespace

QString XmlFileRecords::RootAttribute(const QString &name) const
{
    for (const Attribute &attribute : rootAttributes) {
        if (attribute.name == name)
            return attribute.value;
    }
    return QString();
}

bool XmlFileLoader::Open(QFile *file, QString *errorText)
{
    const QFileInfo info(file->fileName());
    // A path that does not exist goes on to open, whose error string then gives the reason.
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

bool XmlFileLoader::Read(QFile *file, XmlFileRecords *records, XmlLoadError *error)
{
    // A file of exactly 67108864 bytes is still held whole.
    if (file->size() > MaxHeldFile)
        return ReadInPieces(file, records, error);
    // Text mode drops every carriage return; doing it here over the whole
    // file at once is far quicker than the device's reads.
    const bool text = file->isTextModeEnabled();
    // Off only while readAll runs, then set back, so the caller's file keeps the mode it was
    // opened in.
    file->setTextModeEnabled(false);
    QByteArray bytes = file->readAll();
    file->setTextModeEnabled(text);
    // Without a carriage return nothing is moved. Otherwise the kept bytes close up and the rest
    // is cut: "a\r\nb" shrinks from 4 bytes to 3.
    if (text && std::memchr(bytes.constData(), '\r', size_t(bytes.size())))
        bytes.resize(int(std::remove(bytes.begin(), bytes.end(), '\r') - bytes.begin()));
    return Read(bytes, records, error);
}

bool XmlFileLoader::Read(const QByteArray &bytes, XmlFileRecords *records, XmlLoadError *error)
{
    // The scan runs over the whole file first, so its findings come before
    // any error of the stream reader.
    StartTagScanner scanner;
    if (!TakeScan(scanner, scanner.Scan(bytes, MaxAttributes, MaxEntityReferences), error))
        return false;
    QBuffer device;
    // Must come before open, as an open buffer does not accept new data.
    device.setData(bytes);
    device.open(QIODevice::ReadOnly);
    return ReadDocument(&device, records, error);
}

// The scan starts at the file's current position but the reader starts at 0, so the file should
// come here freshly opened.
bool XmlFileLoader::ReadInPieces(QFile *file, XmlFileRecords *records, XmlLoadError *error)
{
    StartTagScanner scanner;
    if (!TakeScan(scanner, scanner.Scan(file, MaxAttributes, MaxEntityReferences), error))
        return false;
    // The scan has used up the device; without the seek the reader would find no document. A
    // failed seek has no place in the text, hence line and column 0.
    if (!file->seek(0)) {
        *error = XmlLoadError { file->errorString(), 0, 0 };
        return false;
    }
    return ReadDocument(file, records, error);
}

// "10 20 300" gives 10, 20, 300 and 0. "1  2" has an empty second part and gives 1, 0, 2 and 0. An
// empty rect gives four zeros, and anything after the fourth part is ignored.
void ReadRect(const QStringRef &rect, XmlControlRecord *control)
{
    // The first four parts of the split, found without making the others.
    int32_t *const fields[] = { &control->x, &control->y, &control->width, &control->height };
    int from = 0;
    for (int32_t *field : fields) {
        // After a trailing blank, from equals the size and one empty part is still read; it is
        // greater only once the last part has been taken.
        if (from > rect.size()) {
            *field = 0;
            continue;
        }
        int blank = rect.indexOf(QLatin1Char(' '), from);
        if (blank < 0)
            blank = rect.size();
        *field = rect.mid(from, blank - from).toInt(nullptr, 10);
        from = blank + 1;
    }
}
