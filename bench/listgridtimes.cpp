/*
 * Shows the grids of one list kind over a filled model and times edits, insertions, deletions,
 * clearing and file drops through bestTime. The show lambda builds a new model and attaches it.
 * The light steps share the first model, since they keep its row count, while each heavy
 * repetition calls show untimed beforehand, because the step before it used up or overwrote the
 * records. The whole-row steps need the row selection box checked, so it is switched on before
 * them and off again before the clearing.
 */
#include "listgridtimes.h"
#include "gridsteps.h"

#include "common/globals.h"
#include "construction_docs/clsconstruct.h"
#include "construction_docs/documentgrids.h"
#include "controls/grid.h"
#include "design_report/clsreport.h"
#include "design_report/reportgrids.h"
#include "drawing/clsdraw.h"
#include "drawing/drawinggrids.h"
#include "editor/list/listgridkind.h"
#include "editor/list/listgrids.h"

#include <QAbstractItemModel>
#include <QApplication>
#include <QCheckBox>
#include <QGroupBox>
#include <QItemSelectionModel>
#include <QPushButton>
#include <QTableView>
#include <QVBoxLayout>

#include <functional>
#include <memory>

namespace {

/// Selects rows first to last (whole rows), or the block of their data cells.
void select(controls::Grid &grid, int first, int last, bool rows)
{
    QAbstractItemModel *table = grid.view()->model();
    QItemSelectionModel *selection = grid.view()->selectionModel();
    const QModelIndex from = table->index(first - grid.fixedRows(), 0);
    const QModelIndex to = table->index(last - grid.fixedRows(), table->columnCount() - 1);
    // Moves the current cell without touching the selection; the call after it then replaces the
    // selection in one go.
    selection->setCurrentIndex(from, QItemSelectionModel::NoUpdate);
    selection->select(QItemSelection(from, to),
                      QItemSelectionModel::ClearAndSelect |
                          (rows ? QItemSelectionModel::Rows : QItemSelectionModel::NoUpdate));
}

std::unique_ptr<ListFile> makeModel(ListFileKind kind)
{
    switch (kind) {
    case ListFileKind::Report:
        return std::make_unique<clsReport>();
    case ListFileKind::Drawing:
        return std::make_unique<clsDraw>();
    // Construction is handled by the default branch, here and in gridKind; a new kind would land
    // there too until it gets a case of its own.
    default:
        return std::make_unique<clsConstruct>();
    }
}

const ListGridKind &gridKind(ListFileKind kind)
{
    switch (kind) {
    case ListFileKind::Report:
        return reportGridKind();
    case ListFileKind::Drawing:
        return drawingGridKind();
    default:
        return documentGridKind(0);
    }
}

} // namespace

ListGridTimes measureListGrids(ListFileKind kind, int records, int repetitions, int heavyRepetitions)
{
    g_nStartMode = 1;
    std::unique_ptr<ListFile> model;
    QWidget window;
    const ListGridKind &table = gridKind(kind);
    auto *grids = new ListGrids(table, &window);
    auto *layout = new QVBoxLayout(&window);
    layout->addWidget(grids->recordFrame(), 1);
    layout->addWidget(grids->chooserFrame());
    layout->addWidget(grids->originalFrame());
    layout->addWidget(grids->otherFrame());
    window.resize(1400, 1000);
    window.show();
    controls::Grid &grid = grids->recordGrid();
    const int fileColumn = table.recordFile.column;

    // A fresh model with every cell of every record filled in, shown as after the opening.
    const auto show = [&] {
        // The grids must drop the old model first: the assignment on the next line destroys it,
        // and they would be left pointing at freed memory.
        grids->setModel(nullptr);
        model = makeModel(kind);
        for (int row = 1; row <= records; ++row) {
            for (int col = 1; col < grid.cols(); ++col) {
                // The file column gets a name such as F7.PDF, the others a text made of row and
                // column, such as 値7-3, so no two cells of a model are alike.
                const QString text = col == fileColumn ? QStringLiteral("F%1.PDF").arg(row)
                                                       : QStringLiteral("値%1-%2").arg(row).arg(col);
                // Records are numbered from 1 like the rows, and columnData turns the grid's
                // column into the field that the model expects.
                model->setValueToRecord(text, grid.columnData(col), row);
            }
        }
        grids->setModel(model.get());
        grids->setEditable(true);
        grids->showModel();
        grids->trimRows(0, 0);
    };
    show();
    QApplication::processEvents();

    ListGridTimes times;
    const int middle = records / 2;
    // Counts on across the repetitions, so each edit enters a new title.
    int edits = 0;
    grid.setCurrentCell(middle, 3);
    times.edit = bestTime(repetitions, [&](int) {
        grid.startEdit();
        grid.setEditText(QStringLiteral("資料名%1").arg(++edits));
        grid.commitEdit();
    });

    QCheckBox *rowSelect = grids->recordFrame()->findChild<QCheckBox *>();
    rowSelect->setChecked(true);
    QPushButton *insert = button(grids->recordFrame(), QStringLiteral("行挿入"));
    QPushButton *remove = button(grids->recordFrame(), QStringLiteral("行削除"));
    // Each insertion follows the deletion of the first row, so that the count stays.
    times.insert = bestTime(
        repetitions,
        [&](int) {
            select(grid, 1, 1, true);
            insert->click();
        },
        [&](int) {
            select(grid, 1, 1, true);
            remove->click();
        });
    // Only the click is timed. The refill and the selection of rows 1 to the grid's last one come
    // before it, as the previous click deleted the rows.
    times.deleteRows = bestTime(
        heavyRepetitions, [&](int) { remove->click(); },
        [&](int) {
            show();
            select(grid, 1, grid.rows() - 1, true);
        });
    rowSelect->setChecked(false);

    // The signal is emitted directly, so the step needs neither keyboard focus nor a key event
    // from the platform.
    times.clear = bestTime(
        heavyRepetitions, [&](int) { emit grid.keyPressed(Qt::Key_Delete, Qt::NoModifier); },
        [&](int) {
            show();
            select(grid, 1, grid.rows() - 1, false);
        });

    // One path for each record: with 30 records, DROP1.PDF to DROP30.PDF, dropped from row 1 on.
    // They are mere strings; no such files are created here.
    QStringList paths;
    for (int row = 1; row <= records; ++row)
        paths << QStringLiteral("/data/DROP%1.PDF").arg(row);
    times.drop = bestTime(
        heavyRepetitions, [&](int) { emit grid.filesDropped(1, fileColumn, paths); }, [&](int) { show(); });
    // Detaches the last model that show built before the locals are destroyed.
    grids->setModel(nullptr);
    return times;
}
