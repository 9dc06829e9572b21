/*
 * Follows the model's signals to know which cells need measuring, and measures them only when a
 * fit asks. A signal marks the affected cells kDirty and queues them; contentWidth() and
 * fitHeights() drain that queue through measureDirty(). In Widths mode the results also go into
 * the counts per column, in Heights mode fitHeights() takes the largest measure of a row.
 * m_measure, m_queue and m_widths describe the same cells, so row insertion and removal must
 * adjust them together.
 */
#include "controls/gridfit.h"

#include <algorithm>

namespace controls {

GridFit::GridFit(const GridModel &model, Measures measures, QObject *parent)
    : QObject(parent), m_model(model), m_measures(std::move(measures))
{
    // An empty role list means that everything may have changed. A change of colours or alignments
    // only leaves the measures as they are.
    connect(&model, &QAbstractItemModel::dataChanged, this,
            [this](const QModelIndex &topLeft, const QModelIndex &bottomRight, const QList<int> &roles) {
                if (!roles.isEmpty() && !roles.contains(Qt::DisplayRole))
                    return;
                markBlock(m_model.gridRow(topLeft), m_model.gridCol(topLeft), m_model.gridRow(bottomRight),
                          m_model.gridCol(bottomRight));
            });
    // Header sections are counted without the fixed cells: with one fixed column, section 2 is
    // column 3 of row 0 here.
    connect(&model, &QAbstractItemModel::headerDataChanged, this,
            [this](Qt::Orientation orientation, int first, int last) {
                if (orientation == Qt::Horizontal)
                    markBlock(0, first + m_model.fixedCols(), 0, last + m_model.fixedCols());
                else
                    markBlock(first + m_model.fixedRows(), 0, last + m_model.fixedRows(), 0);
            });
    connect(&model, &QAbstractItemModel::rowsInserted, this,
            [this](const QModelIndex &, int first, int last) {
                rowsInserted(first + m_model.fixedRows(), last + m_model.fixedRows());
            });
    connect(&model, &QAbstractItemModel::rowsAboutToBeRemoved, this,
            [this](const QModelIndex &, int first, int last) {
                rowsRemoving(first + m_model.fixedRows(), last + m_model.fixedRows());
            });
    connect(&model, &QAbstractItemModel::modelReset, this, &GridFit::reset);
    // The model may already hold texts when it is handed over.
    reset();
}

void GridFit::setMode(Mode mode)
{
    if (mode == m_mode)
        return;
    m_mode = mode;
    reset();
}

// Empty cells stay at 0 and are not queued, so that they cost nothing at the next fit.
void GridFit::reset()
{
    const int rows = m_model.rows();
    const int cols = m_model.cols();
    m_measure.assign(rows, std::vector<int>(cols, 0));
    m_queue.clear();
    m_widths.assign(cols, {});
    m_measuredAt.assign(cols, -1);
    m_allRows = true;
    for (int r = 0; r < rows; ++r) {
        for (int c = 0; c < cols; ++c) {
            if (!m_model.text(r, c).isEmpty()) {
                m_measure[r][c] = kDirty;
                m_queue.emplace_back(r, c);
            }
        }
    }
}

void GridFit::addWidth(int col, int width)
{
    if (m_mode == Mode::Widths && width > 0)
        ++m_widths[col][width];
}

// Neither 0 nor kDirty was ever counted. An entry that falls to zero cells must go, because
// contentWidth() reads the largest key: with 40 twice and 75 once, taking out 75 leaves 40 as the
// widest.
void GridFit::removeWidth(int col, int width)
{
    if (m_mode != Mode::Widths || width <= 0)
        return;
    auto &counts = m_widths[col];
    const auto it = counts.find(width);
    if (it != counts.end() && --it->second == 0)
        counts.erase(it);
}

// A cell already marked is in the queue, so it is not queued twice. Its old width has to leave the
// counts before the measure is overwritten, as nothing else remembers it.
void GridFit::markDirty(int row, int col)
{
    int &measure = m_measure[row][col];
    if (measure == kDirty)
        return;
    removeWidth(col, measure);
    measure = kDirty;
    m_queue.emplace_back(row, col);
}

void GridFit::markBlock(int top, int left, int bottom, int right)
{
    bottom = std::min(bottom, int(m_measure.size()) - 1);
    for (int r = top; r <= bottom; ++r) {
        const int last = std::min(right, int(m_measure[r].size()) - 1);
        for (int c = left; c <= last; ++c)
            markDirty(r, c);
    }
}

// columnWidth is called in Heights mode only, which is why contentWidth() can pass an empty
// function.
void GridFit::measureDirty(const std::function<int(int col)> &columnWidth)
{
    for (const auto &[row, col] : m_queue) {
        int &measure = m_measure[row][col];
        if (measure != kDirty)
            continue;
        const QString &text = m_model.text(row, col);
        if (text.isEmpty())
            measure = 0;
        else if (m_mode == Mode::Widths)
            measure = m_measures.width(row, col, text);
        else
            measure = m_measures.height(row, col, text, columnWidth(col));
        addWidth(col, measure);
    }
    m_queue.clear();
}

int GridFit::contentWidth(int col)
{
    measureDirty({});
    if (col < 0 || col >= int(m_widths.size()))
        return 0;
    const auto &counts = m_widths[col];
    return counts.empty() ? 0 : counts.rbegin()->first;
}

void GridFit::fitHeights(int first, int last, const std::function<int(int col)> &columnWidth,
                         const std::function<void(int row, int height)> &apply)
{
    const int rows = m_model.rows();
    first = std::max(first, 0);
    last = std::min(last, m_model.cols() - 1);
    // A column whose width changed wraps differently: all its cells are measured again.
    for (int c = first; c <= last; ++c) {
        const int width = columnWidth(c);
        if (width == m_measuredAt[c])
            continue;
        m_measuredAt[c] = width;
        m_allRows = true;
        // Empty cells need no height at any width and are left out.
        for (int r = 0; r < rows; ++r) {
            if (m_measure[r][c] != 0)
                markDirty(r, c);
        }
    }
    // With other columns in the range, the tallest cell of any row may be a different one.
    if (m_lastRange != std::pair{first, last})
        m_allRows = true;
    m_lastRange = {first, last};

    std::vector<int> changedRows;
    // The rows are collected before measureDirty() empties the queue; sorted and made unique, each
    // is applied once even if several of its cells changed.
    if (!m_allRows) {
        for (const auto &cell : m_queue)
            changedRows.push_back(cell.first);
        std::sort(changedRows.begin(), changedRows.end());
        changedRows.erase(std::unique(changedRows.begin(), changedRows.end()), changedRows.end());
    }
    measureDirty(columnWidth);

    auto fitRow = [&](int r) {
        int height = 0;
        for (int c = first; c <= last; ++c)
            height = std::max(height, m_measure[r][c]);
        apply(r, height);
    };
    if (m_allRows) {
        for (int r = m_model.fixedRows(); r < rows; ++r)
            fitRow(r);
        m_allRows = false;
    } else {
        for (int r : changedRows) {
            if (r >= m_model.fixedRows())
                fitRow(r);
        }
    }
}

// Queued cells move along with their rows: when two rows go in at 3, a queued cell of row 5 is
// found in row 7 and one of row 2 stays.
void GridFit::rowsInserted(int first, int last)
{
    const int count = last - first + 1;
    for (auto &cell : m_queue) {
        if (cell.first >= first)
            cell.first += count;
    }
    m_measure.insert(m_measure.begin() + first, count, std::vector<int>(m_model.cols(), 0));
    // The new rows are empty; their texts, if any, come through dataChanged.
    for (int r = first; r <= last; ++r) {
        for (int c = 0; c < m_model.cols(); ++c) {
            if (!m_model.text(r, c).isEmpty())
                markDirty(r, c);
        }
    }
}

// The widths are taken out of the counts while the measures still exist. Queued cells of the
// removed rows are dropped and later ones move up: without rows 4 to 5, row 7 becomes row 5.
void GridFit::rowsRemoving(int first, int last)
{
    const int count = last - first + 1;
    for (int r = first; r <= last; ++r) {
        for (int c = 0; c < int(m_measure[r].size()); ++c)
            removeWidth(c, m_measure[r][c]);
    }
    m_measure.erase(m_measure.begin() + first, m_measure.begin() + last + 1);
    std::erase_if(m_queue, [&](const auto &cell) { return cell.first >= first && cell.first <= last; });
    for (auto &cell : m_queue) {
        if (cell.first > last)
            cell.first -= count;
    }
}

} // namespace controls
