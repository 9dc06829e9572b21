#include "editor/index/indexgridsetup.h"

#include "controls/colorvalue.h"

void setUpIndexGrid(controls::Grid &grid, const IndexGridLayout &layout, int baseItem, controls::FitMode fit)
{
    controls::Grid::UpdateBatch batch(grid);
    const int first = layout.header ? 1 : 0;
    grid.setRows(layout.rows);
    grid.setCols(int(layout.columns.size()) + 1);
    grid.setFixedRows(first);
    grid.setFixedCols(1);
    grid.setFitMode(fit);

    grid.setColumnWidth(0, kRowNumberTwips);
    for (std::size_t i = 0; i < layout.columns.size(); ++i)
        grid.setColumnWidth(int(i) + 1, layout.columns[i].twips);
    grid.setRowHeights(layout.rowTwips);
    grid.setMinimumRowHeight(layout.rowTwips);
    if (layout.header)
        grid.setRowHeight(0, layout.rowTwips);

    const QString prefix = QString::fromUtf16(layout.numberPrefix);
    for (int row = first; row < grid.rows(); ++row) {
        grid.setText(row, 0, prefix + QString::number(row - first + 1));
        grid.setCellAlignment(row, 0, Qt::AlignCenter);
    }
    for (std::size_t i = 0; i < layout.columns.size(); ++i) {
        const IndexColumn &column = layout.columns[i];
        const int col = int(i) + 1;
        if (layout.header) {
            grid.setText(0, col, QString::fromUtf16(column.header));
            grid.setHeaderColor(col, controls::colorValue(column.headerColor));
            grid.setCellAlignment(0, col, Qt::AlignCenter);
        }
        grid.setColumnAlignment(col, column.alignment);
        grid.setColumnData(col, baseItem + column.field);
    }
    grid.setToolTipText(layout.wholeGuide ? QString::fromUtf16(layout.wholeGuide) : QString());
    grid.setCurrentCell(first, 1);
}
