// Writes layouts (main file and page files) for the panel's tests and benchmark.
#ifndef PANEL_LAYOUT_WRITER_H
#define PANEL_LAYOUT_WRITER_H

#include <QByteArray>
#include <QList>
#include <QPair>
#include <QString>

struct LayoutControl
{
    QByteArray type;
    QByteArray rect;
    QList<QPair<QByteArray, QByteArray>> attrs;
};

struct LayoutPage
{
    QByteArray name;
    QList<LayoutControl> controls;
};

struct LayoutSection
{
    QByteArray name;
    QList<LayoutPage> pages;
};

// Writes folder/<modelId>.xml and one page file per page (page<N>.xml) and
// returns the main file's path.
QString WriteLayout(
    const QString &folder, const QByteArray &modelId, const QList<LayoutSection> &sections);

// A layout of sectionCount sections, pagesPerSection pages each, and
// controlsPerPage controls of the eighteen types in turn, every one bound to
// a channel named "ch<index>" when bound is true.
QList<LayoutSection> GeneratedLayout(
    int sectionCount, int pagesPerSection, int controlsPerPage, bool bound);

#endif // PANEL_LAYOUT_WRITER_H
