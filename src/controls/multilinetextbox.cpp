/*
 * Ties QPlainTextEdit to the rules of TextInput. Keys, compositions and the loss of focus pass
 * through the shared checks first, which then call the widget's own handler. Pasted text is
 * cleaned but not judged by the key filter, and text set by the program is neither cleaned nor
 * judged.
 */
#include "controls/multilinetextbox.h"

#include <QFocusEvent>
#include <QKeyEvent>
#include <QMimeData>
#include <QSignalBlocker>
#include <QTextCursor>

namespace controls {

MultiLineTextBox::MultiLineTextBox(QWidget *parent) : QPlainTextEdit(parent)
{
    setTabChangesFocus(true);
    setLineWrapMode(QPlainTextEdit::WidgetWidth);
    setWordWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
    // textChanged also comes while a composition changes; reportChange passes on real changes only.
    connect(this, &QPlainTextEdit::textChanged, this, [this] { reportChange(); });
}

void MultiLineTextBox::setTextAndCaret(const QString &text, int caret)
{
    {
        // setPlainText() would otherwise report the change before the caret is in place, and a
        // slot that reads caretPosition() would get the wrong number.
        const QSignalBlocker quiet(this);
        setPlainText(text);
        QTextCursor cursor = textCursor();
        // QTextCursor refuses a position outside the text, so the caret is bounded: 9 in a text of
        // 5 becomes 5.
        cursor.setPosition(qBound(0, caret, int(toPlainText().size())));
        setTextCursor(cursor);
    }
    reportChange();
}

void MultiLineTextBox::keyPressEvent(QKeyEvent *event)
{
    // The filter hears Enter (the editors beep), but no typed key makes a line break.
    if (!admitsKey(*event) || isLineBreakKey(*event)) {
        // Accepted, so that a refused key does not travel on to the parent widget.
        event->accept();
        return;
    }
    QPlainTextEdit::keyPressEvent(event);
}

QVariant MultiLineTextBox::inputMethodQuery(Qt::InputMethodQuery query) const
{
    return answerInputMethod(query, QPlainTextEdit::inputMethodQuery(query));
}

QVariant MultiLineTextBox::inputMethodQuery(Qt::InputMethodQuery query, QVariant argument) const
{
    return answerInputMethod(query, QPlainTextEdit::inputMethodQuery(query, std::move(argument)));
}

void MultiLineTextBox::inputMethodEvent(QInputMethodEvent *event)
{
    passComposition(*event, [this](QInputMethodEvent *e) { QPlainTextEdit::inputMethodEvent(e); });
}

void MultiLineTextBox::focusOutEvent(QFocusEvent *event)
{
    leave(*event, [&] { QPlainTextEdit::focusOutEvent(event); });
}

void MultiLineTextBox::insertFromMimeData(const QMimeData *source)
{
    if (source->hasText())
        insertPlainText(cleaned(source->text(), true));
}

} // namespace controls
