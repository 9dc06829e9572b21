#pragma once
// A tree of nodes that the program finds by key: the folder browser and the menu of
// management files are made of it.
//
// Each node has a key (unique, set when it is added), a text and an icon, whose open form
// shows while the node is selected. Nodes keep the order in which they were added until
// sortChildren() sorts the children of one node. Nobody can rename a node, and the
// selection stays visible when the tree loses the focus.

#include <QHash>
#include <QTreeWidget>

namespace controls {

class FolderTree : public QTreeWidget
{
    Q_OBJECT
public:
    explicit FolderTree(QWidget *parent = nullptr);

    /// Adds a node under parent (nullptr: at the top) and gives it back. An empty key
    /// leaves the node without one: it cannot be found (a placeholder).
    QTreeWidgetItem *addNode(QTreeWidgetItem *parent, const QString &key, const QString &text,
                             const QIcon &icon = {}, const QIcon &selectedIcon = {});
    /// The node of the key, nullptr when none.
    QTreeWidgetItem *node(const QString &key) const;
    /// The node whose key matches without regard to case, nullptr when none.
    QTreeWidgetItem *nodeIgnoringCase(const QString &key) const;
    static QString keyOf(const QTreeWidgetItem *node);

    /// Removes the node with everything below it.
    void removeNode(QTreeWidgetItem *node);
    void removeChildren(QTreeWidgetItem *node);
    void removeAllNodes();

    /// Sorts the node's children by their text, without regard to case.
    void sortChildren(QTreeWidgetItem *node);

    static void setNodeBold(QTreeWidgetItem *node, bool bold);

    /// Makes the node the current one without nodeChosen (nullptr: none), and shows it.
    void selectNode(QTreeWidgetItem *node);

signals:
    /// The user made the node the current one: a click, also on the current node, or a key.
    void nodeChosen(QTreeWidgetItem *node);

protected:
    void mousePressEvent(QMouseEvent *event) override;

private:
    void forget(QTreeWidgetItem *node);

    QHash<QString, QTreeWidgetItem *> m_nodes;
    QHash<QString, QTreeWidgetItem *> m_foldedKeys;
    bool m_quiet = false;      ///< the program changes the current node
    bool m_pressing = false;   ///< a mouse press is being handled
    bool m_pressChose = false; ///< that press made a node current
};

} // namespace controls
