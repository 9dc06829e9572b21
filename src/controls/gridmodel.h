#pragma once
// The table behind a Grid: cell texts, colours and alignments, the per-column
// settings, and the fixed row and column, addressed in the grid's own numbering
// (fixed row 0 and fixed column 0 count). To the view it shows the non-fixed
// cells as the table and the fixed row and column as its two headers.

#include <QAbstractTableModel>
#include <QColor>
#include <QString>
#include <QStringList>

#include <vector>

namespace controls {

class GridModel : public QAbstractTableModel
{
    Q_OBJECT
public:
    static constexpr int kNoData = -1;

    explicit GridModel(QObject *parent = nullptr);

    // Shape, in the grid's numbering.
    int rows() const { return int(m_cells.size()); }
    int cols() const { return int(m_columns.size()); }
    int fixedRows() const { return m_fixedRows; }
    int fixedCols() const { return m_fixedCols; }
    void setRows(int rows);
    void setCols(int cols);
    void setFixedRows(int fixed);
    void setFixedCols(int fixed);
    void insertRow(int row);
    void removeRow(int row);
    bool isCell(int row, int col) const { return row >= 0 && row < rows() && col >= 0 && col < cols(); }
    /// Throw platform::Error for a cell, row or column outside the grid.
    void check(int row, int col) const;
    void checkRow(int row) const;
    void checkColumn(int col) const;

    // Cells. Throw platform::Error for a cell outside the grid.
    const QString &text(int row, int col) const;
    void setText(int row, int col, const QString &text);
    QColor backColor(int row, int col) const;
    /// The back colour of the cells of a block; an invalid colour gives them the grid's own.
    void setBackColor(int row1, int col1, int row2, int col2, const QColor &color);
    void setCellAlignment(int row, int col, Qt::Alignment alignment);
    /// Empties the texts of the non-fixed cells; colours stay.
    void clearTexts();

    // Columns.
    void setColumnAlignment(int col, Qt::Alignment alignment);
    Qt::Alignment alignment(int row, int col) const;
    /// Whether the header row's texts wrap onto further lines.
    void setWrapsHeader(bool wraps) { m_wrapsHeader = wraps; }
    void setHeaderColor(int col, const QColor &color);
    void setColumnData(int col, int data);
    int columnData(int col) const;
    void setColumnList(int col, const QString &list);
    QString columnList(int col) const;

    /// The text colour of the non-fixed cells; invalid: the palette's.
    void setForeColor(const QColor &color);
    QColor foreColor() const { return m_foreColor; }

    /// Changes made between the two reach the view once, at the end. Nests.
    void beginBatch();
    void endBatch();

    // Mapping between the grid's numbering and the table's.
    QModelIndex indexOf(int row, int col) const;
    int gridRow(const QModelIndex &index) const { return index.row() + m_fixedRows; }
    int gridCol(const QModelIndex &index) const { return index.column() + m_fixedCols; }

    // QAbstractTableModel
    int rowCount(const QModelIndex &parent = {}) const override;
    int columnCount(const QModelIndex &parent = {}) const override;
    QVariant data(const QModelIndex &index, int role) const override;
    bool setData(const QModelIndex &index, const QVariant &value, int role) override;
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override;
    Qt::ItemFlags flags(const QModelIndex &index) const override;

private:
    struct Cell {
        QString text;
        QColor back;
        Qt::Alignment alignment;
    };
    struct Column {
        QColor headerColor;
        Qt::Alignment alignment = Qt::AlignLeft | Qt::AlignVCenter;
        int data = kNoData;
        QString list;
    };
    /// A block of changed cells, kept while a batch is open.
    struct Dirty {
        int top = -1, left = -1, bottom = -1, right = -1;
        bool texts = false; ///< texts changed, not only colours or alignments
        bool isEmpty() const { return top < 0; }
        void add(int row1, int col1, int row2, int col2, bool textChanged);
    };

    [[noreturn]] static void outOfRange();
    void setFixed(int &count, int fixed);
    void changed(int row1, int col1, int row2, int col2, bool texts);
    void announce(const Dirty &dirty);
    QVariant cellData(int row, int col, int role) const;

    std::vector<std::vector<Cell>> m_cells;
    std::vector<Column> m_columns;
    int m_fixedRows = 0;
    int m_fixedCols = 0;
    QColor m_foreColor;
    int m_batch = 0;
    Dirty m_dirty;
    bool m_wrapsHeader = false;
};

/// The entries of a column list: "|a|b" gives a and b.
QStringList listEntries(const QString &list);

} // namespace controls
