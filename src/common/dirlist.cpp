/*
 * Fills a folder tree step by step and keeps the current folder in m_path. An unread folder holds
 * a single placeholder child; opening the node swaps it for the real subfolders, and closing the
 * node drops them and puts it back. setPath opens the nodes from the drive downwards, since a
 * deeper node does not exist until its parent has been read. When the user opens or picks a folder
 * that cannot be listed, the node is closed and the selection returns to m_path.
 */
#include "common/dirlist.h"

#include "common/programfolder.h"
#include "common/text.h"
#include "controls/errortrap.h"
#include "controls/foldertree.h"
#include "platform/drives.h"
#include "platform/error.h"
#include "platform/files.h"
#include "platform/pathparts.h"

#include <QApplication>
#include <QHash>
#include <QKeyEvent>
#include <QStyle>

using controls::FolderTree;

namespace {

const QString kPlaceholderText = QStringLiteral("\\\\DUMMY\\\\");

/// The icon, or the style's own where the system has none. The style's icons are made once
/// per run: the style looks each up in the desktop's icon theme again on every call.
QIcon orStandard(const QIcon &icon, QStyle::StandardPixmap standard)
{
    if (!icon.isNull())
        return icon;
    static QHash<int, QIcon> made;
    auto found = made.constFind(standard);
    if (found == made.cend())
        found = made.insert(standard, QApplication::style()->standardIcon(standard));
    return *found;
}

// A folder that cannot be read counts as having no subfolders, so it gets no placeholder.
bool hasSubfolder(const QString &folder)
{
    return controls::quietly(
        false, [&] { return !platform::listFolder(folder, platform::ListFilter::Folders).isEmpty(); });
}

// Lists the folder just to see whether that throws; unlike hasSubfolder, it accepts an empty
// folder.
bool canList(const QString &folder)
{
    return controls::quietly(false, [&] {
        platform::listFolder(folder, platform::ListFilter::Folders);
        return true;
    });
}

} // namespace

clsDirList::clsDirList(QObject *parent) : QObject(parent)
{
    const QString programFolder = fAppPath();
    const QList<platform::Drive> drives = platform::logicalDrives();
    for (const platform::Drive &drive : drives) {
        if (programFolder.startsWith(drive.root, Qt::CaseInsensitive)) {
            m_path = drive.root;
            break;
        }
    }
    // When no drive matches the program folder, the first one serves; with no drives at all the
    // path stays empty.
    if (m_path.isEmpty() && !drives.isEmpty())
        m_path = drives.constFirst().root;
}

void clsDirList::setTreeView(FolderTree *tree)
{
    // m_tree is a QPointer and turns null when the tree is deleted, so just a living tree is
    // detached. Passing null detaches without attaching another.
    if (m_tree) {
        m_tree->disconnect(this);
        m_tree->removeEventFilter(this);
    }
    m_tree = tree;
    if (!m_tree)
        return;
    m_tree->installEventFilter(this);
    connect(m_tree, &QTreeWidget::itemExpanded, this, &clsDirList::onExpanded);
    connect(m_tree, &QTreeWidget::itemCollapsed, this, &clsDirList::onCollapsed);
    connect(m_tree, &FolderTree::nodeChosen, this, &clsDirList::onChosen);
    loadDrives();
}

QString clsDirList::truePath(const QString &path)
{
    const QChar sep = platform::separator();
    QString given = trimBlanks(path);
    if (!given.endsWith(sep))
        given += sep;
    const platform::PathParts parts = platform::splitPath(given);
    // A bare root or a path without one comes back as given, apart from blanks and the added
    // separator, so a drive letter keeps its case here. The tree search ignores case.
    if (parts.root.isEmpty() || parts.names.isEmpty())
        return given;
    // Built up part by part from the disk's own names. With a folder C:\Work\Plan on disk,
    // "c:\work\PLAN\none" gives "C:\Work\Plan\", because the walk stops at "none".
    QString real = parts.root.toUpper();
    for (const QString &name : parts.names) {
        if (name == u".")
            continue;
        if (name == u"..") {
            real = platform::joinPath(platform::parentOf(real), QString());
            continue;
        }
        const QString found = platform::findEntry(real, name);
        // A link is no folder of the tree: the path ends before it.
        if (found.isEmpty() || !platform::isFolder(real + found))
            break;
        real += found + sep;
    }
    return real;
}

void clsDirList::setPath(const QString &path)
{
    if (!m_tree)
        return;
    const QString real = truePath(path);
    const QChar sep = platform::separator();
    QTreeWidgetItem *node = nullptr;
    for (qsizetype i = real.indexOf(sep); i >= 0; i = real.indexOf(sep, i + 1)) {
        node = m_tree->nodeIgnoringCase(real.left(i + 1));
        if (!node)
            throw platform::Error(QStringLiteral("要素が見つかりません。"), 35601);
        openPlaceholder(node);
    }
    if (!node)
        throw platform::Error(QStringLiteral("要素が見つかりません。"), 35601);
    m_tree->selectNode(node);
    m_tree->expandItem(node);
    // Set last, so a path that is not found leaves the current folder as it was.
    m_path = real;
}

void clsDirList::Refresh()
{
    if (!m_tree)
        return;
    // m_path outlives the nodes and is enough to find the place again. If that folder has gone
    // meanwhile, setPath settles on its deepest remaining ancestor.
    m_tree->removeAllNodes();
    loadDrives();
    setPath(m_path);
}

bool clsDirList::eventFilter(QObject *watched, QEvent *event)
{
    // The type first: while the tree is being destroyed it still sends events, and m_tree
    // must not be read as a tree then.
    if (event->type() != QEvent::FocusIn && event->type() != QEvent::KeyPress)
        return false;
    if (watched != m_tree)
        return false;
    if (event->type() == QEvent::FocusIn) {
        // The node can be missing, because closing a parent removes its children while m_path
        // keeps pointing below it.
        if (QTreeWidgetItem *current = m_tree->nodeIgnoringCase(m_path))
            m_tree->selectNode(current);
    } else if (event->type() == QEvent::KeyPress) {
        const auto *key = static_cast<QKeyEvent *>(event);
        // Other modifiers, such as the keypad flag, are masked out and do not stop F5 from
        // working.
        const auto held = key->modifiers() & (Qt::ShiftModifier | Qt::ControlModifier | Qt::AltModifier);
        if (key->key() == Qt::Key_F5 && held == Qt::NoModifier) {
            // The trap keeps an exception from setPath out of Qt's event handling, which must not
            // be unwound.
            controls::trapErrors(QStringLiteral("エラー:clsDirList/Refresh"), [this] { Refresh(); });
            return true;
        }
    }
    return false;
}

void clsDirList::loadDrives()
{
    const QList<platform::Drive> drives = platform::logicalDrives();
    for (const platform::Drive &drive : drives) {
        QTreeWidgetItem *node = m_tree->addNode(nullptr, drive.root.toUpper(), drive.displayName,
                                                orStandard(drive.icon, QStyle::SP_DriveHDIcon));
        // Drives get the placeholder without being read, so a drive with no medium is not touched
        // until it is opened.
        addPlaceholder(node);
    }
}

void clsDirList::readSubfolders(QTreeWidgetItem *node)
{
    const QString folder = FolderTree::keyOf(node);
    const QStringList names = platform::listFolder(folder, platform::ListFilter::Folders);
    const QString real = truePath(folder);
    for (const QString &name : names) {
        const QString key = real + name + platform::separator();
        // Names that differ just in case share one key for the search, so the first one listed
        // gets the node.
        if (m_tree->nodeIgnoringCase(key))
            continue;
        QTreeWidgetItem *child = m_tree->addNode(
            node, key, name, orStandard(platform::folderIcon(key, false), QStyle::SP_DirClosedIcon),
            orStandard(platform::folderIcon(key, true), QStyle::SP_DirOpenIcon));
        if (hasSubfolder(key))
            addPlaceholder(child);
    }
    m_tree->sortChildren(node);
}

void clsDirList::addPlaceholder(QTreeWidgetItem *node)
{
    // A node without a key: no folder can be taken for it, whatever its name.
    m_tree->addNode(node, QString(), kPlaceholderText);
}

bool clsDirList::hasPlaceholder(const QTreeWidgetItem *node)
{
    // The first child is enough to test, since a placeholder is added only to a node without other
    // children.
    return node->childCount() > 0 && FolderTree::keyOf(node->child(0)).isEmpty();
}

void clsDirList::openPlaceholder(QTreeWidgetItem *node)
{
    // No placeholder means the subfolders are already there or the folder has none; reading again
    // would be wasted work.
    if (!hasPlaceholder(node))
        return;
    m_tree->removeNode(node->child(0));
    readSubfolders(node);
}

void clsDirList::giveUp(QTreeWidgetItem *node)
{
    // Collapsing an open node runs onCollapsed, which forgets its children. m_path is not changed
    // on this way.
    m_tree->collapseItem(node);
    m_tree->selectNode(m_tree->nodeIgnoringCase(m_path));
}

void clsDirList::onExpanded(QTreeWidgetItem *node)
{
    if (!canList(FolderTree::keyOf(node))) {
        giveUp(node); // a drive that is not ready
        return;
    }
    // No exception may leave a slot, so a failed read closes the node again without a message.
    if (!controls::quietly(false, [&] {
            openPlaceholder(node);
            return true;
        }))
        giveUp(node);
}

void clsDirList::onCollapsed(QTreeWidgetItem *node)
{
    // Without this test an empty folder would gain a placeholder, and with it a sign that it can
    // be opened.
    if (node->childCount() == 0)
        return;
    m_tree->removeChildren(node);
    addPlaceholder(node);
}

void clsDirList::onChosen(QTreeWidgetItem *node)
{
    const QString key = FolderTree::keyOf(node);
    // The placeholder itself can be picked, but it stands for no folder.
    if (key.isEmpty())
        return;
    if (!canList(key)) {
        giveUp(node);
        return;
    }
    // Stored before the signal, so a receiver that asks Path() already gets the new folder.
    m_path = truePath(key);
    emit Change(m_path);
}
