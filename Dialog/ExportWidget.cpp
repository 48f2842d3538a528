#include "ExportWidget.h"

#include "DesignerHostDialog.h"
#include "DesignerPrompts.h"
#include "DragWidget.h"
#include "ExportComponent.h"
#include "Globals.h"
#include "ImportXmlParser.h"
#include "QtXmlParser.h"
#include "StagedFiles.h"

#include <QComboBox>
#include <QDial>
#include <QDir>
#include <QFile>
#include <QFrame>
#include <QGridLayout>
#include <QHeaderView>
#include <QMenu>
#include <QPointer>
#include <QPushButton>
#include <QSplitter>
#include <QTreeWidget>
#include <QXmlStreamWriter>

#include <functional>
#include <memory>

namespace {

struct CanvasGeometry
{
    const char *aspectRatio;
    const char *orientation;
    QRect rect;
};

const CanvasGeometry kCanvasGeometryTable[] = {
    { "1.5", "portrait", { 130, 50, 320, 480 } },
    { "1.5", "landscape", { 50, 130, 480, 320 } },
    { "1.777", "portrait", { 130, 5, 320, 569 } },
    { "1.777", "landscape", { 5, 130, 569, 320 } },
};

// The older designer: one orientation, its mode.
const CanvasGeometry kOlderCanvasGeometry[] = {
    { "", "portrait", { 90, 15, 320, 480 } },
    { "", "landscape", { 15, 95, 480, 320 } },
};

const QString kPortrait = QStringLiteral("Portrait");
const QString kLandscape = QStringLiteral("Landscape");
const QString kBoth = QStringLiteral("Portrait and Landscape");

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

QString Joined(const ExportComponent *component, std::initializer_list<const char *> rows)
{
    QStringList parts;
    for (const char *row : rows)
        parts << component->Value(Latin(row));
    return parts.join(QLatin1Char(' '));
}

QString ChannelText(const ExportComponent *component)
{
    return component->ChoiceText(ExportComponent::ChannelChoice);
}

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

// The parts of a blank-separated value into rows; missing parts leave rows unchanged.
void SetRowsFromParts(
    ExportComponent *component, const QByteArray &value, std::initializer_list<const char *> rows)
{
    const QStringList parts = QString::fromUtf8(value).split(QLatin1Char(' '));
    int i = 0;
    for (const char *row : rows) {
        if (i >= parts.size())
            break;
        component->SetValue(Latin(row), parts.at(i++));
    }
}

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
        return !xml.hasError();
    });
}

// The top file's elements: the one section, and a page element for each page
// of it with the attrs writePageAttrs gives.
void WriteTopElements(QXmlStreamWriter &xml, const QString &ratioName, const QString &ratio,
    QTreeWidgetItem *section, const std::function<void(int)> &writePageAttrs)
{
    xml.writeStartElement(QStringLiteral("plugin"));
    xml.writeAttribute(ratioName, ratio);
    xml.writeStartElement(QStringLiteral("section"));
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

void WriteCaption(QXmlStreamWriter &xml, const ExportComponent *component)
{
    WriteAttr(xml, QStringLiteral("caption"), component->Value(QStringLiteral("caption")));
    if (StyleIsBold(component))
        WriteAttr(xml, QStringLiteral("style"), QStringLiteral("bold"));
}

void WriteSliderOrDial(QXmlStreamWriter &xml, const ExportComponent *component)
{
    const QString &type = component->type;
    if (type == QLatin1String("slider"))
        WriteAttr(xml, QStringLiteral("style"), QStringLiteral("horizontal"));
    if (type == QLatin1String("slider") || type == QLatin1String("dial"))
        WriteAttr(xml, QStringLiteral("range"),
            Joined(component, { "minimum", "maximum", "stepsize" }));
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

void ApplyChannelAttr(ExportComponent *component, const XmlAttr &attr, const QString &value)
{
    if (component->HasChoice(ExportComponent::DirectionChoice))
        component->SetChoiceIndex(
            ExportComponent::DirectionChoice, attr.name == "write_channel" ? 1 : 0);
    component->ChooseChannel(value);
}

} // namespace

ExportWidget::ExportWidget(const QString &aspectText, QWidget *parent, DesignerHostDialog *hostDialog,
    DesignerVariant designerVariant)
    : QWidget(parent)
    , nextPageNumber(1)
    , dialog(hostDialog)
    , mainLayout(nullptr)
    , navigator(nullptr)
    , pageProperties(nullptr)
    , canvasFrame(nullptr)
    , currentCanvas(nullptr)
    , propertyLayout(nullptr)
    , variant(designerVariant)
{
    aspectRatio = variant == OlderDesigner ? aspectText
                                           : aspectText.split(QLatin1Char(' ')).value(2).toLower();

    QSize outer(1170, 670);
    if (HWND window = dialog ? dialog->DesignerWindow() : nullptr) {
        RECT rect {};
        ::GetWindowRect(window, &rect);
        outer = QSize(rect.right - rect.left, rect.bottom - rect.top);
    }
    setGeometry(0, 0, outer.width() - 18, outer.height() - 45);

    mainLayout = new QGridLayout(this);
    QFrame *panes[3];
    for (QFrame *&pane : panes) {
        pane = new QFrame(this);
        pane->setFrameShape(QFrame::StyledPanel);
    }
    auto *splitter = new QSplitter(Qt::Horizontal, this);
    for (QFrame *pane : panes)
        splitter->addWidget(pane);
    splitter->setSizes(
        variant == OlderDesigner ? QList<int> { 100, 300, 140 } : QList<int> { 80, 375, 120 });
    CreateNavigatorPane(panes[0]);
    CreateCanvasPane(panes[1]);
    CreatePropertyPane(panes[2]);

    if (variant == OlderDesigner) {
        currentCanvas = NewCanvas(aspectRatio);
        canvases.append(currentCanvas);
    } else {
        canvases.append(NewCanvas(QStringLiteral("portrait")));
        canvases.append(NewCanvas(QStringLiteral("landscape")));
        canvases.at(1)->hide();
        currentCanvas = canvases.at(0);
    }
    currentCanvas->show();
    mainLayout->addWidget(splitter);

    connect(
        navigator->header(), &QHeaderView::sectionClicked, this, &ExportWidget::OnTreeHeaderClick);
    connect(navigator, &QTreeWidget::itemClicked, this, &ExportWidget::OnNavigatorChanged);
    connect(navigator, &QWidget::customContextMenuRequested, this, &ExportWidget::ShowContextMenu);
}

void ExportWidget::CreateNavigatorPane(QFrame *pane)
{
    auto *grid = new QGridLayout(pane);
    navigator = new QTreeWidget;
    navigator->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    navigator->setColumnCount(1);
    navigator->setHeaderLabel(QStringLiteral("+ New Page"));
    navigator->header()->setSectionsClickable(true);
    auto *section = new QTreeWidgetItem(navigator, { QStringLiteral("Section") });
    section->setFlags(section->flags() | Qt::ItemIsEditable);
    NewPageItem(QStringLiteral("Page 0"));
    navigator->expandAll();
    navigator->setContextMenuPolicy(Qt::CustomContextMenu);
    grid->addWidget(navigator, 0, 0, 3, 2);
    auto *importButton = new QPushButton(QStringLiteral("Import"));
    auto *exportButton = new QPushButton(QStringLiteral("Export"));
    grid->addWidget(importButton, 3, 0);
    grid->addWidget(exportButton, 3, 1);
    connect(importButton, &QPushButton::clicked, this, &ExportWidget::OnClickImport);
    connect(exportButton, &QPushButton::clicked, this, &ExportWidget::OnClickExport);
}

void ExportWidget::CreateCanvasPane(QFrame *pane)
{
    auto *grid = new QGridLayout(pane);
    auto *palette = new DragWidget(this, QStringLiteral("drag"), nullptr, variant);
    palette->setMinimumWidth(94);
    grid->addWidget(palette, 0, 0, 3, 1);
    canvasFrame = new QFrame;
    canvasFrame->setFrameShape(QFrame::Box);
    canvasFrame->setFrameShadow(QFrame::Plain);
    canvasFrame->setLineWidth(1);
    canvasFrame->setMidLineWidth(3);
    canvasFrame->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    grid->addWidget(canvasFrame, 0, 1, 3, 1);
}

void ExportWidget::CreatePropertyPane(QFrame *pane)
{
    propertyLayout = new QGridLayout(pane);
    pageProperties = new QTreeWidget;
    pageProperties->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    pageProperties->setColumnCount(2);
    pageProperties->setHeaderLabels({ QStringLiteral("Property"), QStringLiteral("Value") });
    pageProperties->setColumnWidth(0, variant == OlderDesigner ? 155 : 135);
    pageProperties->setStyleSheet(QStringLiteral("QTreeView::item { height: 20px;}"));
    if (variant == PagesmithDesigner)
        new QTreeWidgetItem(pageProperties, { QStringLiteral("Aspect ratio"), aspectRatio });
    propertyLayout->addWidget(pageProperties, 0, 0);
}

ExportWidget::~ExportWidget()
{
    TearDown();
}

void ExportWidget::TearDown()
{
    const QList<DragWidget *> owned = canvases;
    canvases.clear();
    currentCanvas = nullptr;
    qDeleteAll(owned);
}

QTreeWidgetItem *ExportWidget::SectionItem() const
{
    return navigator ? navigator->topLevelItem(0) : nullptr;
}

QTreeWidgetItem *ExportWidget::NewPageItem(const QString &name)
{
    auto *page = new QTreeWidgetItem({ name });
    page->setFlags(page->flags() | Qt::ItemIsEditable);
    if (variant == PagesmithDesigner) {
        new QTreeWidgetItem(page, { kPortrait });
        new QTreeWidgetItem(page, { kLandscape });
    }
    if (QTreeWidgetItem *section = SectionItem())
        section->addChild(page);
    return page;
}

bool ExportWidget::CanvasRect(const QString &ratio, const QString &orientation, QRect *rect)
{
    for (const CanvasGeometry &entry : kCanvasGeometryTable) {
        if (ratio == QLatin1String(entry.aspectRatio)
            && orientation == QLatin1String(entry.orientation)) {
            *rect = entry.rect;
            return true;
        }
    }
    return false;
}

DragWidget *ExportWidget::NewCanvas(const QString &orientation)
{
    auto *canvas = new DragWidget(canvasFrame, QStringLiteral("drop"), propertyLayout, variant);
    QRect rect;
    if (variant == OlderDesigner) {
        for (const CanvasGeometry &entry : kOlderCanvasGeometry)
            if (aspectRatio == QLatin1String(entry.orientation))
                canvas->setGeometry(entry.rect);
    } else if (CanvasRect(aspectRatio, orientation, &rect)) {
        canvas->setGeometry(rect);
    }
    canvas->hide();
    return canvas;
}

void ExportWidget::RaisePageTree()
{
    if (propertyLayout && propertyLayout->count() > 0)
        if (QWidget *tree = propertyLayout->itemAt(0)->widget())
            tree->raise();
}

// ---------------------------------------------------------------- pages

void ExportWidget::OnTreeHeaderClick(int)
{
    const QString name = QStringLiteral("Page ") + QString::number(nextPageNumber++);
    if (variant == OlderDesigner) {
        QTreeWidgetItem *parentItem = navigator->itemAt(0, 0);
        if (!parentItem)
            parentItem = SectionItem();
        auto *page = new QTreeWidgetItem({ name });
        page->setFlags(page->flags() | Qt::ItemIsEditable);
        if (parentItem)
            parentItem->addChild(page);
        canvases.append(NewCanvas(aspectRatio));
        return;
    }
    QTreeWidgetItem *page = NewPageItem(name);
    page->setExpanded(true);
    canvases.append(NewCanvas(QStringLiteral("portrait")));
    canvases.append(NewCanvas(QStringLiteral("landscape")));
}

int ExportWidget::CanvasIndex(QTreeWidgetItem *item) const
{
    QTreeWidgetItem *parentItem = item->parent();
    if (!parentItem)
        return navigator->indexOfTopLevelItem(item);
    const int row = parentItem->indexOfChild(item);
    if (variant == OlderDesigner)
        return row;
    if (!parentItem->parent())
        return 2 * row;
    QTreeWidgetItem *section = parentItem->parent();
    return row + 2 * section->indexOfChild(parentItem);
}

void ExportWidget::SelectCanvas(QTreeWidgetItem *item)
{
    if (!item)
        return;
    const int index = CanvasIndex(item);
    if (index < 0 || index >= canvases.size())
        return;
    if (currentCanvas)
        currentCanvas->hide();
    DragWidget *canvas = canvases.at(index);
    {
        ExportComponent::HeldRaises raises;
        canvas->show();
        RaisePageTree();
        raises.Covered();
    }
    currentCanvas = canvas;
}

void ExportWidget::OnNavigatorChanged(QTreeWidgetItem *item, int)
{
    QTreeWidgetItem *section = SectionItem();
    if (!section || section->childCount() == 0)
        return;
    SelectCanvas(item);
}

void ExportWidget::ShowContextMenu(const QPoint &position)
{
    QTreeWidgetItem *item = navigator->itemAt(position);
    QTreeWidgetItem *section = SectionItem();
    if (!item || !section || section->childCount() == 0)
        return;
    if (variant == OlderDesigner && !item->parent())
        return;
    navigator->setCurrentItem(item);
    SelectCanvas(item);
    if (item->parent() != section)
        return;
    QMenu menu(this);
    QAction *remove = menu.addAction(QStringLiteral("Remove"));
    if (menu.exec(navigator->viewport()->mapToGlobal(position)) == remove)
        RemovePage(item);
}

void ExportWidget::RemovePage(QTreeWidgetItem *pageItem)
{
    QTreeWidgetItem *section = SectionItem();
    if (!pageItem || !section || pageItem->parent() != section)
        return;
    const int k = section->indexOfChild(pageItem);
    const int perPage = variant == OlderDesigner ? 1 : 2;
    for (int i = perPage - 1; i >= 0; --i) {
        const int index = perPage * k + i;
        if (index >= canvases.size())
            continue;
        DragWidget *canvas = canvases.takeAt(index);
        if (canvas == currentCanvas)
            currentCanvas = nullptr;
        delete canvas;
    }
    delete pageItem;
    // No canvas is shown until the next selection, also when another page's was.
    if (currentCanvas)
        currentCanvas->hide();
    currentCanvas = nullptr;
    navigator->clearSelection();
}

// ---------------------------------------------------------------- export

static HWND DialogWindow(DesignerHostDialog *dialog)
{
    return dialog ? dialog->DesignerWindow() : nullptr;
}

bool ExportWidget::HasDuplicatePage()
{
    QTreeWidgetItem *section = SectionItem();
    QStringList seen;
    for (int k = 0; section && k < section->childCount(); ++k) {
        const QString name = section->child(k)->text(0);
        if (seen.contains(name)) {
            const QByteArray text = variant == OlderDesigner
                ? "Export error.\r\n\nPage \"" + name.toLocal8Bit() + "\" is duplicated"
                : "Export error.\r\n\nPage name \"" + name.toLocal8Bit() + "\" is duplicated.";
            MessageBoxA(nullptr, text.constData(), "Error", MB_OK | MB_ICONERROR);
            return true;
        }
        seen << name;
    }
    return false;
}

QString ExportWidget::PrepareTargetFolder(
    const QString &chosen, const QString &modelId, StagedFiles &files)
{
    const QString target = modelId.isEmpty() ? chosen : chosen + QLatin1Char('/') + modelId;
    if (QDir(target).exists()) {
        if (MessageBoxA(DialogWindow(dialog), "Do you want to replace XML files?",
                "Export XML files", MB_OKCANCEL | MB_ICONINFORMATION)
            != IDOK)
            return QString();
        // They go once the new files are complete.
        if (variant == PagesmithDesigner)
            files.Supersede(FilesMatching(target, QStringLiteral("*.xml")));
    } else if (QDir(chosen).exists() && QDir(chosen).mkdir(modelId)) {
        files.SetCreatedFolder(target);
    }
    return target;
}

void ExportWidget::ReportWriteError(const QString &path)
{
    const QByteArray text
        = "Export error.\r\n\nCan not write the file \"" + path.toLocal8Bit() + "\".";
    MessageBoxA(nullptr, text.constData(), "Error", MB_OK | MB_ICONERROR);
}

void ExportWidget::OnClickExport()
{
    if (HasDuplicatePage())
        return;
    QString mode;
    if (variant == PagesmithDesigner) {
        mode = DesignerPrompts::AskCentred(QStringLiteral("Export to XML files"),
            QStringLiteral("Select a mode to export") + QString(37, QLatin1Char(' ')),
            { kPortrait, kLandscape, kBoth });
        if (mode.isEmpty())
            return;
    }
    const QString chosen
        = DesignerPrompts::askFolder(this, QStringLiteral("Choose Or Create Directory"),
            QStringLiteral("/home"), QFileDialog::DontResolveSymlinks);
    if (chosen.isEmpty())
        return;
    const QString modelId = QString::fromLocal8Bit(GetModelId());
    if (modelId.isEmpty() && variant == PagesmithDesigner)
        return;
    StagedFiles files;
    const QString target = PrepareTargetFolder(chosen, modelId, files);
    if (target.isEmpty())
        return;

    DragWidget *shown = currentCanvas;
    bool written = true;
    if (variant == OlderDesigner) {
        written = WriteOlderFiles(files, target, modelId);
    } else {
        const QString topPath
            = target + QStringLiteral("/TopXml_") + modelId + QStringLiteral(".xml");
        written = WriteTopFile(files, topPath, mode, modelId);
        if (shown)
            shown->hide();
        int nextId = 0;
        for (int i = 0; written && i < canvases.size(); ++i) {
            const QString path = target + QLatin1Char('/') + modelId + QStringLiteral("_Page")
                + QString::number(i / 2)
                + (i % 2 == 0 ? QStringLiteral("_p.xml") : QStringLiteral("_l.xml"));
            written = WritePageFile(files, path, canvases.at(i), &nextId);
        }
    }
    if (shown)
        shown->show();
    QString failedPath;
    if (written && !files.Commit(&failedPath)) {
        ReportWriteError(failedPath);
        written = false;
    }
    if (!written)
        return;
    if (variant == PagesmithDesigner && mode == kPortrait)
        RemoveFiles(target, QStringLiteral("*_l.xml"));
    else if (variant == PagesmithDesigner && mode == kLandscape)
        RemoveFiles(target, QStringLiteral("*_p.xml"));
    MessageBoxA(DialogWindow(dialog), "Export XML files for Android successfully.", "Export",
        MB_OK | MB_ICONINFORMATION);
}

bool ExportWidget::WriteTopFile(
    StagedFiles &files, const QString &path, const QString &mode, const QString &modelId)
{
    QTreeWidgetItem *section = SectionItem();
    const bool written = WriteDocument(files, path, [&](QXmlStreamWriter &xml) {
        WriteTopElements(xml, QStringLiteral("aspect_ratio"), aspectRatio, section, [&](int k) {
            const QString stem = modelId + QStringLiteral("_Page") + QString::number(k);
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
        ReportWriteError(path);
    return written;
}

bool ExportWidget::WritePageFile(
    StagedFiles &files, const QString &path, DragWidget *canvas, int *nextId)
{
    {
        // Only the last of the trees this raises shows.
        ExportComponent::HeldRaises raises;
        canvas->show();
    }
    const bool written = WriteDocument(files, path, [&](QXmlStreamWriter &xml) {
        xml.writeStartElement(QStringLiteral("page"));
        for (ExportComponent *component : canvas->components) {
            if (variant == OlderDesigner) {
                if (component->isHidden())
                    continue;
                WriteOlderControl(xml, component, (*nextId)++);
            } else {
                WriteControl(xml, component, (*nextId)++);
            }
        }
        xml.writeEndElement();
    });
    canvas->hide();
    if (!written)
        ReportWriteError(path);
    return written;
}

static void WriteControlStart(QXmlStreamWriter &xml, ExportComponent *component, int id)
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

static void WriteChannel(QXmlStreamWriter &xml, ExportComponent *component, bool alwaysRead)
{
    const bool write = !alwaysRead && component->Direction() == QLatin1String("Write Channel");
    WriteAttr(xml, write ? QStringLiteral("write_channel") : QStringLiteral("read_channel"),
        ChannelText(component));
}

void ExportWidget::WriteControl(QXmlStreamWriter &xml, ExportComponent *component, int id)
{
    WriteControlStart(xml, component, id);
    const QString &type = component->type;
    if (type == QLatin1String("text")) {
        WriteCaption(xml, component);
    } else {
        WriteSliderOrDial(xml, component);
        if (type == QLatin1String("cargauge"))
            WriteAttr(xml, QStringLiteral("range"),
                Joined(component, { "minimum", "maximum", "stepsize", "lowValue", "highValue" }));
        WriteChannel(
            xml, component, type == QLatin1String("cargauge") || type == QLatin1String("lcd"));
    }
    xml.writeEndElement();
}

void ExportWidget::WriteOlderControl(QXmlStreamWriter &xml, ExportComponent *component, int id)
{
    WriteControlStart(xml, component, id);
    const QString &type = component->type;
    if (type == QLatin1String("text") || type == QLatin1String("button")) {
        WriteCaption(xml, component);
    } else if (type == QLatin1String("qmlcargauge")) {
        WriteAttr(
            xml, QStringLiteral("style"), component->ChoiceText(ExportComponent::StyleChoice));
        WriteAttr(xml, QStringLiteral("color"),
            QLatin1Char('#') + component->Value(QStringLiteral("lowValueColor"))
                + QStringLiteral(" #") + component->Value(QStringLiteral("highValueColor")));
        WriteAttr(xml, QStringLiteral("caption"), component->Value(QStringLiteral("caption")));
        WriteAttr(xml, QStringLiteral("text_size"),
            Joined(component, { "numberSize", "digitalSize", "unitSize" }));
        WriteAttr(xml, QStringLiteral("range"),
            Joined(component,
                { "minimum", "maximum", "lowValue", "highValue", "subDivs", "indicatorWidth" }));
        WriteChannel(xml, component, true);
    } else {
        WriteSliderOrDial(xml, component);
        WriteChannel(xml, component, type == QLatin1String("lcd"));
    }
    xml.writeEndElement();
}

bool ExportWidget::WriteOlderFiles(
    StagedFiles &files, const QString &folder, const QString &modelId)
{
    const QString topPath = folder + QStringLiteral("/TopXml_") + modelId + QStringLiteral(".xml");
    QTreeWidgetItem *section = SectionItem();
    const int pages = section ? section->childCount() : 0;
    const bool written = WriteDocument(files, topPath, [&](QXmlStreamWriter &xml) {
        WriteTopElements(xml, QStringLiteral("mode"), aspectRatio, section, [&](int k) {
            WriteAttr(xml, QStringLiteral("filename"),
                modelId + QStringLiteral("_Page") + QString::number(k) + QStringLiteral(".xml"));
        });
    });
    if (!written) {
        ReportWriteError(topPath);
        return false;
    }
    if (currentCanvas)
        currentCanvas->hide();
    int nextId = 0;
    for (int k = 0; k < pages && k < canvases.size(); ++k) {
        const QString path = folder + QLatin1Char('/') + modelId + QStringLiteral("_Page")
            + QString::number(k) + QStringLiteral(".xml");
        if (!WritePageFile(files, path, canvases.at(k), &nextId))
            return false;
    }
    return true;
}

// ---------------------------------------------------------------- import

void ExportWidget::OnClickImport()
{
    const QString chosen
        = DesignerPrompts::askFolder(this, QStringLiteral("Choose Or Create Directory"),
            QStringLiteral("/home"), QFileDialog::DontResolveSymlinks);
    if (chosen.isEmpty())
        return;
    const QByteArray topPath = chosen.toUtf8() + "/TopXml_" + GetModelId() + ".xml";
    if (variant == OlderDesigner) {
        auto parser = std::make_unique<QtXmlParser>();
        if (!parser->Parse(topPath))
            return;
        aspectRatio = parser->mode;
        if (parser->sections.size() != 1) {
            MessageBoxA(nullptr, "Only support one section.", "Error", MB_OK | MB_ICONERROR);
            return;
        }
        ClearDesign();
        auto *section
            = new QTreeWidgetItem(navigator, { QString::fromUtf8(parser->sections.first().name) });
        section->setFlags(section->flags() | Qt::ItemIsEditable);
        ImportOlderPages(parser->sections.first().pages);
        return;
    }
    auto parser = std::make_unique<ImportXmlParser>();
    if (!parser->Parse(topPath))
        return;
    aspectRatio = parser->aspectRatio;
    if (QTreeWidgetItem *row = pageProperties->topLevelItem(0))
        row->setText(1, aspectRatio);
    if (parser->sections.size() != 1) {
        MessageBoxA(nullptr, "Only support one section.", "Error", MB_OK | MB_ICONERROR);
        return;
    }
    ClearDesign();
    const ImportSection &imported = parser->sections.first();
    auto *section = new QTreeWidgetItem(navigator, { QString::fromUtf8(imported.name) });
    section->setFlags(section->flags() | Qt::ItemIsEditable);
    const QList<ImportPage> &pages = imported.pages;
    QString mode = pages.isEmpty() ? QString() : Capitalised(pages.first().orientation);
    if (pages.size() >= 2 && pages.at(1).orientation != pages.first().orientation)
        mode = kBoth;
    ImportPages(pages, mode);
    ShowFirstCanvas();
}

void ExportWidget::ClearDesign()
{
    QTreeWidgetItem *section = SectionItem();
    const int perPage = variant == OlderDesigner ? 1 : 2;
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
    currentCanvas = nullptr;
}

void ExportWidget::ImportPages(const QList<ImportPage> &pages, const QString &mode)
{
    const bool both = mode == kBoth;
    const int stepSize = both ? 2 : 1;
    for (int i = 0; i < pages.size(); i += stepSize) {
        const ImportPage &first = pages.at(i);
        NewPageItem(QString::fromUtf8(first.name));
        if (both) {
            // A lone last record gets an empty canvas of the other orientation.
            DragWidget *firstCanvas = NewCanvas(QString::fromUtf8(first.orientation));
            canvases.append(firstCanvas);
            PlaceControls(firstCanvas, first.controls);
            if (i + 1 < pages.size()) {
                const ImportPage &second = pages.at(i + 1);
                DragWidget *secondCanvas = NewCanvas(QString::fromUtf8(second.orientation));
                canvases.append(secondCanvas);
                PlaceControls(secondCanvas, second.controls);
            } else {
                canvases.append(NewCanvas(Opposite(first.orientation)));
            }
            continue;
        }
        DragWidget *portrait = NewCanvas(QStringLiteral("portrait"));
        DragWidget *landscape = NewCanvas(QStringLiteral("landscape"));
        canvases.append(portrait);
        canvases.append(landscape);
        // An orientation other than the two fills the portrait canvas.
        PlaceControls(mode == kLandscape ? landscape : portrait, first.controls);
    }
}

void ExportWidget::ImportOlderPages(const QList<XmlPage> &pages)
{
    for (const XmlPage &page : pages) {
        auto *item = new QTreeWidgetItem({ QString::fromUtf8(page.name) });
        item->setFlags(item->flags() | Qt::ItemIsEditable);
        SectionItem()->addChild(item);
        DragWidget *canvas = NewCanvas(aspectRatio);
        canvases.append(canvas);
        PlaceControls(canvas, page.controls);
    }
    navigator->expandAll();
    ExportComponent::HeldRaises raises;
    if (!canvases.isEmpty()) {
        currentCanvas = canvases.first();
        currentCanvas->show();
    }
    RaisePageTree();
    raises.Covered();
}

namespace {

// While a page's controls are placed, the designer does not paint and the
// property pane, whose trees all share one cell, is not laid out: each new
// tree would otherwise lay out every tree already there. Both catch up once
// at the end.
class PlacementPause
{
public:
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

void ExportWidget::PlaceControls(DragWidget *canvas, const QList<XmlControlRecord> &records)
{
    PlacementPause pause(this, propertyLayout);
    for (const XmlControlRecord &record : records) {
        if (!DesignerOffers(variant, record.type))
            continue;
        auto *component = new ExportComponent(canvas, QString::fromUtf8(record.type),
            propertyLayout, variant, ExportComponent::Unselected);
        component->setGeometry(record.x, record.y, record.width, record.height);
        // The page's tree covers it once the page is placed.
        component->DeferPropertyTree();
        if (variant == OlderDesigner)
            ApplyOlderAttrs(component, record);
        else
            ApplyAttrs(component, record);
        component->show();
        canvas->components.append(component);
    }
}

void ExportWidget::ApplyAttrs(ExportComponent *component, const XmlControlRecord &record)
{
    const QString &type = component->type;
    const bool ranged = type == QLatin1String("slider") || type == QLatin1String("dial");
    for (const XmlAttr &attr : record.attrs) {
        const QString value = QString::fromUtf8(attr.value);
        if (type == QLatin1String("text")) {
            ApplyCaptionAttr(component, attr, value);
        } else if (ranged && attr.name == "range") {
            SetRowsFromParts(component, attr.value, { "minimum", "maximum", "stepsize" });
        } else if ((ranged || type == QLatin1String("editbox")) && IsChannelAttr(attr)) {
            ApplyChannelAttr(component, attr, value);
        } else if (type == QLatin1String("cargauge") && attr.name == "range") {
            SetRowsFromParts(component, attr.value,
                { "minimum", "maximum", "stepsize", "lowValue", "highValue" });
        } else if (type == QLatin1String("cargauge") && attr.name == "read_channel") {
            component->ChooseChannel(value);
        } else if (type == QLatin1String("lcd") && attr.name == "read_channel") {
            component->ChooseChannel(value);
            return;
        }
    }
}

void ExportWidget::ApplyOlderAttrs(ExportComponent *component, const XmlControlRecord &record)
{
    const QString &type = component->type;
    const bool captioned = type == QLatin1String("text") || type == QLatin1String("button");
    const bool ranged = type == QLatin1String("slider") || type == QLatin1String("dial");
    for (const XmlAttr &attr : record.attrs) {
        const QString value = QString::fromUtf8(attr.value);
        if (captioned) {
            ApplyCaptionAttr(component, attr, value);
        } else if (ranged && attr.name == "range") {
            const QStringList parts = value.split(QLatin1Char(' '));
            SetRowsFromParts(component, attr.value, { "minimum", "maximum", "stepsize" });
            // Rows that already held these values sent no change.
            component->ApplyRange();
            if (type == QLatin1String("dial") && parts.size() >= 3) {
                const int step = parts.at(2).toInt();
                auto *dial = qobject_cast<QDial *>(component->Preview());
                // A stepsize of 0 keeps the notch target the range gave.
                if (dial && step != 0)
                    dial->setNotchTarget(
                        double((parts.at(1).toInt() - parts.at(0).toInt()) / (step * 20)));
            }
        } else if ((ranged || type == QLatin1String("editbox")) && IsChannelAttr(attr)) {
            ApplyChannelAttr(component, attr, value);
        } else if (type == QLatin1String("lcd") && attr.name == "read_channel") {
            component->ChooseChannel(value);
            return;
        } else if (type == QLatin1String("qmlcargauge")) {
            if (attr.name == "style" && attr.value == "segment"
                && component->HasChoice(ExportComponent::StyleChoice)) {
                component->SetChoiceText(ExportComponent::StyleChoice, QStringLiteral("segment"));
            } else if (attr.name == "color") {
                const QStringList parts = value.split(QLatin1Char(' '));
                if (parts.size() >= 1)
                    component->SetValue(QStringLiteral("lowValueColor"), parts.at(0).mid(1));
                if (parts.size() >= 2)
                    component->SetValue(QStringLiteral("highValueColor"), parts.at(1).mid(1));
            } else if (attr.name == "caption") {
                component->SetValue(QStringLiteral("caption"), value);
            } else if (attr.name == "text_size") {
                SetRowsFromParts(
                    component, attr.value, { "numberSize", "digitalSize", "unitSize" });
            } else if (attr.name == "range") {
                SetRowsFromParts(component, attr.value,
                    { "minimum", "maximum", "lowValue", "highValue", "subDivs", "indicatorWidth" });
            } else if (attr.name == "read_channel") {
                component->ChooseChannel(value);
            }
        }
    }
}

void ExportWidget::ShowFirstCanvas()
{
    navigator->expandAll();
    // Shown the first time, the canvas resizes and so raises each of its
    // controls' trees: the page's tree goes over them at once.
    ExportComponent::HeldRaises raises;
    if (!canvases.isEmpty()) {
        currentCanvas = canvases.first();
        currentCanvas->show();
        currentCanvas->setFocus();
    }
    RaisePageTree();
    raises.Covered();
}
