#pragma once
// Row insertion and deletion on the lists of a model. A list is never empty: deleting its
// only entry clears that entry instead. A cleared entry is a value-initialised one, so a
// record type says by its default members what an empty record holds.

#include "platform/error.h"

#include <QString>

#include <utility>

namespace listentries {

/// Throws the subscript-out-of-range error unless 0 <= index < limit.
inline void requireIndex(qsizetype index, qsizetype limit)
{
    if (index < 0 || index >= limit)
        throw platform::subscriptError();
}

/// Inserts an entry, empty unless given, at index (0 to the list's size: the size
/// appends), before the entry that stood there.
template <typename List>
void insertEntry(List &list, qsizetype index, typename List::value_type entry = typename List::value_type{})
{
    requireIndex(index, qsizetype(list.size()) + 1);
    list.insert(list.begin() + index, std::move(entry));
}

/// Removes the entry at index; the only entry is cleared (to the empty entry given, for a
/// record type whose empty form its kind decides) and stays.
template <typename List>
void removeEntry(List &list, qsizetype index, typename List::value_type empty = typename List::value_type{})
{
    requireIndex(index, qsizetype(list.size()));
    if (list.size() == 1)
        list[0] = std::move(empty);
    else
        list.erase(list.begin() + index);
}

} // namespace listentries
