#include "editor/gridsetup.h"

#include "controls/colorvalue.h"

#include <QCheckBox>
#include <QHeaderView>
#include <QStyle>
#include <QTableView>

namespace editor {

void setUpGrid(controls::Grid &grid, const GridShape &shape, const std::vector<GridColumnLook> &columns)
{
    controls::Grid::UpdateBatch batch(grid);
    const int first = shape.header ? 1 : 0;
    grid.setRows(shape.rows);
    grid.setCols(int(columns.size()) + 1);
    grid.setFixedRows(first);
    grid.setFixedCols(1);
    grid.setFitMode(shape.fit);

    grid.setColumnWidth(0, shape.numberTwips);
    for (std::size_t i = 0; i < columns.size(); ++i)
        grid.setColumnWidth(int(i) + 1, columns[i].twips);
    grid.setRowHeights(shape.rowTwips);
    grid.setMinimumRowHeight(shape.rowTwips);
    if (shape.header)
        grid.setRowHeight(0, shape.headerTwips);

    for (int row = first; row < grid.rows(); ++row) {
        grid.setText(row, 0, shape.numberPrefix + QString::number(row - first + 1));
        grid.setCellAlignment(row, 0, Qt::AlignCenter);
    }
    for (std::size_t i = 0; i < columns.size(); ++i) {
        const GridColumnLook &column = columns[i];
        const int col = int(i) + 1;
        if (shape.header) {
            grid.setText(0, col, column.header);
            grid.setHeaderColor(col, controls::colorValue(column.headerColor));
            grid.setCellAlignment(0, col, Qt::AlignCenter);
        }
        grid.setColumnAlignment(col, column.alignment);
        grid.setColumnData(col, column.item);
    }
    grid.setToolTipText(shape.wholeGuide);
    grid.setCurrentCell(first, 1);
}

int widthOfColumns(const controls::Grid &grid)
{
    const QTableView &view = *grid.view();
    const QHeaderView &numbers = *view.verticalHeader();
    // The set-up fixes the row numbers' width.
    const int numberWidth = numbers.isHidden()                                 ? 0
                            : numbers.minimumWidth() == numbers.maximumWidth() ? numbers.minimumWidth()
                                                                               : numbers.sizeHint().width();
    return numberWidth + view.horizontalHeader()->length() +
           view.style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, &view) + 2 * view.frameWidth();
}

void setGridEditable(controls::Grid &grid, QCheckBox &rowSelect, bool editable)
{
    grid.setEditMode(editable ? controls::EditMode::KeyboardMouse : controls::EditMode::None);
    // Grey is the system's grey text, which reads on white and on a disabled grid's face.
    grid.setForeColor(controls::colorValue(editable ? controls::kWindowTextColor : controls::kGrayTextColor));
    rowSelect.setEnabled(editable);
}

} // namespace editor
