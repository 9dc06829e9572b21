#pragma once
// The controls that a list model binds to, as an editor window of each kind has them: the
// record grid with a column for every leaf, the grids of original files and of 予備, the
// remark box and a box of another item, and the chooser's choice.

#include "controls/grid.h"
#include "controls/multilinetextbox.h"
#include "controls/textbox.h"
#include "editor/list/listcontrols.h"
#include "listkinds.h"

#include <QTest>

Q_DECLARE_METATYPE(ListFileKind)

namespace listfixture {

/// Where the items of a kind stand in its editor.
struct Shape {
    int firstItem;       ///< the item of record-grid column 1; column c shows item c + firstItem - 1
    int columns;         ///< data columns of the record grid
    int fileColumn;      ///< the record's file name
    int deliveredColumn; ///< 電子成果品の有無; -1 none
    int originalName;    ///< the original grid's column 1; column 2 is the next item
    int remark;
    int reserve;
};

inline Shape shapeOf(const ListFileKind &kind)
{
    if (kind.drawing)
        return {kDrawName, 11, 11, 10, kDrawOriginalName, kDrawRemark, kDrawReserve};
    return {kDocCategory, 7, 6, -1, kDocOriginalName, kDocRemark, kDocReserve};
}

/// The column "kind": the report, the drawing and a construction document.
inline void addKinds()
{
    QTest::addColumn<ListFileKind>("kind");
    for (const ListFileKind &kind : threeListModels())
        QTest::newRow(qPrintable(kind.name)) << kind;
}

class FakeListControls : public ListControls
{
public:
    explicit FakeListControls(const ListFileKind &kind, int recordRows = 31, int originalRows = 4,
                              int reservedRows = 30)
        : shape(shapeOf(kind))
    {
        setUp(records, recordRows, 1, shape.columns + 1);
        for (int col = 1; col <= shape.columns; ++col)
            records.setColumnData(col, shape.firstItem + col - 1);
        setUp(originals, originalRows, 1, 3);
        originals.setColumnData(1, shape.originalName);
        originals.setColumnData(2, shape.originalName + 1);
        setUp(reserved, reservedRows, 0, 2);
        reserved.setColumnData(1, shape.reserve);
        remark.setIndex(shape.remark);
        other.setIndex(shape.reserve + 1);
    }

    std::vector<controls::TextInput *> inputBoxes() override { return {&remark, &other}; }
    controls::Grid &recordGrid() override { return records; }
    controls::Grid &originalGrid() override { return originals; }
    controls::Grid &reservedGrid() override { return reserved; }
    int chosenRow() const override { return chosen; }

    const Shape shape;
    controls::Grid records;
    controls::Grid originals;
    controls::Grid reserved;
    controls::MultiLineTextBox remark;
    controls::TextBox other;
    int chosen = -1;

private:
    static void setUp(controls::Grid &grid, int rows, int fixedRows, int cols)
    {
        grid.setRows(rows);
        grid.setCols(cols);
        grid.setFixedRows(fixedRows);
        grid.setFixedCols(1);
    }
};

} // namespace listfixture
