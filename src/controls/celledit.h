#pragma once
// The one-line editor of a grid cell.
//
// Characters that XML forbids, and tabs and line breaks, which a one-line cell cannot
// hold, are dropped as they are typed or pasted. A change by the user is reported
// only for confirmed text: while an input method is composing, the text stays as it
// is (changing it would cancel the composition) and the change is reported once the
// composition ends.
//
// Told the cell that it edits (setCellRect), the editor shows its whole value, and what
// an input method is composing in it, wrapped: it covers the cell and grows from it, wider
// and taller, never beyond its parent; only a text that even its whole parent cannot hold
// scrolls inside it, to the caret. The value stays one line: the wrapping is only how it
// is shown, and every key does what it does in a line edit. The line of an editable combo
// box grows the combo box instead: the combo box takes the grown rectangle and the text
// wraps in its edit field, beside its button. Without a cell it is a plain line edit.

#include <QBasicTimer>
#include <QLineEdit>
#include <QList>
#include <QTextLayout>

#include <memory>

namespace controls {

class CellEdit : public QLineEdit
{
    Q_OBJECT
public:
    explicit CellEdit(QWidget *parent = nullptr);

    bool isComposing() const { return !m_preedit.isEmpty(); }
    /// Takes the text being composed into the text, as if the input method had confirmed it.
    void confirmComposition();

    /// The rectangle of the edited cell, in the coordinates of the editor's parent (the combo
    /// box's parent for the line of a combo box), and where the editor
    /// grows first when the cell cannot show its text: to the right, as a column that fits its
    /// width to the text would, or down, as a row that fits its height to the wrapped text.
    void setCellRect(const QRect &cell, Qt::Orientation growth);

    QVariant inputMethodQuery(Qt::InputMethodQuery query) const override;

signals:
    /// The user changed the confirmed text, which now holds only allowed characters.
    void userChanged();

protected:
    void inputMethodEvent(QInputMethodEvent *event) override;
    void paintEvent(QPaintEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void mouseDoubleClickEvent(QMouseEvent *event) override;
    void dragMoveEvent(QDragMoveEvent *event) override;
    void dropEvent(QDropEvent *event) override;
    void focusInEvent(QFocusEvent *event) override;
    void focusOutEvent(QFocusEvent *event) override;
    void changeEvent(QEvent *event) override;
    void moveEvent(QMoveEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;
    void timerEvent(QTimerEvent *event) override;

private:
    void edited();
    bool wraps() const { return m_cell.isValid(); }

    // The shown text is the text with the composition at the cursor; positions in it
    // are "shown" positions.
    QString shownText() const;
    int shownPosition(int position) const;
    int shownCaret() const;
    int anchor() const;
    int caretWidth() const;
    QRect textArea() const;
    std::unique_ptr<QTextLayout> layOut(int lineWidth) const;
    std::unique_ptr<QTextLayout> layOut() const { return layOut(textArea().width() - caretWidth()); }
    QPointF textOrigin(const QTextLayout &layout) const;
    /// The shown position nearest to a point of the editor.
    int shownPositionAt(QPointF point) const;
    /// The position in the text nearest to a point; what lies in the composition goes to its start.
    int positionAt(QPointF point) const;
    /// Whether a shown position lies in the composition; *offset is its place there.
    bool inComposition(int shown, int *offset) const;

    /// Where the editor lies in the box that covers the cell, for a box of the given size.
    QMargins boxMargins(const QSize &box) const;
    /// Where the box shows its whole text, in its parent.
    QRect grownRect() const;
    /// Sizes and places the box to show its text, and scrolls it to the caret.
    void fitToText();
    /// Scrolls a text that does not fit even so to the line of the caret.
    void scrollToCaret();
    /// A scroll of the view moves the box with its cell: the cell is where it went.
    void followCell(const QMoveEvent &event);
    void showCaret();

    QString m_preedit;
    int m_preeditCaret = 0;
    bool m_preeditCaretShown = true;
    QList<QTextLayout::FormatRange> m_preeditFormats; ///< relative to the composition's start
    bool m_pending = false;

    QRect m_cell;          ///< invalid: a plain line edit
    QWidget *m_box = this; ///< what covers the cell: this editor, or the combo box that it is the line of
    Qt::Orientation m_growth = Qt::Horizontal;
    bool m_placing = false; ///< while the editor moves its box
    int m_scroll = 0;       ///< pixels of text scrolled out at the top
    QBasicTimer m_blink;
    bool m_caretOn = true;
    QBasicTimer m_tripleClick;
    QPoint m_doubleClickAt;
    int m_dragAnchor = -1;           ///< the start of a selection by the mouse, -1 when none
    int m_pressedInComposition = -1; ///< the place in the composition of a press there
};

/// True for the keys that end an edit (Enter, Escape, Tab); while an input method is
/// composing they belong to it.
bool endsCellEdit(int key);

/// The text without the characters that a cell cannot hold; *cursor moves with the text.
QString cellText(const QString &text, int *cursor);

} // namespace controls
