#pragma once
// The folder browser of the root-folder dialog: a tree of the drives and their folders.
//
// A folder's subfolders are read when the user opens it (a placeholder child marks every
// drive, and every folder that has subfolders) and forgotten when the user closes it, so
// that opening it again shows the disk as it is then. Keys are full paths ending with the
// separator, every part spelled as the disk stores it. Symbolic links are not shown, and
// no path is followed through one: the tree never loops.

#include "controls/foldertree.h"

#include <QObject>
#include <QPointer>
#include <QString>

class clsDirList : public QObject
{
    Q_OBJECT
public:
    /// The current folder starts as the drive of the program folder.
    explicit clsDirList(QObject *parent = nullptr);

    /// Attaches the tree (shown by the caller) and loads the drives into it.
    void setTreeView(controls::FolderTree *tree);

    /// The current folder, ending with the separator.
    QString Path() const { return m_path; }
    /// Opens the tree down to the folder, or down to its deepest ancestor that exists,
    /// written as the disk stores it; selects and opens it and makes it the current folder.
    /// Throws platform::Error when the folder is on no drive of the tree.
    void setPath(const QString &path);

    /// Reads the whole tree again and reopens the current folder (the F5 key).
    void Refresh();

    /// The path with every part spelled as the disk stores it, found without regard to
    /// case, ending with the separator; from the first part that is not a folder on, the
    /// path is dropped.
    static QString truePath(const QString &path);

signals:
    /// The user chose a folder in the tree.
    void Change(const QString &folder);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void loadDrives();
    void readSubfolders(QTreeWidgetItem *node);
    void addPlaceholder(QTreeWidgetItem *node);
    static bool hasPlaceholder(const QTreeWidgetItem *node);
    void openPlaceholder(QTreeWidgetItem *node);
    /// Closes a node that cannot be listed and selects again the node of the current folder.
    void giveUp(QTreeWidgetItem *node);

    void onExpanded(QTreeWidgetItem *node);
    void onCollapsed(QTreeWidgetItem *node);
    void onChosen(QTreeWidgetItem *node);

    QPointer<controls::FolderTree> m_tree;
    QString m_path;
};
