// The row operations of the list models: the editor changes its grid rows in the same
// way itself. Every list keeps at least one entry.

#include "controls/errortrap.h"
#include "editor/list/listmodel.h"
#include "editor/listentries.h"

#include <algorithm>

namespace {

using listentries::insertEntry;
using listentries::largestCount;
using listentries::removeEntry;
using listentries::requireIndex;
using listentries::risingBound;

// The index is checked while still signed, before the cast could turn -1 into a huge position.
template <typename List> auto &entryAt(List &list, int index)
{
    listentries::requireIndex(index, std::ssize(list));
    return list[static_cast<std::size_t>(index)];
}

// The member pointer picks the list: three entries give 2. The 0 for a record that does not exist
// looks the same as a list of one entry.
template <typename List>
int lastIndexOf(const std::vector<ListRecord> &records, int record, List ListRecord::*list)
{
    if (record < 0 || record >= std::ssize(records))
        return 0;
    return static_cast<int>((records[static_cast<std::size_t>(record)].*list).size()) - 1;
}

} // namespace

ListRecord &ListModel::recordAt(int index)
{
    return entryAt(m_records, index);
}

// The index checks run inside the body, so that their failure ends in the error box with this
// title.
template <typename Body> void ListModel::trapped(const char16_t *title, Body &&body)
{
    controls::trapErrors(QStringLiteral("エラー:") + QString::fromUtf16(title), std::forward<Body>(body));
}

// The blank for an only record must come from emptyRecord(): a default ListRecord has no value
// slots and no list entries.
void ListModel::deleteRecord(int index)
{
    trapped(m_titles.deleteRecord, [&] { removeEntry(m_records, index, emptyRecord()); });
}

void ListModel::insertRecord(int index)
{
    trapped(m_titles.insertRecord, [&] { insertEntry(m_records, index, emptyRecord()); });
}

void ListModel::copyRecord(int index)
{
    // The copy is built as a record of its own before m_records changes, since an insert may move
    // the records and leave source dangling. Copying record 2 puts the copy at 3; copying the last
    // one appends.
    trapped(m_titles.copyRecord, [&] {
        const ListRecord &source = entryAt(m_records, index);
        ListRecord copy = emptyRecord();
        copy.values = source.values;
        copy.lists = source.lists;
        insertEntry(m_records, index + 1, std::move(copy));
    });
}

int ListModel::lastOriginal(int record) const
{
    return lastIndexOf(m_records, record, &ListRecord::originals);
}

int ListModel::lastReserve(int record) const
{
    return lastIndexOf(m_records, record, &ListRecord::reserves);
}

// Both indexes are checked in the body, so a wrong record and a wrong entry show the same title.
void ListModel::deleteOriginal(int record, int index)
{
    trapped(m_titles.deleteOriginal, [&] { removeEntry(recordAt(record).originals, index); });
}

void ListModel::insertOriginal(int record, int index)
{
    trapped(m_titles.insertOriginal, [&] { insertEntry(recordAt(record).originals, index); });
}

void ListModel::copyOriginal(int record, int index)
{
    // With originals A and B, copying index 0 gives A, A, B.
    trapped(m_titles.copyOriginal, [&] {
        std::vector<OriginalFileInfo> &originals = recordAt(record).originals;
        insertEntry(originals, index + 1, entryAt(originals, index));
    });
}

void ListModel::deleteReserve(int record, int index)
{
    trapped(m_titles.deleteReserve, [&] {
        ListRecord &target = recordAt(record);
        // Text and colour go together; the only entry is emptied and keeps its colour.
        if (target.reserves.size() == 1) {
            // This branch returns before removeEntry, so it checks the index itself; only 0
            // passes.
            requireIndex(index, 1);
            target.reserves[0].clear();
            return;
        }
        // Both lists have the same length, so one index fits both and each later text keeps its
        // colour.
        removeEntry(target.reserves, index);
        removeEntry(target.reserveColours, index);
    });
}

void ListModel::insertReserve(int record, int index)
{
    // Both inserts use the same index: texts A, B with an insert at 1 become A, blank, B, and B's
    // colour moves to 2 with it.
    trapped(m_titles.insertReserve, [&] {
        ListRecord &target = recordAt(record);
        insertEntry(target.reserves, index);
        insertEntry(target.reserveColours, index);
    });
}

int ListModel::largestOriginalCount() const
{
    return largestCount(m_records, &ListRecord::originals);
}

int ListModel::largestReserveCount() const
{
    return largestCount(m_records, &ListRecord::reserves);
}

// Can be less than largestOriginalCount(): counts 3 and 4 give 3, because the last index 3 does
// not exceed the 3 already reached. If every record has one entry, the result stays 0.
int ListModel::risingOriginalBound() const
{
    return risingBound(m_records, &ListRecord::originals);
}

int ListModel::risingReserveBound() const
{
    return risingBound(m_records, &ListRecord::reserves);
}
