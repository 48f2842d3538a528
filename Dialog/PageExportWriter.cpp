/*
 * Turns the designer's canvases into one top XML file plus a file for each page or each canvas, as
 * the profile decides. Export checks the page names, asks its questions and then collects the
 * documents in a single StagedFiles, whose Commit puts them in the folder. WritePerPage and
 * WritePerOrientation both write the top file first, then hand one canvas at a time to
 * WritePageFile with a shared id counter. The order of values within an attribute has to suit
 * PageImportApplier, which reads ranges, sizes and colours by position.
 */
#include "PageExportWriter.h"

#include "DesignerHostDialog.h"
#include "DesignerProfile.h"
#include "DesignerPrompts.h"
#include "DragWidget.h"
#include "ExportComponent.h"
#include "ExportWidget.h"
#include "Globals.h"
#include "StagedFiles.h"

#include <QDir>
#include <QFile>
#include <QTreeWidget>
#include <QXmlStreamWriter>

#include <functional>

namespace {

QString Latin(const char *text)
{
    return QString::fromLatin1(text);
}

void WriteAttr(QXmlStreamWriter &xml, const QString &name, const QString &value)
{
    xml.writeEmptyElement(QStringLiteral("attr"));
    xml.writeAttribute(QStringLiteral("name"), name);
    xml.writeAttribute(QStringLiteral("value"), value);
}

// The order of rows is part of the file format, as the import assigns the parts by position. An
// empty value still leaves its blank, so the values "0", "" and "5" join with two blanks between 0
// and 5, and splitting at single blanks finds three parts again.
QString Joined(const ExportComponent *component, std::initializer_list<const char *> rows)
{
    QStringList parts;
    for (const char *row : rows)
        parts << component->Value(Latin(row));
    return parts.join(QLatin1Char(' '));
}

// HasChoice comes first because a component need not have a style choice; without one it counts as
// not bold.
bool StyleIsBold(const ExportComponent *component)
{
    return component->HasChoice(ExportComponent::StyleChoice)
        && component->ChoiceText(ExportComponent::StyleChoice) == QLatin1String("bold");
}

QStringList FilesMatching(const QString &folder, const QString &pattern)
{
    QDir dir(folder);
    QStringList paths;
    for (const QString &name : dir.entryList({ pattern }, QDir::Files | QDir::Hidden))
        paths << dir.filePath(name);
    return paths;
}

void RemoveFiles(const QString &folder, const QString &pattern)
{
    for (const QString &path : FilesMatching(folder, pattern))
        QFile::remove(path);
}

HWND DialogWindow(DesignerHostDialog *dialog)
{
    return dialog ? dialog->DesignerWindow() : nullptr;
}

void ReportWriteError(const QString &path)
{
    const QByteArray text
        = "Export error.\r\n\nCan not write the file \"" + path.toLocal8Bit() + "\".";
    MessageBoxA(nullptr, text.constData(), "Error", MB_OK | MB_ICONERROR);
}

// Stages one document for path, writeBody its elements; false when the file
// could not be created or written.
bool WriteDocument(StagedFiles &files, const QString &path,
    const std::function<void(QXmlStreamWriter &)> &writeBody)
{
    return files.Write(path, [&](QIODevice &device) {
        QXmlStreamWriter xml(&device);
        xml.setAutoFormatting(true);
        xml.writeStartDocument();
        writeBody(xml);
        xml.writeEndDocument();
        // QXmlStreamWriter remembers a failed write to its device, so one test at the end covers
        // the whole document.
        return !xml.hasError();
    });
}

// The top file's elements: the one section, and a page element for each page
// of it with the attrs writePageAttrs gives.
void WriteTopElements(QXmlStreamWriter &xml, const QString &choiceAttr, const QString &choice,
    QTreeWidgetItem *section, const std::function<void(int)> &writePageAttrs)
{
    xml.writeStartElement(QStringLiteral("plugin"));
    xml.writeAttribute(choiceAttr, choice);
    xml.writeStartElement(QStringLiteral("section"));
    // Without a section item the file still gets a section element, with an empty name and no
    // pages.
    xml.writeAttribute(QStringLiteral("name"), section ? section->text(0) : QString());
    for (int k = 0; section && k < section->childCount(); ++k) {
        xml.writeStartElement(QStringLiteral("page"));
        xml.writeAttribute(QStringLiteral("name"), section->child(k)->text(0));
        writePageAttrs(k);
        xml.writeEndElement();
    }
    xml.writeEndElement();
    xml.writeEndElement();
}

// Leaves the control element open: WriteControl adds the other attrs and closes it. The rect is x,
// y, width and height within the canvas, so a control at 10, 20 that is 100 wide and 30 high gives
// "10 20 100 30".
void WriteControlStart(QXmlStreamWriter &xml, const ExportComponent *component, int id)
{
    xml.writeStartElement(QStringLiteral("control"));
    xml.writeAttribute(QStringLiteral("type"), component->type);
    const QRect rect = component->geometry();
    xml.writeAttribute(QStringLiteral("rect"),
        QStringLiteral("%1 %2 %3 %4")
            .arg(rect.x())
            .arg(rect.y())
            .arg(rect.width())
            .arg(rect.height()));
    WriteAttr(xml, QStringLiteral("id"), QString::number(id));
}

void WriteCaption(QXmlStreamWriter &xml, const ExportComponent *component)
{
    WriteAttr(xml, QStringLiteral("caption"), component->Value(QStringLiteral("caption")));
    if (StyleIsBold(component))
        WriteAttr(xml, QStringLiteral("style"), QStringLiteral("bold"));
}

// The attrs of a type of the designer's, before its channel.
void WriteTypeAttrs(QXmlStreamWriter &xml, const ExportComponent *component)
{
    const QString &type = component->type;
    if (type == QLatin1String("slider"))
        WriteAttr(xml, QStringLiteral("style"), QStringLiteral("horizontal"));
    if (type == QLatin1String("slider") || type == QLatin1String("dial")) {
        WriteAttr(
            xml, QStringLiteral("range"), Joined(component, { "minimum", "maximum", "stepsize" }));
    } else if (type == QLatin1String("cargauge")) {
        WriteAttr(xml, QStringLiteral("range"),
            Joined(component, { "minimum", "maximum", "stepsize", "lowValue", "highValue" }));
    } else if (type == QLatin1String("qmlcargauge")) {
        WriteAttr(
            xml, QStringLiteral("style"), component->ChoiceText(ExportComponent::StyleChoice));
        // The rows hold the colours without their "#": ff0000 and 00ff00 become "#ff0000 #00ff00",
        // and the import drops the first character of each part again.
        WriteAttr(xml, QStringLiteral("color"),
            QLatin1Char('#') + component->Value(QStringLiteral("lowValueColor"))
                + QStringLiteral(" #") + component->Value(QStringLiteral("highValueColor")));
        WriteAttr(xml, QStringLiteral("caption"), component->Value(QStringLiteral("caption")));
        WriteAttr(xml, QStringLiteral("text_size"),
            Joined(component, { "numberSize", "digitalSize", "unitSize" }));
        // Unlike the cargauge range, this one has no stepsize: its third part is lowValue.
        WriteAttr(xml, QStringLiteral("range"),
            Joined(component,
                { "minimum", "maximum", "lowValue", "highValue", "subDivs", "indicatorWidth" }));
    }
}

// alwaysRead overrides the component's direction, for types the profile marks FixedReadChannel.
// Otherwise the exact text "Write Channel" gives write_channel, and a different direction falls
// back to read_channel.
void WriteChannel(QXmlStreamWriter &xml, const ExportComponent *component, bool alwaysRead)
{
    const bool write = !alwaysRead && component->Direction() == QLatin1String("Write Channel");
    WriteAttr(xml, write ? QStringLiteral("write_channel") : QStringLiteral("read_channel"),
        component->ChoiceText(ExportComponent::ChannelChoice));
}

// A control without a channel is its caption; any other, a type the designer
// does not have too, ends with its channel.
void WriteControl(
    QXmlStreamWriter &xml, const DesignerProfile &profile, const ExportComponent *component, int id)
{
    WriteControlStart(xml, component, id);
    const DesignerControlType *known = profile.FindType(component->type);
    if (known && known->channel == NoChannel) {
        WriteCaption(xml, component);
    } else {
        // known is null for a type the profile lacks: it gets no type attrs, but still a channel,
        // whose direction comes from the component.
        if (known)
            WriteTypeAttrs(xml, component);
        WriteChannel(xml, component, known && known->channel == FixedReadChannel);
    }
    xml.writeEndElement();
}

} // namespace

PageExportWriter::PageExportWriter(ExportWidget &exported)
    : designer(exported)
    , profile(exported.Profile())
{
}

// Page names are compared exactly, case included, and the first repeat ends the search, so Front,
// Rear, Front, Rear reports Front alone. Without a section item there is nothing to compare.
bool PageExportWriter::HasDuplicatePage() const
{
    QTreeWidgetItem *section = designer.SectionItem();
    QStringList seen;
    for (int k = 0; section && k < section->childCount(); ++k) {
        const QString name = section->child(k)->text(0);
        if (seen.contains(name)) {
            const QByteArray text
                = profile.duplicatePageBefore + name.toLocal8Bit() + profile.duplicatePageAfter;
            MessageBoxA(nullptr, text.constData(), "Error", MB_OK | MB_ICONERROR);
            return true;
        }
        seen << name;
    }
    return false;
}

// With a Model ID the target is a subfolder of the chosen one: "/home/work" and "AB1" give
// "/home/work/AB1". Without one it is the chosen folder itself. The "" returned on Cancel makes
// Export stop before a document is staged.
QString PageExportWriter::PrepareTargetFolder(
    const QString &chosen, const QString &modelId, StagedFiles &files)
{
    const QString target = modelId.isEmpty() ? chosen : chosen + QLatin1Char('/') + modelId;
    if (QDir(target).exists()) {
        if (MessageBoxA(DialogWindow(designer.dialog), "Do you want to replace XML files?",
                "Export XML files", MB_OKCANCEL | MB_ICONINFORMATION)
            != IDOK)
            return QString();
        // They go once the new files are complete.
        if (profile.replacesFolderFiles)
            files.Supersede(FilesMatching(target, QStringLiteral("*.xml")));
    } else if (QDir(chosen).exists() && QDir(chosen).mkdir(modelId)) {
        files.SetCreatedFolder(target);
    }
    return target;
}

void PageExportWriter::Export()
{
    if (HasDuplicatePage())
        return;
    // Stays empty where the profile does not ask. The later tests against kPortrait and kLandscape
    // then both fail, which has the effect of both orientations.
    QString mode;
    if (profile.asksExportMode) {
        mode = DesignerPrompts::AskCentred(QStringLiteral("Export to XML files"),
            QStringLiteral("Select a mode to export") + QString(37, QLatin1Char(' ')),
            { kPortrait, kLandscape, kBothOrientations });
        if (mode.isEmpty())
            return;
    }
    const QString chosen
        = DesignerPrompts::askFolder(&designer, QStringLiteral("Choose Or Create Directory"),
            QStringLiteral("/home"), QFileDialog::DontResolveSymlinks);
    if (chosen.isEmpty())
        return;
    const QString modelId = QString::fromLocal8Bit(GetModelId());
    if (modelId.isEmpty() && profile.needsModelId)
        return;
    StagedFiles files;
    const QString target = PrepareTargetFolder(chosen, modelId, files);
    if (target.isEmpty())
        return;

    // The page writers hide the current canvas and show the others in turn, so the current one is
    // remembered here and shown again, after a failure too.
    DragWidget *shown = designer.currentCanvas;
    bool written = profile.pageFiles == PageFiles::PerPage
        ? WritePerPage(files, target, modelId)
        : WritePerOrientation(files, target, modelId, mode);
    if (shown)
        shown->show();
    QString failedPath;
    // Nothing is committed once a write has failed. That failure was reported where it happened,
    // so only a failed Commit is reported here.
    if (written && !files.Commit(&failedPath)) {
        ReportWriteError(failedPath);
        written = false;
    }
    if (!written)
        return;
    // WritePerOrientation stages both orientations whatever the mode, so the unwanted ones are
    // deleted after the commit. This also takes files of that orientation which were in the folder
    // before: in portrait mode, AB1_Page0_l.xml goes.
    if (mode == kPortrait)
        RemoveFiles(target, QStringLiteral("*_l.xml"));
    else if (mode == kLandscape)
        RemoveFiles(target, QStringLiteral("*_p.xml"));
    MessageBoxA(DialogWindow(designer.dialog), "Export XML files for Android successfully.",
        "Export", MB_OK | MB_ICONINFORMATION);
}

bool PageExportWriter::WritePerOrientation(
    StagedFiles &files, const QString &folder, const QString &modelId, const QString &mode)
{
    const QString topPath = folder + QStringLiteral("/TopXml_") + modelId + QStringLiteral(".xml");
    QTreeWidgetItem *section = designer.SectionItem();
    bool written = WriteDocument(files, topPath, [&](QXmlStreamWriter &xml) {
        WriteTopElements(xml, Latin(profile.choiceAttr), designer.aspectRatio, section, [&](int k) {
            const QString stem = modelId + QStringLiteral("_Page") + QString::number(k);
            // An orientation attr is followed by the filename attr that belongs to it. With
            // kBothOrientations or an empty mode both pairs are written, portrait first: page 2 of
            // AB1 names AB1_Page2_p.xml, then AB1_Page2_l.xml.
            if (mode != kLandscape) {
                WriteAttr(xml, QStringLiteral("orientation"), QStringLiteral("portrait"));
                WriteAttr(xml, QStringLiteral("filename"), stem + QStringLiteral("_p.xml"));
            }
            if (mode != kPortrait) {
                WriteAttr(xml, QStringLiteral("orientation"), QStringLiteral("landscape"));
                WriteAttr(xml, QStringLiteral("filename"), stem + QStringLiteral("_l.xml"));
            }
        });
    });
    if (!written)
        ReportWriteError(topPath);
    if (designer.currentCanvas)
        designer.currentCanvas->hide();
    // The counter runs on through all page files, so ids do not restart: after a first canvas with
    // three controls, the second begins at 3.
    int nextId = 0;
    const QList<DragWidget *> &canvases = designer.canvases;
    // Canvases lie in pairs, portrait at the even index and landscape at the odd one: index 4 is
    // the _p file of page 2 and index 5 its _l file. Having written in the condition stops the
    // loop at the first failure.
    for (int i = 0; written && i < canvases.size(); ++i) {
        const QString path = folder + QLatin1Char('/') + modelId + QStringLiteral("_Page")
            + QString::number(i / 2)
            + (i % 2 == 0 ? QStringLiteral("_p.xml") : QStringLiteral("_l.xml"));
        written = WritePageFile(files, path, canvases.at(i), &nextId);
    }
    return written;
}

bool PageExportWriter::WritePerPage(
    StagedFiles &files, const QString &folder, const QString &modelId)
{
    const QString topPath = folder + QStringLiteral("/TopXml_") + modelId + QStringLiteral(".xml");
    QTreeWidgetItem *section = designer.SectionItem();
    const int pages = section ? section->childCount() : 0;
    const bool written = WriteDocument(files, topPath, [&](QXmlStreamWriter &xml) {
        WriteTopElements(xml, Latin(profile.choiceAttr), designer.aspectRatio, section, [&](int k) {
            WriteAttr(xml, QStringLiteral("filename"),
                modelId + QStringLiteral("_Page") + QString::number(k) + QStringLiteral(".xml"));
        });
    });
    if (!written) {
        ReportWriteError(topPath);
        return false;
    }
    if (designer.currentCanvas)
        designer.currentCanvas->hide();
    int nextId = 0;
    const QList<DragWidget *> &canvases = designer.canvases;
    // A file for each of the section's pages, from the first canvases on.
    for (int k = 0; k < pages && k < canvases.size(); ++k) {
        const QString path = folder + QLatin1Char('/') + modelId + QStringLiteral("_Page")
            + QString::number(k) + QStringLiteral(".xml");
        if (!WritePageFile(files, path, canvases.at(k), &nextId))
            return false;
    }
    return true;
}

// Shows the canvas while its controls are read and hides it again whether or not the writing
// worked. The caller keeps nextId, which moves on by one for each control written.
bool PageExportWriter::WritePageFile(
    StagedFiles &files, const QString &path, DragWidget *canvas, int *nextId)
{
    {
        // Only the last of the trees this raises shows.
        ExportComponent::HeldRaises raises;
        canvas->show();
    }
    // Controls removed one at a time stay in the list, hidden.
    const bool skipHidden = profile.editing == CanvasEditing::OneAtATime;
    const bool written = WriteDocument(files, path, [&](QXmlStreamWriter &xml) {
        xml.writeStartElement(QStringLiteral("page"));
        for (ExportComponent *component : canvas->components) {
            // isHidden tests the control's own state, not whether its canvas shows. The skip comes
            // before the id is taken, so hidden controls leave no gap in the ids.
            if (skipHidden && component->isHidden())
                continue;
            WriteControl(xml, profile, component, (*nextId)++);
        }
        xml.writeEndElement();
    });
    canvas->hide();
    if (!written)
        ReportWriteError(path);
    return written;
}
