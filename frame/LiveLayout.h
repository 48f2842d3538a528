// The live-layout table: per section, the control lists of its pages, and the
// navigator's position. Written by the navigator and the panel's teardown,
// read by the refresh and the script widget exports; GUI thread only.
#ifndef LIVE_LAYOUT_H
#define LIVE_LAYOUT_H

#include <QList>
#include <QVector>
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

// Empties the table.
void ClearLiveLayoutTable();
// Appends a section's control lists to the table; each list's ids are
// indexed when first looked up.
void AppendLiveLayoutSection(const QList<XmlControlList *> &pages);
// Deletes every control reachable through the table and empties it.
void DeleteLiveLayoutControls();

// Controls of one page that hold one id, in record order. Keeps what it
// walks alive, so that the table may change while it is walked.
class ControlsWithId
{
public:
    ControlsWithId() = default;
    ControlsWithId(const QVector<XmlControl *> &grouped, int first, int count);

    XmlControl *const *begin() const { return m_grouped.constData() + m_first; }
    XmlControl *const *end() const { return begin() + m_count; }

private:
    QVector<XmlControl *> m_grouped;
    int m_first = 0;
    int m_count = 0;
};

// The controls of the page shown whose record holds an attribute named
// exactly "id" with exactly this value (same length, same bytes; every "id"
// attribute of a record counts), each once, in record order. Nothing for a
// null id or a page without controls.
ControlsWithId CurrentPageControlsWithId(const char *id);

#endif // LIVE_LAYOUT_H
