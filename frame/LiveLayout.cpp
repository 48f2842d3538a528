#include "LiveLayout.h"

#include <QByteArray>
#include <QHash>
#include <QPair>

#include <algorithm>
#include <climits>
#include <cstring>
#include <utility>
#include <vector>

#include "XmlControl.h"

QList<QList<XmlControlList *>> g_sectionPageTable;
int32_t g_currentSectionIndex = 0;
int32_t g_currentPageIndex = 0;

namespace {

// A page's controls grouped by id value, each group in record order. It keeps
// a copy of the list it was built from: the two stay shared until the list
// changes, which is how a stale index shows.
struct IdIndex
{
    XmlControlList source;
    QVector<XmlControl *> grouped;
    // Per id value: the first position in grouped and the number of controls.
    QHash<QByteArray, QPair<int, int>> groups;
};

QHash<const XmlControlList *, IdIndex> s_idIndexes;

bool IsIdName(const QByteArray &name)
{
    return name.size() == 2 && name.at(0) == 'i' && name.at(1) == 'd';
}

// Every id value of the controls, in record order; a record that holds one
// value in two "id" attributes gives it once.
std::vector<std::pair<QByteArray, XmlControl *>> IdsInRecordOrder(const XmlControlList &controls)
{
    std::vector<std::pair<QByteArray, XmlControl *>> ids;
    for (XmlControl *control : controls) {
        if (!control || !control->record)
            continue;
        const size_t first = ids.size();
        for (const XmlAttr &attr : control->record->attrs) {
            if (!IsIdName(attr.name))
                continue;
            const auto held = std::find_if(ids.begin() + first, ids.end(),
                [&](const auto &id) { return id.first == attr.value; });
            if (held == ids.end())
                ids.emplace_back(attr.value, control);
        }
    }
    return ids;
}

IdIndex BuildIdIndex(const XmlControlList &controls)
{
    std::vector<std::pair<QByteArray, XmlControl *>> ids = IdsInRecordOrder(controls);
    std::stable_sort(
        ids.begin(), ids.end(), [](const auto &a, const auto &b) { return a.first < b.first; });
    IdIndex index;
    index.source = controls;
    index.grouped.reserve(int(ids.size()));
    for (size_t first = 0; first < ids.size();) {
        size_t end = first;
        for (; end < ids.size() && ids[end].first == ids[first].first; ++end)
            index.grouped.append(ids[end].second);
        index.groups.insert(ids[first].first, qMakePair(int(first), int(end - first)));
        first = end;
    }
    return index;
}

// The index of the list, built again when the list changed since.
const IdIndex &IdIndexOf(const XmlControlList *controls)
{
    IdIndex &index = s_idIndexes[controls];
    if (!index.source.isSharedWith(*controls))
        index = BuildIdIndex(*controls);
    return index;
}

} // namespace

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

void ClearLiveLayoutTable()
{
    g_sectionPageTable.clear();
    s_idIndexes.clear();
}

void AppendLiveLayoutSection(const QList<XmlControlList *> &pages)
{
    g_sectionPageTable.append(pages);
    // A page's index is built by its first look-up: most pages of a big
    // layout are never looked up. An index left from a list that lived at
    // the same address goes.
    for (const XmlControlList *controls : pages)
        s_idIndexes.remove(controls);
}

void DeleteLiveLayoutControls()
{
    // Taken out first so that nothing a destructor triggers can reach a
    // control that is already gone.
    QList<QList<XmlControlList *>> table;
    table.swap(g_sectionPageTable);
    s_idIndexes.clear();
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

ControlsWithId::ControlsWithId(const QVector<XmlControl *> &grouped, int first, int count)
    : m_grouped(grouped)
    , m_first(first)
    , m_count(count)
{
}

ControlsWithId CurrentPageControlsWithId(const char *id)
{
    const XmlControlList *controls = CurrentPageControls();
    if (!id || !controls)
        return {};
    const size_t length = std::strlen(id);
    if (length > size_t(INT_MAX))
        return {};
    const IdIndex &index = IdIndexOf(controls);
    const auto group = index.groups.constFind(QByteArray::fromRawData(id, int(length)));
    if (group == index.groups.constEnd())
        return {};
    return ControlsWithId(index.grouped, group->first, group->second);
}
