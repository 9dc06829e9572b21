#include "support/gridlook.h"

#include "controls/grid.h"
#include "controls/wrappedtext.h"

#include <QHeaderView>
#include <QStyle>
#include <QTableView>
#include <QWidget>

bool fitsOneLine(const controls::Grid &grid, int col, const QString &text)
{
    const QTableView *view = grid.view();
    // The cell is its section less the grid line, and its text keeps a margin on each side.
    const int section = view->horizontalHeader()->sectionSize(col - grid.fixedCols());
    const int width = section - 1 - 2 * controls::cellTextMargin(view);
    return controls::wrappedLayout(text, view->font(), width)->lineCount() == 1;
}

QStringList cutHeaders(const controls::Grid &grid)
{
    QStringList cut;
    if (grid.fixedRows() == 0)
        return cut;
    const QHeaderView *header = grid.view()->horizontalHeader();
    const int margin = header->style()->pixelMetric(QStyle::PM_HeaderMargin, nullptr, header);
    for (int col = grid.fixedCols(); col < grid.cols(); ++col) {
        const QString text = grid.text(0, col);
        const int section = header->sectionSize(col - grid.fixedCols());
        const int width = section - 2 * margin - 2;
        // Where cells keep one line, so does the header: laid out without a limit, it must fit.
        const int lineWidth = grid.view()->wordWrap() ? width : QWIDGETSIZE_MAX;
        const auto layout = controls::wrappedLayout(text, header->font(), lineWidth, Qt::AlignHCenter);
        bool whole = controls::wrappedHeight(*layout) <= header->height();
        for (int i = 0; i < layout->lineCount(); ++i)
            whole = whole && layout->lineAt(i).naturalTextWidth() <= width;
        if (!whole)
            cut.append(QStringLiteral("%1 (%2)").arg(text).arg(section));
    }
    return cut;
}
