#include "controls/griddelegate.h"

#include "controls/celledit.h"
#include "controls/grid.h"
#include "controls/gridmodel.h"
#include "controls/wrappedtext.h"

#include <QAbstractItemView>
#include <QComboBox>
#include <QItemSelectionModel>
#include <QKeyEvent>
#include <QPainter>
#include <QTableView>

namespace controls {

namespace {

CellEdit *lineOf(QWidget *editor)
{
    if (auto *combo = qobject_cast<QComboBox *>(editor))
        return qobject_cast<CellEdit *>(combo->lineEdit());
    return qobject_cast<CellEdit *>(editor);
}

/// Whether the selection is the view's current cell and nothing else.
bool selectsOnlyTheCurrentCell(const QTableView &view, const QModelIndex &index)
{
    if (index != view.currentIndex())
        return false;
    const QItemSelection selection = view.selectionModel()->selection();
    qsizetype cells = 0;
    for (const QItemSelectionRange &range : selection)
        cells += qsizetype(range.width()) * range.height();
    return cells == 1;
}

/// A frame inside the cell in the colour of its text, which the grid keeps legible on every
/// back colour (white on blue).
void drawCurrentCellFrame(QPainter &painter, const QStyleOptionViewItem &cell, const QModelIndex &index)
{
    const QVariant fore = index.data(Qt::ForegroundRole);
    painter.save();
    QPen pen(fore.isValid() ? fore.value<QColor>() : cell.palette.color(QPalette::Normal, QPalette::Text), 2);
    pen.setJoinStyle(Qt::MiterJoin);
    painter.setPen(pen);
    painter.setBrush(Qt::NoBrush);
    painter.drawRect(QRectF(cell.rect).adjusted(1, 1, -1, -1));
    painter.restore();
}

/// Lets the drop-down list be wider than a narrow column, so that no entry is cut: only some
/// styles widen it themselves.
void widenListToEntries(QComboBox &combo)
{
    QAbstractItemView &list = *combo.view();
    list.setTextElideMode(Qt::ElideNone);
    const int frame = 2 * list.frameWidth();
    const int bar = list.style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, &list);
    list.setMinimumWidth(list.sizeHintForColumn(0) + frame + bar);
}

} // namespace

GridDelegate::GridDelegate(Grid &grid) : QStyledItemDelegate(&grid), m_grid(grid) {}

void GridDelegate::paint(QPainter *painter, const QStyleOptionViewItem &option,
                         const QModelIndex &index) const
{
    const auto *view = qobject_cast<const QTableView *>(option.widget);
    QStyleOptionViewItem cell = option;
    // The current cell alone keeps its own back colour, which may be the colour of a fault,
    // and shows by its frame; a block of cells and selected rows take the selection colour.
    const bool framed = view && m_grid.m_selectionMode == SelectionMode::Cells &&
                        (option.state & QStyle::State_Selected) && selectsOnlyTheCurrentCell(*view, index);
    if (framed) {
        cell.state &= ~(QStyle::State_Selected | QStyle::State_HasFocus);
        // The view has filled the row's panel in the selection colour already.
        const QVariant back = index.data(Qt::BackgroundRole);
        painter->fillRect(cell.rect,
                          back.isValid() ? back.value<QColor>() : cell.palette.color(QPalette::Base));
    }
    if (!view || !view->wordWrap()) {
        QStyledItemDelegate::paint(painter, cell, index);
        if (framed)
            drawCurrentCellFrame(*painter, cell, index);
        return;
    }
    initStyleOption(&cell, index);
    const QString text = cell.text;
    cell.text.clear();
    view->style()->drawControl(QStyle::CE_ItemViewItem, &cell, painter, view);

    const int margin = cellTextMargin(view);
    const QRect area = cell.rect.adjusted(margin, 0, -margin, 0);
    const auto layout = wrappedLayout(text, cell.font, area.width(), cell.displayAlignment);
    const qreal height = wrappedHeight(*layout);
    qreal top = area.top();
    if (cell.displayAlignment & Qt::AlignBottom)
        top = area.bottom() + 1 - height;
    else if (!(cell.displayAlignment & Qt::AlignTop))
        top = area.top() + (area.height() - height) / 2;
    const QPalette::ColorGroup group = !(cell.state & QStyle::State_Enabled) ? QPalette::Disabled
                                       : (cell.state & QStyle::State_Active) ? QPalette::Normal
                                                                             : QPalette::Inactive;
    painter->save();
    painter->setClipRect(cell.rect);
    painter->setPen(cell.palette.color(
        group, (cell.state & QStyle::State_Selected) ? QPalette::HighlightedText : QPalette::Text));
    layout->draw(painter, QPointF(area.left(), std::max(top, qreal(area.top()))));
    painter->restore();
    if (framed)
        drawCurrentCellFrame(*painter, cell, index);
}

QWidget *GridDelegate::createEditor(QWidget *parent, const QStyleOptionViewItem &,
                                    const QModelIndex &index) const
{
    const GridModel &model = *m_grid.m_model;
    emit m_grid.editStarted(model.gridRow(index), model.gridCol(index));

    auto *line = new CellEdit;
    QWidget *editor = line;
    const QStringList choices = listEntries(model.columnList(model.gridCol(index)));
    if (!choices.isEmpty()) {
        auto *combo = new QComboBox(parent);
        combo->setEditable(true);
        combo->setLineEdit(line);
        combo->setCompleter(nullptr); // completing would change the typed text behind the length cut
        combo->setInsertPolicy(QComboBox::NoInsert);
        combo->addItems(choices);
        widenListToEntries(*combo);
        connect(combo, &QComboBox::activated, line, &CellEdit::userChanged);
        editor = combo;
    } else {
        line->setParent(parent);
    }
    m_grid.editorOpened(index, editor, line);
    return editor;
}

void GridDelegate::setEditorData(QWidget *editor, const QModelIndex &index) const
{
    CellEdit *line = lineOf(editor);
    // A change of the cell while the user types into it does not undo the typing.
    if (!line || line->isModified())
        return;
    const QString text = index.data(Qt::EditRole).toString();
    if (auto *combo = qobject_cast<QComboBox *>(editor))
        combo->setCurrentIndex(combo->findText(text));
    line->setText(text);
}

void GridDelegate::setModelData(QWidget *editor, QAbstractItemModel *model, const QModelIndex &index) const
{
    if (CellEdit *line = lineOf(editor))
        model->setData(index, line->text(), Qt::EditRole);
}

void GridDelegate::updateEditorGeometry(QWidget *editor, const QStyleOptionViewItem &option,
                                        const QModelIndex &index) const
{
    // The cell where it stands now: opening the editor may have scrolled it into sight.
    QStyleOptionViewItem cell = option;
    cell.rect = m_grid.view()->visualRect(index);
    QStyledItemDelegate::updateEditorGeometry(editor, cell, index);
    // It grows as the cell will show the value after the edit: wider in a grid that fits its
    // widths, wrapped at the column's width in one that fits its heights.
    if (CellEdit *line = lineOf(editor))
        line->setCellRect(editor->geometry(),
                          m_grid.fitMode() == FitMode::Heights ? Qt::Vertical : Qt::Horizontal);
}

bool GridDelegate::eventFilter(QObject *object, QEvent *event)
{
    auto *editor = qobject_cast<QWidget *>(object);
    CellEdit *line = editor ? lineOf(editor) : nullptr;
    // Enter confirms a composition in the input method; it does not end the edit.
    if (line && line->isComposing() && event->type() == QEvent::KeyPress &&
        endsCellEdit(static_cast<QKeyEvent *>(event)->key()))
        return true;
    return QStyledItemDelegate::eventFilter(object, event);
}

} // namespace controls
