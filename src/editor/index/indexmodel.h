#pragma once
// The model of an index management file, shared by both kinds: every value of the file,
// its reading, its writing and the row operations of its lists. A kind supplies its item
// table and the shape of its file (IndexLayout); what only one kind does, it overrides.
//
// Every list (the repeating leaves, the facilities, the buildings of each, 予備) holds at
// least one entry. The folder names and the software information are fixed: they are
// written from the program's own values and never read.

#include "common/xmlreader.h"
#include "editor/checkresult.h"
#include "editor/index/indexcontrols.h"
#include "editor/index/indexlayout.h"
#include "editor/index/indexrecords.h"
#include "editor/itemdef.h"

#include <QStringList>

#include <vector>

class FrameWriter;

class IndexModel : public ItemLimits
{
public:
    IndexModel(const IndexModel &) = delete;
    IndexModel &operator=(const IndexModel &) = delete;

    /// The maximum length in Shift_JIS bytes of an item; throws the subscript error outside
    /// the table.
    int maxLength(int inDataIndex) const override { return m_items.maxLength(inDataIndex); }
    const ItemTable &items() const { return m_items; }
    const IndexLayout &layout() const { return m_layout; }

    /// Reads the file into the model. False after the reader's message on a file that cannot
    /// be loaded or has another root, after the limit message when the file holds more
    /// records than the editor shows (what was read stays), and without a message on any
    /// other fault.
    bool readXml(const QString &inFileName);
    /// Writes the whole model as the file. False after the save-failure message; the old
    /// file then stays as it was.
    bool saveXml(const QString &inFileName) const;

    /// The text of a leaf (the first entry of a repeating one).
    const QString &text(int item) const { return entries(item).front(); }
    /// Stores the text of a leaf that the user edits; any other item is left as it is.
    void setText(int item, const QString &text);
    /// The entries of a repeating leaf or of 予備 (one for a single leaf).
    const QStringList &entries(int item) const;
    /// Replaces the entries of a repeating leaf or of 予備 (none gives one empty entry); any
    /// other item is left as it is.
    void setEntries(int item, const QStringList &entries);

    std::vector<FacilityInfo> &facilities() { return m_facilities; }
    const std::vector<FacilityInfo> &facilities() const { return m_facilities; }

    // Row operations, indexes from 0. An insert puts an empty entry before the one at the
    // index (the list's size appends); a delete of the only entry clears it. An index
    // outside the list shows the error box under the member's title and changes nothing.
    int getUboundShisetu() const;
    void addShisetuData(int a_index);
    void delShisetuData(int a_index);
    /// 0 for a facility that is not in the list.
    int getUboundKenchiku(int a_Row) const;
    /// The number of building rows that the editor's grid needs, as each kind counts it.
    virtual int getMaxKenchiku() const = 0;
    void addKenchikuData(int a_Row, int a_index);
    void delKenchikuData(int a_Row, int a_index);
    int getUboundReserved() const;
    void addReservedData(int a_index);
    void delReservedData(int a_index);

    // Binding to the editor's controls. Items are item numbers; grid rows are the grids' own
    // (facility and building row 1 is entry 0, 予備 row 0 is entry 0). None of these shows a
    // message: a fault ends the member silently. The editor gives each grid a row for every
    // entry of its list; the display members write into the rows that the grid has.

    /// Shows the item of the box's index in the box (a list joined with ","), and in its
    /// face. An empty date takes the date face's text, which the model then holds too;
    /// in start mode 2 an empty date stays empty.
    void displayValueToTextBox(controls::TextInput &ioTextBox, IndexControls &form);
    /// Clears the grid's non-fixed cells (texts and colours) and writes every record with
    /// the colours that the last check stored (0 shows the grid's own colour).
    void displayFacilityInfo(controls::Grid &ioFlexGrid) const;
    /// The same for the buildings of facility inFacilityIdx (from 0); a facility that is not
    /// in the list leaves the grid empty.
    void displayBuildingInfo(controls::Grid &ioFlexGrid, int inFacilityIdx) const;
    /// Clears the grid's non-fixed cells and writes 予備 entry k into row k, column 1.
    void displayReserved(controls::Grid &ioFlexGrid) const;
    /// Stores a box's text as the item inIndex (a list item is split at every ",", empty
    /// pieces kept); any item without a box is left as it is.
    void setValueFromTextBox(const QString &inText, int inIndex);
    /// Stores a facility field; the list grows to inRow entries first. Row < 1: nothing.
    void setValueToFacilityInfo(const QString &inText, int inDataIdx, int inRow);
    /// Stores a building field of facility inFacilityRow - 1, whose building list grows to
    /// inRow entries first; a facility that is not in the list stores nothing.
    void setValueToBuildingInfo(const QString &inText, int inDataIdx, int inFacilityRow, int inRow);
    /// Stores 予備 entry inRow; the list grows to inRow + 1 entries first. Row < 0: nothing.
    void setValueToReservInfo(const QString &inText, int inDataIdx, int inRow);

    // Checks. They add to g_errCount (never the file counter) and colour what they test:
    // the boxes and their faces, the records' colours, the 予備 grid's cells. A value adds
    // at most one count, to the counter of the first test that it fails.

    /// Checks the boxes, the records (checkGrid) and the 予備 grid; true when nothing failed.
    bool checkAll(IndexControls &objForm);
    /// Checks the facility and building records and stores their colours; false when any
    /// fault was counted. No facility with data leaves one empty facility shown red.
    bool checkGrid();
    /// Checks column 1 of every row of the 予備 grid and colours the cells; false when any
    /// fault was counted.
    bool checkReserved(controls::Grid &grid);
    /// Looks for " & ' < > written as themselves in the boxes' items and the records, and
    /// shows one message at the first; false after that message.
    bool chkCharAll() const;

protected:
    explicit IndexModel(const IndexLayout &layout);

    /// The title of the error box of a member: "エラー:", the class, "/", the member.
    QString errorTitle(const QString &member) const;
    /// Called for each record as it is read, before its buildings are.
    virtual void recordRead(FacilityInfo &) const {}
    virtual void recordRead(BuildingInfo &) const {}

private:
    QString name(int item) const { return m_names[std::size_t(item)]; }
    std::vector<int> leavesOf(int group) const;
    bool isList(int item) const;
    bool isEditable(int item) const;
    FacilityInfo &facilityAt(int index);

    // Checks: one value against its item, a list written with "," between its entries, and
    // the records (the body of checkGrid). Each fault found is counted.
    CheckResult checkData(const QString &value, int item);
    CheckResult checkData2(const QString &value, int item);
    bool checkRecords();
    bool holdsReservedCharacter() const;

    // Reading, below the selected root.
    bool readXmlData();
    QString childText(int item, int index);
    void readBasic();
    void readGroup(int group);
    void readFacilities(bool &facilityFlag, bool &buildingFlag);
    void readBuildings(FacilityInfo &facility, bool &buildingFlag);
    template <std::size_t N> void readTexts(std::array<QString, N> &texts, int firstItem);

    // Writing.
    void writeBasic(FrameWriter &out) const;
    void writeGroup(FrameWriter &out, int group) const;
    void writeFacilities(FrameWriter &out) const;
    void writeFacility(FrameWriter &out, const FacilityInfo &facility, bool emptyBuildings) const;
    template <std::size_t N>
    void writeLeaves(FrameWriter &out, int firstItem, const std::array<QString, N> &texts) const;

    const IndexLayout &m_layout;
    ItemTable m_items;
    std::vector<QString> m_names;      ///< element names, by item
    std::vector<QStringList> m_values; ///< by item: one text, or the entries of a list
    std::vector<FacilityInfo> m_facilities{FacilityInfo{}};
    clsXml m_xml;
};
