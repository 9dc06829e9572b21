#pragma once
// The grid of the editors: a table of text cells with at most one fixed row (shown as
// the header row) and one fixed column (the row numbers), in which the user edits
// one cell at a time. Cells are addressed in the grid's own numbering, in which the
// fixed row is row 0 and the fixed column is column 0. Sizes are in twips: heights at
// 15 twips a logical pixel, widths at the grid's own scale, which its font sets (see
// twips.h). Colours are QColors; colorValue() reads the values that the models keep.
//
// Every change reaches the screen at once, unless it lies between beginUpdate() and
// endUpdate(): then the screen is refreshed once, at the end. Cell access outside the
// grid throws platform::Error.

#include <QColor>
#include <QList>
#include <QPersistentModelIndex>
#include <QPointer>
#include <QStringList>
#include <QWidget>

#include <memory>
#include <vector>

class QTableView;

namespace controls {

class CellEdit;
class GridDelegate;
class GridFit;
class GridModel;
class GridView;

/// How the user may start an edit.
enum class EditMode {
    None,         ///< not at all: the grid is read-only (it still scrolls and selects)
    Keyboard,     ///< typing into the current cell (or F2); a click does not, a double click reaches
                  ///< doubleClicked()
    KeyboardMouse ///< typing, or a click on a cell
};

/// What the user selects.
enum class SelectionMode {
    Cells, ///< the current cell, or a block from it to a far corner
    Rows   ///< whole rows, several at a time (Ctrl and Shift add to them)
};

/// What fitToContents() fits.
enum class FitMode {
    Widths, ///< column widths to the cell texts on one line, never below the width set up
    Heights ///< cell texts wrap; row heights to the wrapped texts, never below the smallest row height
};

class Grid : public QWidget
{
    Q_OBJECT
public:
    static constexpr int kNoData = -1;

    explicit Grid(QWidget *parent = nullptr);
    ~Grid() override;

    // Shape.
    int rows() const;
    void setRows(int rows);
    int cols() const;
    void setCols(int cols);
    int fixedRows() const;
    void setFixedRows(int fixed); ///< 0 or 1
    int fixedCols() const;
    void setFixedCols(int fixed); ///< 0 or 1
    /// An empty row before the given one (rows() appends); the rows below move down.
    void insertRow(int row);
    void removeRow(int row);
    /// Empties the texts of the non-fixed cells; their colours stay.
    void clear();

    // Cells.
    QString text(int row, int col) const;
    void setText(int row, int col, const QString &text);
    QColor cellBackColor(int row, int col) const;
    /// An invalid colour gives the cell the grid's own back colour again.
    void setCellBackColor(int row, int col, const QColor &color);
    void setBackColor(int row1, int col1, int row2, int col2, const QColor &color);
    void setCellAlignment(int row, int col, Qt::Alignment alignment);
    /// Text colour of the non-fixed cells. On a cell with a back colour of its own the
    /// text turns white or black where this colour would not be legible.
    void setForeColor(const QColor &color);
    QColor foreColor() const;

    // Columns.
    void setHeaderColor(int col, const QColor &color);
    /// Alignment of the column's non-fixed cells (fixed-row cells are centred).
    void setColumnAlignment(int col, Qt::Alignment alignment);
    void setColumnData(int col, int value);
    int columnData(int col) const; ///< kNoData when none was set
    /// The choices of the column's editor as one text, each entry preceded by "|"
    /// ("|0|1"); the editor still takes any text. Empty: a plain text editor. Where cells
    /// wrap (FitMode::Heights), the column is at least as wide as its widest entry, so that
    /// a chosen entry keeps one line.
    void setColumnList(int col, const QString &list);
    QString columnList(int col) const;

    // Sizes, in twips. A row is never lower than a line of the grid's font.
    int columnWidth(int col) const;
    /// Sets the width and makes it the least width that fitting leaves.
    void setColumnWidth(int col, int twips);
    int rowHeight(int row) const;
    void setRowHeight(int row, int twips);
    /// The height of every non-fixed row, also of rows added later.
    void setRowHeights(int twips);
    void setMinimumRowHeight(int twips);
    /// The factor by which the widths in twips grow in this grid's font (1 or more).
    double widthScale() const { return m_scale; }
    FitMode fitMode() const;
    void setFitMode(FitMode mode);
    /// Fits by the fit mode, from the texts of columns first to last. After an edit
    /// it measures only the cells that changed.
    void fitToContents(int first, int last);
    void fitToContents() { fitToContents(0, cols() - 1); }

    // Refreshing.
    void beginUpdate();
    void endUpdate();
    /// beginUpdate() for the life of the object.
    class UpdateBatch
    {
    public:
        explicit UpdateBatch(Grid &grid) : m_grid(grid) { m_grid.beginUpdate(); }
        ~UpdateBatch() { m_grid.endUpdate(); }
        UpdateBatch(const UpdateBatch &) = delete;
        UpdateBatch &operator=(const UpdateBatch &) = delete;

    private:
        Grid &m_grid;
    };

    // Modes.
    EditMode editMode() const;
    void setEditMode(EditMode mode);
    SelectionMode selectionMode() const;
    void setSelectionMode(SelectionMode mode);
    /// Whether files may be dropped onto the cells (filesDraggedOver decides where).
    void setAcceptFiles(bool accept);

    // Current cell and selection.
    int row() const; ///< -1 without a current cell
    int col() const;
    /// Moves the current cell; a fixed row or column is taken as the first non-fixed one.
    void setCurrentCell(int row, int col);
    /// The corner of the selected block opposite the current cell (the current cell when
    /// only it is selected).
    int selectionEndRow() const;
    int selectionEndCol() const;
    /// The rows that hold selected cells, top to bottom.
    QList<int> selectedRows() const;

    // The cell editor.
    bool isEditing() const;
    int editRow() const; ///< -1 while not editing
    int editCol() const;
    /// Text and cursor position of the open editor, in UTF-16 positions; empty while not editing.
    QString editText() const;
    /// Replaces the editor's text; the cursor goes to the start. Does not count as an edit.
    void setEditText(const QString &text);
    int editCursor() const;
    void setEditCursor(int position);
    /// Opens the editor on the current cell, unless the edit mode is None.
    void startEdit();
    /// Confirms what an input method is composing and closes the open editor with its
    /// text stored (editEnded follows). Call before anything reads the grid's texts.
    void commitEdit();

    // The mouse and the tooltip.
    int mouseRow() const; ///< the row under the pointer, -1 when none
    int mouseCol() const;
    /// The tooltip of the cell area, plain text; empty for none.
    void setToolTipText(const QString &text);
    QString toolTipText() const;

    /// The view, for layouts and tests.
    QTableView *view() const;
    /// A cell's rectangle in the coordinates of the widget that shows it (see cellWidget()).
    QRect cellRect(int row, int col) const;
    /// The widget that shows a cell: the view's viewport, or a header's for a fixed cell.
    QWidget *cellWidget(int row, int col) const;

signals:
    /// An edit starts on the cell, before the editor takes the cell's text.
    void editStarted(int row, int col);
    /// The user changed the editor's text (typed, pasted, chose an entry, confirmed a
    /// composition); not while an input method is composing.
    void editTextChanged();
    /// An edit ended and the cell holds the editor's text. Not after Escape.
    void editEnded(int row, int col);
    /// A key went down while the grid (not its editor) had the focus.
    void keyPressed(int key, Qt::KeyboardModifiers modifiers);
    void mouseMoved(int row, int col);
    /// The user changed a column width or a row height.
    void userResized();
    void currentCellChanged(int row, int col);
    void selectionChanged();
    /// A double click on a cell that did not start an edit.
    void doubleClicked();
    /// Dragged data is over a cell. Set *accept to take a drop there; it starts false.
    /// Connect directly.
    void filesDraggedOver(int row, int col, bool holdsFiles, bool *accept);
    /// Files were dropped where filesDraggedOver accepted; full paths in the order of the data.
    void filesDropped(int row, int col, const QStringList &paths);
    void gotFocus();
    void lostFocus();

private:
    friend class GridView;
    friend class GridDelegate;

    int widthPixels(int twips) const;
    int heightPixels(int twips) const;
    int cellWidth(const QString &text) const;
    int leastWidth(int col) const;
    void widenToList(int col);
    void applyColumnWidth(int col, int pixels);
    int pixelWidth(int col) const;
    void reapplyWidths();
    void fitHeader();
    void editorOpened(const QModelIndex &index, QWidget *editor, CellEdit *line);
    void editorClosed(bool committed);
    CellEdit *line() const;
    int measureWidth(int row, int col, const QString &text) const;
    int measureHeight(int row, int col, const QString &text, int columnWidth) const;
    void focusChanged(QWidget *old, QWidget *now, bool leaving);

    std::unique_ptr<GridModel> m_model;
    std::unique_ptr<GridFit> m_fit;
    GridView *m_view = nullptr;
    GridDelegate *m_delegate = nullptr;
    EditMode m_editMode = EditMode::KeyboardMouse;
    SelectionMode m_selectionMode = SelectionMode::Cells;
    std::vector<int> m_setupTwips; ///< per column: the width set up, -1 none
    std::vector<int> m_listPixels; ///< per column: the width of its widest list entry, 0 none
    double m_scale = 1;            ///< of the widths; measured once, in the font the grid is made with
    int m_lineHeight = 1;          ///< the least height of a row: a line of the font and the grid line
    int m_minRowPixels = 1;
    int m_headerPixels = -1; ///< the header row's height as set up; -1 until known
    QString m_toolTip;
    int m_mouseRow = -1;
    int m_mouseCol = -1;
    int m_programResizes = 0; ///< > 0 while the grid itself resizes sections
    QPersistentModelIndex m_editIndex;
    QPointer<QWidget> m_editor;
    QPointer<CellEdit> m_line;
};

} // namespace controls
