/*
 * Builds small trees and checks how FolderTree finds, sorts, reports and paints its nodes. A node
 * carries a key apart from its shown text, and lookups go by the key. The cases on clicks and
 * colours need a shown window, while lookups and sorting work on a tree that was never shown.
 */
#include "controls/foldertree.h"
#include "support/windows.h"

#include <QApplication>
#include <QScopeGuard>
#include <QSignalSpy>
#include <QTest>

using controls::FolderTree;

class TestFolderTree : public QObject
{
    Q_OBJECT
private slots:
    void nodesAreFoundByKeyUntilRemoved()
    {
        FolderTree tree;
        QTreeWidgetItem *top = tree.addNode(nullptr, QStringLiteral("/"), QStringLiteral("/"));
        QTreeWidgetItem *a = tree.addNode(top, QStringLiteral("/Data/"), QStringLiteral("Data"));
        tree.addNode(a, QStringLiteral("/Data/Sub/"), QStringLiteral("Sub"));
        // A node without a key is still added, as child 1 behind Sub, and keyOf gives an empty
        // string for it.
        tree.addNode(a, QString(), QStringLiteral("no key"));
        QCOMPARE(tree.node(QStringLiteral("/Data/")), a);
        // node compares the case too and misses here, while nodeIgnoringCase finds the same key
        // from /DATA/.
        QCOMPARE(tree.node(QStringLiteral("/data/")), nullptr);
        QCOMPARE(tree.nodeIgnoringCase(QStringLiteral("/DATA/")), a);
        QCOMPARE(FolderTree::keyOf(a->child(1)), QString());

        tree.removeNode(a);
        // The child is looked up, not the removed node itself: keys below a removed node must go
        // with it, or a lookup would return an item that has left the tree.
        QCOMPARE(tree.nodeIgnoringCase(QStringLiteral("/data/sub/")), nullptr);
        QCOMPARE(top->childCount(), 0);
    }

    void childrenSortWithoutRegardToCase()
    {
        FolderTree tree;
        QTreeWidgetItem *top = tree.addNode(nullptr, QStringLiteral("/"), QStringLiteral("/"));
        // By character code C would come first, giving C, a, b; without regard to case it comes
        // last.
        for (const char *name : {"b", "C", "a"})
            tree.addNode(top, QString::fromLatin1(name), QString::fromLatin1(name));
        tree.sortChildren(top);
        QStringList order;
        for (int i = 0; i < top->childCount(); ++i)
            order.append(top->child(i)->text(0));
        QCOMPARE(order, (QStringList{QStringLiteral("a"), QStringLiteral("b"), QStringLiteral("C")}));
    }

    void onlyTheUserChoosesANode()
    {
        FolderTree tree;
        QTreeWidgetItem *first = tree.addNode(nullptr, QStringLiteral("1"), QStringLiteral("first"));
        QTreeWidgetItem *second = tree.addNode(nullptr, QStringLiteral("2"), QStringLiteral("second"));
        showActive(tree);
        QSignalSpy chosen(&tree, &FolderTree::nodeChosen);

        // A selection made by the program must not be reported, so the count is checked before any
        // user input.
        tree.selectNode(first);
        QCOMPARE(chosen.count(), 0);
        // visualItemRect answers in viewport coordinates, which is why the clicks go to the
        // viewport and not to the tree.
        const QPoint atSecond = tree.visualItemRect(second).center();
        QTest::mouseClick(tree.viewport(), Qt::LeftButton, {}, atSecond);
        QTest::mouseClick(tree.viewport(), Qt::LeftButton, {}, atSecond); // again: told again
        // Moves from second back to first, so choosing by keyboard makes the third report after
        // the two clicks.
        QTest::keyClick(&tree, Qt::Key_Up);
        QCOMPARE(chosen.count(), 3);
        QCOMPARE(chosen[0][0].value<QTreeWidgetItem *>(), second);
        QCOMPARE(chosen[1][0].value<QTreeWidgetItem *>(), second);
        QCOMPARE(chosen[2][0].value<QTreeWidgetItem *>(), first);
    }

    void selectionStaysVisibleWithoutFocus()
    {
        // A style whose selection turns grey when the view loses the focus.
        const QPalette saved = QApplication::palette();
        QPalette greying = saved;
        // The two highlights differ clearly, so one pixel tells which of them was painted.
        greying.setColor(QPalette::Active, QPalette::Highlight, QColor(0, 0, 200));
        greying.setColor(QPalette::Inactive, QPalette::Highlight, QColor(200, 200, 200));
        QApplication::setPalette(greying);
        // The palette belongs to the whole application; the guard puts it back even when a failed
        // check leaves the function early.
        const auto restore = qScopeGuard([&] { QApplication::setPalette(saved); });

        QWidget window;
        auto *tree = new FolderTree(&window);
        auto *other = new QWidget(&window);
        other->setFocusPolicy(Qt::StrongFocus);
        tree->resize(200, 100);
        QTreeWidgetItem *node = tree->addNode(nullptr, QStringLiteral("1"), QStringLiteral("x"));
        showActive(window);
        tree->selectNode(node);
        other->setFocus();
        // Makes sure that the focus has really gone, since a tree that kept it would show the
        // active colour anyway.
        QVERIFY(!tree->hasFocus());
        const QImage image = tree->viewport()->grab().toImage();
        const QRect rect = tree->visualItemRect(node);
        // Close to the right end of the row, well past the one-letter label, so the pixel is
        // highlight and not text.
        QCOMPARE(image.pixelColor(rect.right() - 2, rect.center().y()), QColor(0, 0, 200));
    }
};

QTEST_MAIN(TestFolderTree)
#include "test_foldertree.moc"
