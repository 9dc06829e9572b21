/*
 * Holds what the text boxes share: it judges keys and confirmed text by the key filter, tracks the
 * pending composition and sends the changed and committed signals. The boxes pass their base class
 * handlers in as functions, so that the shared steps can run around them. m_lastText, the text
 * reported last, serves twice: reportChange() compares with it to skip repeats, and admitEdit()
 * uses it to find what an edit brought in, so admitEdit() has to run before that edit is reported.
 */
#include "controls/textinput.h"

#include "controls/backcolor.h"
#include "controls/xmlchars.h"
#include "platform/codepage.h"

#include <QCoreApplication>
#include <QFocusEvent>
#include <QGuiApplication>
#include <QInputMethod>
#include <QInputMethodEvent>
#include <QKeyEvent>
#include <QWidget>

#include <algorithm>

namespace controls {

namespace {

constexpr int kBackspace = 8;
constexpr int kEnter = 13;

bool isLineBreak(char32_t c)
{
    return c == u'\r' || c == u'\n';
}

} // namespace

void TextInput::setBackColor(const QColor &color)
{
    m_backColor = color;
    applyBackColor(*widget(), color);
}

void TextInput::setInputMethodOn(bool on)
{
    m_inputMethodOn = on;
    QWidget *box = widget();
    box->setAttribute(Qt::WA_InputMethodEnabled, on);
    // A box with the focus has already given its answer, so the platform is told to ask again.
    if (box->hasFocus())
        QGuiApplication::inputMethod()->update(Qt::ImEnabled);
}

QVariant TextInput::answerInputMethod(Qt::InputMethodQuery query, const QVariant &own) const
{
    // Only switching off overrides the widget; when on, its own answer stands, even a refusal.
    if (query == Qt::ImEnabled && !m_inputMethodOn)
        return false;
    return own;
}

bool TextInput::isLineBreakKey(const QKeyEvent &event)
{
    return event.key() == Qt::Key_Return || event.key() == Qt::Key_Enter;
}

bool TextInput::admitsKey(const QKeyEvent &event) const
{
    if (!m_keyFilter)
        return true;
    if (event.key() == Qt::Key_Backspace)
        return m_keyFilter(kBackspace);
    if (isLineBreakKey(event))
        return m_keyFilter(kEnter);
    // Shift is left out of the mask, so Ctrl+Shift+V is judged like Ctrl+V: V is the 22nd letter
    // and gives code 22. With Alt or Meta added, the key is judged by its text instead.
    const Qt::KeyboardModifiers mods =
        event.modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier);
    if (mods == Qt::ControlModifier && event.key() >= Qt::Key_A && event.key() <= Qt::Key_Z)
        return m_keyFilter(event.key() - Qt::Key_A + 1);
    // Keys that edit or move (Delete, Escape, the arrows) type no character.
    const QString typed = event.text();
    // nextChar() moves i past the character it reads, so a surrogate pair is judged as one code
    // point. One refused character refuses the whole key.
    for (qsizetype i = 0; i < typed.size();) {
        const char32_t c = platform::nextChar(typed, i);
        if (c >= 0x20 && c != 0x7F && !m_keyFilter(int(c)))
            return false;
    }
    return true;
}

void TextInput::passComposition(QInputMethodEvent &event,
                                const std::function<void(QInputMethodEvent *)> &handle)
{
    // An event that confirms text usually has no preedit text left, which empties m_composition;
    // confirmComposition() reads that as delivered.
    m_composition = event.preeditString();
    const QString commit = event.commitString();
    QString kept;
    for (qsizetype i = 0; i < commit.size();) {
        const qsizetype start = i;
        const char32_t c = platform::nextChar(commit, i);
        // With a filter that admits digits only, a confirmed "12ab" reaches the box as "12".
        if (isXmlChar(c) && !isLineBreak(c) && (!m_keyFilter || m_keyFilter(int(c))))
            kept += QStringView(commit).sliced(start, i - start);
    }
    if (kept == commit) {
        handle(&event);
        return;
    }
    // Sent on even when nothing is kept, with the same preedit text and replacement range, so that
    // the widget still sees the composition end.
    QInputMethodEvent filtered(event.preeditString(), event.attributes());
    filtered.setCommitString(kept, event.replacementStart(), event.replacementLength());
    handle(&filtered);
}

// The connection ends by itself when context is destroyed.
QMetaObject::Connection TextInput::onChanged(QObject *context, std::function<void()> slot)
{
    return QObject::connect(&m_signals, &TextInputSignals::changed, context, std::move(slot));
}

QMetaObject::Connection TextInput::onCommitted(QObject *context, std::function<void()> slot)
{
    return QObject::connect(&m_signals, &TextInputSignals::committed, context, std::move(slot));
}

void TextInput::confirmComposition()
{
    if (m_composition.isEmpty())
        return;
    QWidget *box = widget();
    // Copied first, because commit() can come back through passComposition() and overwrite
    // m_composition.
    const QString pending = m_composition;
    if (box->hasFocus())
        QGuiApplication::inputMethod()->commit();
    if (m_composition.isEmpty())
        return; // the input method delivered it
    // No input method answered (it is gone, or the box has lost it): take the composition
    // as it stands, so that no typed character is lost.
    if (box->hasFocus())
        QGuiApplication::inputMethod()->reset();
    // Sent as an event rather than inserted, so that it takes the usual way through
    // passComposition(): the text is filtered and m_composition is emptied.
    QInputMethodEvent confirm;
    confirm.setCommitString(pending);
    QCoreApplication::sendEvent(box, &confirm);
}

void TextInput::reportChange()
{
    const QString now = text();
    if (now == m_lastText)
        return;
    // Stored before the signal goes out, so that a slot which sets the text again is compared with
    // the current one.
    m_lastText = now;
    emit m_signals.changed();
}

void TextInput::leave(const QFocusEvent &event, const std::function<void()> &focusOut)
{
    // The order counts: the composition becomes text and is reported as a change before committed
    // goes out, so a slot reads the final value.
    confirmComposition();
    focusOut();
    if (event.reason() != Qt::PopupFocusReason)
        emit m_signals.committed();
}

// With line breaks kept, "a", CR, LF, "b" becomes "a", LF, "b"; without them it becomes "ab".
QString TextInput::cleaned(QStringView text, bool keepLineBreaks)
{
    QString kept;
    kept.reserve(text.size());
    for (qsizetype i = 0; i < text.size();) {
        const qsizetype start = i;
        const char32_t c = platform::nextChar(text, i);
        if (c == u'\r' && keepLineBreaks) {
            kept += u'\n';
            if (i < text.size() && text[i] == u'\n')
                ++i;
        } else if (isXmlChar(c) && (keepLineBreaks || !isLineBreak(c))) {
            kept += text.sliced(start, i - start);
        }
    }
    return kept;
}

// Example with a filter for digits: the old text "12" became "1a2" by a paste. Head and tail are 1
// each, "a" came in and is refused, so the text goes back to "12" with the caret at 1.
bool TextInput::admitEdit(QString &text, int &caret, bool judged) const
{
    // What came in lies between the part that the old text begins with and the part that
    // it ends with; neither end cuts a character in two.
    const QString &old = m_lastText;
    qsizetype head = 0;
    const qsizetype shorter = std::min(old.size(), text.size());
    while (head < shorter && old[head] == text[head])
        ++head;
    if (head > 0 && text[head - 1].isHighSurrogate())
        --head;
    qsizetype tail = 0;
    // The tail may only use what the head left over, so the two never overlap: "aa" grown to "aaa"
    // gives head 2, tail 0 and one added "a".
    while (tail < shorter - head && old[old.size() - 1 - tail] == text[text.size() - 1 - tail])
        ++tail;
    if (tail > 0 && text[text.size() - tail].isLowSurrogate())
        --tail;
    const QStringView added = QStringView(text).sliced(head, text.size() - head - tail);

    QString kept = cleaned(added, false);
    // Typed keys and confirmed compositions were judged on their way in, so only a paste or a drop
    // is judged here.
    if (judged && m_keyFilter) {
        QString admitted;
        for (qsizetype i = 0; i < kept.size();) {
            const qsizetype start = i;
            const char32_t c = platform::nextChar(kept, i);
            if (c < 0x20 || c == 0x7F || m_keyFilter(int(c)))
                admitted += QStringView(kept).sliced(start, i - start);
        }
        kept = admitted;
    }
    // Characters are only ever removed here, so an equal length means an equal text.
    if (kept.size() == added.size())
        return false;
    text = text.first(head) + kept + text.last(tail);
    caret = int(head + kept.size());
    return true;
}

} // namespace controls
