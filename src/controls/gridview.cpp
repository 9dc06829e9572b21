/*
 * Turns Qt's mouse, key, drag and editor events into the Grid's signals and state, in the grid's
 * numbering. Pointer events of the table come through viewportEvent() and those of the two headers
 * through eventFilter(); both meet in pointerEvent(). An edit opens in edit() and ends with
 * commitData(), if its text is kept, followed by closeEditor(), which tells the Grid whether there
 * was a commit. That order matters, because m_committed carries the answer from one to the other.
 */
#include "controls/gridview.h"

#include "controls/celledit.h"
#include "controls/grid.h"
#include "controls/gridmodel.h"
#include "controls/plaintext.h"

#include <QDir>
#include <QDropEvent>
#include <QHeaderView>
#include <QHelpEvent>
#include <QKeyEvent>
#include <QMimeData>
#include <QToolTip>
#include <QUrl>

#include <algorithm>
#include <utility>

namespace controls {

namespace {

// Tells an edit opened by typing from one opened otherwise. There is no event when code opens the
// edit, and a key such as F2 has no text.
bool carriesText(const QEvent *event)
{
    if (!event)
        return false;
    if (event->type() == QEvent::InputMethod)
        return true;
    return event->type() == QEvent::KeyPress && !static_cast<const QKeyEvent *>(event)->text().isEmpty();
}

// A character beyond 16 bits arrives as two surrogates, neither of which is printable by itself,
// so they are let through. An empty text passes too; callers test for it.
bool isPrintable(const QString &text)
{
    return std::all_of(text.cbegin(), text.cend(), [](QChar c) { return c.isPrint() || c.isSurrogate(); });
}

QStringList localPaths(const QMimeData *data)
{
    QStringList paths;
    if (!data)
        return paths;
    for (const QUrl &url : data->urls()) {
        if (url.isLocalFile())
            paths.append(QDir::toNativeSeparators(url.toLocalFile()));
    }
    return paths;
}

} // namespace

GridView::GridView(Grid &grid, GridModel &model) : QTableView(&grid), m_grid(grid), m_model(model)
{
    setModel(&model);
    setMouseTracking(true);
    setDragEnabled(false);
    setDropIndicatorShown(false);
    // Header mouse events go to the header's own viewport, so each one needs tracking and the
    // filter. Without tracking, moves would arrive only while a button is held.
    for (QHeaderView *header : {horizontalHeader(), verticalHeader()}) {
        header->setMinimumSectionSize(1);
        header->viewport()->setMouseTracking(true);
        header->viewport()->installEventFilter(this);
        header->setHighlightSections(false);
        connect(header, &QHeaderView::sectionResized, this, &GridView::sectionResized);
    }
    horizontalHeader()->setSectionsMovable(false);
    // A column wider than the grid (a long 予備 entry) can be read to its end; by columns
    // the grid could not scroll within its last one.
    setHorizontalScrollMode(QAbstractItemView::ScrollPerPixel);
}

std::pair<int, int> GridView::cellAt(const QWidget *widget, QPoint point) const
{
    // -1 must stay -1: adding the fixed count would turn a point beyond the last row into fixed
    // row 0. With one fixed row, table row 3 becomes 4.
    auto sectionOf = [](int logical, int fixed) { return logical < 0 ? -1 : logical + fixed; };
    if (widget == horizontalHeader()->viewport())
        return {0, sectionOf(horizontalHeader()->logicalIndexAt(point.x()), m_model.fixedCols())};
    if (widget == verticalHeader()->viewport())
        return {sectionOf(verticalHeader()->logicalIndexAt(point.y()), m_model.fixedRows()), 0};
    return {sectionOf(rowAt(point.y()), m_model.fixedRows()),
            sectionOf(columnAt(point.x()), m_model.fixedCols())};
}

bool GridView::edit(const QModelIndex &index, EditTrigger trigger, QEvent *event)
{
    if (m_grid.m_editMode == EditMode::None || !index.isValid())
        return false;
    // Read before the base class runs, so that an edit that was already open keeps its selection.
    const bool wasEditing = m_grid.isEditing();
    if (!QTableView::edit(index, trigger, event))
        return false;
    // An edit opened without typing shows the text from its start, all of it selected,
    // so that a long value is seen whole from the beginning and typing replaces it.
    if (!wasEditing && m_grid.isEditing() && !carriesText(event)) {
        if (CellEdit *line = m_grid.line()) {
            // The selection runs backwards from the end, which leaves the cursor at position 0 and
            // the start of the text in sight.
            const int length = int(line->text().size());
            line->setSelection(length, -length);
        }
    }
    return true;
}

// The commit comes first, so that closeEditor() reports the edit as committed.
void GridView::commitOpenEditor()
{
    QWidget *editor = m_grid.m_editor;
    if (!editor || !m_grid.isEditing())
        return;
    commitData(editor);
    closeEditor(editor, QAbstractItemDelegate::NoHint);
}

void GridView::commitData(QWidget *editor)
{
    // However the edit ends, what the input method was composing is kept.
    if (editor == m_grid.m_editor && m_grid.line())
        m_grid.line()->confirmComposition();
    QTableView::commitData(editor);
    if (editor == m_grid.m_editor)
        m_committed = true;
}

void GridView::closeEditor(QWidget *editor, QAbstractItemDelegate::EndEditHint hint)
{
    // An editor other than the grid's current one, or a close with no edit open, is left to Qt and
    // not reported to the Grid.
    if (editor != m_grid.m_editor || !m_grid.isEditing()) {
        QTableView::closeEditor(editor, hint);
        return;
    }
    // Reading the flag also resets it, so that a later edit closed without a commit is not taken
    // for a committed one.
    const bool committed = std::exchange(m_committed, false);
    // Tab ends the edit and moves on; it does not open the next cell.
    const bool next = hint == QAbstractItemDelegate::EditNextItem;
    const bool previous = hint == QAbstractItemDelegate::EditPreviousItem;
    QTableView::closeEditor(editor, next || previous ? QAbstractItemDelegate::NoHint : hint);
    m_grid.editorClosed(committed);
    if (next || previous) {
        // The move happens after the edit is closed and reported. If there is no cell to go to,
        // the current one stays.
        const QModelIndex to = moveCursor(next ? MoveNext : MovePrevious, Qt::NoModifier);
        if (to.isValid())
            setCurrentIndex(to);
    }
}

void GridView::keyPressEvent(QKeyEvent *event)
{
    CellEdit *line = m_grid.line();
    // While the input method is composing, a key that would end the edit belongs to the
    // composition and is swallowed here.
    if (m_grid.isEditing() && line && line->isComposing() && endsCellEdit(event->key())) {
        event->accept();
        return;
    }
    if (!m_grid.isEditing())
        emit m_grid.keyPressed(event->key(), event->modifiers());
    // Only printable text starts an edit; Delete, Backspace and control characters do not.
    if (!event->text().isEmpty() && !isPrintable(event->text())) {
        // The key is passed on without its text, so Qt finds nothing to start an edit with but
        // still handles navigation and shortcuts. The accepted state is copied back, because Qt
        // looks at the original event to decide whether a parent gets the key.
        QKeyEvent plain(event->type(), event->key(), event->modifiers(), QString(), event->isAutoRepeat(),
                        ushort(event->count()));
        QTableView::keyPressEvent(&plain);
        event->setAccepted(plain.isAccepted());
        return;
    }
    QTableView::keyPressEvent(event);
}

void GridView::mousePressEvent(QMouseEvent *event)
{
    const bool plainClick = event->button() == Qt::LeftButton && event->modifiers() == Qt::NoModifier;
    // Remembered for mouseReleaseEvent(); a press with another button or a modifier stores an
    // invalid index, which matches no cell.
    m_pressed = plainClick ? indexAt(event->position().toPoint()) : QModelIndex();
    QTableView::mousePressEvent(event);
}

void GridView::mouseReleaseEvent(QMouseEvent *event)
{
    const QModelIndex index = indexAt(event->position().toPoint());
    const bool sameCell = index.isValid() && index == m_pressed && event->button() == Qt::LeftButton;
    m_pressed = QModelIndex();
    QTableView::mouseReleaseEvent(event);
    // A click opens the edit on release, not on press, so that dragging from one cell to another
    // does not. Row selection and other edit modes are left out.
    if (sameCell && m_grid.m_editMode == EditMode::KeyboardMouse &&
        m_grid.m_selectionMode == controls::SelectionMode::Cells && index == currentIndex() &&
        !m_grid.isEditing())
        edit(index);
}

// Serves drags and drops alike. A drop is always taken as a copy, so that the source does not
// remove its files, but is reported only if it holds local files.
void GridView::offerDrop(QDropEvent *event, bool drop)
{
    const auto [row, col] = cellAt(viewport(), event->position().toPoint());
    const QStringList paths = localPaths(event->mimeData());
    if (drop) {
        event->setDropAction(Qt::CopyAction);
        event->accept();
        if (!paths.isEmpty())
            emit m_grid.filesDropped(row, col, paths);
        return;
    }
    // The receiver answers through the pointer while the signal is being emitted; without an
    // answer the drag is refused. A queued connection would be too late, as the variable is gone
    // by then.
    bool accept = false;
    emit m_grid.filesDraggedOver(row, col, !paths.isEmpty(), &accept);
    event->setDropAction(accept ? Qt::CopyAction : Qt::IgnoreAction);
    event->setAccepted(accept);
}

void GridView::dragEnterEvent(QDragEnterEvent *event)
{
    offerDrop(event, false);
    // Taken in any case, so that the moves over other cells are offered too.
    event->accept();
}

void GridView::dragMoveEvent(QDragMoveEvent *event)
{
    offerDrop(event, false);
}

void GridView::dropEvent(QDropEvent *event)
{
    offerDrop(event, true);
}

// The event's position is relative to the given widget, which is how cellAt() knows whether a
// header or the table is meant. True means that the event is fully dealt with, which holds for
// tool tips alone.
bool GridView::pointerEvent(QWidget *widget, QEvent *event)
{
    switch (event->type()) {
    case QEvent::MouseMove: {
        const auto [row, col] = cellAt(widget, static_cast<QMouseEvent *>(event)->position().toPoint());
        m_grid.m_mouseRow = row;
        m_grid.m_mouseCol = col;
        emit m_grid.mouseMoved(row, col);
        return false;
    }
    case QEvent::Leave:
        // -1 says that the mouse is over no cell.
        m_grid.m_mouseRow = m_grid.m_mouseCol = -1;
        return false;
    case QEvent::ToolTip:
        if (m_grid.m_toolTip.isEmpty())
            QToolTip::hideText();
        else
            QToolTip::showText(static_cast<QHelpEvent *>(event)->globalPos(), plainToolTip(m_grid.m_toolTip),
                               widget);
        return true;
    case QEvent::MouseButtonRelease:
        // Reports a resize once, when the button is released, however many sectionResized signals
        // the drag caused.
        if (std::exchange(m_userResizing, false))
            emit m_grid.userResized();
        return false;
    default:
        return false;
    }
}

bool GridView::viewportEvent(QEvent *event)
{
    // Releases over the table are left out: the header that started a resize holds the mouse and
    // gets the release itself, even outside its area.
    if (event->type() != QEvent::MouseButtonRelease && pointerEvent(viewport(), event))
        return true;
    return QTableView::viewportEvent(event);
}

bool GridView::eventFilter(QObject *object, QEvent *event)
{
    auto *widget = qobject_cast<QWidget *>(object);
    if (widget && (widget == horizontalHeader()->viewport() || widget == verticalHeader()->viewport()) &&
        pointerEvent(widget, event))
        return true;
    return QTableView::eventFilter(object, event);
}

void GridView::sectionResized()
{
    // The counter is above zero while code sets sizes, which must not pass for the user's doing.
    if (m_grid.m_programResizes == 0)
        m_userResizing = true;
}

} // namespace controls
