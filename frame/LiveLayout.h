// The live-layout table: per section, the control lists of its pages, and the
// navigator's position. Written by the navigator and the panel's teardown,
// read by the refresh and the script widget exports; GUI thread only.
#ifndef LIVE_LAYOUT_H
#define LIVE_LAYOUT_H

#include <QList>
#include <cstdint>

class XmlControl;

typedef QList<XmlControl *> XmlControlList;

// Per section, per page: the page view's control list (owned by the page view).
extern QList<QList<XmlControlList *>> g_sectionPageTable;
extern int32_t g_currentSectionIndex;
extern int32_t g_currentPageIndex;

// The control list at (section, page), or null when the position lies
// outside the table (a page without controls).
XmlControlList *LiveLayoutControls(int32_t section, int32_t page);
// The control list of the page shown, or null.
XmlControlList *CurrentPageControls();
// Deletes every control reachable through the table and empties it.
void DeleteLiveLayoutControls();

#endif // LIVE_LAYOUT_H
