/*
 * Shows the parsed pages one at a time beside a tree of sections and pages. The constructor makes
 * a hidden view for each page and passes its controls to the live layout table, section by
 * section. A click in the tree then moves the global section and page position and swaps the
 * visible view.
 */
#include "GlueWidget.h"

#include <QHeaderView>
#include <QStandardItemModel>
#include <QTreeView>

#include "LiveLayout.h"
#include "PageWindow.h"
#include "QtXmlParser.h"

GlueWidget::GlueWidget(QWidget *parent, QtXmlParser *parser)
    : QWidget(parent)
    , parser(parser)
    , pageViews(new QList<PageWindow *>)
    , currentPage(nullptr)
    , channelIds(new QList<KVChannelId>)
    , navigator(nullptr)
    , model(nullptr)
{
    setGeometry(0, 0, 800, 700);
    CreateNavigator();

    // The table is global, so entries from before are dropped ahead of appending this parser's
    // sections.
    ClearLiveLayoutTable();
    g_currentSectionIndex = 0;
    g_currentPageIndex = 0;

    // Both loops go by reference, so each view gets the address of the parser's own page record
    // and not of a copy.
    for (XmlSection &section : parser->sections) {
        QList<XmlControlList *> pages;
        for (XmlPage &page : section.pages) {
            PageWindow *view = new PageWindow(this, &page);
            view->hide();
            pageViews->append(view);
            pages.append(view->controls);
            channelIds->append(*view->bindings);
        }
        // A section without pages still appends its empty list, which keeps the table's order
        // equal to the parser's section indexes.
        AppendLiveLayoutSection(pages);
    }

    if (!pageViews->isEmpty()) {
        currentPage = pageViews->first();
        currentPage->show();
    }
}

GlueWidget::~GlueWidget()
{
    // This frees the lists only; deleting a list of pointers does not delete the views they point
    // to.
    delete pageViews;
    delete channelIds;
}

PageWindow *GlueWidget::ViewOf(const XmlControlList *controls) const
{
    // Compares addresses, not contents: only the very list a view holds finds it.
    for (PageWindow *view : qAsConst(*pageViews)) {
        if (view->controls == controls)
            return view;
    }
    return nullptr;
}

void GlueWidget::CreateNavigator()
{
    navigator = new QTreeView(this);
    navigator->setGeometry(0, 0, 170, 700);
    navigator->setStyleSheet("border: none;");
    navigator->header()->setStyleSheet("border: none; background-color: rgb(192,192,192)");
    QFont font = navigator->font();
    font.setPointSize(10);
    navigator->setFont(font);

    model = new QStandardItemModel(parser->sections.size(), 1, this);
    for (int row = 0; row < parser->sections.size(); ++row) {
        const XmlSection &section = parser->sections.at(row);
        QStandardItem *sectionItem = new QStandardItem(QString::fromUtf8(section.name));
        sectionItem->setEditable(false);
        for (const XmlPage &page : section.pages) {
            QStandardItem *pageItem = new QStandardItem(QString::fromUtf8(page.name));
            pageItem->setEditable(false);
            sectionItem->appendRow(pageItem);
        }
        model->setItem(row, 0, sectionItem);
    }
    model->setHorizontalHeaderItem(0, new QStandardItem(QString()));

    navigator->setModel(model);
    navigator->expandAll();
    connect(navigator, SIGNAL(clicked(const QModelIndex &)), this,
        SLOT(OnNavigatorChanged(const QModelIndex &)));
}

void GlueWidget::OnNavigatorChanged(const QModelIndex &index)
{
    // A top-level index has an invalid parent, whose row is -1. Clicking the third section thus
    // gives section 2, page 0, its first page.
    int section = index.parent().row();
    int page = index.row();
    if (section == -1) {
        section = index.row();
        page = 0;
    }
    if (section < 0 || section >= parser->sections.size())
        return;
    const XmlSection &sectionRecord = parser->sections.at(section);
    // A section without pages names no page: position and view stay.
    if (page < 0 || page >= sectionRecord.pages.size())
        return;

    g_currentSectionIndex = section;
    g_currentPageIndex = page;

    const QString pageName = QString::fromUtf8(sectionRecord.pages.at(page).name);
    PageWindow *taken = nullptr;
    for (PageWindow *view : qAsConst(*pageViews)) {
        if (view->objectName() == pageName)
            taken = view;
    }
    if (!taken)
        return;
    // Hiding comes before showing, so a click on the page already shown leaves it visible.
    if (currentPage)
        currentPage->hide();
    taken->show();
    currentPage = taken;
}
