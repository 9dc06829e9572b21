#pragma once
// The view of a Grid: it starts edits by the grid's edit mode, reports the end of an
// edit after the cell holds the text, passes keys, mouse moves, drags, drops and
// resizes on to the grid's signals, and shows the grid's tooltip as plain text.

#include <QTableView>

#include <utility>

namespace controls {

class Grid;
class GridModel;

class GridView : public QTableView
{
    Q_OBJECT
public:
    GridView(Grid &grid, GridModel &model);
    using QTableView::edit;

    /// Stores the open editor's text and closes it.
    void commitOpenEditor();
    /// The grid cell under a point of the viewport or of a header: {row, col}, -1 for none.
    std::pair<int, int> cellAt(const QWidget *widget, QPoint point) const;

protected:
    bool edit(const QModelIndex &index, EditTrigger trigger, QEvent *event) override;
    void commitData(QWidget *editor) override;
    void closeEditor(QWidget *editor, QAbstractItemDelegate::EndEditHint hint) override;
    void keyPressEvent(QKeyEvent *event) override;
    void keyboardSearch(const QString &) override {}
    void mousePressEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void dragEnterEvent(QDragEnterEvent *event) override;
    void dragMoveEvent(QDragMoveEvent *event) override;
    void dropEvent(QDropEvent *event) override;
    bool viewportEvent(QEvent *event) override;
    bool eventFilter(QObject *object, QEvent *event) override;

private:
    bool pointerEvent(QWidget *widget, QEvent *event);
    void offerDrop(QDropEvent *event, bool drop);
    void sectionResized();

    Grid &m_grid;
    GridModel &m_model;
    QPersistentModelIndex m_pressed;
    bool m_committed = false;
    bool m_userResizing = false;
};

} // namespace controls
