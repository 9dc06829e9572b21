#pragma once
// Routines that the editors and their models share for their grids.

namespace controls {
class Grid;
}
class ItemLimits;

/// Gives every non-fixed cell the window colour again.
void fClearGridColor(controls::Grid &grid);

/// True when a cell of the row, in columns 1 to the last, holds something other than blanks.
/// Throws platform::Error for a row outside the grid.
bool fRowHasData(const controls::Grid &grid, int row);

/// The first row from row 1 on for which fRowHasData holds; -1 when none, 0 on a fault.
int fFirstDataRow(const controls::Grid &grid);

/// Removes rows from the end until max(minRows, lastIndex + 2) remain; never adds one.
void fTrimGridRows(controls::Grid &grid, int minRows, int lastIndex);

/// Cuts the text of the open cell editor to the maximum length, in Shift_JIS bytes, of
/// the item that the current column carries, with a beep (see cutToSjisLength). Called on
/// every change of the edit text. A fault shows the error box.
void fLimitGridEdit(controls::Grid &grid, const ItemLimits &model);

/// Puts the two ends of a range in ascending order.
void fSortPair(int &first, int &second);
