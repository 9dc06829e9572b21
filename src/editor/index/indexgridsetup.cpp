/*
 * Turns an IndexGridLayout into the column list and shape that editor::setUpGrid takes, so the
 * index grids differ only in their layout, base item and fit mode.
 */
#include "editor/index/indexgridsetup.h"

#include "editor/gridsetup.h"

void setUpIndexGrid(controls::Grid &grid, const IndexGridLayout &layout, int baseItem, controls::FitMode fit)
{
    std::vector<editor::GridColumnLook> columns;
    // Fields are relative to baseItem: with base 20, field 2 gives the column item 22.
    for (const IndexColumn &column : layout.columns)
        columns.push_back({QString::fromUtf16(column.header), column.headerColor, column.twips,
                           column.alignment, baseItem + column.field});
    // The header row takes the same height as the data rows.
    editor::setUpGrid(grid,
                      {.rows = layout.rows,
                       .header = layout.header,
                       .numberTwips = kRowNumberTwips,
                       .rowTwips = layout.rowTwips,
                       .headerTwips = layout.rowTwips,
                       .numberPrefix = QString::fromUtf16(layout.numberPrefix),
                       .wholeGuide = layout.wholeGuide ? QString::fromUtf16(layout.wholeGuide) : QString(),
                       .fit = fit},
                      columns);
}
