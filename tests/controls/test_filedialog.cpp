/*
 * Checks how filters written as pairs of label and pattern become Qt's filter list, and what
 * openFileDialog returns. One case queues its answers in ExpectFileDialogs, the other works Qt's
 * real dialog from a timer. Both have to be prepared before the call, which returns only with the
 * answer. An empty path means that nothing was chosen.
 */
#include "controls/filedialog.h"
#include "support/filedialogs.h"
#include "support/scratch.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QLineEdit>
#include <QListView>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

class TestFileDialog : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase()
    {
        // Qt's dialog keeps its state (last folder, history, view) in the user's settings:
        // a desktop of the test's own keeps the developer's apart.
        useFakeDesktop(m_desktop.path());
    }

    void filtersTakeQtsForm_data()
    {
        QTest::addColumn<QString>("filter");
        QTest::addColumn<QStringList>("qt");
        // The label's brackets already hold the pattern, so it is not added a second time.
        QTest::newRow("pdf") << QStringLiteral("PDFﾌｧｲﾙ (*.PDF)|*.PDF")
                             << QStringList{QStringLiteral("PDFﾌｧｲﾙ (*.PDF)")};
        // The pattern becomes a plain star, since *.* taken as a wildcard asks for a dot and would
        // hide names without one.
        QTest::newRow("every file") << QStringLiteral("すべてのﾌｧｲﾙ (*.*)|*.*")
                                    << QStringList{QStringLiteral("すべてのﾌｧｲﾙ (*)")};
        // Bars separate labels and patterns in turn, and semicolons between patterns become
        // blanks. The first label has no brackets, so its patterns are added in new ones.
        QTest::newRow("two pairs, two patterns")
            << QStringLiteral("画像|*.JPG;*.TIF|XMLﾌｧｲﾙ (*.XML)|*.XML")
            << QStringList{QStringLiteral("画像 (*.JPG *.TIF)"), QStringLiteral("XMLﾌｧｲﾙ (*.XML)")};
        QTest::newRow("brackets that name no pattern stay")
            << QStringLiteral("文書 (社内)|*.DOC") << QStringList{QStringLiteral("文書 (社内) (*.DOC)")};
        QTest::newRow("none") << QString() << QStringList{};
    }
    void filtersTakeQtsForm()
    {
        QFETCH(QString, filter);
        QFETCH(QStringList, qt);
        QCOMPARE(controls::toQtFilters(filter), qt);
    }

    void hookAnswersAndShowsTheRequest()
    {
        // The answers are used in the order of the calls. The second has an empty path, which the
        // caller gets back unchanged.
        ExpectFileDialogs dialogs{{QStringLiteral("/tmp/A.PDF"), QStringLiteral("ファイルの選択")},
                                  {QString(), QString()}};
        const QString filter = QStringLiteral("PDFﾌｧｲﾙ (*.PDF)|*.PDF");
        QCOMPARE(controls::openFileDialog(nullptr, QStringLiteral("ファイルの選択"), QStringLiteral("/tmp"),
                                          filter),
                 QStringLiteral("/tmp/A.PDF"));
        QCOMPARE(controls::openFileDialog(nullptr, QStringLiteral("二度目"), QString(), filter), QString());
        QVERIFY(dialogs.verify());
        QCOMPARE(dialogs.shown().size(), 2);
        QCOMPARE(dialogs.shown()[0].startFolder, QStringLiteral("/tmp"));
        // The record keeps the filter in the caller's form with the bar, not in Qt's.
        QCOMPARE(dialogs.shown()[0].filter, filter);
    }

    void dialogIgnoresCaseAndTakesATypedName()
    {
        QTemporaryDir folder;
        for (const char *name : {"a.pdf", "B.PDF", "c.txt"}) {
            QFile file(folder.filePath(QString::fromLatin1(name)));
            QVERIFY(file.open(QIODevice::WriteOnly));
        }
        QStringList listed;
        QString title;
        // The call below blocks in the dialog's own event loop, and the timer fires inside it. The
        // captured locals stay valid because the function is still waiting there.
        QTimer::singleShot(0, this, [&] {
            auto *dialog = qobject_cast<QFileDialog *>(QApplication::activeModalWidget());
            if (!dialog)
                return;
            title = dialog->windowTitle();
            // listView and fileNameEdit are object names inside Qt's own dialog; a native system
            // dialog would have no such children.
            auto *view = dialog->findChild<QListView *>(QStringLiteral("listView"));
            // The dialog's model fills in the background, so the rows are waited for: a.pdf and
            // B.PDF match *.PDF in either case, and c.txt is left out.
            QTRY_COMPARE_WITH_TIMEOUT(view->model()->rowCount(view->rootIndex()), 2, 5000);
            for (int row = 0; row < 2; ++row)
                listed.append(view->model()->index(row, 0, view->rootIndex()).data().toString());
            auto *name = dialog->findChild<QLineEdit *>(QStringLiteral("fileNameEdit"));
            // No such file exists in the folder, so the dialog must accept a name that is not in
            // the list.
            name->setText(QStringLiteral("NEW.PDF"));
            QTest::keyClick(name, Qt::Key_Return);
        });
        const QString chosen =
            controls::openFileDialog(nullptr, QStringLiteral("ファイルの選択"), folder.path(),
                                     QStringLiteral("PDFﾌｧｲﾙ (*.PDF)|*.PDF"));
        QCOMPARE(title, QStringLiteral("ファイルの選択"));
        // The plain sort goes by character code, which puts B before a, and makes the check
        // independent of the dialog's own order.
        listed.sort();
        QCOMPARE(listed, (QStringList{QStringLiteral("B.PDF"), QStringLiteral("a.pdf")}));
        QCOMPARE(chosen, QDir::toNativeSeparators(folder.filePath(QStringLiteral("NEW.PDF"))));
    }

private:
    // A member, so that the folder outlives every case that may open a dialog.
    QTemporaryDir m_desktop;
};

QTEST_MAIN(TestFileDialog)
#include "test_filedialog.moc"
