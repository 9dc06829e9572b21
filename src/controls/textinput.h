#pragma once
// What the editors need of a text box, whether it holds one line or wraps many.
//
// Text set by the program stands whole with the caret at the start, so that a length
// cut (which keeps what stands after the caret) leaves a value read from a file as it is.
// Only confirmed text counts: an input method's composition is neither filtered nor
// reported as a change until it is confirmed. A character that XML cannot hold never
// enters a box, and no line break can be typed.

#include <QColor>
#include <QMetaObject>
#include <QObject>
#include <QString>
#include <QVariant>
#include <qnamespace.h>

#include <functional>

class QFocusEvent;
class QInputMethodEvent;
class QKeyEvent;
class QWidget;

namespace controls {

/// Judges one typed character, given as its code: 8 Backspace, 13 Enter, 1 to 26 a
/// control letter (Ctrl+A to Ctrl+Z), otherwise the Unicode code point. True keeps it.
/// It sees every key that types a character, every character that an input method
/// confirms, and each character that a paste or a drop brings into a one-line box (what
/// it refuses there is left out).
using KeyFilter = std::function<bool(int code)>;

/// The signals of a text box (TextInput::notifier()).
class TextInputSignals : public QObject
{
    Q_OBJECT
signals:
    /// The text changed, typed or set by the program.
    void changed();
    /// The box lost the focus: its value is final.
    void committed();
};

class TextInput
{
public:
    virtual ~TextInput() = default;

    virtual QWidget *widget() = 0;
    virtual QString text() const = 0;
    /// The number of characters (UTF-16 units) before the caret.
    virtual int caretPosition() const = 0;
    /// Program text: shown whole with the caret at the start; a change signal follows
    /// when the text differs.
    void setText(const QString &text) { setTextAndCaret(text, 0); }
    virtual void setTextAndCaret(const QString &text, int caret) = 0;
    /// Takes a pending composition of the input method as typed text; commands call this
    /// before they read the box.
    void confirmComposition();

    TextInputSignals *notifier() { return &m_signals; }
    /// Runs slot after every change of the text, typed or set by the program.
    QMetaObject::Connection onChanged(QObject *context, std::function<void()> slot);
    /// Runs slot when the box loses the focus: its value is final.
    QMetaObject::Connection onCommitted(QObject *context, std::function<void()> slot);

    /// The number by which the editor knows the box (the item it edits).
    int index() const { return m_index; }
    void setIndex(int index) { m_index = index; }

    void setKeyFilter(KeyFilter filter) { m_keyFilter = std::move(filter); }

    /// Whether the system's input method composes into the box (on by default). Off, keys
    /// arrive as the keyboard types them: digits stay half-width. The box answers so where
    /// the platform asks (Qt::ImEnabled); the widget attribute alone does not switch it off.
    void setInputMethodOn(bool on);
    bool inputMethodOn() const { return m_inputMethodOn; }

    /// The back colour, also while the box is disabled or read-only, with text that can be
    /// read on it; an invalid colour gives the system's colours back.
    void setBackColor(const QColor &color);
    QColor backColor() const { return m_backColor; }

protected:
    /// False when the key types a character that the filter refuses.
    bool admitsKey(const QKeyEvent &event) const;
    /// The key types a line break (Enter, Return).
    static bool isLineBreakKey(const QKeyEvent &event);
    /// Sends the event on to handle, with its confirmed text filtered; notes the composition.
    void passComposition(QInputMethodEvent &event, const std::function<void(QInputMethodEvent *)> &handle);
    /// The box's answer to the platform's query, given the widget's own answer.
    QVariant answerInputMethod(Qt::InputMethodQuery query, const QVariant &own) const;
    /// Reports the text when it differs from the one reported last.
    void reportChange();
    /// Confirms the composition before the focus goes, and reports the value final unless
    /// a context menu took the focus for a moment.
    void leave(const QFocusEvent &event, const std::function<void()> &focusOut);

    /// The text without what XML cannot hold, and without line breaks unless keepLineBreaks
    /// (then CR LF and a lone CR become LF).
    static QString cleaned(QStringView text, bool keepLineBreaks);
    /// After an edit of a one-line box: takes from what came in since the text reported
    /// last the characters that cleaned() drops and, when judged (a paste or a drop), those
    /// that the key filter refuses; puts the caret after what stays. What the box held
    /// before stays whole (a value read from a file keeps any character). False when
    /// nothing was taken.
    bool admitEdit(QString &text, int &caret, bool judged) const;

private:
    int m_index = 0;
    KeyFilter m_keyFilter;
    bool m_inputMethodOn = true;
    QColor m_backColor;
    QString m_composition;
    QString m_lastText;
    TextInputSignals m_signals;
};

} // namespace controls
