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

    // The platform asks through either of the two; both give the box's answer.
    QVariant inputMethodQuery(Qt::InputMethodQuery query) const override;
    Q_INVOKABLE QVariant inputMethodQuery(Qt::InputMethodQuery query, QVariant argument) const;

protected:
    void keyPressEvent(QKeyEvent *event) override;
    void inputMethodEvent(QInputMethodEvent *event) override;
    void focusOutEvent(QFocusEvent *event) override;
    void contextMenuEvent(QContextMenuEvent *event) override;
    void dropEvent(QDropEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;

private:
    void dropForbidden();
    /// Runs a step that pastes or drops: what it brings passes the key filter.
    void pasting(const std::function<void()> &step);

    bool m_pasting = false;
};

} // namespace controls
