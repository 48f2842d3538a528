// One page of the layout: builds a live control for each control record.
#ifndef PAGE_WINDOW_H
#define PAGE_WINDOW_H

#include <QList>
#include <QWidget>

#include "KVHost.h"
#include "LiveLayout.h"

struct XmlPage;
class GlueWidget;

class PageWindow : public QWidget
{
    Q_OBJECT

public:
    PageWindow(GlueWidget *parent, XmlPage *pageRecord);
    ~PageWindow() override;

    XmlPage *pageRecord;
    // The channel information of each control that has one, in record order.
    QList<KVChannelId> *bindings;
    // The page's controls in record order; the list is ours, the controls are
    // deleted by the panel's teardown.
    XmlControlList *controls;
};

#endif // PAGE_WINDOW_H
