#include "editor/rowcommands.h"

#include "controls/errortrap.h"
#include "controls/grid.h"
#include "controls/messagebox.h"

#include <QAbstractButton>
#include <QCheckBox>

#include <algorithm>

namespace editor {

namespace {

const QString kInsertTitle = QStringLiteral("行挿入");
const QString kDeleteTitle = QStringLiteral("行削除");

void refuse(const QString &text, const QString &title, QWidget *parent)
{
    controls::messageBox(text, controls::Buttons::Ok, controls::Icon::Stop, title, 0, parent);
}

/// Marks a command's change of the grid for the life of the object.
class Changing
{
public:
    explicit Changing(bool &flag) : m_flag(flag), m_was(flag) { flag = true; }
    ~Changing() { m_flag = m_was; }
    Changing(const Changing &) = delete;
    Changing &operator=(const Changing &) = delete;

private:
    bool &m_flag;
    bool m_was;
};

} // namespace

RowCommands::RowCommands(controls::Grid &grid, QCheckBox &rowSelect, QAbstractButton &deleteButton,
                         QAbstractButton &insertButton, RowCommandSetup setup, RowList list, QObject *parent)
    : QObject(parent), m_grid(grid), m_rowSelect(rowSelect), m_delete(deleteButton), m_insert(insertButton),
      m_setup(std::move(setup)), m_list(std::move(list))
{
    connect(&m_rowSelect, &QCheckBox::toggled, this,
            [this](bool ticked) { controls::trapErrors(m_setup.checkTitle, [&] { selectRows(ticked); }); });
    connect(&m_delete, &QAbstractButton::clicked, this,
            [this] { controls::trapErrors(m_setup.commandTitle, [&] { deleteRows(); }); });
    connect(&m_insert, &QAbstractButton::clicked, this,
            [this] { controls::trapErrors(m_setup.commandTitle, [&] { insertRow(); }); });
    updateButtons();
}

void RowCommands::setAvailable(bool available)
{
    m_available = available;
    updateButtons();
}

void RowCommands::selectRows(bool rows)
{
    m_grid.setSelectionMode(rows ? controls::SelectionMode::Rows : controls::SelectionMode::Cells);
    updateButtons();
}

void RowCommands::updateButtons()
{
    const bool on = m_available && m_rowSelect.isChecked();
    m_delete.setEnabled(on);
    m_insert.setEnabled(on && m_grid.rows() < m_setup.rowLimit);
}

int RowCommands::singleSelectedRow(const QString &title) const
{
    m_grid.commitEdit();
    const QList<int> rows = m_grid.selectedRows();
    if (rows.isEmpty()) {
        refuse(QStringLiteral("行が選択されていません。"), title, &m_grid);
        return -1;
    }
    if (rows.size() > 1) {
        refuse(QStringLiteral("一行だけを選択してください。"), title, &m_grid);
        return -1;
    }
    return rows.front();
}

void RowCommands::insertRow()
{
    const int row = singleSelectedRow(kInsertTitle);
    if (row < 0)
        return;
    if (m_grid.rows() + 1 > m_setup.rowLimit) {
        refuse(m_setup.fullMessage, kInsertTitle, &m_grid);
        return;
    }
    Changing changing(m_changing);
    controls::Grid::UpdateBatch batch(m_grid);
    const int currentRow = m_grid.row(), currentCol = m_grid.col();
    if (entryOf(row) <= m_list.upperBound())
        m_list.insertAt(entryOf(row));
    m_grid.insertRow(row);
    finishChange(currentRow, currentCol);
}

void RowCommands::deleteRows()
{
    m_grid.commitEdit();
    const QList<int> rows = m_grid.selectedRows();
    if (rows.isEmpty()) {
        refuse(QStringLiteral("行が選択されていません。"), kDeleteTitle, &m_grid);
        return;
    }
    Changing changing(m_changing);
    controls::Grid::UpdateBatch batch(m_grid);
    const int currentRow = m_grid.row(), currentCol = m_grid.col();
    // From the bottom up, so that the rows still to go keep their numbers.
    for (auto it = rows.crbegin(); it != rows.crend(); ++it) {
        if (entryOf(*it) <= m_list.upperBound())
            m_list.deleteAt(entryOf(*it));
        m_grid.removeRow(*it);
    }
    finishChange(currentRow, currentCol);
}

void RowCommands::finishChange(int row, int col)
{
    Changing changing(m_changing);
    {
        controls::Grid::UpdateBatch batch(m_grid);
        if (m_grid.rows() <= m_setup.firstDataRow)
            m_grid.insertRow(m_grid.rows());
        renumber();
        if (m_setup.currentToLastRow || row < 0)
            m_grid.setCurrentCell(m_grid.rows() - 1, m_grid.fixedCols());
        else
            m_grid.setCurrentCell(std::min(row, m_grid.rows() - 1), std::max(col, m_grid.fixedCols()));
    }
    updateButtons();
    if (m_afterChange)
        m_afterChange();
}

void RowCommands::renumber(int from)
{
    controls::Grid::UpdateBatch batch(m_grid);
    for (int row = std::max(from, m_setup.firstDataRow); row < m_grid.rows(); ++row) {
        const QString number = QString::number(entryOf(row) + 1);
        if (m_grid.text(row, 0) != number) {
            m_grid.setText(row, 0, number);
            m_grid.setCellAlignment(row, 0, Qt::AlignCenter);
        }
    }
}

void RowCommands::growTo(int rows)
{
    if (m_grid.rows() >= rows)
        return;
    const int old = m_grid.rows();
    {
        controls::Grid::UpdateBatch batch(m_grid);
        m_grid.setRows(rows);
        renumber(old);
    }
    updateButtons();
}

} // namespace editor
