#include "controls/textbox.h"

#include <QFocusEvent>
#include <QKeyEvent>
#include <QSignalBlocker>

namespace controls {

TextBox::TextBox(QWidget *parent) : QLineEdit(parent)
{
    // textEdited comes for confirmed user edits only (typing, paste, drop, undo), before textChanged.
    connect(this, &QLineEdit::textEdited, this, &TextBox::dropForbidden);
    connect(this, &QLineEdit::textChanged, this, [this] { reportChange(); });
}

void TextBox::setTextAndCaret(const QString &text, int caret)
{
    {
        // QLineEdit reports the new text while its caret still stands at the end.
        const QSignalBlocker quiet(this);
        QLineEdit::setText(text);
        setCursorPosition(caret);
    }
    reportChange();
}

void TextBox::keyPressEvent(QKeyEvent *event)
{
    if (!admitsKey(*event)) {
        event->accept();
        return;
    }
    QLineEdit::keyPressEvent(event);
}

void TextBox::inputMethodEvent(QInputMethodEvent *event)
{
    passComposition(*event, [this](QInputMethodEvent *e) { QLineEdit::inputMethodEvent(e); });
}

void TextBox::focusOutEvent(QFocusEvent *event)
{
    leave(*event, [&] { QLineEdit::focusOutEvent(event); });
}

void TextBox::dropForbidden()
{
    const QString now = QLineEdit::text();
    const QString kept = cleaned(now, false);
    if (kept == now)
        return;
    const int keptBefore = int(cleaned(QStringView(now).first(cursorPosition()), false).size());
    setTextAndCaret(kept, keptBefore);
}

} // namespace controls
