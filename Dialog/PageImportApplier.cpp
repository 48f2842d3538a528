/*
 * Reads the XML files of a chosen folder and rebuilds the design from them: navigator items,
 * canvases and placed controls. Import parses first, and StartDesign clears the old design only
 * when there is exactly one section, so a failed parse or a wrong section count leaves the old
 * pages in place. The profile picks ImportPerPage or ImportPerOrientation; both add a page item,
 * append its canvases and fill them through PlaceControls, which has ApplyAttrs set up each
 * component. ShowFirstCanvas comes last because it needs the finished canvas list.
 */
#include "PageImportApplier.h"

#include "DesignerProfile.h"
#include "DesignerPrompts.h"
#include "DragWidget.h"
#include "ExportComponent.h"
#include "ExportWidget.h"
#include "Globals.h"
#include "ImportXmlParser.h"
#include "QtXmlParser.h"

#include <QDial>
#include <QGridLayout>
#include <QPointer>
#include <QTreeWidget>

#include <memory>

namespace {

// The parts of a blank-separated value into rows; missing parts leave rows unchanged.
void SetRowsFromParts(
    ExportComponent *component, const QByteArray &value, std::initializer_list<const char *> rows)
{
    // The split keeps empty parts, so positions hold. "0 100" for minimum, maximum and stepsize
    // sets the first two and leaves stepsize alone. Parts beyond the rows are ignored, and an
    // empty value counts as one empty part, which blanks the first row.
    const QStringList parts = QString::fromUtf8(value).split(QLatin1Char(' '));
    int i = 0;
    for (const char *row : rows) {
        if (i >= parts.size())
            break;
        component->SetValue(QString::fromLatin1(row), parts.at(i++));
    }
}

// Gives the orientation the form in which mode is compared: "landscape" becomes "Landscape". The
// test is needed because an empty string has no first character to change.
QString Capitalised(const QByteArray &orientation)
{
    QString text = QString::fromUtf8(orientation);
    if (!text.isEmpty())
        text[0] = text[0].toUpper();
    return text;
}

QString Opposite(const QByteArray &orientation)
{
    return orientation == "landscape" ? QStringLiteral("portrait") : QStringLiteral("landscape");
}

void ApplyCaptionAttr(ExportComponent *component, const XmlAttr &attr, const QString &value)
{
    if (attr.name == "caption")
        component->SetValue(QStringLiteral("caption"), value);
    else if (attr.name == "style" && attr.value == "bold"
        && component->HasChoice(ExportComponent::StyleChoice))
        component->SetChoiceText(ExportComponent::StyleChoice, QStringLiteral("bold"));
}

bool IsChannelAttr(const XmlAttr &attr)
{
    return attr.name == "read_channel" || attr.name == "write_channel";
}

// The attribute's name carries the direction and its value the channel: write_channel selects
// index 1, read_channel index 0. A component without a direction choice just takes the channel.
void ApplyChannelAttr(ExportComponent *component, const XmlAttr &attr, const QString &value)
{
    if (component->HasChoice(ExportComponent::DirectionChoice))
        component->SetChoiceIndex(
            ExportComponent::DirectionChoice, attr.name == "write_channel" ? 1 : 0);
    component->ChooseChannel(value);
}

// Sets the preview from the range rows whether or not the rows changed; a
// dial's notch target is then taken in whole steps.
void ApplyWholeRange(ExportComponent *component, const QString &value)
{
    const QStringList parts = value.split(QLatin1Char(' '));
    component->ApplyRange();
    if (component->type != QLatin1String("dial") || parts.size() < 3)
        return;
    // The division is between integers: "0 100 2" gives 100 / 40, so a notch target of 2.
    const int step = parts.at(2).toInt();
    auto *dial = qobject_cast<QDial *>(component->Preview());
    // A stepsize of 0 keeps the notch target the range gave.
    if (dial && step != 0)
        dial->setNotchTarget(double((parts.at(1).toInt() - parts.at(0).toInt()) / (step * 20)));
}

void ApplyGaugeAttr(ExportComponent *component, const XmlAttr &attr, const QString &value)
{
    if (attr.name == "style" && attr.value == "segment"
        && component->HasChoice(ExportComponent::StyleChoice)) {
        component->SetChoiceText(ExportComponent::StyleChoice, QStringLiteral("segment"));
    } else if (attr.name == "color") {
        // The colours come with a leading "#", which mid(1) drops: "#ff0000 #00ff00" fills the
        // rows with ff0000 and 00ff00. A single colour sets the low one only.
        const QStringList parts = value.split(QLatin1Char(' '));
        if (parts.size() >= 1)
            component->SetValue(QStringLiteral("lowValueColor"), parts.at(0).mid(1));
        if (parts.size() >= 2)
            component->SetValue(QStringLiteral("highValueColor"), parts.at(1).mid(1));
    } else if (attr.name == "caption") {
        component->SetValue(QStringLiteral("caption"), value);
    } else if (attr.name == "text_size") {
        SetRowsFromParts(component, attr.value, { "numberSize", "digitalSize", "unitSize" });
    } else if (attr.name == "range") {
        SetRowsFromParts(component, attr.value,
            { "minimum", "maximum", "lowValue", "highValue", "subDivs", "indicatorWidth" });
    } else if (attr.name == "read_channel") {
        component->ChooseChannel(value);
    }
}

// While a page's controls are placed, the designer does not paint and the
// property pane, whose trees all share one cell, is not laid out: each new
// tree would otherwise lay out every tree already there. Both catch up once
// at the end.
class PlacementPause
{
public:
    // Both earlier states are read in the initialiser list, before the body switches anything off,
    // so the destructor can restore them and does not enable what was already disabled.
    PlacementPause(QWidget *designer, QLayout *properties)
        : designer(designer)
        , properties(properties)
        , updates(designer->updatesEnabled())
        , layoutEnabled(properties && properties->isEnabled())
    {
        designer->setUpdatesEnabled(false);
        if (properties)
            properties->setEnabled(false);
    }
    ~PlacementPause()
    {
        // A disabled layout does not follow changes, so enabling it is not enough: invalidate
        // drops the cached sizes and activate lays it out once. Updates come back last, so that
        // painting starts from the finished layout.
        if (properties && layoutEnabled) {
            properties->setEnabled(true);
            properties->invalidate();
            properties->activate();
        }
        designer->setUpdatesEnabled(updates);
    }

private:
    QWidget *designer;
    QPointer<QLayout> properties;
    bool updates;
    bool layoutEnabled;
};

} // namespace

PageImportApplier::PageImportApplier(ExportWidget &imported)
    : designer(imported)
    , profile(imported.Profile())
{
}

void PageImportApplier::Import()
{
    const QString chosen
        = DesignerPrompts::askFolder(&designer, QStringLiteral("Choose Or Create Directory"),
            QStringLiteral("/home"), QFileDialog::DontResolveSymlinks);
    if (chosen.isEmpty())
        return;
    // The file is looked for in the chosen folder itself. The export puts it in a subfolder named
    // by the Model ID, so that subfolder is the one to choose: for AB1, the folder AB1 with
    // TopXml_AB1.xml in it.
    const QByteArray topPath = chosen.toUtf8() + "/TopXml_" + GetModelId() + ".xml";
    if (profile.pageFiles == PageFiles::PerPage) {
        auto parser = std::make_unique<QtXmlParser>();
        if (!parser->Parse(topPath))
            return;
        // This refers into the parser, which therefore has to live until the pages are placed. The
        // later call of first() is valid because StartDesign returns true for exactly one section.
        const QList<XmlSection> &sections = parser->sections;
        if (!StartDesign(parser->mode, sections.size(),
                sections.isEmpty() ? QByteArray() : sections.first().name))
            return;
        ImportPerPage(sections.first().pages);
    } else {
        auto parser = std::make_unique<ImportXmlParser>();
        if (!parser->Parse(topPath))
            return;
        const QList<ImportSection> &sections = parser->sections;
        if (!StartDesign(parser->aspectRatio, sections.size(),
                sections.isEmpty() ? QByteArray() : sections.first().name))
            return;
        ImportPerOrientation(sections.first().pages);
    }
    ShowFirstCanvas();
}

bool PageImportApplier::StartDesign(
    const QString &choice, int sections, const QByteArray &sectionName)
{
    designer.aspectRatio = choice;
    if (profile.choice == DesignerChoice::AspectRatio)
        if (QTreeWidgetItem *row = designer.pageProperties->topLevelItem(0))
            row->setText(1, choice);
    if (sections != 1) {
        MessageBoxA(nullptr, "Only support one section.", "Error", MB_OK | MB_ICONERROR);
        return false;
    }
    ClearDesign();
    auto *section = new QTreeWidgetItem(designer.navigator, { QString::fromUtf8(sectionName) });
    section->setFlags(section->flags() | Qt::ItemIsEditable);
    return true;
}

void PageImportApplier::ClearDesign()
{
    QList<DragWidget *> &canvases = designer.canvases;
    QTreeWidgetItem *section = designer.SectionItem();
    const int perPage = profile.canvasesPerPage;
    // Runs backwards so that removing an entry does not shift those still to go. With two pages of
    // two canvases it takes indexes 3, 2, 1 and 0; the index test allows for a list shorter than
    // the pages need. A null section starts at -1 and skips the loop.
    for (int k = section ? section->childCount() - 1 : -1; k >= 0; --k) {
        for (int i = perPage - 1; i >= 0; --i) {
            const int index = perPage * k + i;
            if (index < canvases.size())
                delete canvases.takeAt(index);
        }
        delete section->child(k);
    }
    delete section;
    // Canvases beyond the pages' own (there are none in a sound design).
    qDeleteAll(canvases);
    canvases.clear();
    // The canvas it pointed to is deleted with the others, so the pointer must not be kept.
    designer.currentCanvas = nullptr;
}

// The page files come in the top file's order, a page's one or two at a time.
void PageImportApplier::ImportPerOrientation(const QList<ImportPage> &pages)
{
    // The first two records decide how all are read: if their orientations differ, records are
    // taken in pairs, otherwise each record is a page of its own.
    QString mode = pages.isEmpty() ? QString() : Capitalised(pages.first().orientation);
    if (pages.size() >= 2 && pages.at(1).orientation != pages.first().orientation)
        mode = kBothOrientations;
    QList<DragWidget *> &canvases = designer.canvases;
    const bool both = mode == kBothOrientations;
    // In pairs, records 0 and 1 form the first page, 2 and 3 the second; the page's name comes
    // from the first of the two.
    const int stepSize = both ? 2 : 1;
    for (int i = 0; i < pages.size(); i += stepSize) {
        const ImportPage &first = pages.at(i);
        designer.NewPageItem(QString::fromUtf8(first.name), designer.SectionItem());
        if (both) {
            // A lone last record gets an empty canvas of the other orientation.
            DragWidget *firstCanvas = designer.NewCanvas(QString::fromUtf8(first.orientation));
            canvases.append(firstCanvas);
            PlaceControls(firstCanvas, first.controls);
            if (i + 1 < pages.size()) {
                const ImportPage &second = pages.at(i + 1);
                DragWidget *secondCanvas
                    = designer.NewCanvas(QString::fromUtf8(second.orientation));
                canvases.append(secondCanvas);
                PlaceControls(secondCanvas, second.controls);
            } else {
                canvases.append(designer.NewCanvas(Opposite(first.orientation)));
            }
            continue;
        }
        // A page gets both canvases even when the files have one orientation, since the export
        // counts canvases in pairs. Portrait goes first, as the export gives the even index to the
        // _p file.
        DragWidget *portrait = designer.NewCanvas(QStringLiteral("portrait"));
        DragWidget *landscape = designer.NewCanvas(QStringLiteral("landscape"));
        canvases.append(portrait);
        canvases.append(landscape);
        // An orientation other than the two fills the portrait canvas.
        PlaceControls(mode == kLandscape ? landscape : portrait, first.controls);
    }
}

void PageImportApplier::ImportPerPage(const QList<XmlPage> &pages)
{
    for (const XmlPage &page : pages) {
        designer.NewPageItem(QString::fromUtf8(page.name), designer.SectionItem());
        // The controls go on the newest canvas in the list, so this page's canvases have to be
        // appended before last() is read.
        designer.AppendPageCanvases();
        PlaceControls(designer.canvases.last(), page.controls);
    }
}

void PageImportApplier::PlaceControls(DragWidget *canvas, const QList<XmlControlRecord> &records)
{
    PlacementPause pause(&designer, designer.propertyLayout);
    for (const XmlControlRecord &record : records) {
        if (!DesignerOffers(profile.variant, record.type))
            continue;
        auto *component = new ExportComponent(canvas, QString::fromUtf8(record.type),
            designer.propertyLayout, profile.variant, ExportComponent::Unselected);
        component->setGeometry(record.x, record.y, record.width, record.height);
        // The page's tree covers it once the page is placed.
        component->DeferPropertyTree();
        ApplyAttrs(component, record);
        // A child made while its parent is visible stays hidden until it is shown, and an export
        // with OneAtATime editing leaves out hidden components.
        component->show();
        canvas->components.append(component);
    }
}

// Goes through the attributes in file order; the first branch that fits takes the attribute, and
// one that fits no branch is ignored. A captioned control does not reach the channel branches, so
// a stray read_channel has no effect on it.
void PageImportApplier::ApplyAttrs(ExportComponent *component, const XmlControlRecord &record)
{
    const QString &type = component->type;
    const DesignerControlType *known = profile.FindType(type);
    // A control without a channel is its caption.
    const bool captioned = known && known->channel == NoChannel;
    const bool ranged = type == QLatin1String("slider") || type == QLatin1String("dial");
    for (const XmlAttr &attr : record.attrs) {
        const QString value = QString::fromUtf8(attr.value);
        if (captioned) {
            ApplyCaptionAttr(component, attr, value);
        } else if (ranged && attr.name == "range") {
            SetRowsFromParts(component, attr.value, { "minimum", "maximum", "stepsize" });
            // Rows that already held these values sent no change.
            if (profile.importAppliesRange)
                ApplyWholeRange(component, value);
        } else if ((ranged || type == QLatin1String("editbox")) && IsChannelAttr(attr)) {
            ApplyChannelAttr(component, attr, value);
        } else if (type == QLatin1String("cargauge") && attr.name == "range") {
            SetRowsFromParts(component, attr.value,
                { "minimum", "maximum", "stepsize", "lowValue", "highValue" });
        } else if (type == QLatin1String("cargauge") && attr.name == "read_channel") {
            component->ChooseChannel(value);
        } else if (type == QLatin1String("lcd") && attr.name == "read_channel") {
            component->ChooseChannel(value);
            // The rest of an lcd's attributes are not looked at once its channel is set.
            return;
        } else if (type == QLatin1String("qmlcargauge")) {
            ApplyGaugeAttr(component, attr, value);
        }
    }
}

void PageImportApplier::ShowFirstCanvas()
{
    designer.navigator->expandAll();
    // Shown the first time, the canvas resizes and so raises each of its
    // controls' trees: the page's tree goes over them at once.
    ExportComponent::HeldRaises raises;
    if (!designer.canvases.isEmpty()) {
        designer.currentCanvas = designer.canvases.first();
        designer.currentCanvas->show();
        // Where the canvas takes keys, it takes them at once.
        if (profile.editing == CanvasEditing::Selection)
            designer.currentCanvas->setFocus();
    }
    // Has to follow show(), which raises the controls' trees; Covered is called once the page's
    // tree lies over them.
    designer.RaisePageTree();
    raises.Covered();
}
