/*
 * Builds the model's values from its layout and guards access to them by item number. Every value
 * is a string list, a single text being a list of one entry, so text() can take the front without
 * a test. Writes that isList and isEditable do not admit are dropped silently, while entries() and
 * facilityAt() raise the subscript error.
 */
#include "editor/index/indexmodel.h"

#include "editor/listentries.h"

#include <algorithm>

IndexModel::IndexModel(const IndexLayout &layout)
    : m_layout(layout), m_items(layout.items), m_values(layout.items.size(), QStringList{QString()})
{
    m_names.reserve(layout.items.size());
    for (const ItemDef &item : layout.items)
        m_names.push_back(item.elementName());
    // Stored directly, since setText drops folder items as not editable.
    for (const FolderName &folder : layout.folders)
        m_values[std::size_t(folder.item)] = QStringList{QString::fromUtf16(folder.value)};
}

const QStringList &IndexModel::entries(int item) const
{
    listentries::requireIndex(item, m_items.size());
    return m_values[std::size_t(item)];
}

void IndexModel::setText(int item, const QString &text)
{
    if (isEditable(item) && !isList(item))
        m_values[std::size_t(item)] = QStringList{text};
}

void IndexModel::setEntries(int item, const QStringList &entries)
{
    // 予備 needs its own test because isEditable refuses it. The one empty entry keeps front()
    // valid.
    if (item == m_layout.reserve || (isEditable(item) && isList(item)))
        m_values[std::size_t(item)] = entries.isEmpty() ? QStringList{QString()} : entries;
}

std::vector<int> IndexModel::leavesOf(int group) const
{
    std::vector<int> leaves;
    // Scanning upwards gives table order, which the writer uses as file order.
    for (int item = 0; item < m_items.size(); ++item) {
        if (m_items.item(item).parent == group)
            leaves.push_back(item);
    }
    return leaves;
}

bool IndexModel::isList(int item) const
{
    return std::ranges::find(m_layout.lists, item) != m_layout.lists.end();
}

// The media leaves and the leaves of the plain groups; not the folder names, the
// software information, the records or 予備.
bool IndexModel::isEditable(int item) const
{
    // The range test comes first, so that item() cannot throw here.
    if (item < 0 || item >= m_items.size() || m_items.item(item).kind == ckGroup)
        return false;
    const int parent = m_items.item(item).parent;
    if (parent == kBasicInfo)
        return std::ranges::none_of(m_layout.folders, [item](const FolderName &f) { return f.item == item; });
    return std::ranges::find(m_layout.groups, parent) != m_layout.groups.end();
}

FacilityInfo &IndexModel::facilityAt(int index)
{
    listentries::requireIndex(index, qsizetype(m_facilities.size()));
    return m_facilities[std::size_t(index)];
}
