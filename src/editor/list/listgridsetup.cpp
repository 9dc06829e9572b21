/*
 * Turns a kind's layout and code files into what a grid takes. The layout's columns and sizes go
 * to editor::setUpGrid; a code file is read by readColumnCodes, and codeListText joins the names
 * for a drop-down column.
 */
#include "editor/list/listgridsetup.h"

#include "controls/messagebox.h"
#include "editor/gridsetup.h"

void setUpListGrid(controls::Grid &grid, const ListGridLayout &layout, controls::FitMode fit)
{
    std::vector<editor::GridColumnLook> columns;
    for (const ListColumn &column : layout.columns)
        columns.push_back({QString::fromUtf16(column.header), column.headerColor, column.twips,
                           column.alignment, column.item});
    // A headerTwips of 0 or less gives the header the height of a data row, and a null wholeGuide
    // becomes an empty text.
    editor::setUpGrid(grid,
                      {.rows = layout.rows,
                       .header = layout.header,
                       .numberTwips = layout.numberTwips,
                       .rowTwips = kListRowTwips,
                       .headerTwips = layout.headerTwips > 0 ? layout.headerTwips : kListRowTwips,
                       .numberPrefix = QString::fromUtf16(layout.numberPrefix),
                       .wholeGuide = layout.wholeGuide ? QString::fromUtf16(layout.wholeGuide) : QString(),
                       .fit = fit},
                      columns);
}

QString codeListText(const QList<CodeRecord> &records)
{
    // Keyed records A and B give "|A|B". Records without a key are skipped, so a name's place in
    // the text can differ from its record's index.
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
