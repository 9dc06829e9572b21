#pragma once
// The menu of management files at the left of the main frame.

#include "editor/shell.h"
#include "shell/editorshell.h"

#include <QPointer>
#include <QWidget>

class QLabel;
class QPushButton;
class QTreeWidgetItem;

namespace controls {
class FolderTree;
}

/// The tree of the management files of the delivery kind in g_nDeliveryKind when the menu
/// is made. Choosing a node closes the open editor (which may refuse) and opens the node's
/// editor in the editor area, so that at most one is open; folder nodes are bold while
/// their folder exists under g_strRootFolder. 前画面に戻る asks the frame to close.
///
/// The frame gives the menu its editor area and the deliverable's services, and asks
/// closeEditor() before it closes.
class frmKanriMenu final : public QWidget, public editor::MenuCallbacks
{
    Q_OBJECT
public:
    explicit frmKanriMenu(QWidget *parent);
    ~frmKanriMenu() override;

    /// The plain widget in which the editors open, filling it; the frame lays it out beside
    /// the menu. Without one an editor opens as a window of its own.
    void setEditorArea(QWidget *area);
    /// The services that the editors reach through their shell; they must outlive the menu.
    void setDeliverable(editor::Deliverable *deliverable);

    /// Asks the open editor to close, as closing the frame does: false when it refused and
    /// stays open, true when none is open any more.
    bool closeEditor();

    void setCancle(int value) override;
    void SetAllNodesBold() override;
    void mGamenOpen(int index, const QString &key) override;
    QString menuTag() const override { return m_tag; }
    void setMenuEnabled(bool enabled) override { setEnabled(enabled); }

    QSize sizeHint() const override;

signals:
    /// 前画面に戻る: the frame closes, asking the open editor first, and the start window
    /// comes back.
    void backRequested();

private:
    void SetTreeView(int kind);
    void nodeClick(QTreeWidgetItem *node);
    void markOpenNode(QTreeWidgetItem *node, bool open);
    QTreeWidgetItem *nodeAt(int position) const;
    void showEditor(QWidget *editor);

    controls::FolderTree *TreeView1;
    QLabel *Label1;
    QPushButton *cmdBack;
    EditorShell m_shell;
    QPointer<QWidget> m_editorArea;
    QList<QPointer<QWidget>> m_editors; ///< those made, the last the one open unless hidden

    int m_nCancel = 0;  ///< the answer of the editor last asked to close: 1 refused
    int m_nOpened = 0;  ///< 1 once mGamenOpen has run: from then on it closes the open editor first
    int m_nSelNode = 0; ///< 1-based position of the node whose editor a click opened last, 0 none
    QString m_tag;      ///< key of that node, "" before any
};
