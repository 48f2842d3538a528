/*
 * Lays out the designer's three panes and keeps the navigator's items and the flat canvas list in
 * step. Page k of the section owns the canvases from perPage * k on, so whatever adds or removes
 * an item must do the same to the list. A click turns the item into an index, hides the current
 * canvas and shows the one found. Components on the canvases put their property trees into the
 * shared property layout, where the page's own tree comes first.
 */
#include "ExportWidget.h"

#include "DesignerHostDialog.h"
#include "DesignerProfile.h"
#include "DragWidget.h"
#include "ExportComponent.h"
#include "PageExportWriter.h"
#include "PageImportApplier.h"

#include <QFrame>
#include <QGridLayout>
#include <QHeaderView>
#include <QMenu>
#include <QPushButton>
#include <QSplitter>
#include <QTreeWidget>

ExportWidget::ExportWidget(const QString &aspectText, QWidget *parent,
    DesignerHostDialog *hostDialog, DesignerVariant designerVariant)
    : QWidget(parent)
    , nextPageNumber(1)
    , dialog(hostDialog)
    , mainLayout(nullptr)
    , navigator(nullptr)
    , pageProperties(nullptr)
    , canvasFrame(nullptr)
    , currentCanvas(nullptr)
    , propertyLayout(nullptr)
    , profile(&ProfileOf(designerVariant))
{
    // The third word is the ratio: "Aspect ratio 1.5" gives "1.5". A text with fewer words gives
    // an empty ratio, because value() tolerates a missing index.
    aspectRatio = profile->choice == DesignerChoice::Mode
        ? aspectText
        : aspectText.split(QLatin1Char(' ')).value(2).toLower();

    QSize outer(1170, 670);
    // The default size serves when there is no dialog or its window does not exist yet.
    // GetWindowRect measures the whole window with its frame, hence the deduction below: 1170 x
    // 670 leaves 1152 x 625.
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
    splitter->setSizes({ profile->paneWidths[0], profile->paneWidths[1], profile->paneWidths[2] });
    CreateNavigatorPane(panes[0]);
    CreateCanvasPane(panes[1]);
    CreatePropertyPane(panes[2]);

    // The panes must exist by now, since each canvas is parented to canvasFrame and given
    // propertyLayout. The call appends one or two canvases, so index 0 is valid below.
    AppendPageCanvases();
    for (int i = 1; i < canvases.size(); ++i)
        canvases.at(i)->hide();
    currentCanvas = canvases.at(0);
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
    // This item stands for the first canvases, which the constructor appends later; numbering by
    // the header click therefore starts at 1.
    NewPageItem(QStringLiteral("Page 0"), section);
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
    // The palette is the same class as the canvases, but gets no property layout and does not
    // enter the canvas list.
    auto *palette = new DragWidget(this, QStringLiteral("drag"), nullptr, profile->variant);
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
    pageProperties->setColumnWidth(0, profile->propertyColumnWidth);
    pageProperties->setStyleSheet(QStringLiteral("QTreeView::item { height: 20px;}"));
    if (profile->choice == DesignerChoice::AspectRatio)
        new QTreeWidgetItem(pageProperties, { QStringLiteral("Aspect ratio"), aspectRatio });
    // This must be the first widget put into the layout, because ExportComponent::PageTree finds
    // the page's tree by that place.
    propertyLayout->addWidget(pageProperties, 0, 0);
}

ExportWidget::~ExportWidget()
{
    TearDown();
}

void ExportWidget::TearDown()
{
    // The members are emptied before the first delete, so code that runs during the deletions
    // finds no half-deleted canvas through them. A second call, such as the destructor's after an
    // explicit one, finds an empty list and does nothing.
    const QList<DragWidget *> owned = canvases;
    canvases.clear();
    currentCanvas = nullptr;
    qDeleteAll(owned);
}

DesignerVariant ExportWidget::Variant() const
{
    return profile->variant;
}

QTreeWidgetItem *ExportWidget::SectionItem() const
{
    return navigator ? navigator->topLevelItem(0) : nullptr;
}

QTreeWidgetItem *ExportWidget::NewPageItem(const QString &name, QTreeWidgetItem *parent)
{
    // The item starts outside the tree. With a parent the tree takes ownership; without one the
    // caller must place or delete it.
    auto *page = new QTreeWidgetItem({ name });
    page->setFlags(page->flags() | Qt::ItemIsEditable);
    if (profile->canvasesPerPage == 2) {
        new QTreeWidgetItem(page, { kPortrait });
        new QTreeWidgetItem(page, { kLandscape });
    }
    if (parent)
        parent->addChild(page);
    return page;
}

void ExportWidget::AppendPageCanvases()
{
    // The order, portrait before landscape, has to match the child items made in NewPageItem,
    // because CanvasIndex adds the child's row to the page's first index.
    if (profile->canvasesPerPage == 1) {
        canvases.append(NewCanvas(aspectRatio));
        return;
    }
    canvases.append(NewCanvas(QStringLiteral("portrait")));
    canvases.append(NewCanvas(QStringLiteral("landscape")));
}

bool ExportWidget::CanvasRect(const QString &ratio, const QString &orientation, QRect *rect)
{
    // Being static, this reads the PagesmithDesigner table whatever variant a given widget has.
    return ProfileOf(PagesmithDesigner).CanvasRect(ratio, orientation, rect);
}

DragWidget *ExportWidget::NewCanvas(const QString &orientation)
{
    auto *canvas
        = new DragWidget(canvasFrame, QStringLiteral("drop"), propertyLayout, profile->variant);
    // A designer that keeps its mode has one place per orientation.
    const QString ratio = profile->choice == DesignerChoice::AspectRatio ? aspectRatio : QString();
    QRect rect;
    // When the table has no entry the canvas keeps its default geometry.
    if (profile->CanvasRect(ratio, orientation, &rect))
        canvas->setGeometry(rect);
    canvas->hide();
    return canvas;
}

void ExportWidget::RaisePageTree()
{
    if (QWidget *pageTree = ExportComponent::PageTree(propertyLayout))
        pageTree->raise();
}

// ---------------------------------------------------------------- pages

void ExportWidget::OnTreeHeaderClick(int)
{
    const QString name = QStringLiteral("Page ") + QString::number(nextPageNumber++);
    if (profile->newPagePlace == NewPagePlace::UnderTopItem) {
        // itemAt takes viewport coordinates, so this is the item currently scrolled to the top,
        // which is the section only while the tree is not scrolled down. An empty spot falls back
        // to the section.
        QTreeWidgetItem *parentItem = navigator->itemAt(0, 0);
        NewPageItem(name, parentItem ? parentItem : SectionItem());
    } else {
        NewPageItem(name, SectionItem())->setExpanded(true);
    }
    AppendPageCanvases();
}

// Maps an item to its place in the canvas list. With two canvases per page, the second page (row
// 1) gives 2 * 1 = 2, its portrait, and its landscape child (row 1) gives 1 + 2 * 1 = 3. The
// section itself, top-level item 0, gives 0 and so stands for the first canvas.
int ExportWidget::CanvasIndex(QTreeWidgetItem *item) const
{
    QTreeWidgetItem *parentItem = item->parent();
    if (!parentItem)
        return navigator->indexOfTopLevelItem(item);
    const int row = parentItem->indexOfChild(item);
    const int perPage = profile->canvasesPerPage;
    // Under a page item are its orientations' items, when it has them; a page
    // that "+ New Page" put under another counts by its own row.
    if (!parentItem->parent() || perPage == 1)
        return perPage * row;
    QTreeWidgetItem *section = parentItem->parent();
    return row + perPage * section->indexOfChild(parentItem);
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
        // Showing a canvas for the first time raises its components' trees, which would build the
        // deferred ones. The holder only notes those raises. Covered() has to follow RaisePageTree
        // and come before the scope ends; otherwise the holder's destructor would build the last
        // noted tree and put it over the page's tree.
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
    if (!profile->sectionMenuShowsCanvas && !item->parent())
        return;
    navigator->setCurrentItem(item);
    SelectCanvas(item);
    // Orientation items and the section are selected like the rest but get no menu; only a page
    // directly under the section can be removed.
    if (item->parent() != section)
        return;
    QMenu menu(this);
    QAction *remove = menu.addAction(QStringLiteral("Remove"));
    // A dismissed menu returns null, which never equals the action.
    if (menu.exec(navigator->viewport()->mapToGlobal(position)) == remove)
        RemovePage(item);
}

void ExportWidget::RemovePage(QTreeWidgetItem *pageItem)
{
    QTreeWidgetItem *section = SectionItem();
    if (!pageItem || !section || pageItem->parent() != section)
        return;
    const int k = section->indexOfChild(pageItem);
    const int perPage = profile->canvasesPerPage;
    // Runs backwards because takeAt shifts the later canvases down. For k = 1 with two per page it
    // takes 3 and then 2; going forwards, taking 2 first would move the next page's canvas into
    // place 3.
    for (int i = perPage - 1; i >= 0; --i) {
        const int index = perPage * k + i;
        if (index >= canvases.size())
            continue;
        DragWidget *canvas = canvases.takeAt(index);
        if (canvas == currentCanvas)
            currentCanvas = nullptr;
        delete canvas;
    }
    // Deleting the item also takes it out of the tree with its orientation items, so its row k had
    // to be read before.
    delete pageItem;
    // No canvas is shown until the next selection, also when another page's was.
    if (currentCanvas)
        currentCanvas->hide();
    currentCanvas = nullptr;
    navigator->clearSelection();
}

// ---------------------------------------------------------------- export and import

void ExportWidget::OnClickExport()
{
    PageExportWriter(*this).Export();
}

void ExportWidget::OnClickImport()
{
    PageImportApplier(*this).Import();
}
