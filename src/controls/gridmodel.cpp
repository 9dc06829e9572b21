/*
 * Stores cells in the grid's numbering and translates to the table's numbering wherever Qt is
 * involved. Shape changes are wrapped in Qt's begin and end calls, or in a reset when the
 * numbering itself changes. Content changes go through changed(), which either widens the block of
 * the open batch or passes it to announce(), where it is split into header and table signals.
 * Reading goes the other way: data() and headerData() map back to a grid cell and share
 * cellData().
 */
#include "controls/gridmodel.h"

#include "controls/backcolor.h"
#include "platform/error.h"

#include <QGuiApplication>
#include <QPalette>

#include <algorithm>

namespace controls {

namespace {

constexpr Qt::Alignment kFixedAlignment = Qt::AlignCenter;
/// The roles of a change that leaves the texts alone; the fitting ignores such a change.
const QList<int> kLookRoles{Qt::BackgroundRole, Qt::ForegroundRole, Qt::TextAlignmentRole};

} // namespace

// Keeps one rectangle around all changes, which may take in untouched cells: (1,2) and then (4,1)
// give rows 1 to 4 and columns 1 to 2. Once a text has changed, the whole block counts as a text
// change.
void GridModel::Dirty::add(int row1, int col1, int row2, int col2, bool textChanged)
{
    texts = texts || textChanged;
    if (isEmpty()) {
        top = row1, left = col1, bottom = row2, right = col2;
        return;
    }
    top = std::min(top, row1), left = std::min(left, col1);
    bottom = std::max(bottom, row2), right = std::max(right, col2);
}

GridModel::GridModel(QObject *parent) : QAbstractTableModel(parent) {}

void GridModel::setRows(int rows)
{
    rows = std::max(rows, 0);
    const int old = this->rows();
    if (rows == old)
        return;
    if (old < m_fixedRows || rows < m_fixedRows) {
        // The fixed row itself comes or goes: the view starts afresh.
        beginResetModel();
        m_cells.resize(rows, std::vector<Cell>(m_columns.size()));
        endResetModel();
    } else if (rows > old) {
        // Qt wants the first and last new row in the table's numbering: with one fixed row,
        // growing from 5 to 8 rows announces 4 to 6.
        beginInsertRows({}, old - m_fixedRows, rows - m_fixedRows - 1);
        m_cells.resize(rows, std::vector<Cell>(m_columns.size()));
        endInsertRows();
    } else {
        beginRemoveRows({}, rows - m_fixedRows, old - m_fixedRows - 1);
        m_cells.resize(rows);
        endRemoveRows();
    }
}

void GridModel::setCols(int cols)
{
    cols = std::max(cols, 0);
    if (cols == this->cols())
        return;
    // Columns change while a grid is set up, before it holds anything.
    beginResetModel();
    m_columns.resize(cols);
    // Each row must hold cols() cells, because isCell() checks the column against m_columns alone.
    for (auto &row : m_cells)
        row.resize(cols);
    endResetModel();
}

void GridModel::setFixedRows(int fixed)
{
    setFixed(m_fixedRows, fixed);
}

void GridModel::setFixedCols(int fixed)
{
    setFixed(m_fixedCols, fixed);
}

// The count passed in is m_fixedRows or m_fixedCols. The cells stay where they are; only their
// mapping to headers and table shifts, hence the reset.
void GridModel::setFixed(int &count, int fixed)
{
    fixed = std::clamp(fixed, 0, 1);
    if (fixed == count)
        return;
    // The table and both headers change their numbering.
    beginResetModel();
    count = fixed;
    endResetModel();
}

// The range is checked before beginInsertRows(), so that a throw cannot leave the begin call
// without its end call.
void GridModel::insertRow(int row)
{
    // A row goes in before any non-fixed row or after the last one.
    if (row < m_fixedRows || row > rows())
        outOfRange();
    const int at = row - m_fixedRows;
    beginInsertRows({}, at, at);
    m_cells.insert(m_cells.begin() + row, std::vector<Cell>(m_columns.size()));
    endInsertRows();
}

void GridModel::removeRow(int row)
{
    if (row < m_fixedRows || row >= rows())
        outOfRange();
    const int at = row - m_fixedRows;
    beginRemoveRows({}, at, at);
    m_cells.erase(m_cells.begin() + row);
    endRemoveRows();
}

void GridModel::outOfRange()
{
    throw platform::subscriptError();
}

void GridModel::check(int row, int col) const
{
    if (!isCell(row, col))
        outOfRange();
}

void GridModel::checkRow(int row) const
{
    if (row < 0 || row >= rows())
        outOfRange();
}

void GridModel::checkColumn(int col) const
{
    if (col < 0 || col >= cols())
        outOfRange();
}

// The reference points into the cell itself; do not keep it across a change of the text or the
// shape.
const QString &GridModel::text(int row, int col) const
{
    check(row, col);
    return m_cells[row][col].text;
}

// An equal text is not announced, which spares the view a repaint and the fitting a new measure.
void GridModel::setText(int row, int col, const QString &text)
{
    check(row, col);
    QString &cell = m_cells[row][col].text;
    if (cell == text)
        return;
    cell = text;
    changed(row, col, row, col, true);
}

QColor GridModel::backColor(int row, int col) const
{
    check(row, col);
    return m_cells[row][col].back;
}

// The two corners may come in any order; both must lie inside the grid.
void GridModel::setBackColor(int row1, int col1, int row2, int col2, const QColor &color)
{
    check(row1, col1);
    check(row2, col2);
    if (row1 > row2)
        std::swap(row1, row2);
    if (col1 > col2)
        std::swap(col1, col2);
    for (int r = row1; r <= row2; ++r) {
        for (int c = col1; c <= col2; ++c)
            m_cells[r][c].back = color;
    }
    changed(row1, col1, row2, col2, false);
}

void GridModel::setCellAlignment(int row, int col, Qt::Alignment alignment)
{
    check(row, col);
    m_cells[row][col].alignment = alignment;
    changed(row, col, row, col, false);
}

void GridModel::clearTexts()
{
    // Without non-fixed cells the block would end before it starts.
    if (rows() <= m_fixedRows || cols() <= m_fixedCols)
        return;
    for (int r = m_fixedRows; r < rows(); ++r) {
        for (int c = m_fixedCols; c < cols(); ++c)
            m_cells[r][c].text.clear();
    }
    changed(m_fixedRows, m_fixedCols, rows() - 1, cols() - 1, true);
}

// The whole column is announced, though cells with an alignment of their own keep it.
void GridModel::setColumnAlignment(int col, Qt::Alignment alignment)
{
    checkColumn(col);
    m_columns[col].alignment = alignment;
    if (rows() > 0)
        changed(0, col, rows() - 1, col, false);
}

// The cell's own alignment comes first, then the centring of the fixed row, then the column's.
// Cells of the fixed column follow their column. The position is not checked here, so callers must
// pass an existing cell.
Qt::Alignment GridModel::alignment(int row, int col) const
{
    const Cell &cell = m_cells[row][col];
    if (cell.alignment)
        return cell.alignment;
    return row < m_fixedRows ? kFixedAlignment : m_columns[col].alignment;
}

void GridModel::setHeaderColor(int col, const QColor &color)
{
    checkColumn(col);
    m_columns[col].headerColor = color;
    if (m_fixedRows > 0)
        changed(0, col, 0, col, false);
}

// Nothing is announced, since no role hands this value to the view.
void GridModel::setColumnData(int col, int data)
{
    checkColumn(col);
    m_columns[col].data = data;
}

int GridModel::columnData(int col) const
{
    checkColumn(col);
    return m_columns[col].data;
}

void GridModel::setColumnList(int col, const QString &list)
{
    checkColumn(col);
    m_columns[col].list = list;
}

QString GridModel::columnList(int col) const
{
    checkColumn(col);
    return m_columns[col].list;
}

void GridModel::setForeColor(const QColor &color)
{
    m_foreColor = color;
    if (rows() > m_fixedRows && cols() > m_fixedCols)
        changed(m_fixedRows, m_fixedCols, rows() - 1, cols() - 1, false);
}

void GridModel::beginBatch()
{
    ++m_batch;
}

// Only the outermost call announces: after two beginBatch() calls the first endBatch() merely
// counts down to 1. A call without an open batch does nothing.
void GridModel::endBatch()
{
    if (m_batch == 0 || --m_batch > 0)
        return;
    // The block is cleared before the signals go out, so that a batch opened by a receiver starts
    // empty.
    const Dirty dirty = m_dirty;
    m_dirty = {};
    if (!dirty.isEmpty())
        announce(dirty);
}

void GridModel::changed(int row1, int col1, int row2, int col2, bool texts)
{
    if (m_batch > 0) {
        m_dirty.add(row1, col1, row2, col2, texts);
        return;
    }
    Dirty block;
    block.add(row1, col1, row2, col2, texts);
    announce(block);
}

// One block can give three signals. With one fixed row and column, (0,0) to (3,2) announces
// horizontal sections 0 to 1, vertical sections 0 to 2 and the table cells (0,0) to (2,1).
void GridModel::announce(const Dirty &dirty)
{
    // Clamp to the current shape: rows may have gone while the batch was open.
    const int bottom = std::min(dirty.bottom, rows() - 1);
    const int right = std::min(dirty.right, cols() - 1);
    if (bottom < dirty.top || right < dirty.left)
        return;
    // A block that covers only the fixed corner is skipped, as the corner is no section of either
    // header.
    if (m_fixedRows > 0 && dirty.top == 0 && right >= m_fixedCols)
        emit headerDataChanged(Qt::Horizontal, std::max(dirty.left - m_fixedCols, 0), right - m_fixedCols);
    if (m_fixedCols > 0 && dirty.left == 0 && bottom >= m_fixedRows)
        emit headerDataChanged(Qt::Vertical, std::max(dirty.top - m_fixedRows, 0), bottom - m_fixedRows);
    const int top = std::max(dirty.top, m_fixedRows);
    const int left = std::max(dirty.left, m_fixedCols);
    // An empty role list stands for all roles and makes GridFit measure the cells again;
    // kLookRoles does not.
    if (top <= bottom && left <= right)
        emit dataChanged(indexOf(top, left), indexOf(bottom, right), dirty.texts ? QList<int>() : kLookRoles);
}

// Fixed cells belong to the headers and have no index, so they give an invalid one.
QModelIndex GridModel::indexOf(int row, int col) const
{
    if (row < m_fixedRows || col < m_fixedCols || !isCell(row, col))
        return {};
    return index(row - m_fixedRows, col - m_fixedCols);
}

// A table has no child rows. The lower bound matters when a fixed row is set but the grid has no
// rows, which would give -1.
int GridModel::rowCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : std::max(rows() - m_fixedRows, 0);
}

int GridModel::columnCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : std::max(cols() - m_fixedCols, 0);
}

QVariant GridModel::cellData(int row, int col, int role) const
{
    const Cell &cell = m_cells[row][col];
    switch (role) {
    case Qt::DisplayRole:
    case Qt::EditRole:
        return cell.text;
    case Qt::TextAlignmentRole:
        return QVariant::fromValue(alignment(row, col));
    case Qt::BackgroundRole:
        return cell.back.isValid() ? QVariant(cell.back) : QVariant();
    default:
        return {};
    }
}

QVariant GridModel::data(const QModelIndex &index, int role) const
{
    if (!index.isValid())
        return {};
    const int row = gridRow(index);
    const int col = gridCol(index);
    if (!isCell(row, col))
        return {};
    // A cell without its own back colour takes the grid's text colour, or leaves the choice to the
    // view. On its own back colour the wanted text colour passes through legibleTextColor() first.
    if (role == Qt::ForegroundRole) {
        const QColor &back = m_cells[row][col].back;
        if (!back.isValid())
            return m_foreColor.isValid() ? QVariant(m_foreColor) : QVariant();
        const QColor wanted =
            m_foreColor.isValid() ? m_foreColor : QGuiApplication::palette().color(QPalette::Text);
        return legibleTextColor(back, wanted);
    }
    return cellData(row, col, role);
}

bool GridModel::setData(const QModelIndex &index, const QVariant &value, int role)
{
    if (!index.isValid() || role != Qt::EditRole)
        return false;
    // setText() announces the change itself, so no signal is needed here. An unchanged text also
    // counts as success.
    setText(gridRow(index), gridCol(index), value.toString());
    return true;
}

// Sections are mapped to row 0 or column 0: with one fixed column, horizontal section 2 reads cell
// (0,3).
QVariant GridModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    const bool horizontal = orientation == Qt::Horizontal;
    if ((horizontal ? m_fixedRows : m_fixedCols) == 0)
        return {};
    const int row = horizontal ? 0 : section + m_fixedRows;
    const int col = horizontal ? section + m_fixedCols : 0;
    if (!isCell(row, col))
        return {};
    if (role == Qt::ForegroundRole && horizontal && m_columns[col].headerColor.isValid())
        return m_columns[col].headerColor;
    // The wrap flag travels in the alignment value, from which the header takes the flags for
    // drawing its text.
    if (role == Qt::TextAlignmentRole && horizontal && m_wrapsHeader)
        return QVariant::fromValue(alignment(row, col) | Qt::TextWordWrap);
    return cellData(row, col, role);
}

// All table cells are editable to Qt; whether an edit really opens is decided in GridView::edit().
Qt::ItemFlags GridModel::flags(const QModelIndex &index) const
{
    if (!index.isValid())
        return Qt::NoItemFlags;
    return Qt::ItemIsSelectable | Qt::ItemIsEnabled | Qt::ItemIsEditable;
}

// Only one leading empty entry is dropped. Later ones stay, so "|a||b" gives a, an empty entry and
// b, while "a|b" works without the leading bar.
QStringList listEntries(const QString &list)
{
    QStringList parts = list.split(u'|');
    if (!parts.isEmpty() && parts.front().isEmpty())
        parts.removeFirst();
    return parts;
}

} // namespace controls
