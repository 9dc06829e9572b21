/*
 * Drives clsDirList together with a FolderTree, first over the machine's drives and then over a
 * small folder tree in a temporary folder. Fixture lays the folders out on disk before the list
 * gets the tree; the tests then open, close, click and refresh nodes and change the disk in
 * between, to see when it is read again. A closed folder with subfolders holds a single
 * placeholder child, which opening replaces by the real folders and closing brings back.
 */
#include "common/dirlist.h"
#include "common/programfolder.h"
#include "controls/foldertree.h"
#include "platform/drives.h"
#include "platform/error.h"
#include "support/boxes.h"
#include "support/fixtures.h"
#include "support/windows.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

using controls::FolderTree;
using namespace Qt::StringLiterals;

namespace {

QStringList childTexts(const QTreeWidgetItem *node)
{
    QStringList texts;
    for (int i = 0; i < node->childCount(); ++i)
        texts.append(node->child(i)->text(0));
    return texts;
}

// A placeholder stands for no folder and so has no key. Its use is to give a closed folder its
// plus sign before the subfolders are read.
bool isPlaceholder(const QTreeWidgetItem *node)
{
    return FolderTree::keyOf(node).isEmpty() && node->text(0) == u"\\\\DUMMY\\\\";
}

/// A folder tree on disk, shown in a tree that the folder list drives:
///   Alpha/One/Deep/  Alpha/Two/  beta/  file.txt  Link -> Alpha
struct Fixture {
    // Members are destroyed from the last to the first: the list goes before the tree that it was
    // given, and the folder on disk goes after both.
    QTemporaryDir temp;
    QString root;      ///< the folder as the disk has it, ending with "/"
    QString whyNoLink; ///< empty when Link was made
    FolderTree tree;
    clsDirList list;

    Fixture()
    {
        // The temporary path may itself lead through a link, which the list does not follow, and
        // the tests compare with the spelling on disk. Hence the canonical path.
        root = QFileInfo(temp.path()).canonicalFilePath() + u'/';
        QDir(root).mkpath(QStringLiteral("Alpha/One/Deep"));
        QDir(root).mkpath(QStringLiteral("Alpha/Two"));
        QDir(root).mkpath(QStringLiteral("beta"));
        QFile file(root + u"file.txt"_s);
        if (!file.open(QIODevice::WriteOnly))
            qFatal("cannot lay out the test folders");
        // The system may refuse to make a link. The reason is kept, and the one row that needs the
        // link is skipped with it.
        whyNoLink = makeLink(root + u"Alpha"_s, root + u"Link"_s);
        tree.resize(400, 600);
        // Clicks and item rectangles need a tree that is visible and laid out.
        showActive(tree);
        list.setTreeView(&tree);
    }
    /// A path below the root as the system writes it, as the list and the tree give it back.
    QString path(const QString &relative) const { return QDir::toNativeSeparators(root + relative); }
    QTreeWidgetItem *node(const QString &relative) const { return tree.node(path(relative)); }
};

} // namespace

class TestDirList : public QObject
{
    Q_OBJECT
private slots:
    void drivesCanAllBeOpened()
    {
        FolderTree tree;
        clsDirList list;
        list.setTreeView(&tree);
        const QList<platform::Drive> drives = platform::logicalDrives();
        // Handing over the tree is enough to fill its top level, one node for each drive in the
        // order of logicalDrives().
        QCOMPARE(tree.topLevelItemCount(), drives.size());
        for (int i = 0; i < drives.size(); ++i) {
            QTreeWidgetItem *drive = tree.topLevelItem(i);
            QCOMPARE(FolderTree::keyOf(drive), drives[i].root.toUpper());
            QVERIFY(!drive->icon(0).isNull());
            QCOMPARE(drive->childCount(), 1);
            QVERIFY(isPlaceholder(drive->child(0)));
        }
        // The list starts at a folder on the way to the program's own, so the program's path
        // begins with it.
        QVERIFY(fAppPath().startsWith(list.Path()));
    }

    void pathOpensDownToTheFolderAsTheDiskSpellsIt_data()
    {
        QTest::addColumn<QString>("given");
        QTest::addColumn<QString>("path");
        QTest::newRow("other letter case") << QStringLiteral("ALPHA/one") << QStringLiteral("Alpha/One/");
        // A path that does not exist in full leads to the deepest folder that does: Missing is
        // dropped and One becomes the current folder.
        QTest::newRow("missing last part")
            << QStringLiteral("alpha/ONE/Missing/") << QStringLiteral("Alpha/One/");
        // The empty expected path stands for the root: files and links have no node, so the walk
        // stops above them.
        QTest::newRow("a file is no folder") << QStringLiteral("file.txt") << QString();
        QTest::newRow("no walk through a link") << QStringLiteral("Link/One") << QString();
    }
    void pathOpensDownToTheFolderAsTheDiskSpellsIt()
    {
        QFETCH(QString, given);
        QFETCH(QString, path);
        Fixture f;
        if (given.startsWith(u"Link"_s) && !f.whyNoLink.isEmpty())
            QSKIP(qPrintable(f.whyNoLink));
        f.list.setPath(f.root + given);
        QCOMPARE(f.list.Path(), f.path(path));
        QTreeWidgetItem *current = f.tree.currentItem();
        QCOMPARE(FolderTree::keyOf(current), f.path(path));
        // One has Deep below it and must be open; a folder without children has nothing to open.
        QVERIFY(current->isExpanded() || current->childCount() == 0);
        // Folders sorted without regard to case; no file, no link.
        QCOMPARE(childTexts(f.node(QString())),
                 (QStringList{QStringLiteral("Alpha"), QStringLiteral("beta")}));
    }

    void subfoldersAreReadOnOpeningAndForgottenOnClosing()
    {
        Fixture f;
        f.list.setPath(f.root);
        QTreeWidgetItem *alpha = f.node(QStringLiteral("Alpha/"));
        QCOMPARE(alpha->childCount(), 1);
        QVERIFY(isPlaceholder(alpha->child(0)));
        QCOMPARE(f.node(QStringLiteral("beta/"))->childCount(), 0); // nothing below: no plus sign

        f.tree.expandItem(alpha);
        QCOMPARE(childTexts(alpha), (QStringList{QStringLiteral("One"), QStringLiteral("Two")}));
        QVERIFY(isPlaceholder(f.node(QStringLiteral("Alpha/One/"))->child(0)));
        QCOMPARE(f.node(QStringLiteral("Alpha/Two/"))->childCount(), 0);

        // Closing deletes the nodes below. Pointers to One or Two may not be used after this,
        // though alpha itself stays valid.
        f.tree.collapseItem(alpha);
        QCOMPARE(alpha->childCount(), 1);
        QVERIFY(isPlaceholder(alpha->child(0)));
        QVERIFY(!f.node(QStringLiteral("Alpha/One/")));

        // Changed while Alpha is closed, so the names after the next opening can only come from a
        // new reading of the disk.
        QVERIFY(QDir(f.root).mkpath(QStringLiteral("Alpha/Three")));
        QVERIFY(QDir(f.root).rmdir(QStringLiteral("Alpha/Two")));
        f.tree.expandItem(alpha);
        QCOMPARE(childTexts(alpha), (QStringList{QStringLiteral("One"), QStringLiteral("Three")}));
    }

    void clickChoosesAFolderThatCanBeListed()
    {
        Fixture f;
        f.list.setPath(f.root + u"Alpha/"_s);
        // Attached after setPath, so that only the changes made by clicks are counted.
        QSignalSpy change(&f.list, &clsDirList::Change);
        auto click = [&](const QString &relative) {
            // A deep folder may lie beyond the tree's right edge.
            f.tree.scrollToItem(f.node(relative));
            // The rectangle is in viewport coordinates, so the click goes to the viewport and not
            // to the tree.
            QTest::mouseClick(f.tree.viewport(), Qt::LeftButton, {},
                              f.tree.visualItemRect(f.node(relative)).center());
        };
        click(QStringLiteral("Alpha/Two/"));
        QCOMPARE(change.count(), 1);
        QCOMPARE(change[0][0].toString(), f.path(u"Alpha/Two/"_s));
        QCOMPARE(f.list.Path(), f.path(u"Alpha/Two/"_s));

        click(QStringLiteral("Alpha/One/"));
        // A folder gone from the disk: the click has no effect.
        QVERIFY(QDir(f.root).rename(QStringLiteral("Alpha/One"), QStringLiteral("Alpha/Gone")));
        click(QStringLiteral("Alpha/One/"));
        // The click before the renaming made the count 2. The one after it adds nothing, and the
        // path stays at Alpha/One/.
        QCOMPARE(change.count(), 2);
        QCOMPARE(f.list.Path(), f.path(u"Alpha/One/"_s));
    }

    void f5ReadsTheTreeAgain()
    {
        Fixture f;
        f.list.setPath(f.root + u"Alpha/One/"_s);
        QVERIFY(QDir(f.root).rmdir(QStringLiteral("beta")));
        QVERIFY(QDir(f.root).mkpath(QStringLiteral("gamma")));
        ExpectBoxes boxes;
        QTest::keyClick(&f.tree, Qt::Key_F5);
        QVERIFY(boxes.verify());
        // The refresh drops beta, finds gamma and still comes back to the folder that was current.
        QCOMPARE(childTexts(f.node(QString())),
                 (QStringList{QStringLiteral("Alpha"), QStringLiteral("gamma")}));
        QCOMPARE(FolderTree::keyOf(f.tree.currentItem()), f.path(u"Alpha/One/"_s));

        QTest::keyClick(&f.tree, Qt::Key_F5, Qt::ControlModifier); // not a refresh
        QVERIFY(QDir(f.root).mkpath(QStringLiteral("delta")));
        QTest::keyClick(&f.tree, Qt::Key_F5, Qt::ShiftModifier);
        QVERIFY(!f.node(QStringLiteral("delta/")));
    }

    void pathOffEveryDriveIsAnError()
    {
        Fixture f;
        const QString before = f.list.Path();
        // A relative path lies below no drive's node, so there is nowhere to start; the call
        // throws and must leave the former path in place.
        QVERIFY_THROWS_EXCEPTION(platform::Error, f.list.setPath(QStringLiteral("relative/folder")));
        QCOMPARE(f.list.Path(), before);
    }
};

// The tree is a widget, so these tests need the full QApplication.
QTEST_MAIN(TestDirList)
#include "test_dirlist.moc"
