/*
 * Checks the window that shows the four fault counters of g_errCount as numbered labels with a
 * result line below them. The tests set the counters before they construct frmCheck, then find its
 * labels by object name. The last test goes through EditorShell, where the window runs modally and
 * has to be answered from timers.
 */
#include "common/globals.h"
#include "controls/label.h"
#include "shell/checkwindow.h"
#include "shell/editorshell.h"
#include "shell/quietmenu.h"
#include "support/windows.h"

#include <QApplication>
#include <QDialogButtonBox>
#include <QPushButton>
#include <QTest>
#include <QTimer>

using namespace Qt::StringLiterals;

namespace {

QString labelText(const QWidget &window, const QString &name)
{
    // A missing label gives a marker text, so a wrong object name fails the comparison even where
    // the expected text is empty, and no null pointer is followed.
    const auto *label = window.findChild<controls::Label *>(name);
    return label ? label->text() : u"<missing>"_s;
}

} // namespace

class TestCheckWindow : public QObject
{
    Q_OBJECT
private slots:
    void init() { resetGlobals(); }

    void showsTheCounters_data()
    {
        QTest::addColumn<QList<long>>("counts");
        QTest::addColumn<QString>("result");
        QTest::newRow("no fault") << QList<long>{0, 0, 0, 0} << u"エラーはありません"_s;
        // The result line has its text only while all four counters are zero; a 3 in the last one
        // is enough to leave it empty.
        QTest::newRow("files missing only") << QList<long>{0, 0, 0, 3} << QString();
        QTest::newRow("every kind") << QList<long>{12, 1, 40000, 7} << QString();
    }
    void showsTheCounters()
    {
        QFETCH(QList<long>, counts);
        QFETCH(QString, result);
        g_errCount = {counts[0], counts[1], counts[2], counts[3]};
        frmCheck window;
        QCOMPARE(window.windowTitle(), u"データチェック結果表示"_s);
        for (int i = 0; i < 4; ++i)
            QCOMPARE(labelText(window, u"Text1(%1)"_s.arg(i)), QString::number(counts[i]));
        QCOMPARE(labelText(window, u"lblcheckrlt"_s), result);
    }

    void namesEachCounterOnItsFaultColour()
    {
        frmCheck window;
        const QList<QPair<QString, QColor>> rows = {{u"必須項目未記入"_s, QColor(255, 0, 0)},
                                                    {u"禁止文字の使用"_s, QColor(255, 128, 0)},
                                                    {u"データ長エラー"_s, QColor(255, 0, 255)},
                                                    {u"ファイル未検出"_s, QColor(0, 0, 255)}};
        for (int i = 0; i < rows.size(); ++i) {
            const auto *label = window.findChild<controls::Label *>(u"Label2(%1)"_s.arg(i));
            QVERIFY(label);
            QCOMPARE(label->text(), rows[i].first);
            QVERIFY(label->autoFillBackground());
            QCOMPARE(label->palette().color(QPalette::Window), rows[i].second);
            QCOMPARE(label->palette().color(QPalette::WindowText), QColor(Qt::white));
        }
    }

    void anEditorShowsItModallyAndOkEndsIt()
    {
        g_errCount.length = 2;
        QuietMenu menu;
        EditorShell shell(menu);
        QWidget editor;
        showActive(editor);
        QString shown;
        // Queued before the call that blocks, so it fires inside the modal loop of
        // showCheckResult. When no frmCheck is active then, shown stays empty and the comparison
        // with "2" fails.
        QTimer::singleShot(0, this, [&] {
            auto *window = qobject_cast<frmCheck *>(QApplication::activeModalWidget());
            if (!window)
                return;
            shown = labelText(*window, u"Text1(2)"_s);
            QTest::keyClick(window, Qt::Key_Return); // OK is the default
        });
        // If Return did not close the window, showCheckResult would never return; this ends the
        // wait after two seconds.
        QTimer::singleShot(2000, this, [] {
            if (QWidget *stuck = QApplication::activeModalWidget())
                stuck->close();
        });
        shell.showCheckResult(&editor);
        QCOMPARE(shown, u"2"_s);
        QCOMPARE(g_errCount.length, 2L); // nothing written back

        // open() returns at once, so Escape can be sent directly, without a timer.
        frmCheck again;
        again.open();
        QTest::keyClick(&again, Qt::Key_Escape);
        QVERIFY(again.isHidden());
    }
};

QTEST_MAIN(TestCheckWindow)
#include "test_checkwindow.moc"
