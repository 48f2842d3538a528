#include "LiveLayout.h"

#include "XmlControl.h"

QList<QList<XmlControlList *>> g_sectionPageTable;
int32_t g_currentSectionIndex = 0;
int32_t g_currentPageIndex = 0;

XmlControlList *LiveLayoutControls(int32_t section, int32_t page)
{
    if (section < 0 || page < 0 || section >= g_sectionPageTable.size())
        return nullptr;
    const QList<XmlControlList *> &pages = g_sectionPageTable.at(section);
    if (page >= pages.size())
        return nullptr;
    return pages.at(page);
}

XmlControlList *CurrentPageControls()
{
    return LiveLayoutControls(g_currentSectionIndex, g_currentPageIndex);
}

void DeleteLiveLayoutControls()
{
    // Taken out first so that nothing a destructor triggers can reach a
    // control that is already gone.
    QList<QList<XmlControlList *>> table;
    table.swap(g_sectionPageTable);
    for (const QList<XmlControlList *> &pages : qAsConst(table)) {
        for (XmlControlList *controls : pages) {
            if (!controls)
                continue;
            const XmlControlList doomed = *controls;
            controls->clear();
            qDeleteAll(doomed);
        }
    }
}
