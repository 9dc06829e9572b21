#pragma once
// What the three list models offer alike: the item table and the row operations on the
// original files and 予備 entries of a record. The kinds add their own record rows and
// their reader and writer.

#include "editor/list/listmodel.h"

class ListFile : public ItemLimits
{
public:
    /// The maximum length of an item; an index outside the table throws error 9.
    int maxLength(int inDataIndex) const override { return m_list.items().maxLength(inDataIndex); }
    const ItemTable &items() const { return m_list.items(); }

    // Rows: 0-based list indexes; an index outside its list shows the error box.
    int getUboundOriginal(int a_Row) const { return m_list.lastOriginal(a_Row); }
    void delOriginalData(int a_Row, int a_index) { m_list.deleteOriginal(a_Row, a_index); }
    void addOriginalData(int a_Row, int a_index) { m_list.insertOriginal(a_Row, a_index); }
    int getUboundReserved(int a_Row) const { return m_list.lastReserve(a_Row); }
    void delReservedData(int a_Row, int a_index) { m_list.deleteReserve(a_Row, a_index); }
    void addReservedData(int a_Row, int a_index) { m_list.insertReserve(a_Row, a_index); }

protected:
    ListFile(std::span<const ItemDef> items, const ListLayout &layout, const RowTitles &titles)
        : m_list(items, layout, titles)
    {
    }

    ListModel m_list;
};

/// A list file of documents (資料情報): the report and the construction documents.
class DocumentFile : public ListFile
{
public:
    /// The documents in file and grid order; never empty.
    std::vector<ListRecord> &documents() { return m_list.records(); }
    const std::vector<ListRecord> &documents() const { return m_list.records(); }

    int getUboundShiryo() const { return m_list.lastRecord(); }
    void delShiryoData(int a_index) { m_list.deleteRecord(a_index); }
    void addShiryoData(int a_index) { m_list.insertRecord(a_index); }

protected:
    using ListFile::ListFile;
};
