#pragma once
// The one-line editor of a grid cell.
//
// Characters that XML forbids, and tabs and line breaks, which a one-line cell cannot
// hold, are dropped as they are typed or pasted. A change by the user is reported
// only for confirmed text: while an input method is composing, the text stays as it
// is (changing it would cancel the composition) and the change is reported once the
// composition ends.

#include <QLineEdit>

namespace controls {

class CellEdit : public QLineEdit
{
    Q_OBJECT
public:
    explicit CellEdit(QWidget *parent = nullptr);

    bool isComposing() const { return !m_preedit.isEmpty(); }
    /// Takes the text being composed into the text, as if the input method had confirmed it.
    void confirmComposition();

signals:
    /// The user changed the confirmed text, which now holds only allowed characters.
    void userChanged();

protected:
    void inputMethodEvent(QInputMethodEvent *event) override;

private:
    void edited();

    QString m_preedit;
    bool m_pending = false;
};

/// True for the keys that end an edit (Enter, Escape, Tab); while an input method is
/// composing they belong to it.
bool endsCellEdit(int key);

/// The text without the characters that a cell cannot hold; *cursor moves with the text.
QString cellText(const QString &text, int *cursor);

} // namespace controls
