#pragma once
// Row insertion and deletion on the lists of a model. A list is never empty: deleting its
// only entry clears that entry instead. A cleared entry is a value-initialised one, so a
// record type says by its default members what an empty record holds.

#include "platform/error.h"

#include <QString>

#include <algorithm>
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

/// The size of the longest of one list over all records (a size query of the editors).
template <typename Records, typename List>
int largestCount(const Records &records, List Records::value_type::*list)
{
    std::size_t largest = 0;
    for (const auto &record : records)
        largest = std::max(largest, (record.*list).size());
    return static_cast<int>(largest);
}

/// A size query that some editors ask instead: walking the records in order, the bound
/// becomes one more than a record's last index whenever that last index exceeds it.
template <typename Records, typename List>
int risingBound(const Records &records, List Records::value_type::*list)
{
    int bound = 0;
    for (const auto &record : records) {
        const int last = static_cast<int>((record.*list).size()) - 1;
        if (last > bound)
            bound = last + 1;
    }
    return bound;
}

} // namespace listentries
