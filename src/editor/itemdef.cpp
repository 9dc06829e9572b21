/*
 * Looks up item table entries by number; maxLength gets its range check from item().
 */
#include "editor/itemdef.h"

#include "editor/listentries.h"

const ItemDef &ItemTable::item(int index) const
{
    listentries::requireIndex(index, size());
    return m_items[static_cast<size_t>(index)];
}

int ItemTable::maxLength(int index) const
{
    return item(index).maxLength;
}
