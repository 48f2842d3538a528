/*
 * Builds one page's widgets from its record on construction: a record that yields a control adds
 * it to controls, and the channel reported with it, if there is one, goes into bindings.
 */
#include "PageWindow.h"

#include "ControlFactory.h"
#include "GlueWidget.h"
#include "XmlControl.h"
#include "XmlRecords.h"

PageWindow::PageWindow(GlueWidget *parent, XmlPage *pageRecord)
    : QWidget(parent)
    , pageRecord(pageRecord)
    , bindings(new QList<KVChannelId>)
    , controls(new XmlControlList)
{
    setGeometry(170, 0, 630, 700);
    setObjectName(QString::fromUtf8(pageRecord->name));

    for (XmlControlRecord &record : pageRecord->controls) {
        // Fresh for each record, so no channel carries over from the previous one.
        KVChannelRecord *channelInfo = nullptr;
        XmlControl *control = CreateControl(this, &record, &channelInfo);
        if (!control)
            continue;
        controls->append(control);
        if (channelInfo)
            bindings->append(reinterpret_cast<KVChannelId>(channelInfo));
    }
}

PageWindow::~PageWindow()
{
    delete bindings;
    delete controls;
}
