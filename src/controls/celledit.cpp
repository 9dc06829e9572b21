#include "controls/celledit.h"

#include "controls/wrappedtext.h"
#include "controls/xmlchars.h"
#include "platform/codepage.h"

#include <QApplication>
#include <QComboBox>
#include <QInputMethod>
#include <QInputMethodEvent>
#include <QMimeData>
#include <QMoveEvent>
#include <QPainter>
#include <QStyle>
#include <QStyleHints>
#include <QStyleOptionComboBox>
#include <QStyleOptionFrame>

#include <algorithm>
#include <cmath>

namespace controls {

namespace {

// The blank that a line edit leaves on each side of its text. None above and below: a row
// that fits its height to the wrapped text holds it with no more.
constexpr int kHorizontalMargin = 2;

bool fitsCell(char32_t c)
{
    return isXmlChar(c) && c != u'\t' && c != u'\n' && c != u'\r';
}

/// Whether the input method talks to the widget: it sends its events to the focus object,
/// which is the widget or, while the first word of an edit is composed, the view.
bool holdsInputFocus(const QWidget &widget)
{
    const auto *focus = qobject_cast<const QWidget *>(QGuiApplication::focusObject());
    return focus && (focus == &widget || focus->isAncestorOf(&widget));
}

/// Where an editor of the given size starts so that it covers its cell and stays within
/// the bounds: at the cell while it is no larger, moved back from the far bound as it grows.
int placed(int cellStart, int cellSize, int size, int low, int high)
{
    if (size <= cellSize)
        return cellStart;
    return std::max(low, std::min(cellStart, high + 1 - size));
}

} // namespace

bool endsCellEdit(int key)
{
    return key == Qt::Key_Return || key == Qt::Key_Enter || key == Qt::Key_Escape || key == Qt::Key_Tab ||
           key == Qt::Key_Backtab;
}

QString cellText(const QString &text, int *cursor)
{
    QString kept;
    kept.reserve(text.size());
    int newCursor = *cursor;
    for (qsizetype i = 0; i < text.size();) {
        const qsizetype start = i;
        const char32_t c = platform::nextChar(text, i);
        if (fitsCell(c)) {
            kept.append(QStringView(text).sliced(start, i - start));
        } else if (start < *cursor) {
            newCursor -= int(std::min<qsizetype>(i, *cursor) - start);
        }
    }
    *cursor = newCursor;
    return kept;
}

CellEdit::CellEdit(QWidget *parent) : QLineEdit(parent)
{
    setFrame(false);
    connect(this, &QLineEdit::textEdited, this, &CellEdit::edited);
    connect(this, &QLineEdit::textChanged, this, &CellEdit::fitToText);
    connect(this, &QLineEdit::cursorPositionChanged, this, &CellEdit::fitToText);
    connect(this, &QLineEdit::selectionChanged, this, qOverload<>(&QWidget::update));
}

void CellEdit::edited()
{
    if (isComposing()) {
        m_pending = true;
        return;
    }
    m_pending = false;
    int cursor = cursorPosition();
    const QString kept = cellText(text(), &cursor);
    if (kept.size() != text().size()) {
        setText(kept);
        setCursorPosition(cursor);
    }
    emit userChanged();
}

void CellEdit::inputMethodEvent(QInputMethodEvent *event)
{
    m_preedit = event->preeditString();
    m_preeditCaret = int(m_preedit.size());
    m_preeditCaretShown = true;
    m_preeditFormats.clear();
    for (const QInputMethodEvent::Attribute &attribute : event->attributes()) {
        if (attribute.type == QInputMethodEvent::Cursor) {
            m_preeditCaret = std::clamp(attribute.start, 0, int(m_preedit.size()));
            m_preeditCaretShown = attribute.length != 0;
        } else if (attribute.type == QInputMethodEvent::TextFormat) {
            const QTextCharFormat format = qvariant_cast<QTextFormat>(attribute.value).toCharFormat();
            if (format.isValid())
                m_preeditFormats.append({attribute.start, attribute.length, format});
        }
    }
    QLineEdit::inputMethodEvent(event);
    if (!isComposing() && m_pending)
        edited();
    fitToText();
}

void CellEdit::confirmComposition()
{
    if (!isComposing())
        return;
    // The input method may confirm it itself.
    const bool composesHere = holdsInputFocus(*this);
    if (composesHere) {
        QGuiApplication::inputMethod()->commit();
        if (!isComposing())
            return;
    }
    // Otherwise the text it showed is taken as typed, and it forgets it.
    QInputMethodEvent commit;
    commit.setCommitString(m_preedit);
    inputMethodEvent(&commit);
    if (composesHere)
        QGuiApplication::inputMethod()->reset();
}

void CellEdit::setCellRect(const QRect &cell, Qt::Orientation growth)
{
    auto *combo = qobject_cast<QComboBox *>(parentWidget());
    QWidget *box = combo && combo->lineEdit() == this ? combo : static_cast<QWidget *>(this);
    if (box != m_box) {
        if (m_box != this)
            m_box->removeEventFilter(this);
        m_box = box;
        if (m_box != this)
            m_box->installEventFilter(this);
    }
    m_cell = cell;
    m_growth = growth;
    fitToText();
}

// --- the text as shown ---

QString CellEdit::shownText() const
{
    QString shown = text();
    if (isComposing())
        shown.insert(cursorPosition(), m_preedit);
    return shown;
}

int CellEdit::shownPosition(int position) const
{
    return isComposing() && position > cursorPosition() ? position + int(m_preedit.size()) : position;
}

int CellEdit::shownCaret() const
{
    return cursorPosition() + (isComposing() ? m_preeditCaret : 0);
}

int CellEdit::anchor() const
{
    if (!hasSelectedText())
        return cursorPosition();
    return cursorPosition() == selectionStart() ? selectionEnd() : selectionStart();
}

int CellEdit::caretWidth() const
{
    return std::max(1, style()->pixelMetric(QStyle::PM_TextCursorWidth, nullptr, this));
}

QRect CellEdit::textArea() const
{
    return contentsRect().marginsRemoved(textMargins()).adjusted(kHorizontalMargin, 0, -kHorizontalMargin, 0);
}

std::unique_ptr<QTextLayout> CellEdit::layOut(int lineWidth) const
{
    QList<QTextLayout::FormatRange> formats;
    if (isComposing()) {
        for (QTextLayout::FormatRange range : m_preeditFormats) {
            range.start += cursorPosition();
            formats.append(range);
        }
    }
    return wrappedLayout(shownText(), font(), std::max(1, lineWidth), alignment(), formats);
}

QPointF CellEdit::textOrigin(const QTextLayout &layout) const
{
    // Centred as a line edit centres its line; scrolled when it does not fit.
    const QRect area = textArea();
    const qreal spare = area.height() - wrappedHeight(layout);
    return {qreal(area.left()), area.top() + (spare >= 0 ? std::floor(spare / 2) : -m_scroll)};
}

int CellEdit::shownPositionAt(QPointF point) const
{
    const auto layout = layOut();
    const QPointF origin = textOrigin(*layout);
    QTextLine line;
    for (int i = 0; i < layout->lineCount(); ++i) {
        line = layout->lineAt(i);
        if (point.y() - origin.y() < line.y() + line.height())
            break;
    }
    return line.isValid() ? line.xToCursor(point.x() - origin.x()) : 0;
}

int CellEdit::positionAt(QPointF point) const
{
    const int shown = shownPositionAt(point);
    const int cursor = cursorPosition();
    if (!isComposing() || shown <= cursor)
        return shown;
    return std::max(cursor, shown - int(m_preedit.size()));
}

bool CellEdit::inComposition(int shown, int *offset) const
{
    *offset = shown - cursorPosition();
    return isComposing() && *offset >= 0 && *offset <= m_preedit.size();
}

QMargins CellEdit::boxMargins(const QSize &box) const
{
    const auto *combo = qobject_cast<const QComboBox *>(m_box);
    if (!combo)
        return {};
    // The edit field as the combo box places its line.
    QStyleOptionComboBox option;
    option.initFrom(combo);
    option.rect = QRect(QPoint(), box);
    option.editable = true;
    option.frame = combo->hasFrame();
    option.subControls = QStyle::SC_All;
    const QRect field =
        combo->style()->subControlRect(QStyle::CC_ComboBox, &option, QStyle::SC_ComboBoxEditField, combo);
    return {field.left(), field.top(), option.rect.right() - field.right(),
            option.rect.bottom() - field.bottom()};
}

QRect CellEdit::grownRect() const
{
    const QWidget *parent = m_box->parentWidget();
    if (!parent || !parent->rect().intersects(m_cell))
        return m_cell;
    const QRect bounds = parent->rect();
    // What of the cell is in sight: a column wider than the grid keeps the editor within it.
    const QRect cell = m_cell & bounds;
    // The margins around the text (and the combo box's frame and button) and room for the
    // caret after it.
    const QMargins box = boxMargins(cell.size());
    const QSize extra =
        size() - textArea().size() + QSize(box.left() + box.right() + caretWidth(), box.top() + box.bottom());
    // Growing to the right, as wide as one line needs, up to the far side of the bounds (or
    // half their width when the cell is close to it: then back over the cells before), then
    // as tall as the lines need; growing down, as tall as the lines need at the cell's width
    // first. The whole width of the bounds only when they are too low for that.
    const int farSide = bounds.right() + 1 - std::max(cell.left(), bounds.left());
    const int wide = std::max({cell.width(), farSide, bounds.width() / 2});
    const int widths[] = {m_growth == Qt::Vertical ? cell.width() : wide, wide,
                          std::max(cell.width(), bounds.width())};
    int room = 0;
    std::unique_ptr<QTextLayout> layout;
    for (const int width : widths) {
        room = width - extra.width();
        layout = layOut(room);
        if (wrappedHeight(*layout) + extra.height() <= bounds.height())
            break;
    }
    int textWidth = room;
    if (layout->lineCount() == 1) {
        const QTextLine line = layout->lineAt(0);
        textWidth = int(std::ceil(std::max(line.naturalTextWidth(), line.cursorToX(line.textLength()))));
    }
    const int width = std::max(cell.width(), textWidth + extra.width());
    const int textHeight = int(std::ceil(wrappedHeight(*layout)));
    const int height = std::max(cell.height(), std::min(textHeight + extra.height(), bounds.height()));
    return {placed(cell.left(), cell.width(), width, bounds.left(), bounds.right()),
            placed(cell.top(), cell.height(), height, bounds.top(), bounds.bottom()), width, height};
}

void CellEdit::fitToText()
{
    if (!wraps())
        return;
    if (const QRect wanted = grownRect(); m_box->geometry() != wanted) {
        m_placing = true;
        m_box->setGeometry(wanted);
        // A hidden combo box lays out its line only when it is shown: the text wraps at once.
        if (m_box != this)
            setGeometry(QRect(QPoint(), wanted.size()).marginsRemoved(boxMargins(wanted.size())));
        m_placing = false;
    }
    scrollToCaret();
}

void CellEdit::scrollToCaret()
{
    const auto layout = layOut();
    const int visible = textArea().height();
    const int total = int(std::ceil(wrappedHeight(*layout)));
    if (total <= visible) {
        m_scroll = 0;
    } else if (const QTextLine line = layout->lineForTextPosition(shownCaret()); line.isValid()) {
        if (line.y() < m_scroll)
            m_scroll = int(std::floor(line.y()));
        else if (line.y() + line.height() > m_scroll + visible)
            m_scroll = int(std::ceil(line.y() + line.height())) - visible;
        m_scroll = std::clamp(m_scroll, 0, total - visible);
    }
    showCaret();
    // While the first word of an edit is composed, the view has the focus and answers for the editor.
    if (holdsInputFocus(*this))
        QGuiApplication::inputMethod()->update(Qt::ImCursorRectangle | Qt::ImAnchorRectangle);
}

void CellEdit::followCell(const QMoveEvent &event)
{
    if (wraps() && !m_placing)
        m_cell.translate(event.pos() - event.oldPos());
}

void CellEdit::moveEvent(QMoveEvent *event)
{
    QLineEdit::moveEvent(event);
    if (m_box == this)
        followCell(*event);
}

void CellEdit::resizeEvent(QResizeEvent *event)
{
    QLineEdit::resizeEvent(event);
    // The combo box lays out its line as it is resized.
    if (wraps() && m_box != this)
        scrollToCaret();
}

bool CellEdit::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == m_box && event->type() == QEvent::Move)
        followCell(*static_cast<QMoveEvent *>(event));
    return QLineEdit::eventFilter(watched, event);
}

void CellEdit::showCaret()
{
    m_caretOn = true;
    const int flash = QGuiApplication::styleHints()->cursorFlashTime();
    if (wraps() && hasFocus() && flash >= 2)
        m_blink.start(flash / 2, this);
    else
        m_blink.stop();
    update();
}

// --- painting and the input method ---

void CellEdit::paintEvent(QPaintEvent *event)
{
    if (!wraps()) {
        QLineEdit::paintEvent(event);
        return;
    }
    QPainter painter(this);
    QStyleOptionFrame panel;
    initStyleOption(&panel);
    style()->drawPrimitive(QStyle::PE_PanelLineEdit, &panel, &painter, this);

    const auto layout = layOut();
    QList<QTextLayout::FormatRange> selections;
    if (hasSelectedText() && !isComposing()) {
        QTextLayout::FormatRange selected{selectionStart(), selectionLength(), {}};
        selected.format.setBackground(palette().brush(QPalette::Highlight));
        selected.format.setForeground(palette().brush(QPalette::HighlightedText));
        selections.append(selected);
    }
    const QPointF origin = textOrigin(*layout);
    painter.setClipRect(textArea());
    painter.setPen(palette().color(QPalette::Text));
    layout->draw(&painter, origin, selections);
    if (hasFocus() && m_caretOn && (!isComposing() || m_preeditCaretShown))
        layout->drawCursor(&painter, origin, shownCaret(), caretWidth());
}

QVariant CellEdit::inputMethodQuery(Qt::InputMethodQuery query) const
{
    if (wraps() && (query == Qt::ImCursorRectangle || query == Qt::ImAnchorRectangle)) {
        const int shown =
            query == Qt::ImCursorRectangle || !hasSelectedText() ? shownCaret() : shownPosition(anchor());
        const auto layout = layOut();
        const QPointF origin = textOrigin(*layout);
        if (const QTextLine line = layout->lineForTextPosition(shown); line.isValid())
            return QRectF(origin.x() + line.cursorToX(shown), origin.y() + line.y(), caretWidth(),
                          line.height())
                .toAlignedRect();
    }
    return QLineEdit::inputMethodQuery(query);
}

// --- the mouse, dropped text, focus and timers: the line edit's own handling knows only one line ---

void CellEdit::mousePressEvent(QMouseEvent *event)
{
    if (!wraps()) {
        QLineEdit::mousePressEvent(event);
        return;
    }
    m_dragAnchor = -1;
    m_pressedInComposition = -1;
    if (event->button() == Qt::RightButton)
        return;
    const QPointF point = event->position();
    if (int offset = 0; inComposition(shownPositionAt(point), &offset)) {
        // A click in the composition is the input method's, on release.
        m_pressedInComposition = offset;
        return;
    }
    confirmComposition();
    if (m_tripleClick.isActive() &&
        (point.toPoint() - m_doubleClickAt).manhattanLength() < QApplication::startDragDistance()) {
        selectAll();
        return;
    }
    const int position = positionAt(point);
    m_dragAnchor = event->modifiers() & Qt::ShiftModifier ? anchor() : position;
    setSelection(m_dragAnchor, position - m_dragAnchor);
}

void CellEdit::mouseMoveEvent(QMouseEvent *event)
{
    if (!wraps()) {
        QLineEdit::mouseMoveEvent(event);
        return;
    }
    if (m_dragAnchor >= 0 && (event->buttons() & Qt::LeftButton) && !isComposing()) {
        const int position = positionAt(event->position());
        setSelection(m_dragAnchor, position - m_dragAnchor);
    }
}

void CellEdit::mouseReleaseEvent(QMouseEvent *event)
{
    if (!wraps()) {
        QLineEdit::mouseReleaseEvent(event);
        return;
    }
    m_dragAnchor = -1;
    if (const int offset = std::exchange(m_pressedInComposition, -1); offset >= 0) {
        if (isComposing() && event->button() == Qt::LeftButton)
            QGuiApplication::inputMethod()->invokeAction(QInputMethod::Click, offset);
        return;
    }
    // The selection clipboard and a paste by the middle button.
    if (!isComposing())
        QLineEdit::mouseReleaseEvent(event);
}

void CellEdit::mouseDoubleClickEvent(QMouseEvent *event)
{
    if (!wraps()) {
        QLineEdit::mouseDoubleClickEvent(event);
        return;
    }
    if (event->button() != Qt::LeftButton)
        return;
    confirmComposition();
    const QString value = text();
    if (value.isEmpty())
        return;
    // The word at the point, without the blanks after it.
    const int position = positionAt(event->position());
    QTextLayout words(value, font());
    const int start =
        words.previousCursorPosition(std::min(position + 1, int(value.size())), QTextLayout::SkipWords);
    int end = words.nextCursorPosition(start, QTextLayout::SkipWords);
    while (end > position && value[end - 1].isSpace())
        --end;
    setSelection(start, end - start);
    m_tripleClick.start(QApplication::doubleClickInterval(), this);
    m_doubleClickAt = event->position().toPoint();
}

void CellEdit::dragMoveEvent(QDragMoveEvent *event)
{
    if (!wraps()) {
        QLineEdit::dragMoveEvent(event);
        return;
    }
    if (isReadOnly() || !event->mimeData()->hasText()) {
        event->ignore();
        return;
    }
    event->acceptProposedAction();
    confirmComposition();
    setCursorPosition(positionAt(event->position()));
}

void CellEdit::dropEvent(QDropEvent *event)
{
    if (!wraps()) {
        QLineEdit::dropEvent(event);
        return;
    }
    const QString dropped = event->mimeData()->text();
    if (isReadOnly() || dropped.isNull()) {
        event->ignore();
        return;
    }
    confirmComposition();
    setCursorPosition(positionAt(event->position()));
    event->acceptProposedAction();
    insert(dropped); // an edit: the characters that a cell cannot hold are dropped
}

void CellEdit::focusInEvent(QFocusEvent *event)
{
    QLineEdit::focusInEvent(event);
    showCaret();
}

void CellEdit::focusOutEvent(QFocusEvent *event)
{
    QLineEdit::focusOutEvent(event);
    m_blink.stop();
    update();
}

void CellEdit::changeEvent(QEvent *event)
{
    QLineEdit::changeEvent(event);
    if (event->type() == QEvent::FontChange || event->type() == QEvent::StyleChange)
        fitToText();
}

void CellEdit::timerEvent(QTimerEvent *event)
{
    if (event->timerId() == m_blink.timerId()) {
        m_caretOn = !m_caretOn;
        update();
    } else if (event->timerId() == m_tripleClick.timerId()) {
        m_tripleClick.stop();
    } else {
        QLineEdit::timerEvent(event);
    }
}

} // namespace controls
