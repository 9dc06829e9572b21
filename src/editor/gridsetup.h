#pragma once
// Setting up an editor grid from its table: the one routine behind the grids of the index
// and of the list editors.

#include "controls/grid.h"

#include <QString>

#include <vector>

class QCheckBox;

namespace editor {

/// What the set-up needs of one data column.
struct GridColumnLook {
    QString header;
    quint32 headerColor; ///< &H colour of the header text
    int twips;
    Qt::Alignment alignment;
    int item; ///< the item number the column carries as its data
};

/// What the set-up needs of the grid.
struct GridShape {
    int rows; ///< the header row included
    bool header;
    int numberTwips;      ///< the row-number column
    int rowTwips;         ///< every row, and the least that fitting leaves
    int headerTwips;      ///< the header row
    QString numberPrefix; ///< before each row number
    QString wholeGuide;   ///< one tooltip for the whole grid, or empty
    controls::FitMode fit;
};

/// Shape, widths and heights, numbered rows, headers with their colours, alignments and
/// the item of each data column; the current cell on the first data cell. Throws
/// platform::Error on a fault.
void setUpGrid(controls::Grid &grid, const GridShape &shape, const std::vector<GridColumnLook> &columns);

/// The width in pixels at which the grid shows each of its columns whole, as wide as it
/// stands now, beside the row numbers and a vertical scroll bar.
int widthOfColumns(const controls::Grid &grid);

/// The read-only switch of one grid with its row-select box: edits by keyboard and mouse
/// or none, the text black or grey, the box enabled or not.
void setGridEditable(controls::Grid &grid, QCheckBox &rowSelect, bool editable);

} // namespace editor
