/*
 * Moves values between the model and the window's controls in both directions: the display methods
 * fill boxes and grids from the model, and the set methods store one edited text at the place
 * given by an item number and a row. A grid display empties the data cells first and then writes
 * only as many records as the grid has rows, so it adds no rows. The set methods work the other
 * way and lengthen the model's list until it reaches the edited row.
 */
#include "editor/index/indexmodel.h"

#include "common/globals.h"
#include "controls/colorvalue.h"
#include "controls/errortrap.h"
#include "controls/grid.h"
#include "controls/textinput.h"

#include <algorithm>

namespace {

/// A record's colour as a cell shows it: 0 (no check yet) is the grid's own colour.
QColor cellColour(quint32 value)
{
    // Since 0 is taken for "no check yet", a record cannot ask for black, whose value would also
    // be 0.
    return value == 0 ? QColor() : controls::colorValue(value);
}

/// Empties the texts of the grid's non-fixed cells and gives them the grid's own colour.
void clearCells(controls::Grid &grid)
{
    grid.clear();
    // A grid of header rows only has no range to colour: with 1 fixed row and 1 row in all, it
    // would run from row 1 back to row 0.
    if (grid.rows() > grid.fixedRows() && grid.cols() > grid.fixedCols())
        grid.setBackColor(grid.fixedRows(), grid.fixedCols(), grid.rows() - 1, grid.cols() - 1, QColor());
}

/// Writes the records into the data rows from the first on, columns 1 on, as far as the
/// grid has rows (the editor sizes its grids to the lists).
template <typename Record> void writeRecords(controls::Grid &grid, const std::vector<Record> &records)
{
    const int first = grid.fixedRows();
    // With 5 records and a grid of 4 rows, 1 of them fixed, the first 3 records are written.
    const int count = std::min(int(records.size()), grid.rows() - first);
    for (int i = 0; i < count; ++i) {
        const Record &record = records[std::size_t(i)];
        for (std::size_t field = 0; field < record.texts.size(); ++field) {
            const int col = int(field) + 1;
            grid.setText(first + i, col, record.texts[field]);
            // A colour of 0 needs no call, because both callers run clearCells first and the cell
            // already has the grid's own colour.
            if (record.colours[field] != 0)
                grid.setCellBackColor(first + i, col, cellColour(record.colours[field]));
        }
    }
}

} // namespace

void IndexModel::displayValueToTextBox(controls::TextInput &ioTextBox, IndexControls &form)
{
    controls::quietly(0, [&] {
        const int item = ioTextBox.index();
        if (!isEditable(item))
            return 0;
        // List entries "A" and "B" are shown as "A,B", the form that setValueFromTextBox splits
        // again.
        QString value = isList(item) ? entries(item).join(u',') : text(item);
        const bool hasFace = form.hasFace(item);
        // An inspection shows the file as it is: a missing date stays missing.
        if (value.isEmpty() && hasFace && form.isDateFace(item) && g_nStartMode != kModeInspect) {
            // The date goes into the model as well as into the box, so the two agree even if the
            // user never enters the field.
            value = form.faceText(item);
            setText(item, value);
        }
        ioTextBox.setText(value);
        if (hasFace)
            form.setFaceText(item, value);
        return 0;
    });
}

void IndexModel::displayFacilityInfo(controls::Grid &ioFlexGrid) const
{
    controls::quietly(0, [&] {
        const controls::Grid::UpdateBatch batch(ioFlexGrid);
        clearCells(ioFlexGrid);
        writeRecords(ioFlexGrid, m_facilities);
        return 0;
    });
}

void IndexModel::displayBuildingInfo(controls::Grid &ioFlexGrid, int inFacilityIdx) const
{
    controls::quietly(0, [&] {
        const controls::Grid::UpdateBatch batch(ioFlexGrid);
        clearCells(ioFlexGrid);
        // The index counts from 0, unlike the rows of the set methods. One outside the list, such
        // as -1, leaves the grid emptied.
        if (inFacilityIdx >= 0 && inFacilityIdx < int(m_facilities.size()))
            writeRecords(ioFlexGrid, m_facilities[std::size_t(inFacilityIdx)].buildings);
        return 0;
    });
}

void IndexModel::displayReserved(controls::Grid &ioFlexGrid) const
{
    controls::quietly(0, [&] {
        const controls::Grid::UpdateBatch batch(ioFlexGrid);
        // This also removes the colours that checkReserved gave the cells; the model keeps none
        // for these entries.
        clearCells(ioFlexGrid);
        const QStringList &reserve = entries(m_layout.reserve);
        const int count = std::min(int(reserve.size()), ioFlexGrid.rows() - ioFlexGrid.fixedRows());
        for (int k = 0; k < count; ++k)
            ioFlexGrid.setText(ioFlexGrid.fixedRows() + k, 1, reserve[k]);
        return 0;
    });
}

void IndexModel::setValueFromTextBox(const QString &inText, int inIndex)
{
    controls::quietly(0, [&] {
        // An empty text becomes a list with one empty entry, not an empty list, because split
        // keeps empty parts.
        if (isList(inIndex))
            setEntries(inIndex, inText.split(u','));
        else
            setText(inIndex, inText);
        return 0;
    });
}

void IndexModel::setValueToFacilityInfo(const QString &inText, int inDataIdx, int inRow)
{
    controls::quietly(0, [&] {
        if (inRow < 1)
            return 0;
        // Row 1 is the first facility, below the header. Row 3 on a list of one adds two empty
        // facilities, so the index below is valid.
        if (int(m_facilities.size()) < inRow)
            m_facilities.resize(std::size_t(inRow));
        // The field items follow their group's item directly: if the group were item 20, item 22
        // would be field 1. Other items change no text.
        const int field = inDataIdx - (m_layout.facilities + 1);
        if (field >= 0 && field < kFacilityFields)
            m_facilities[std::size_t(inRow - 1)].texts[std::size_t(field)] = inText;
        return 0;
    });
}

void IndexModel::setValueToBuildingInfo(const QString &inText, int inDataIdx, int inFacilityRow, int inRow)
{
    controls::quietly(0, [&] {
        // The facility must exist already; only its buildings are lengthened.
        if (inRow < 1 || inFacilityRow < 1 || inFacilityRow > int(m_facilities.size()))
            return 0;
        std::vector<BuildingInfo> &buildings = m_facilities[std::size_t(inFacilityRow - 1)].buildings;
        if (int(buildings.size()) < inRow)
            buildings.resize(std::size_t(inRow));
        const int field = inDataIdx - (m_layout.buildings() + 1);
        if (field >= 0 && field < kBuildingFields)
            buildings[std::size_t(inRow - 1)].texts[std::size_t(field)] = inText;
        return 0;
    });
}

void IndexModel::setValueToReservInfo(const QString &inText, int inDataIdx, int inRow)
{
    controls::quietly(0, [&] {
        // Rows count from 0 here, because the reserved grid has no header.
        if (inRow < 0)
            return 0;
        QStringList &reserve = m_values[std::size_t(m_layout.reserve)];
        if (reserve.size() <= inRow)
            reserve.resize(inRow + 1);
        if (inDataIdx == m_layout.reserve)
            reserve[inRow] = inText;
        return 0;
    });
}
