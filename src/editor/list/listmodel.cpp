/*
 * Prepares what the rest of the model relies on: the element names by item number, a slot for each
 * leaf and a first empty record.
 */
#include "editor/list/listmodel.h"

ListModel::ListModel(std::span<const ItemDef> items, const ListLayout &layout, const RowTitles &titles)
    : m_items(items), m_layout(layout), m_titles(titles)
{
    m_names.reserve(items.size());
    for (const ItemDef &item : items)
        m_names.push_back(item.elementName());
    m_slots.reserve(layout.leaves.size());
    // Single and repeating leaves are counted apart: single, repeating, single get slots 0, 0, 1.
    for (const LeafDef &leaf : layout.leaves)
        m_slots.push_back(static_cast<int>(leaf.repeats ? m_listCount++ : m_valueCount++));
    // Must follow the counting above, because emptyRecord() sizes the record by both counts.
    m_records.push_back(emptyRecord());
}

ListRecord ListModel::emptyRecord() const
{
    ListRecord record;
    record.values.resize(m_valueCount);
    record.lists.assign(m_listCount, std::vector<QString>(1));
    record.originals.resize(1);
    record.reserves.resize(1);
    record.reserveColours.resize(1);
    return record;
}

int ListModel::slotOf(int item) const
{
    for (std::size_t i = 0; i < m_layout.leaves.size(); ++i) {
        if (m_layout.leaves[i].item == item)
            return m_slots[i];
    }
    return -1;
}
