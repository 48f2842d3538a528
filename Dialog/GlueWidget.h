// The scripting panel's content: the navigator tree of sections and pages on
// the left, one page view at a time on the right.
#ifndef GLUE_WIDGET_H
#define GLUE_WIDGET_H

#include <QList>
#include <QModelIndex>
#include <QWidget>

#include "KVHost.h"
#include "LiveLayout.h"

class PageWindow;
class QtXmlParser;
class QStandardItemModel;
class QTreeView;

class GlueWidget : public QWidget
{
    Q_OBJECT

public:
    GlueWidget(QWidget *parent, QtXmlParser *parser);
    ~GlueWidget() override;

    void CreateNavigator();
    // The page view whose control list this is, or null.
    PageWindow *ViewOf(const XmlControlList *controls) const;

    QtXmlParser *parser;
    QList<PageWindow *> *pageViews;
    PageWindow *currentPage;
    // The channel information of the bound controls of every page: the ids of
    // the panel's channel group, also changed by the host.
    QList<KVChannelId> *channelIds;
    QTreeView *navigator;

public slots:
    void OnNavigatorChanged(const QModelIndex &index);

private:
    QStandardItemModel *model;
};

#endif // GLUE_WIDGET_H
