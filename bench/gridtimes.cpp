/*
 * Fills an index model with generated facilities, shows its three frames in a window and times
 * steps on the facility grid through bestTime. The steps share one model and one window and run in
 * a fixed order, so a later step works on the rows that the earlier ones left. Rows are counted as
 * the grid counts them, fixed rows included, and selectRow converts them for the view's model.
 */
#include "gridtimes.h"
#include "gridsteps.h"

#include "common/globals.h"
#include "construction_index/constructiongrids.h"
#include "construction_index/constructionindex.h"
#include "controls/grid.h"
#include "design_index/designgrids.h"
#include "design_index/designindex.h"
#include "editor/index/indexgrids.h"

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

// The view's model counts from 0 without the fixed rows: with one fixed row, grid row 1 is model
// row 0.
void selectRow(controls::Grid &grid, int row)
{
    QAbstractItemModel *table = grid.view()->model();
    grid.view()->selectionModel()->select(table->index(row - grid.fixedRows(), 0),
                                          QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
}

} // namespace

GridTimes measureIndexGrids(GridKind kind, int facilities, int repetitions)
{
    // A global of the whole process, which this function does not put back.
    g_nStartMode = 1;
    const bool design = kind == GridKind::Design;
    std::unique_ptr<IndexModel> owned;
    if (design)
        owned = std::make_unique<clsIndexD>();
    else
        owned = std::make_unique<clsIndexC>();
    IndexModel &model = *owned;
    model.facilities().clear();
    for (int f = 1; f <= facilities; ++f) {
        FacilityInfo facility;
        facility.texts = {QStringLiteral("F%1").arg(f), QStringLiteral("施設%1").arg(f),
                          QStringLiteral("35.681236"), QStringLiteral("139.767125")};
        // Each facility gets five equal copies of one building, so 999 facilities hold 4995
        // buildings.
        facility.buildings.assign(5,
                                  BuildingInfo{{QStringLiteral("B%1").arg(f), QStringLiteral("建物")}, {}});
        model.facilities().push_back(facility);
    }

    QWidget window;
    auto *grids = new IndexGrids(design ? designGridKind() : constructionGridKind(), &window);
    auto *layout = new QVBoxLayout(&window);
    layout->addWidget(grids->facilityFrame());
    layout->addWidget(grids->buildingFrame());
    layout->addWidget(grids->reservedFrame());
    window.resize(1000, 900);
    window.show();
    grids->setModel(&model);
    grids->setEditable(true);
    grids->showModel();
    grids->trimRows();
    QApplication::processEvents();

    controls::Grid &grid = grids->facilityGrid();
    const int middle = facilities / 2;
    GridTimes times;

    grid.setCurrentCell(middle, 2);
    times.edit = bestTime(repetitions, [&](int i) {
        grid.startEdit();
        // The repetition's number is part of the text, so each edit enters a name other than the
        // one before it.
        grid.setEditText(QStringLiteral("施設名%1").arg(i));
        grid.commitEdit();
    });

    times.change = bestTime(repetitions, [&](int i) { grid.setCurrentCell(middle + i % 2, 1); });

    grids->facilityFrame()->findChild<QCheckBox *>()->setChecked(true);
    QPushButton *insert = button(grids->facilityFrame(), QStringLiteral("行挿入"));
    QPushButton *remove = button(grids->facilityFrame(), QStringLiteral("行削除"));
    // Each insertion follows the deletion of the first row, so that the count stays.
    times.insert = bestTime(
        repetitions,
        [&](int) {
            // The row is selected anew, so that the insertion does not depend on the selection
            // that the deletion left behind.
            selectRow(grid, 1);
            insert->click();
        },
        [&](int) {
            selectRow(grid, 1);
            remove->click();
        });
    // The grids let go of the model while both still exist. The window, declared after the model,
    // is destroyed before it.
    grids->setModel(nullptr);
    return times;
}
