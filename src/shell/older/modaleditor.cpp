/*
 * Opens an editor window and holds the caller in a nested event loop until that window is gone.
 * run() starts the loop; editorGone() ends it, or mGamenOpen() when it is left without an editor.
 * m_editorId tells the current editor from one that was replaced.
 */
#include "shell/older/modaleditor.h"

#include "common/globals.h"
#include "controls/errortrap.h"
#include "shell/kanrimenueditors.h"

#include <QEventLoop>
#include <QWidget>

ModalEditor::ModalEditor(QWidget &owner, editor::Deliverable &deliverable) : m_owner(&owner), m_shell(*this)
{
    m_shell.setDeliverable(&deliverable);
}

ModalEditor::~ModalEditor()
{
    // An editor that was made again may still wait for its deferred deletion; it goes now,
    // while the shell it was given still stands.
    for (const QPointer<QWidget> &editor : std::as_const(m_made))
        delete editor.data();
}

void ModalEditor::run(int kind, const QString &key)
{
    open(kind, key);
    // Without an editor nothing would ever quit the loop, so it must not start.
    if (!m_editor)
        return;
    QEventLoop wait;
    m_wait = &wait;
    wait.exec();
    m_wait = nullptr;
}

void ModalEditor::open(int kind, const QString &key)
{
    // The key is set before the factory runs, so an editor can already read it while it is being
    // built.
    g_strMenuKey = key;
    m_key = key;
    const EditorForm form = editorFormOf(kind, key);
    const EditorFactory factory = editorFactory(form);
    if (!factory)
        return;
    QWidget *editor = factory(m_owner, m_shell);
    markEditor(*editor, form);
    editor->setParent(m_owner, Qt::Window);
    editor->setWindowModality(Qt::ApplicationModal);
    // Closing has to destroy the editor, because the destroyed signal is what ends the wait.
    editor->setAttribute(Qt::WA_DeleteOnClose);
    // QPointers to the editor are already cleared when destroyed is emitted, so the plain address
    // serves as identity. It is only compared, not dereferenced.
    const QObject *id = editor;
    connect(editor, &QObject::destroyed, this, [this, id] { editorGone(id); });
    m_made.removeAll(nullptr);
    m_made.append(editor);
    m_editor = editor;
    m_editorId = id;
    editor->show();
}

void ModalEditor::editorGone(const QObject *editor)
{
    if (editor != m_editorId)
        return; // one that was made again
    m_editor = nullptr;
    m_editorId = nullptr;
    if (m_wait)
        m_wait->quit();
}

void ModalEditor::mGamenOpen(int index, const QString &key)
{
    controls::trapErrors(QStringLiteral("エラー"), [&] {
        if (m_editor) {
            // Detached first, so that its going does not end the wait.
            QPointer<QWidget> open;
            open.swap(m_editor);
            const QObject *id = m_editorId;
            m_editorId = nullptr;
            open->close();
            // An editor that is still shown has refused to close. Its pointer and id go back, so
            // that its later closing ends the wait.
            if (open && !open->isHidden()) {
                m_editor = open;
                m_editorId = id;
                return;
            }
        }
        this->open(index, key);
    });
    // If no new editor came up, no destroyed signal will match m_editorId any more, so the loop is
    // ended here.
    if (!m_editor && m_wait)
        m_wait->quit();
}
