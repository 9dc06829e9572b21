/*
 * Builds the tree of management files for one delivery kind and switches between their editors. A
 * click or Enter reaches nodeClick, which lets mGamenOpen close the open editor and make the next
 * one through its registered factory. The editor being closed answers through setCancle, and
 * m_nCancel then decides whether the new editor opens and which node stays marked and selected.
 * Nodes are known by key towards the editors and by 1-based position within the tree. SetTreeView
 * stores the subfolder in each folder node, which SetAllNodesBold reads afterwards.
 */
#include "shell/kanrimenu.h"

#include "common/deliverytables.h"
#include "common/globals.h"
#include "construction_docs/filekinds.h"
#include "controls/colorvalue.h"
#include "controls/errortrap.h"
#include "controls/foldertree.h"
#include "controls/label.h"
#include "controls/twips.h"
#include "editor/shellmenukeys.h"
#include "platform/files.h"
#include "shell/icons.h"
#include "shell/kanrimenueditors.h"

#include <QEvent>
#include <QKeyEvent>
#include <QPushButton>
#include <QScopeGuard>
#include <QScrollBar>
#include <QStyle>
#include <QVBoxLayout>

namespace {

/// The entry of DRAWINGF in the construction folder table.
constexpr int kAsBuiltFolderEntry = 14;

/// One node of the menu: the root, the index file or a delivery folder.
struct MenuNode {
    // Identifies the node to editorFormOf, so it must be one of the menukeys for the same delivery
    // kind.
    QString key;
    QString text;
    QString subfolder; ///< empty for the root and the index file
};

/// The nodes of a delivery kind in the order of the tree (position 1 the root).
QList<MenuNode> menuNodes(int kind)
{
    const auto key = [](QStringView k) { return k.toString(); };
    const QString index = indexPlace(kind).xmlFile();
    if (kind == kDesignServices) {
        const QStringList folders = designFolders(); // REPORT, its ORG, DRAWING, its ORG
        return {
            {key(menukeys::kRoot), QStringLiteral("電子媒体（建築設計業務等）"), {}},
            {key(menukeys::kIndex), index + QStringLiteral("(業務管理ファイル)"), {}},
            {key(menukeys::kDesignDrawing), QStringLiteral("図面フォルダ"), folders[2]},
            {key(menukeys::kDesignReport), QStringLiteral("資料フォルダ"), folders[0]},
        };
    }
    // The construction tree has twelve nodes: the root at position 1, the index file at 2, the
    // as-built drawings at 3 and the nine document folders at 4 to 12.
    const QStringList folders = constFolders();
    QList<MenuNode> nodes = {
        {key(menukeys::kRoot), QStringLiteral("電子媒体（営繕工事)"), {}},
        {key(menukeys::kIndex), index + QStringLiteral("(工事管理ファイル)"), {}},
        {key(menukeys::kAsBuiltDrawing), QStringLiteral("完成図フォルダ"), folders[kAsBuiltFolderEntry]},
    };
    // The maintenance documents stand first, after the as-built drawings.
    for (int doc : {kMaint, kPlan, kSchedule, kMeet, kMaterial, kProcess, kInspect, kSalvage, kOthrs}) {
        // The same doc number picks the key, the category text and the folder, so the three cannot
        // drift apart.
        nodes.append({key(menukeys::kConstDocKeys[doc]),
                      QString::fromUtf16(fileKindDef(doc).category) + QStringLiteral("フォルダ"),
                      folders[constFolderIndex(doc)]});
    }
    return nodes;
}

constexpr int kSubfolderRole = Qt::UserRole + 1;
// Positions 1 and 2 are the root and the index file, which have no folder to look for and no
// folder icon to change.
constexpr int kFirstFolderPosition = 3;
constexpr int kIconSide = 32;

/// The 1-based position of a node in the tree: the root 1, its children from 2.
int positionOf(QTreeWidgetItem *node)
{
    if (!node)
        return 0;
    if (!node->parent())
        return 1;
    // The index counts from 0 and the root takes position 1, so child 0 is position 2 and child 3
    // is position 5. nodeAt does the reverse and must change together with this.
    return node->parent()->indexOfChild(node) + 2;
}

/// Enter or Return on the tree chooses the current node, as a click does.
class EnterChooses : public QObject
{
public:
    EnterChooses(QObject *parent, std::function<void()> choose) : QObject(parent), m_choose(std::move(choose))
    {
    }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() == QEvent::KeyPress) {
            const int key = static_cast<QKeyEvent *>(event)->key();
            if (key == Qt::Key_Return || key == Qt::Key_Enter) {
                m_choose();
                // The key press ends here, so the tree does not handle it as well.
                return true;
            }
        }
        return QObject::eventFilter(watched, event);
    }

private:
    std::function<void()> m_choose;
};

} // namespace

frmKanriMenu::frmKanriMenu(QWidget *parent)
    : QWidget(parent), TreeView1(new controls::FolderTree(this)),
      Label1(new controls::Label(QString(), this)),
      cmdBack(new QPushButton(QStringLiteral("前画面に戻る"), this)), m_shell(*this)
{
    TreeView1->setObjectName(QStringLiteral("TreeView1"));
    Label1->setObjectName(QStringLiteral("Label1"));
    cmdBack->setObjectName(QStringLiteral("cmdBack"));
    TreeView1->setIconSize(QSize(kIconSide, kIconSide));
    TreeView1->setIndentation(TreeView1->indentation() + kIconSide / 4);
    cmdBack->setAutoDefault(false);

    auto *layout = new QVBoxLayout(this);
    layout->addWidget(Label1);
    layout->addWidget(TreeView1, 1);
    layout->addWidget(cmdBack);
    // Focus given to the menu goes to the tree, so the keyboard works on the nodes at once.
    setFocusProxy(TreeView1);

    // The signal comes from a mouse click, not from a selection made in code, so the selectNode
    // calls in nodeClick do not start another choice.
    connect(TreeView1, &QTreeWidget::itemClicked, this, [this](QTreeWidgetItem *node) { nodeClick(node); });
    TreeView1->installEventFilter(new EnterChooses(this, [this] { nodeClick(TreeView1->currentItem()); }));
    connect(cmdBack, &QPushButton::clicked, this, [this] {
        controls::trapErrors(QStringLiteral("エラー:frmKanriMenu/cmdBack_Click"),
                             [this] { emit backRequested(); });
    });

    controls::trapErrors(QStringLiteral("エラー:frmKanriMenu/Form_Load"), [this] {
        Label1->setText(g_nDeliveryKind == kConstructionWorks ? QStringLiteral("営繕工事")
                                                              : QStringLiteral("建築設計業務等"));
        TreeView1->setAccessibleName(Label1->text());
        SetTreeView(g_nDeliveryKind);
        m_nOpened = 0;
    });
}

// Member objects are destroyed before QWidget deletes its children, so editors left to QWidget
// would outlive m_shell. Entries whose editor is already gone are null, and deleting null does
// nothing.
frmKanriMenu::~frmKanriMenu()
{
    // The editors go first, while the shell they were given still stands.
    for (const QPointer<QWidget> &editor : std::as_const(m_editors))
        delete editor.data();
}

void frmKanriMenu::setEditorArea(QWidget *area)
{
    m_editorArea = area;
}

void frmKanriMenu::setDeliverable(editor::Deliverable *deliverable)
{
    m_shell.setDeliverable(deliverable);
}

void frmKanriMenu::SetTreeView(int kind)
{
    controls::trapErrors(QStringLiteral("エラー:frmKanriMenu/SetTreeView"), [&] {
        TreeView1->removeAllNodes();
        const QList<MenuNode> nodes = menuNodes(kind);
        QTreeWidgetItem *root =
            TreeView1->addNode(nullptr, nodes[0].key, nodes[0].text, shellIcon(ShellIcon::Disc));
        TreeView1->addNode(root, nodes[1].key, nodes[1].text, shellIcon(ShellIcon::XmlFile));
        // List index 2 is tree position 3, the first folder; everything from here on carries a
        // subfolder.
        for (qsizetype i = 2; i < nodes.size(); ++i) {
            QTreeWidgetItem *folder =
                TreeView1->addNode(root, nodes[i].key, nodes[i].text, shellIcon(ShellIcon::Folder));
            folder->setData(0, kSubfolderRole, nodes[i].subfolder);
            folder->setToolTip(0, nodes[i].subfolder);
        }
        root->setExpanded(true);

        // Wide enough for every text in bold, so that no node is cut off.
        QFont bold = TreeView1->font();
        bold.setBold(true);
        const QFontMetrics metrics(bold);
        int widest = 0;
        for (const MenuNode &node : nodes)
            widest = qMax(widest, metrics.horizontalAdvance(node.text));
        const int margins = 4 * style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, TreeView1) +
                            2 * TreeView1->frameWidth() + TreeView1->verticalScrollBar()->sizeHint().width();
        // Two indentations cover the two levels, root and child; the icon, the widest bold text
        // and the margins follow on the same row.
        TreeView1->setMinimumWidth(2 * TreeView1->indentation() + kIconSide + widest + margins);

        SetAllNodesBold();
    });
}

// Looks up each folder node's subfolder under g_strRootFolder and sets or clears bold to match. It
// can be called again whenever folders have come or gone, since it keeps no state of its own.
void frmKanriMenu::SetAllNodesBold()
{
    controls::trapErrors(QStringLiteral("エラー"), [this] {
        // No count is needed: nodeAt gives null one past the last child, and that ends the loop.
        // An empty tree ends it at once.
        for (int position = kFirstFolderPosition;; ++position) {
            QTreeWidgetItem *node = nodeAt(position);
            if (!node)
                break;
            const QString subfolder = node->data(0, kSubfolderRole).toString();
            controls::FolderTree::setNodeBold(node,
                                              !platform::findEntry(g_strRootFolder, subfolder).isEmpty());
        }
    });
}

// Called by an editor while it handles its close request: 1 keeps it open, 0 lets mGamenOpen go on
// to the next one. The value stays until the next answer.
void frmKanriMenu::setCancle(int value)
{
    m_nCancel = value;
}

QTreeWidgetItem *frmKanriMenu::nodeAt(int position) const
{
    QTreeWidgetItem *root = TreeView1->topLevelItem(0);
    if (position == 1)
        return root;
    return root && position >= 2 ? root->child(position - 2) : nullptr;
}

// Does nothing for no node, for the root and for the node already in m_tag. With position 3 open
// and position 5 clicked, an agreed close unmarks 3, marks 5 and moves m_nSelNode and m_tag to 5;
// a refusal leaves them all as they were and selects 3 again.
void frmKanriMenu::nodeClick(QTreeWidgetItem *node)
{
    if (!node)
        return;
    const QString key = controls::FolderTree::keyOf(node);
    if (key == m_tag || positionOf(node) == 1)
        return;
    controls::trapErrors(QStringLiteral("エラー"), [&] {
        setCursor(Qt::WaitCursor);
        const auto pointer = qScopeGuard([this] { unsetCursor(); }); // also before an error box
        // m_tag must still hold the old key here, because mGamenOpen uses it to find the editor to
        // close.
        mGamenOpen(g_nDeliveryKind, key);
        if (m_nCancel == 0) {
            if (m_nSelNode > 0)
                markOpenNode(nodeAt(m_nSelNode), false);
            m_nSelNode = positionOf(node);
            markOpenNode(node, true);
        }
        unsetCursor();
        if (m_nCancel == 1) {
            // The click has already moved the selection to the refused node, so it is put back on
            // the one whose editor stays open.
            TreeView1->selectNode(nodeAt(m_nSelNode));
        } else {
            TreeView1->selectNode(node);
            m_tag = key;
        }
    });
}

void frmKanriMenu::markOpenNode(QTreeWidgetItem *node, bool open)
{
    if (!node)
        return;
    node->setForeground(0, open ? controls::colorValue(controls::kWindowColor) : QColor(Qt::black));
    node->setBackground(0, open ? controls::colorValue(0xFF0000) : QColor(Qt::white));
    // The root and the index file keep their own icons; only their colours could change.
    if (positionOf(node) >= kFirstFolderPosition)
        node->setIcon(0, shellIcon(open ? ShellIcon::FolderOpen : ShellIcon::Folder));
}

// Closing comes first, because the answer in m_nCancel decides whether anything is opened. On the
// first call there is nothing to close, so fUnloadForm is skipped.
void frmKanriMenu::mGamenOpen(int index, const QString &key)
{
    controls::trapErrors(QStringLiteral("エラー"), [&] {
        if (m_nOpened > 0)
            fUnloadForm(index, m_tag);
        if (m_nCancel == 0) {
            // Set before the factory runs, since an editor loads its file while it is being made.
            g_strMenuKey = key;
            const EditorForm form = editorFormOf(index, key);
            // A key without a form, or a form without a factory, gives an empty function and opens
            // nothing.
            if (const EditorFactory factory = editorFactory(form)) {
                QWidget *editor = factory(m_editorArea ? m_editorArea.data() : window(), m_shell);
                // The mark must be on the window before the next choice, or fUnloadForm would not
                // find it.
                markEditor(*editor, form);
                showEditor(editor);
            }
        }
        m_nOpened = 1;
        TreeView1->setFocus();
    });
}

void frmKanriMenu::showEditor(QWidget *editor)
{
    // Closed editors delete themselves and leave null entries behind; they are dropped here so
    // that the list does not grow with every choice.
    m_editors.removeAll(nullptr);
    m_editors.append(editor);
    editor->setAttribute(Qt::WA_DeleteOnClose);
    if (m_editorArea) {
        // The layout is made for the first editor and reused by later ones.
        if (!m_editorArea->layout()) {
            auto *fill = new QVBoxLayout(m_editorArea);
            fill->setContentsMargins(0, 0, 0, 0);
        }
        m_editorArea->layout()->addWidget(editor);
    } else {
        editor->setParent(window(), Qt::Window);
    }
    // Needed in both cases: a child added to a visible parent stays hidden until shown, and
    // setParent hides the window it moves.
    editor->show();
}

// Only the last entry matters, as it is the newest editor. An editor that is already hidden is not
// asked again and counts as closed.
bool frmKanriMenu::closeEditor()
{
    QWidget *open = m_editors.isEmpty() ? nullptr : m_editors.last().data();
    if (open && !open->isHidden())
        open->close();
    // A closed editor is hidden at once but deleted later from the event loop, so the pointer can
    // still be read here.
    return !open || open->isHidden();
}

QSize frmKanriMenu::sizeHint() const
{
    // The menu's width in the frame: 4020 twips, or more when the texts need it.
    const QSize natural = QWidget::sizeHint();
    return {qMax(natural.width(), 4020 / controls::kTwipsPerPixel), natural.height()};
}
