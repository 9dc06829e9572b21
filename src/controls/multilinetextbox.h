#pragma once
// A text box that wraps its text over several lines (see TextInput for what every text
// box keeps to). Enter never makes a line break; Tab moves on to the next control.

#include "controls/textinput.h"

#include <QPlainTextEdit>

namespace controls {

class MultiLineTextBox : public QPlainTextEdit, public TextInput
{
    Q_OBJECT
public:
    explicit MultiLineTextBox(QWidget *parent = nullptr);

    QWidget *widget() override { return this; }
    QString text() const override { return toPlainText(); }
    int caretPosition() const override { return textCursor().position(); }
    void setTextAndCaret(const QString &text, int caret) override;

    // The platform asks through either of the two; both give the box's answer.
    QVariant inputMethodQuery(Qt::InputMethodQuery query) const override;
    Q_INVOKABLE QVariant inputMethodQuery(Qt::InputMethodQuery query, QVariant argument) const;

protected:
    void keyPressEvent(QKeyEvent *event) override;
    void inputMethodEvent(QInputMethodEvent *event) override;
    void focusOutEvent(QFocusEvent *event) override;
    void insertFromMimeData(const QMimeData *source) override;
};

} // namespace controls
