/*
 * Runs frmListSelect against code files written into a temporary program folder and compares what
 * it hands back with an exact list of calls. The window takes its list from g_nListKind, so the
 * global is set before a window is made. Confirming a choice first writes the texts into the boxes
 * and then reports them as stored, and FakeInputs records both in one list so that their order
 * counts too. The last test reaches the same window through EditorShell, where it runs modally and
 * has to be operated from a timer.
 */
#include "common/globals.h"
#include "platform/codepage.h"
#include "platform/environment.h"
#include "platform/error.h"
#include "shell/editorshell.h"
#include "shell/listselect.h"
#include "shell/quietmenu.h"
#include "support/boxes.h"
#include "support/scratch.h"
#include "support/windows.h"

#include <QApplication>
#include <QListWidget>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

using namespace Qt::StringLiterals;

namespace {

/// The boxes of an index editor: what was written into them and stored, in order.
struct FakeInputs : editor::IndexInputs {
    // An empty choice still leaves an entry such as "set 18=", which tells it apart from no call
    // at all.
    void setInputText(int index, const QString &text) override
    {
        calls.append(u"set %1=%2"_s.arg(index).arg(text));
    }
    void txtInput_Changed(int index) override { calls.append(u"stored %1"_s.arg(index)); }
    QStringList calls;
};

QStringList entries(const QListWidget &list)
{
    QStringList shown;
    for (int row = 0; row < list.count(); ++row)
        shown.append(list.item(row)->text());
    return shown;
}

// Clicks the viewport, so the list's own selection rule decides what a second click does: with
// kind 2 it replaces the choice, with kind 3 it adds a row or takes it out again.
void clickRows(QListWidget &list, const QList<int> &rows)
{
    for (int row : rows)
        QTest::mouseClick(list.viewport(), Qt::LeftButton, {}, list.visualItemRect(list.item(row)).center());
}

} // namespace

class TestListSelect : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase()
    {
        QVERIFY(m_program.isValid());
        platform::setProgramFolder(m_program.path());
        // The second 業務種別 record has a comma inside its quotes: it must be read as the one entry
        // "設計, 監理", not cut at the comma.
        const QList<QPair<QString, QString>> lists = {
            {u"業務種別.txt"_s, u"1,建築設計,\r\n2,\"設計, 監理\",\r\n3,工事監理,\r\n"_s},
            {u"発注機関コード.txt"_s, u"1,例）○○省 ○○局,00000001\r\n2,例）名：称,00000002\r\n"_s},
            {u"工事業種.txt"_s, u"1,建築工事業,\r\n2,大工工事業,\r\n"_s},
            {u"工事種別.txt"_s, u"1,新築,\r\n2,増築,\r\n3,改修,\r\n"_s},
            {u"工法型式.txt"_s, u"1,RC造,\r\n2,S造,\r\n"_s},
        };
        // The window reads its lists from code/ below the program folder, in Shift_JIS.
        for (const auto &[name, content] : lists)
            writeFile(m_program.filePath(u"code/"_s + name), platform::toSjis(content));
    }
    // The program folder is shared by the whole process, so it is cleared before m_program removes
    // its directory.
    void cleanupTestCase() { platform::setProgramFolder({}); }
    void init() { resetGlobals(); }

    void writesTheChoiceIntoTheBoxes_data()
    {
        QTest::addColumn<int>("kind");
        QTest::addColumn<QList<int>>("clicks");
        QTest::addColumn<QStringList>("shown");
        QTest::addColumn<QStringList>("calls");
        const QStringList workKinds{u"建築設計"_s, u"設計, 監理"_s, u"工事監理"_s};
        const QStringList orderers{u"00000001：例）○○省 ○○局"_s, u"00000002：例）名：称"_s};
        // Clicked as rows 2, 0, 1 but joined in list order: the text follows the rows, not the
        // clicks.
        QTest::newRow("業務種別, chosen last to first")
            << 0 << QList<int>{2, 0, 1} << workKinds
            << QStringList{u"set 18=建築設計,設計, 監理,工事監理"_s, u"stored 18"_s};
        QTest::newRow("業務種別, none")
            << 0 << QList<int>{} << workKinds << QStringList{u"set 18="_s, u"stored 18"_s};
        // Row 1 reads "00000002：例）名：称". Split at every "：" it gives 00000002 for box 24, 例）名 for
        // box 25, and a third part, 称, that is dropped.
        QTest::newRow("発注機関 of design services, split at every colon")
            << 1 << QList<int>{1} << orderers
            << QStringList{u"set 24=00000002"_s, u"set 25=例）名"_s, u"stored 24"_s, u"stored 25"_s};
        // Unlike the other lists, choosing no orderer makes no call, so the two boxes keep what
        // they hold.
        QTest::newRow("発注機関, none") << 1 << QList<int>{} << orderers << QStringList{};
        QTest::newRow("工事業種, the later of two clicks")
            << 2 << QList<int>{0, 1} << QStringList{u"建築工事業"_s, u"大工工事業"_s}
            << QStringList{u"set 35=大工工事業"_s, u"stored 35"_s};
        // Rows 2, 1 and 0 are chosen and row 1 is clicked again, which leaves 新築 and 改修.
        QTest::newRow("工種, one unchosen again")
            << 3 << QList<int>{2, 1, 0, 1} << QStringList{u"新築"_s, u"増築"_s, u"改修"_s}
            << QStringList{u"set 36=新築,改修"_s, u"stored 36"_s};
        QTest::newRow("工法型式") << 4 << QList<int>{1} << QStringList{u"RC造"_s, u"S造"_s}
                                  << QStringList{u"set 37=S造"_s, u"stored 37"_s};
        // Shows the same list as kind 1 but fills boxes 43 and 44.
        QTest::newRow("発注機関 of construction works")
            << 5 << QList<int>{0} << orderers
            << QStringList{u"set 43=00000001"_s, u"set 44=例）○○省 ○○局"_s, u"stored 43"_s, u"stored 44"_s};
    }
    void writesTheChoiceIntoTheBoxes()
    {
        QFETCH(int, kind);
        QFETCH(QList<int>, clicks);
        QFETCH(QStringList, shown);
        QFETCH(QStringList, calls);
        g_nListKind = kind;
        FakeInputs inputs;
        frmListSelect window(inputs);
        QCOMPARE(window.windowTitle(), u"選択"_s);
        showActive(window);
        auto *list = window.findChild<QListWidget *>();
        QCOMPARE(entries(*list), shown);
        QVERIFY(list->selectedItems().isEmpty());

        clickRows(*list, clicks);
        window.findChild<QPushButton *>(u"Command1(0)"_s)->click();
        QCOMPARE(inputs.calls, calls);
        QVERIFY(window.isHidden());
        QCOMPARE(window.result(), int(QDialog::Accepted));
    }

    void closingWritesNothing_data()
    {
        QTest::addColumn<bool>("escape");
        QTest::newRow("閉じる") << false;
        QTest::newRow("Escape") << true;
    }
    void closingWritesNothing()
    {
        QFETCH(bool, escape);
        g_nListKind = 3;
        FakeInputs inputs;
        frmListSelect window(inputs);
        showActive(window);
        auto *list = window.findChild<QListWidget *>();
        // A row is chosen first, so an empty call list proves that closing drops a choice, not
        // that there was none.
        clickRows(*list, {0});
        auto *close = window.findChild<QPushButton *>(u"Command1(1)"_s);
        QCOMPARE(close->text(), u"閉じる"_s);
        if (escape)
            QTest::keyClick(list, Qt::Key_Escape);
        else
            close->click();
        QVERIFY(window.isHidden());
        QVERIFY(inputs.calls.isEmpty());
    }

    void aListThatCannotBeReadShowsNothing_data()
    {
        QTest::addColumn<QString>("content"); // empty: no file
        QTest::addColumn<QString>("box");
        QTest::newRow("missing") << QString()
                                 << platform::errorNumbered(platform::kErrFileNotFound).boxText();
        // The first record is good, yet it must not be shown: one bad record empties the whole
        // list.
        QTest::newRow("broken in its second record")
            << u"1,RC造,\r\nx,S造,\r\n"_s << u"型が一致しません。( 13)"_s;
    }
    void aListThatCannotBeReadShowsNothing()
    {
        QFETCH(QString, content);
        QFETCH(QString, box);
        QTemporaryDir program;
        platform::setProgramFolder(program.path());
        // Put back even when a check below returns early, since the other tests read their lists
        // from m_program.
        const auto restore = qScopeGuard([this] { platform::setProgramFolder(m_program.path()); });
        if (!content.isEmpty())
            writeFile(program.filePath(u"code/工法型式.txt"_s), platform::toSjis(content));

        g_nListKind = 4;
        FakeInputs inputs;
        // In place before the window is made, because the list is read, and the error shown, in
        // its constructor.
        ExpectBoxes boxes{{box, controls::AnswerOk, u"エラー:fFrmStyle"_s}};
        frmListSelect window(inputs);
        QVERIFY(boxes.verify());
        QCOMPARE(window.findChild<QListWidget *>()->count(), 0);
        // Confirming the empty list acts like choosing nothing: the box is written empty and
        // stored.
        window.findChild<QPushButton *>(u"Command1(0)"_s)->click();
        QCOMPARE(inputs.calls, (QStringList{u"set 37="_s, u"stored 37"_s}));
    }

    void anEditorShowsItModally()
    {
        g_nListKind = 2;
        QuietMenu menu;
        EditorShell shell(menu);
        FakeInputs inputs;
        QWidget editor;
        showActive(editor);
        // showListSelect() returns only when the window has closed, so the steps that operate it
        // are queued beforehand and run in its event loop.
        QTimer::singleShot(0, this, [] {
            auto *window = qobject_cast<frmListSelect *>(QApplication::activeModalWidget());
            if (!window)
                return;
            auto *list = window->findChild<QListWidget *>();
            list->setCurrentRow(0);
            QTest::keyClick(list, Qt::Key_Return); // 選択 is the default
        });
        // Closes a window still open after two seconds, so that a failure ends in the comparison
        // below and not in an endless wait.
        QTimer::singleShot(2000, this, [] {
            if (QWidget *stuck = QApplication::activeModalWidget())
                stuck->close();
        });
        shell.showListSelect(&editor, inputs);
        QCOMPARE(inputs.calls, (QStringList{u"set 35=建築工事業"_s, u"stored 35"_s}));
    }

private:
    QTemporaryDir m_program;
};

QTEST_MAIN(TestListSelect)
#include "test_listselect.moc"
