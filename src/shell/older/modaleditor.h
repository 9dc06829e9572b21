#pragma once
// An editor opened from one of the older menus: a window of its own, modal over the menu,
// that the menu waits for.

#include "editor/shell.h"
#include "shell/editorshell.h"

#include <QList>
#include <QObject>
#include <QPointer>
#include <QString>

class QEventLoop;
class QWidget;

/// Opens the editor of a menu key and waits until it has closed, standing in for the menu
/// tree towards it: an editor that deletes its own files and asks to be made again is
/// replaced by a fresh one, and the wait goes on until that one closes.
class ModalEditor : public QObject, public editor::MenuCallbacks
{
    Q_OBJECT
public:
    ModalEditor(QWidget &owner, editor::Deliverable &deliverable);
    ~ModalEditor() override;

    /// Opens the editor that serves the key in the delivery kind (g_strMenuKey becomes the
    /// key, as it does for the menu tree) and returns when it has closed; at once when no
    /// editor is registered for it.
    void run(int kind, const QString &key);

    /// The answer is not needed: the menu waits for the editor to close, whatever it answered.
    void setCancle(int) override {}
    /// There are no folder nodes here: the menu refreshes its buttons when the editor closed.
    void SetAllNodesBold() override {}
    /// Closes the open editor, which may refuse; unless it refused, opens the key's editor.
    void mGamenOpen(int index, const QString &key) override;
    QString menuTag() const override { return m_key; }
    /// Nothing to do: the menu cannot be used while its editor is open, modal over it.
    void setMenuEnabled(bool) override {}

private:
    void open(int kind, const QString &key);
    void editorGone(const QObject *editor);

    QPointer<QWidget> m_owner;
    EditorShell m_shell;
    QPointer<QWidget> m_editor;          ///< the open editor
    const QObject *m_editorId = nullptr; ///< the same, to know it by as it goes
    QList<QPointer<QWidget>> m_made;     ///< every editor made, to go before the shell they use
    QString m_key;
    QEventLoop *m_wait = nullptr;
};
