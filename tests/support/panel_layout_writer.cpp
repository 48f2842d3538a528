/*
 * Turns a layout description into files on disk and can generate such descriptions in bulk.
 * WriteLayout walks the sections and writes one file per page as it goes, while the main document
 * that refers to them grows in memory and is written last. GeneratedLayout builds its input from
 * plain counts, so equal arguments give equal layouts.
 */
#include "panel_layout_writer.h"

#include <QDir>
#include <QFile>
#include <QXmlStreamWriter>

namespace {

// Replaces an existing file; false means that it could not be opened or took fewer bytes than
// given.
bool WriteFile(const QString &path, const QByteArray &bytes)
{
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate))
        return false;
    return file.write(bytes) == bytes.size();
}

QByteArray PageFile(const LayoutPage &page)
{
    QByteArray bytes;
    QXmlStreamWriter xml(&bytes);
    xml.writeStartDocument();
    xml.writeStartElement("page");
    for (const LayoutControl &control : page.controls) {
        xml.writeStartElement("control");
        xml.writeAttribute("type", QString::fromUtf8(control.type));
        xml.writeAttribute("rect", QString::fromUtf8(control.rect));
        for (const auto &attr : control.attrs) {
            xml.writeStartElement("attr");
            // The stream writer escapes special characters, so names and values may contain quotes
            // or ampersands.
            xml.writeAttribute("name", QString::fromUtf8(attr.first));
            xml.writeAttribute("value", QString::fromUtf8(attr.second));
            xml.writeEndElement();
        }
        xml.writeEndElement();
    }
    xml.writeEndElement();
    xml.writeEndDocument();
    return bytes;
}

} // namespace

QString WriteLayout(
    const QString &folder, const QByteArray &modelId, const QList<LayoutSection> &sections)
{
    // Creates missing parent folders too, and accepts a folder that already exists.
    QDir().mkpath(folder);
    QByteArray main;
    QXmlStreamWriter xml(&main);
    xml.writeStartDocument();
    xml.writeStartElement("plugin");
    xml.writeAttribute("mode", "test");
    // Runs on across sections so that file names never collide: two sections of two pages give
    // page0.xml to page3.xml.
    int pageNumber = 0;
    for (const LayoutSection &section : sections) {
        xml.writeStartElement("section");
        xml.writeAttribute("name", QString::fromUtf8(section.name));
        for (const LayoutPage &page : section.pages) {
            const QString fileName = QString("page%1.xml").arg(pageNumber++);
            WriteFile(folder + "/" + fileName, PageFile(page));
            xml.writeStartElement("page");
            xml.writeAttribute("name", QString::fromUtf8(page.name));
            xml.writeStartElement("attr");
            xml.writeAttribute("name", "filename");
            // Only the bare file name is stored, without the folder.
            xml.writeAttribute("value", fileName);
            xml.writeEndElement();
            xml.writeEndElement();
        }
        xml.writeEndElement();
    }
    xml.writeEndElement();
    xml.writeEndDocument();
    const QString path = folder + "/" + QString::fromUtf8(modelId) + ".xml";
    WriteFile(path, main);
    return path;
}

QList<LayoutSection> GeneratedLayout(
    int sectionCount, int pagesPerSection, int controlsPerPage, bool bound)
{
    static const char *const types[] = { "text", "button", "combobox", "checkbox", "groupbox",
        "slider", "spinbox", "dial", "switch", "lcd", "editbox", "gauge", "progressbar", "table",
        "richeditbox", "radiobutton", "cargauge", "qmlcargauge" };
    const int typeCount = int(sizeof(types) / sizeof(types[0]));
    QList<LayoutSection> sections;
    // Counts over the whole layout, so each bound control reads a channel of its own: with two
    // pages of 20 controls, the second page starts at "ch20".
    int channel = 0;
    for (int s = 0; s < sectionCount; ++s) {
        LayoutSection section { "Section " + QByteArray::number(s), {} };
        for (int p = 0; p < pagesPerSection; ++p) {
            LayoutPage page { "Page " + QByteArray::number(s) + "." + QByteArray::number(p), {} };
            for (int c = 0; c < controlsPerPage; ++c) {
                LayoutControl control;
                // Starts over after the 18 types, so a page needs at least 18 controls to hold
                // each type.
                control.type = types[c % typeCount];
                // Ten columns, 60 apart, in rows 40 apart; the size of 56 by 36 leaves a gap of 4.
                // Control 23 lands in column 3, row 2: "180 80 56 36".
                control.rect = QByteArray::number((c % 10) * 60) + " "
                    + QByteArray::number((c / 10) * 40) + " 56 36";
                // Ids restart at "c0" on each page, so they are unique only within a page.
                control.attrs.append({ "id", "c" + QByteArray::number(c) });
                control.attrs.append({ "caption", "Control " + QByteArray::number(c) });
                if (bound)
                    control.attrs.append({ "read_channel", "ch" + QByteArray::number(channel++) });
                page.controls.append(control);
            }
            section.pages.append(page);
        }
        sections.append(section);
    }
    return sections;
}
