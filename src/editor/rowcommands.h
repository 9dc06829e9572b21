#pragma once
// The row commands of an editor grid that shows one list of its model: the 行選択 box that
// switches the grid to whole-row selection and enables the buttons, 行削除 (the selected
// rows) and 行挿入 (an empty row before the one selected row). A grid row from the first
// data row on shows list entry (row - first data row); rows below the list's last entry
// are empty rows that change only the grid. Grid and list change together, so that row and
// entry keep corresponding; afterwards column 0 numbers the data rows 1, 2, 3, ...
//
// The pieces of the commands are public, so that an editor with a command of its own on
// one selected row (a copy) asks for that row and finishes its change the same way.

#include <QObject>
#include <QString>

#include <functional>

class QAbstractButton;
class QCheckBox;

namespace controls {
class Grid;
}

namespace editor {

/// The list behind the grid, as the model's members reach it (indexes from 0).
struct RowList {
    std::function<int()> upperBound;   ///< the last index
    std::function<void(int)> insertAt; ///< an empty entry before the index
    std::function<void(int)> deleteAt; ///< removes the entry (the only one is emptied)
};

struct RowCommandSetup {
    int rowLimit;         ///< 行挿入 stays possible while the grid has fewer rows (the header counts)
    int firstDataRow;     ///< 1 below a header row, 0 without
    QString fullMessage;  ///< 行挿入 when one more row would pass the limit
    QString checkTitle;   ///< the error box of the 行選択 box
    QString commandTitle; ///< the error box of the buttons
    /// After a command the current cell goes to the grid's last row; otherwise it stays
    /// on the row and column where it was, so that the view stays on the rows just changed.
    bool currentToLastRow = false;
};

class RowCommands : public QObject
{
    Q_OBJECT
public:
    /// Connects the box and the buttons; the buttons start disabled, as the box is unticked.
    RowCommands(controls::Grid &grid, QCheckBox &rowSelect, QAbstractButton &deleteButton,
                QAbstractButton &insertButton, RowCommandSetup setup, RowList list,
                QObject *parent = nullptr);

    /// Called after every row command that changed the grid, with the grid renumbered and
    /// the current cell placed (see RowCommandSetup::currentToLastRow).
    void setAfterChange(std::function<void()> afterChange) { m_afterChange = std::move(afterChange); }

    /// Whether the list takes row commands at all; while it does not, both buttons stay
    /// disabled, whatever the box says.
    void setAvailable(bool available);

    /// 行挿入 and 行削除, as the buttons run them (their messages included).
    void insertRow();
    void deleteRows();

    /// The one selected row for a command titled title: after the message "行が選択されて
    /// いません。" or "一行だけを選択してください。" (stop icon) it is -1.
    int singleSelectedRow(const QString &title) const;
    /// Ends a change of the grid's rows: leaves at least one data row, renumbers, sets the
    /// 行挿入 button, places the current cell (given where it stood before the change) and
    /// calls the after-change call.
    void finishChange(int row, int col);

    /// Writes the number of every data row from the given one on into column 0 where it
    /// differs, in one batch.
    void renumber(int from = 0);
    /// Adds empty, numbered rows at the end until the grid has at least rows rows.
    void growTo(int rows);
    /// True while a command changes the grid (its own moves of the current cell included).
    bool isChanging() const { return m_changing; }

    int entryOf(int row) const { return row - m_setup.firstDataRow; }
    const RowCommandSetup &setup() const { return m_setup; }

    /// Sets the buttons by the box, the availability and the grid's rows; for a change of
    /// the rows that no command made.
    void updateButtons();

private:
    void selectRows(bool rows);

    controls::Grid &m_grid;
    QCheckBox &m_rowSelect;
    QAbstractButton &m_delete;
    QAbstractButton &m_insert;
    RowCommandSetup m_setup;
    RowList m_list;
    std::function<void()> m_afterChange;
    bool m_available = true;
    bool m_changing = false;
};

} // namespace editor
