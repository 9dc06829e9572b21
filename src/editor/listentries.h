#pragma once
// Row insertion and deletion on the lists of a model. A list is never empty: deleting its
// only entry clears that entry instead. A cleared entry is a value-initialised one, so a
// record type says by its default members what an empty record holds.

#include "platform/error.h"

#include <QString>

namespace listentries {

/// Throws the subscript-out-of-range error unless 0 <= index < limit.
inline void requireIndex(qsizetype index, qsizetype limit)
{
    if (index < 0 || index >= limit)
        throw platform::subscriptError();
}

/// Inserts an empty entry at index (0 to the list's size: the size appends), before the
/// entry that stood there.
template <typename List> void insertEntry(List &list, qsizetype index)
{
    requireIndex(index, qsizetype(list.size()) + 1);
    list.insert(list.begin() + index, typename List::value_type{});
}

/// Removes the entry at index; the only entry is cleared and stays.
template <typename List> void removeEntry(List &list, qsizetype index)
{
    requireIndex(index, qsizetype(list.size()));
    if (list.size() == 1)
        list[0] = typename List::value_type{};
    else
        list.erase(list.begin() + index);
}

} // namespace listentries
