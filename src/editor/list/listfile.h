#pragma once
// What the three list models offer alike: the item table, the row operations on the
// original files and 予備 entries of a record, the members that move values between the
// model and the editor's controls, and the entry checks. The kinds add their own record
// rows and their reader and writer, and give the shared members their own names.

#include "editor/checkresult.h"
#include "editor/list/listcontrols.h"
#include "editor/list/listmodel.h"
#include "editor/list/listrules.h"

namespace controls {
class Grid;
class TextInput;
} // namespace controls

class FolderNames;

class ListFile : public ItemLimits
{
public:
    /// The maximum length of an item; an index outside the table throws error 9.
    int maxLength(int inDataIndex) const override { return m_list.items().maxLength(inDataIndex); }
    const ItemTable &items() const { return m_list.items(); }

    // Rows: 0-based list indexes; an index outside its list shows the error box. The
    // records under one name for the shared grids; each kind also names them its own way.
    int lastRecord() const { return m_list.lastRecord(); }
    void deleteRecord(int index) { m_list.deleteRecord(index); }
    void insertRecord(int index) { m_list.insertRecord(index); }
    /// For a kind with a record copy (see ListModel::copyRecord).
    void copyRecord(int index) { m_list.copyRecord(index); }
    /// For a kind with an original-file copy (see ListModel::copyOriginal).
    void copyOriginal(int record, int index) { m_list.copyOriginal(record, index); }
    int getUboundOriginal(int a_Row) const { return m_list.lastOriginal(a_Row); }
    void delOriginalData(int a_Row, int a_index) { m_list.deleteOriginal(a_Row, a_index); }
    void addOriginalData(int a_Row, int a_index) { m_list.insertOriginal(a_Row, a_index); }
    int getUboundReserved(int a_Row) const { return m_list.lastReserve(a_Row); }
    void delReservedData(int a_Row, int a_index) { m_list.deleteReserve(a_Row, a_index); }
    void addReservedData(int a_Row, int a_index) { m_list.insertReserve(a_Row, a_index); }

    // Binding. Records are given by their index (from 0) or by their record-grid row (the
    // index + 1), items by their number in the item table. None of these shows a message:
    // a fault ends the member silently with what it had done. A grid is given the rows that
    // its list needs, never fewer; a row that it gains is numbered.

    /// Shows the remark of the record and its colour (the window colour before any check)
    /// when the box is the remark box; any other box is left alone.
    void displayValueToTextBox(controls::TextInput &ioTextBox, int inRecordIdx) const;
    /// Empties the record grid, gives its cells the window colour and writes every record's
    /// leaves into its row, a list of entries joined with ",".
    void displayRecords(controls::Grid &ioFlexGrid) const;
    /// Shows the original files of the record with their colours, in a grid of a header row
    /// and one row for each file and one more, at least three.
    void displayOriginalFileInfo(controls::Grid &ioFlexGrid, int inRecordIdx) const;
    /// Shows the 予備 entries of the record with their colours, entry k in row k.
    void displayReserved(controls::Grid &ioFlexGrid, int inRecordIdx) const;
    /// Stores the remark box's text into the record, the list growing to it first.
    void setValueFromTextBox(const QString &inText, int inIndex, int inRecordIdx);
    /// Stores a leaf of the record in grid row inRow (from 1), the list growing to it first;
    /// a list leaf is split at every ",". Row below 1 or another item: nothing stored.
    void setValueToRecord(const QString &inText, int inDataIdx, int inRow);
    /// Stores the name or the software of original file inRow - 1 of the record in grid
    /// row inRecordRow, its list growing to it first; a record that is not there stores
    /// nothing.
    void setValueToOriginalFIleInfo(const QString &inText, int inDataIdx, int inRecordRow, int inRow);
    /// Stores 予備 entry inRow (from 0) of the record in grid row inRecordRow, trimmed.
    void setValueToReserved(const QString &inText, int inDataIdx, int inRecordRow, int inRow);

    // Checks. They add to g_errCount and colour what they test: the record grid's cells,
    // and the colours that the model keeps for original files, remarks and 予備. A named
    // file is sought in g_strDataFolder, an original file in its ORG folder; each folder is
    // listed once for a check.

    /// Checks the record grid and, while a record is chosen, the nested values of every
    /// record, and shows those of the chosen one; true when nothing failed.
    bool checkAll(ListControls &ioForm);
    /// Checks the rows of the record grid that hold data (row 1 of a grid without any) and
    /// colours their cells; true when no cell failed.
    bool checkRecords(controls::Grid &inFlexGrid);
    /// Checks the original files, remarks and 予備 entries of every record and stores
    /// their colours; true when none failed.
    bool checkOriginalFileInfo();
    /// Looks for " & ' < > written as themselves in the records' values and shows one
    /// message at the first; true in every case.
    bool chkCharAll() const;

protected:
    ListFile(std::span<const ItemDef> items, const ListLayout &layout, const RowTitles &titles,
             const ListRules &rules)
        : m_list(items, layout, titles), m_rules(rules)
    {
    }

    ListModel m_list;

private:
    QString errorTitle(const char16_t *member) const;
    QString stored(const QString &text) const;
    /// The record of a grid row (from 1); null when it is not in the list.
    ListRecord *recordOfRow(int row);
    /// A leaf of a record by its item; empty for an item that the record does not hold.
    QString leaf(const ListRecord &record, int item) const;

    // One value against one item, a comma list entry by entry, and a file name (which
    // answers -1 for a name without a full stop). Each adds the fault it answers to the
    // counters.
    int checkData(const QString &value, const ItemDef &item) const;
    int checkData2(const QString &value, const ItemDef &item) const;
    int checkData3(const QString &value, const ItemDef &item) const;
    void checkRecordCells(controls::Grid &grid, int row, int deliveredColumn, FolderNames &folder,
                          bool &passed);
    void checkNested(ListRecord &record, FolderNames &org, bool &passed);
    bool holdsReservedCharacter() const;

    const ListRules &m_rules;
};

/// A list file of documents (資料情報): the report and the construction documents.
class DocumentFile : public ListFile
{
public:
    /// The documents in file and grid order; never empty.
    std::vector<ListRecord> &documents() { return m_list.records(); }
    const std::vector<ListRecord> &documents() const { return m_list.records(); }

    void delShiryoData(int a_index) { m_list.deleteRecord(a_index); }
    void addShiryoData(int a_index) { m_list.insertRecord(a_index); }

protected:
    using ListFile::ListFile;
};
