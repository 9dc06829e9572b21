/*
 * Offers eight rows for picking construction kinds and joins the picks into one cell of the
 * drawing grid. Form_Load lays out the grid, and CmdOk_Click reads the same rows back. The cell's
 * present text is not read, so the dialog does not show earlier kinds, and OK replaces them. The
 * drawing grid is held by reference and must outlive the dialog.
 */
#include "shell/older/selkind.h"

#include "controls/colorvalue.h"
#include "controls/errortrap.h"
#include "controls/grid.h"
#include "controls/twips.h"
#include "shell/older/olderlook.h"

#include <QHBoxLayout>
#include <QPushButton>
#include <QStringList>
#include <QVBoxLayout>

namespace {

// As many rows as there are kinds in the column's list, so that all eight can be chosen together.
constexpr int kChoiceRows = 8;
// Column 0 holds the row numbers, so the choices stand in column 1.
constexpr int kKindCol = 1;

} // namespace

frmSelKind::frmSelKind(DrawingCell target, QWidget *parent)
    : QDialog(parent, kFixedDialogFlags), m_target(target), grdSelKind(new controls::Grid(this)),
      CmdOk(new QPushButton(QStringLiteral("OK"), this)),
      CmdCancel(new QPushButton(QStringLiteral("キャンセル"), this))
{
    setWindowTitle(QStringLiteral("工事種別選択"));
    grdSelKind->setObjectName(QStringLiteral("grdSelKind"));
    CmdOk->setObjectName(QStringLiteral("CmdOk"));
    CmdCancel->setObjectName(QStringLiteral("CmdCancel"));
    CmdOk->setAutoDefault(false);
    CmdCancel->setAutoDefault(false);
    connect(CmdOk, &QPushButton::clicked, this, [this] {
        controls::trapErrors(QStringLiteral("エラー:frmSelKind/CmdOk_Click"), [this] { CmdOk_Click(); });
    });

    auto *buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(CmdOk);
    buttons->addWidget(CmdCancel);
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(grdSelKind, 1);
    layout->addLayout(buttons);

    controls::trapErrors(QStringLiteral("エラー:frmSelKind/Form_Load"), [this] { Form_Load(); });
}

void frmSelKind::Form_Load()
{
    controls::Grid::UpdateBatch batch(*grdSelKind);
    // One row more than the choices, for the header in row 0. The rows and columns have to exist
    // before the cells below are filled.
    grdSelKind->setRows(kChoiceRows + 1);
    grdSelKind->setCols(2);
    grdSelKind->setFixedRows(1);
    grdSelKind->setFixedCols(1);
    grdSelKind->setColumnWidth(0, 350);
    grdSelKind->setColumnWidth(kKindCol, 2000);
    grdSelKind->setMinimumRowHeight(300);
    grdSelKind->setRowHeights(300);
    // The header's own height follows the general one, which would otherwise replace it.
    grdSelKind->setRowHeight(0, 400);
    for (int row = 1; row <= kChoiceRows; ++row) {
        grdSelKind->setText(row, 0, QString::number(row));
        grdSelKind->setCellAlignment(row, 0, Qt::AlignCenter);
    }
    grdSelKind->setText(0, kKindCol, QStringLiteral("工事種別"));
    grdSelKind->setHeaderColor(kKindCol, controls::colorValue(0xFF0000));
    grdSelKind->setCellAlignment(0, kKindCol, Qt::AlignCenter);
    grdSelKind->setColumnList(kKindCol, QStringLiteral("|意匠|構造|電力|通信|空調|衛生|エレベーター|その他"));
}

void frmSelKind::CmdOk_Click()
{
    // A choice still open in the cell editor is not in the grid's text yet, so it is committed
    // before the rows are read.
    grdSelKind->commitEdit();
    QStringList kinds;
    // Empty rows are skipped, so they leave no stray commas: 構造 in row 2 and 衛生 in row 5 give
    // "構造,衛生". A kind chosen in two rows appears twice, and no choice at all empties the cell.
    for (int row = 1; row <= kChoiceRows; ++row) {
        const QString kind = grdSelKind->text(row, kKindCol);
        if (!kind.isEmpty())
            kinds.append(kind);
    }
    m_target.grid.setText(m_target.row, kKindColumn, kinds.join(u','));
    accept();
}
