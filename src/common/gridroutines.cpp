/*
 * Searches, trims, recolours and limits grids for their callers. Row 0 and column 0 never count as
 * data. The wrapper around a body decides what a fault does: none lets it through, quietly gives a
 * fixed value, trapErrors handles it under the given title.
 */
#include "common/gridroutines.h"

#include "common/itemlimits.h"
#include "common/lengthcut.h"
#include "common/text.h"
#include "controls/errortrap.h"
#include "controls/grid.h"
#include "controls/messagebox.h"
#include "controls/vbcolor.h"

#include <algorithm>
#include <utility>

void fClearGridColor(controls::Grid &grid)
{
    // With fixed cells only, the range would end before it starts: 1 row, 1 fixed, gives rows 1 to
    // 0.
    if (grid.rows() <= grid.fixedRows() || grid.cols() <= grid.fixedCols())
        return;
    grid.setBackColor(grid.fixedRows(), grid.fixedCols(), grid.rows() - 1, grid.cols() - 1,
                      controls::vbColor(controls::kWindowColor));
}

bool fRowHasData(const controls::Grid &grid, int row)
{
    for (int c = 1; c < grid.cols(); ++c) {
        if (hasNonBlank(grid.text(row, c)))
            return true;
    }
    grid.text(row, 0); // a row outside the grid is a fault, also in a grid of one column
    return false;
}

int fFirstDataRow(const controls::Grid &grid)
{
    // The fault value 0 cannot be taken for a found row, as the search starts at 1.
    return controls::quietly(0, [&] {
        for (int r = 1; r < grid.rows(); ++r) {
            if (fRowHasData(grid, r))
                return r;
        }
        return -1;
    });
}

void fTrimGridRows(controls::Grid &grid, int minRows, int lastIndex)
{
    controls::quietly(0, [&] {
        // With minRows 10 and lastIndex 11, 13 rows stay, numbered 0 to 12.
        const int keep = std::max(minRows, lastIndex + 2);
        if (grid.rows() > keep)
            grid.setRows(keep);
        return 0;
    });
}

void fLimitGridEdit(controls::Grid &grid, const ItemLimits &model)
{
    controls::trapErrors(QStringLiteral("エラー:fFrmStyle"), [&] {
        if (!grid.isEditing())
            return;
        const int item = grid.columnData(grid.col());
        if (item == controls::Grid::kNoData)
            return;
        const auto cut = cutToSjisLength(grid.editText(), grid.editCursor(), model.maxLength(item));
        if (!cut)
            return;
        controls::beep();
        grid.setEditText(cut->text);
        // Set after the text, because the position counts in the shortened text.
        grid.setEditCursor(cut->caret);
    });
}

void fSortPair(int &first, int &second)
{
    if (second < first)
        std::swap(first, second);
}
