#pragma once
// A one-line text box (see TextInput for what every text box keeps to).

#include "controls/textinput.h"

#include <QLineEdit>

namespace controls {

class TextBox : public QLineEdit, public TextInput
{
    Q_OBJECT
public:
    explicit TextBox(QWidget *parent = nullptr);

    QWidget *widget() override { return this; }
    QString text() const override { return QLineEdit::text(); }
    int caretPosition() const override { return cursorPosition(); }
    using TextInput::setText;
    void setTextAndCaret(const QString &text, int caret) override;

protected:
    void keyPressEvent(QKeyEvent *event) override;
    void inputMethodEvent(QInputMethodEvent *event) override;
    void focusOutEvent(QFocusEvent *event) override;

private:
    void dropForbidden();
};

} // namespace controls
