#include "editor/list/listgridsetup.h"

#include "controls/colorvalue.h"
#include "controls/messagebox.h"

void setUpListGrid(controls::Grid &grid, const ListGridLayout &layout, controls::FitMode fit)
{
    controls::Grid::UpdateBatch batch(grid);
    const int first = layout.header ? 1 : 0;
    grid.setRows(layout.rows);
    grid.setCols(int(layout.columns.size()) + 1);
    grid.setFixedRows(first);
    grid.setFixedCols(1);
    grid.setFitMode(fit);

    grid.setColumnWidth(0, layout.numberTwips);
    for (std::size_t i = 0; i < layout.columns.size(); ++i)
        grid.setColumnWidth(int(i) + 1, layout.columns[i].twips);
    grid.setRowHeights(kListRowTwips);
    grid.setMinimumRowHeight(kListRowTwips);
    if (layout.header)
        grid.setRowHeight(0, layout.headerTwips > 0 ? layout.headerTwips : kListRowTwips);

    const QString prefix = QString::fromUtf16(layout.numberPrefix);
    for (int row = first; row < grid.rows(); ++row) {
        grid.setText(row, 0, prefix + QString::number(row - first + 1));
        grid.setCellAlignment(row, 0, Qt::AlignCenter);
    }
    for (std::size_t i = 0; i < layout.columns.size(); ++i) {
        const ListColumn &column = layout.columns[i];
        const int col = int(i) + 1;
        if (layout.header) {
            grid.setText(0, col, QString::fromUtf16(column.header));
            grid.setHeaderColor(col, controls::colorValue(column.headerColor));
            grid.setCellAlignment(0, col, Qt::AlignCenter);
        }
        grid.setColumnAlignment(col, column.alignment);
        grid.setColumnData(col, column.item);
    }
    grid.setToolTipText(layout.wholeGuide ? QString::fromUtf16(layout.wholeGuide) : QString());
    grid.setCurrentCell(first, 1);
}

QString codeListText(const QList<CodeRecord> &records)
{
    QString text;
    for (const CodeRecord &record : records) {
        if (!record.codeKey.isEmpty())
            text += QLatin1Char('|') + record.codeName;
    }
    return text;
}

QList<CodeRecord> readColumnCodes(const char16_t *codeFile, const char16_t *readFailure)
{
    QList<CodeRecord> records;
    if (!fReadCodeFile(QString::fromUtf16(codeFile), records))
        controls::messageBox(QString::fromUtf16(readFailure), controls::Buttons::Ok, controls::Icon::Stop);
    return records;
}
