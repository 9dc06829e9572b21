/*
 * Keeps a tree whose nodes are found by key, and tells the user's choices apart from the program's
 * own changes. addNode() stores a key in the node and in two hashes, one exact and one
 * case-folded; the remove methods drop those entries together with the nodes. Program changes run
 * with m_quiet set, which silences nodeChosen. For a mouse click, m_pressing and m_pressChose keep
 * the press and the itemClicked after it from both emitting.
 */
#include "controls/foldertree.h"

#include <QMouseEvent>
#include <QStyle>

#include <algorithm>

namespace controls {

namespace {

constexpr int kKeyRole = Qt::UserRole;

/// Runs body with the flag set, so that the current-node changes it makes are no choice of the user.
template <typename Body> void withFlag(bool &flag, Body body)
{
    // The former value is restored, not false, so a nested call does not end the outer one's
    // protection.
    const bool was = flag;
    flag = true;
    body();
    flag = was;
}

} // namespace

FolderTree::FolderTree(QWidget *parent) : QTreeWidget(parent)
{
    setHeaderHidden(true);
    setColumnCount(1);
    setRootIsDecorated(true);
    setIndentation(16);
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    setSelectionMode(QAbstractItemView::SingleSelection);

    QPalette keep = palette();
    // A view without the focus draws with the inactive colour group, so that group takes the
    // active highlight colours.
    keep.setColor(QPalette::Inactive, QPalette::Highlight, keep.color(QPalette::Active, QPalette::Highlight));
    keep.setColor(QPalette::Inactive, QPalette::HighlightedText,
                  keep.color(QPalette::Active, QPalette::HighlightedText));
    setPalette(keep);

    connect(this, &QTreeWidget::currentItemChanged, this, [this](QTreeWidgetItem *current) {
        if (m_quiet || !current)
            return;
        if (m_pressing)
            m_pressChose = true;
        emit nodeChosen(current);
    });
    // Pressing on another node emits through currentItemChanged and sets m_pressChose, so this
    // click stays silent. On the node already current the press changes nothing, and this is what
    // emits.
    connect(this, &QTreeWidget::itemClicked, this, [this](QTreeWidgetItem *item) {
        // A click that made the node current has already been told.
        if (std::exchange(m_pressChose, false))
            return;
        emit nodeChosen(item);
    });
}

QTreeWidgetItem *FolderTree::addNode(QTreeWidgetItem *parent, const QString &key, const QString &text,
                                     const QIcon &icon, const QIcon &selectedIcon)
{
    auto *node = parent ? new QTreeWidgetItem(parent) : new QTreeWidgetItem(this);
    node->setText(0, text);
    if (selectedIcon.isNull()) {
        node->setIcon(0, icon);
    } else {
        // The view draws an item's icon in its Selected mode while the item is selected.
        const int side = style()->pixelMetric(QStyle::PM_SmallIconSize, nullptr, this);
        const QSize size(side, side);
        QIcon both;
        both.addPixmap(icon.pixmap(size, devicePixelRatioF()), QIcon::Normal);
        both.addPixmap(selectedIcon.pixmap(size, devicePixelRatioF()), QIcon::Selected);
        node->setIcon(0, both);
    }
    if (!key.isEmpty()) {
        node->setData(0, kKeyRole, key);
        // A key added twice leads to the later node. Keys that differ only in case have an entry
        // each here but share one in m_foldedKeys, again the later node's.
        m_nodes.insert(key, node);
        m_foldedKeys.insert(key.toCaseFolded(), node);
    }
    return node;
}

QTreeWidgetItem *FolderTree::node(const QString &key) const
{
    return m_nodes.value(key);
}

QTreeWidgetItem *FolderTree::nodeIgnoringCase(const QString &key) const
{
    return m_foldedKeys.value(key.toCaseFolded());
}

QString FolderTree::keyOf(const QTreeWidgetItem *node)
{
    return node ? node->data(0, kKeyRole).toString() : QString();
}

void FolderTree::removeNode(QTreeWidgetItem *node)
{
    withFlag(m_quiet, [&] {
        // The key and the children are read from the node, so this must come before the delete.
        forget(node);
        delete node;
    });
}

void FolderTree::removeChildren(QTreeWidgetItem *node)
{
    withFlag(m_quiet, [&] {
        // Taking the children out of the tree hands their ownership to this method, which deletes
        // them below.
        const QList<QTreeWidgetItem *> children = node->takeChildren();
        for (QTreeWidgetItem *child : children)
            forget(child);
        qDeleteAll(children);
    });
}

void FolderTree::removeAllNodes()
{
    withFlag(m_quiet, [&] {
        clear();
        m_nodes.clear();
        m_foldedKeys.clear();
    });
}

void FolderTree::sortChildren(QTreeWidgetItem *node)
{
    withFlag(m_quiet, [&] {
        QList<QTreeWidgetItem *> children = node->takeChildren();
        // A stable sort keeps nodes whose texts are equal but for case in their former order.
        std::stable_sort(children.begin(), children.end(),
                         [](const QTreeWidgetItem *a, const QTreeWidgetItem *b) {
                             return a->text(0).compare(b->text(0), Qt::CaseInsensitive) < 0;
                         });
        node->addChildren(children);
    });
}

void FolderTree::setNodeBold(QTreeWidgetItem *node, bool bold)
{
    QFont font = node->font(0);
    font.setBold(bold);
    node->setFont(0, font);
}

void FolderTree::selectNode(QTreeWidgetItem *node)
{
    withFlag(m_quiet, [&] { setCurrentItem(node); });
    if (node)
        scrollToItem(node);
}

void FolderTree::mousePressEvent(QMouseEvent *event)
{
    // A press may end without a click, for instance when the button is released elsewhere. A mark
    // left from it would swallow the next real choice.
    m_pressChose = false;
    withFlag(m_pressing, [&] { QTreeWidget::mousePressEvent(event); });
}

void FolderTree::forget(QTreeWidgetItem *node)
{
    for (int i = 0; i < node->childCount(); ++i)
        forget(node->child(i));
    const QString key = keyOf(node);
    if (key.isEmpty())
        return;
    // The entry may belong to a later node with the same key, and then it must stay.
    if (m_nodes.value(key) == node)
        m_nodes.remove(key);
    const QString folded = key.toCaseFolded();
    // With "A" and then "a" added, the folded entry is that of "a"; removing "A" leaves it in
    // place.
    if (m_foldedKeys.value(folded) == node)
        m_foldedKeys.remove(folded);
}

} // namespace controls
