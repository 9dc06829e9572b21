/*
 * Ties QLineEdit to the rules of TextInput. Typed keys are judged before the widget sees them;
 * whatever an edit brought in is checked again afterwards, when textEdited runs dropForbidden().
 * Steps that paste or drop run inside pasting(), whose flag tells dropForbidden() to apply the key
 * filter as well.
 */
#include "controls/textbox.h"

#include <QAction>
#include <QContextMenuEvent>
#include <QCoreApplication>
#include <QFocusEvent>
#include <QKeyEvent>
#include <QMenu>
#include <QMouseEvent>
#include <QSignalBlocker>

namespace controls {

TextBox::TextBox(QWidget *parent) : QLineEdit(parent)
{
    // textEdited comes for confirmed user edits only (typing, paste, drop, undo), before textChanged.
    connect(this, &QLineEdit::textEdited, this, &TextBox::dropForbidden);
    // When dropForbidden() has already reported the corrected text, reportChange() finds it
    // unchanged here and stays silent, so one edit gives one report.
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
    if (event->matches(QKeySequence::Paste))
        pasting([&] { QLineEdit::keyPressEvent(event); });
    else
        QLineEdit::keyPressEvent(event);
}

void TextBox::contextMenuEvent(QContextMenuEvent *event)
{
    // The menu's own paste, judged as a paste by key is.
    QMenu *menu = createStandardContextMenu();
    // popup() returns at once, so the menu has to delete itself when it closes.
    menu->setAttribute(Qt::WA_DeleteOnClose);
    const QString pasteText = QCoreApplication::translate("QLineEdit", "&Paste");
    for (QAction *action : menu->actions()) {
        // An action's text may carry its shortcut after a tab; only the part before it is compared
        // with Qt's own translation of the entry.
        if (action->text().section(u'\t', 0, 0) == pasteText) {
            // Cuts the action's direct connection to this box; otherwise one click would paste
            // twice, once without the filter.
            action->disconnect(this);
            connect(action, &QAction::triggered, this, [this] { pasting([this] { paste(); }); });
        }
    }
    menu->popup(event->globalPos());
}

void TextBox::dropEvent(QDropEvent *event)
{
    pasting([&] { QLineEdit::dropEvent(event); });
}

void TextBox::mouseReleaseEvent(QMouseEvent *event)
{
    // The middle button pastes the selection where the system has one.
    if (event->button() == Qt::MiddleButton)
        pasting([&] { QLineEdit::mouseReleaseEvent(event); });
    else
        QLineEdit::mouseReleaseEvent(event);
}

// Works because textEdited arrives while the step is still running: dropForbidden() sees the flag
// set, and later typing finds it cleared.
void TextBox::pasting(const std::function<void()> &step)
{
    m_pasting = true;
    step();
    m_pasting = false;
}

QVariant TextBox::inputMethodQuery(Qt::InputMethodQuery query) const
{
    return answerInputMethod(query, QLineEdit::inputMethodQuery(query));
}

QVariant TextBox::inputMethodQuery(Qt::InputMethodQuery query, QVariant argument) const
{
    return answerInputMethod(query, QLineEdit::inputMethodQuery(query, std::move(argument)));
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
    QString text = QLineEdit::text();
    // Only counts when admitEdit() returns true and has set it; otherwise text and caret stay as
    // QLineEdit left them.
    int caret = 0;
    if (admitEdit(text, caret, m_pasting))
        setTextAndCaret(text, caret);
}

} // namespace controls
