#pragma once
// The shared model of the three list files (REPORT.XML, the drawing files and the nine
// construction document files): their records, the walk of the reader with its limits,
// the writer, and the row operations. Each kind supplies its item table, its layout and
// the titles of its error boxes, and keeps what only it does.

#include "common/xmlframe.h"
#include "common/xmlreader.h"
#include "editor/itemdef.h"
#include "editor/list/listlayout.h"
#include "editor/list/listrecord.h"

#include <QByteArray>
#include <QString>

#include <span>
#include <vector>

class ListModel
{
public:
    ListModel(std::span<const ItemDef> items, const ListLayout &layout, const RowTitles &titles);

    const ItemTable &items() const { return m_items; }
    const ListLayout &layout() const { return m_layout; }
    /// The records in file and grid order; never empty.
    std::vector<ListRecord> &records() { return m_records; }
    const std::vector<ListRecord> &records() const { return m_records; }
    /// A record with every text empty, one empty entry in each list and colours 0.
    ListRecord emptyRecord() const;
    /// The slot of a leaf in ListRecord::values or ListRecord::lists, by its item number;
    /// -1 when the record holds no such leaf.
    int slotOf(int item) const;

    /// Reads the file into the records. False after the reader's load or root message or
    /// the limit message, and without a word on any other fault; what was read stays.
    bool read(const QString &path, const QString &rootName);
    /// The whole file as the writer produces it.
    QByteArray fileBytes(const QString &rootName, const QString &dtdName) const;
    /// Replaces the file with fileBytes(); false after the save-failure message, the old
    /// file then left as it was.
    bool save(const QString &path, const QString &rootName, const QString &dtdName) const;

    // Row operations. Indexes are 0-based list indexes. An index outside its list shows
    // the standard error box under the kind's title and changes nothing. A delete of the
    // only entry empties it instead.
    int lastRecord() const { return static_cast<int>(m_records.size()) - 1; }
    void deleteRecord(int index);
    void insertRecord(int index);
    /// Inserts after the record a copy of its leaves, without originals, remark or 予備.
    void copyRecord(int index);

    /// The last index of a record's list; 0 for a record that does not exist.
    int lastOriginal(int record) const;
    int lastReserve(int record) const;
    void deleteOriginal(int record, int index);
    void insertOriginal(int record, int index);
    /// Inserts after the original file a copy of it, colours included.
    void copyOriginal(int record, int index);
    /// A 予備 entry's colour moves with its text.
    void deleteReserve(int record, int index);
    void insertReserve(int record, int index);

    /// The largest number of entries that any record's list holds.
    int largestOriginalCount() const;
    int largestReserveCount() const;
    /// Over the records in order, from 0: whenever a record's last index exceeds the
    /// result, the result becomes that index + 1 (lists of 2, 1, 4 give 4; of 2, 3 give 2).
    int risingOriginalBound() const;
    int risingReserveBound() const;

private:
    const QString &name(int item) const { return m_names[static_cast<std::size_t>(item)]; }
    struct LimitFlags;

    ListRecord &recordAt(int index);
    template <typename Body> void trapped(const char16_t *title, Body &&body);
    FrameWriter writer(const QString &rootName, const QString &dtdName) const;
    void writeRecord(FrameWriter &out, const ListRecord &record) const;
    bool walk();
    void readRecord(ListRecord &record, LimitFlags &flags);
    bool readOriginals(ListRecord &record);

    ItemTable m_items;
    const ListLayout &m_layout;
    const RowTitles &m_titles;
    std::vector<QString> m_names; ///< the element names, by item number
    std::vector<int> m_slots;     ///< by leaf of the layout
    std::size_t m_valueCount = 0;
    std::size_t m_listCount = 0;
    std::vector<ListRecord> m_records;
    clsXml m_xml;
};
