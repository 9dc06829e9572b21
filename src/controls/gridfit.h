#pragma once
// The measures of a grid's cells, kept between fits: each cell's width (when the grid
// fits column widths) or height at its column's width (when it wraps and fits row
// heights), measured again only when the cell's text changed. A column's widest
// measure is kept in a count of widths, so that a fit after one edit costs the same
// in a grid of 30 rows as in one of 999.

#include "controls/gridmodel.h"

#include <QObject>

#include <functional>
#include <map>
#include <utility>
#include <vector>

namespace controls {

class GridFit : public QObject
{
    Q_OBJECT
public:
    enum class Mode { Widths, Heights };

    /// The pixels that a cell needs for its text: width, or height within a column of the given width.
    struct Measures {
        std::function<int(int row, int col, const QString &text)> width;
        std::function<int(int row, int col, const QString &text, int columnWidth)> height;
    };

    GridFit(const GridModel &model, Measures measures, QObject *parent = nullptr);

    Mode mode() const { return m_mode; }
    void setMode(Mode mode);

    /// The widest cell of a column in pixels, 0 when all its cells are empty (Widths mode).
    int contentWidth(int col);

    /// Heights mode: hands apply() the height that the cells in columns first to last need,
    /// for every data row whose need may have changed since the last fit.
    void fitHeights(int first, int last, const std::function<int(int col)> &columnWidth,
                    const std::function<void(int row, int height)> &apply);

    /// Hands every row to apply() at the next height fit (a row was resized by hand).
    void refitAllRows() { m_allRows = true; }

private:
    static constexpr int kDirty = -1;

    void reset();
    void markDirty(int row, int col);
    void markBlock(int top, int left, int bottom, int right);
    void measureDirty(const std::function<int(int col)> &columnWidth);
    void addWidth(int col, int width);
    void removeWidth(int col, int width);
    void rowsInserted(int first, int last);
    void rowsRemoving(int first, int last);

    const GridModel &m_model;
    Measures m_measures;
    Mode m_mode = Mode::Widths;
    std::vector<std::vector<int>> m_measure;  ///< per cell, in the grid's numbering; kDirty to measure
    std::vector<std::pair<int, int>> m_queue; ///< the cells marked kDirty
    std::vector<std::map<int, int>> m_widths; ///< per column: measured width -> number of cells
    std::vector<int> m_measuredAt;            ///< per column: the width its heights were measured at
    std::pair<int, int> m_lastRange{-1, -1};
    bool m_allRows = true;
};

} // namespace controls
