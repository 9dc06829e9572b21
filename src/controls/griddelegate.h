#pragma once
// Makes, feeds and places the editors of a grid's cells: a one-line editor, or an
// editable combo box for a column with a list of choices.

#include <QStyledItemDelegate>

namespace controls {

class Grid;

class GridDelegate : public QStyledItemDelegate
{
    Q_OBJECT
public:
    explicit GridDelegate(Grid &grid);

    /// Wrapped texts are painted as the grid measures them. In cell selection the current
    /// cell alone is painted in its own colours with a frame, not in the selection colour.
    void paint(QPainter *painter, const QStyleOptionViewItem &option,
               const QModelIndex &index) const override;
    QWidget *createEditor(QWidget *parent, const QStyleOptionViewItem &option,
                          const QModelIndex &index) const override;
    void setEditorData(QWidget *editor, const QModelIndex &index) const override;
    void setModelData(QWidget *editor, QAbstractItemModel *model, const QModelIndex &index) const override;
    /// The editor, a one-line editor or a list editor, grows from its cell to show its whole text.
    void updateEditorGeometry(QWidget *editor, const QStyleOptionViewItem &option,
                              const QModelIndex &index) const override;

protected:
    bool eventFilter(QObject *object, QEvent *event) override;

private:
    Grid &m_grid;
};

} // namespace controls
