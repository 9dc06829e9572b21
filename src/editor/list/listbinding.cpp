// The members that move values between a list model and its editor's controls. The editor
// stores every finished edit at once, so the model always holds what the controls show;
// it fills the controls from the model after a read, a check and a change of the chosen
// record.

#include "editor/list/listfile.h"

#include "common/gridroutines.h"
#include "common/text.h"
#include "controls/colorvalue.h"
#include "controls/errortrap.h"
#include "controls/grid.h"
#include "controls/textinput.h"
#include "editor/listentries.h"

#include <algorithm>

namespace {

/// A stored colour as a cell shows it: 0 (no check yet) is the grid's own colour.
QColor cellColour(CellColour value)
{
    return value == 0 ? QColor() : controls::colorValue(value);
}

void numberRow(controls::Grid &grid, int row)
{
    grid.setText(row, 0, QString::number(row - grid.fixedRows() + 1));
    grid.setCellAlignment(row, 0, Qt::AlignCenter);
}

/// Adds rows, numbered and in the window colour, until the grid has one below its fixed
/// row for each of count entries; never removes one.
void growTo(controls::Grid &grid, std::size_t count)
{
    const int first = grid.rows();
    const int needed = grid.fixedRows() + int(count);
    if (first >= needed)
        return;
    grid.setRows(needed);
    grid.setBackColor(first, grid.fixedCols(), needed - 1, grid.cols() - 1,
                      controls::colorValue(controls::kWindowColor));
    for (int row = first; row < needed; ++row)
        numberRow(grid, row);
}

/// Empties the grid's non-fixed cells and gives them the window colour; on a fault that
/// names a list or record that is not there, empties them again.
template <typename Body> void display(controls::Grid &grid, Body &&body)
{
    try {
        const controls::Grid::UpdateBatch batch(grid);
        grid.clear();
        fClearGridColor(grid);
        body();
    } catch (const platform::Error &error) {
        if (error.number() == platform::kErrSubscript)
            controls::quietly(0, [&] { return grid.clear(), 0; });
    } catch (...) {
    }
}

template <typename Entry> void growList(std::vector<Entry> &list, std::size_t size, const Entry &empty = {})
{
    if (list.size() < size)
        list.resize(size, empty);
}

/// Stores into a nested list of a record that is there, at a row not below least; a
/// record that is not in the list stores nothing.
template <typename Store> void storeNested(ListRecord *record, int row, int least, Store &&store)
{
    controls::quietly(0, [&] {
        if (record && row >= least)
            store(*record);
        return 0;
    });
}

const ListRecord &recordAt(const std::vector<ListRecord> &records, int index)
{
    listentries::requireIndex(index, std::ssize(records));
    return records[std::size_t(index)];
}

} // namespace

QString ListFile::stored(const QString &text) const
{
    return m_rules.trimsValues ? trimBlanks(text) : text;
}

ListRecord *ListFile::recordOfRow(int row)
{
    std::vector<ListRecord> &records = m_list.records();
    return row >= 1 && row <= std::ssize(records) ? &records[std::size_t(row - 1)] : nullptr;
}

QString ListFile::leaf(const ListRecord &record, int item) const
{
    for (const LeafDef &def : m_list.layout().leaves) {
        if (def.item != item)
            continue;
        const auto slot = std::size_t(m_list.slotOf(item));
        if (!def.repeats)
            return record.values[slot];
        return QStringList(record.lists[slot].begin(), record.lists[slot].end()).join(u',');
    }
    return {};
}

void ListFile::displayValueToTextBox(controls::TextInput &ioTextBox, int inRecordIdx) const
{
    controls::quietly(0, [&] {
        if (ioTextBox.index() != m_list.layout().remark)
            return 0;
        const ListRecord &record = recordAt(m_list.records(), inRecordIdx);
        ioTextBox.setText(record.remark);
        ioTextBox.setBackColor(
            controls::colorValue(record.remarkColour == 0 ? controls::kWindowColor : record.remarkColour));
        return 0;
    });
}

void ListFile::displayRecords(controls::Grid &ioFlexGrid) const
{
    display(ioFlexGrid, [&] {
        const std::vector<ListRecord> &records = m_list.records();
        growTo(ioFlexGrid, records.size());
        const std::span<const LeafDef> leaves = m_list.layout().leaves;
        for (std::size_t i = 0; i < records.size(); ++i) {
            for (std::size_t col = 1; col <= leaves.size(); ++col)
                ioFlexGrid.setText(int(i) + 1, int(col), leaf(records[i], leaves[col - 1].item));
        }
    });
}

void ListFile::displayOriginalFileInfo(controls::Grid &ioFlexGrid, int inRecordIdx) const
{
    display(ioFlexGrid, [&] {
        const std::vector<OriginalFileInfo> &originals = recordAt(m_list.records(), inRecordIdx).originals;
        // A header row and at least three rows of files.
        ioFlexGrid.setRows(std::max(4, int(originals.size()) + 1));
        for (std::size_t j = 0; j < originals.size(); ++j) {
            const int row = int(j) + 1;
            ioFlexGrid.setText(row, 1, originals[j].fileName);
            ioFlexGrid.setCellBackColor(row, 1, cellColour(originals[j].fileNameColour));
            ioFlexGrid.setText(row, 2, originals[j].software);
            ioFlexGrid.setCellBackColor(row, 2, cellColour(originals[j].softwareColour));
            numberRow(ioFlexGrid, row);
        }
    });
}

void ListFile::displayReserved(controls::Grid &ioFlexGrid, int inRecordIdx) const
{
    display(ioFlexGrid, [&] {
        const ListRecord &record = recordAt(m_list.records(), inRecordIdx);
        growTo(ioFlexGrid, record.reserves.size());
        for (std::size_t k = 0; k < record.reserves.size(); ++k) {
            ioFlexGrid.setText(int(k), 1, record.reserves[k]);
            const CellColour colour = k < record.reserveColours.size() ? record.reserveColours[k] : 0;
            ioFlexGrid.setCellBackColor(int(k), 1, cellColour(colour));
        }
    });
}

void ListFile::setValueFromTextBox(const QString &inText, int inIndex, int inRecordIdx)
{
    controls::quietly(0, [&] {
        if (inRecordIdx < 0)
            return 0;
        growList(m_list.records(), std::size_t(inRecordIdx) + 1, m_list.emptyRecord());
        if (inIndex == m_list.layout().remark)
            m_list.records()[std::size_t(inRecordIdx)].remark = stored(inText);
        return 0;
    });
}

void ListFile::setValueToRecord(const QString &inText, int inDataIdx, int inRow)
{
    controls::quietly(0, [&] {
        if (inRow < 1)
            return 0;
        growList(m_list.records(), std::size_t(inRow), m_list.emptyRecord());
        ListRecord &record = *recordOfRow(inRow);
        const QString value = stored(inText);
        for (const LeafDef &def : m_list.layout().leaves) {
            if (def.item != inDataIdx)
                continue;
            const auto slot = std::size_t(m_list.slotOf(inDataIdx));
            if (!def.repeats) {
                record.values[slot] = value;
            } else {
                const QStringList entries = value.split(u',');
                record.lists[slot].assign(entries.begin(), entries.end());
            }
        }
        return 0;
    });
}

void ListFile::setValueToOriginalFIleInfo(const QString &inText, int inDataIdx, int inRecordRow, int inRow)
{
    storeNested(recordOfRow(inRecordRow), inRow, 1, [&](ListRecord &record) {
        growList(record.originals, std::size_t(inRow));
        OriginalFileInfo &original = record.originals[std::size_t(inRow - 1)];
        if (inDataIdx == m_list.layout().originalName)
            original.fileName = stored(inText);
        else if (inDataIdx == m_list.layout().originalSoftware)
            original.software = stored(inText);
    });
}

void ListFile::setValueToReserved(const QString &inText, int inDataIdx, int inRecordRow, int inRow)
{
    storeNested(recordOfRow(inRecordRow), inRow, 0, [&](ListRecord &record) {
        growList(record.reserves, std::size_t(inRow) + 1);
        growList(record.reserveColours, std::size_t(inRow) + 1);
        if (inDataIdx == m_list.layout().reserve)
            record.reserves[std::size_t(inRow)] = trimBlanks(inText);
    });
}
