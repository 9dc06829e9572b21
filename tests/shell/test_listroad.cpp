#include "common/deliverytables.h"
#include "common/globals.h"
#include "common/programfolder.h"
#include "controls/foldertree.h"
#include "controls/grid.h"
#include "editor/list/listeditor.h"
#include "editor/list/listgrids.h"
#include "platform/associations.h"
#include "platform/codepage.h"
#include "platform/environment.h"
#include "shell/checkwindow.h"
#include "shell/deliverykind.h"
#include "shell/deliveryservices.h"
#include "shell/kanrimenu.h"
#include "shell/mainframe.h"
#include "shell/newfolder.h"
#include "shell/programeditors.h"
#include "shell/road.h"
#include "shell/selfolder.h"
#include "shell/startup.h"
#include "shell/startwindow.h"
#include "support/boxes.h"
#include "support/dtdcheck.h"
#include "support/filedialogs.h"
#include "support/modalscript.h"
#include "support/scratch.h"
#include "support/testdesktop.h"
#include "support/windows.h"

#include <QDir>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPushButton>
#include <QTableView>
#include <QTemporaryDir>
#include <QTest>

#include <optional>

using namespace Qt::StringLiterals;

namespace {

/// A list file on the road: its delivery kind, its menu node, its folder and file, and the
/// columns of the record grid that the road fills.
struct Kind {
    int kind;
    const char16_t *key;
    const char16_t *folder;
    const char16_t *file;
    int nameColumn;
    int fileColumn;
    const char16_t *pickTitle;
    bool namesSoftware; ///< a pick fills in the software that made the file, or says it cannot
    const char16_t *secondDeleteTitle;
};

const Kind kKinds[] = {
    {0, u"c1", u"REPORT", u"REPORT.XML", 3, 6, u"資料ファイルの選択", true, u"確認"},
    {0, u"d1", u"DRAWING", u"DRAWING.XML", 1, 11, u"図面ファイルの選択", false, u"再確認"},
    {1, u"j1", u"DRAWINGF", u"DRAWINGF.XML", 1, 11, u"図面ファイルの選択", false, u"再確認"},
    {1, u"e1", u"MEET", u"MEET.XML", 3, 6, u"資料ファイルの選択", true, u"確認"},
};

const QString kSaved = u"ファイルを保存しました。     "_s;
const QString kDiscard = u"保存されていないデータは破棄されます。\nよろしいですか？"_s;

void typeInto(controls::Grid &grid, int row, int col, const QString &text)
{
    grid.setFocus();
    grid.setCurrentCell(row, col);
    for (const QChar c : text) {
        QKeyEvent key(QEvent::KeyPress, 0, Qt::NoModifier, QString(c));
        QApplication::sendEvent(QApplication::focusWidget(), &key);
    }
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
    QApplication::processEvents(); // Enter ends the edit through a queued call
}

} // namespace

/// The whole road of each list file through the program's own windows: a new deliverable,
/// the editor typed into with a file picked, checked with the file missing and there, the
/// first save making the folder, closed; opened again to edit; inspected; deleted.
class TestListRoad : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void init();
    void cleanup();
    void wholeRoad_data();
    void wholeRoad();

private:
    /// Goes from the start window to the frame (a new folder in start mode 0) and clicks the
    /// node; checks shown while the editor opens are counted and closed.
    ListEditor *openEditor(frmStart &start, int mode, const Kind &k, int *checks);
    QTreeWidgetItem *node(frmStart &start, const Kind &k);
    void back(frmStart &start);

    QTemporaryDir m_temp;
    std::optional<TestDesktop> m_desktop;
    QString m_program;
    QString m_deliverables;
};

void TestListRoad::initTestCase()
{
    road::prepareRuns();
    m_desktop.emplace(m_temp.filePath(u"desktop"_s), TestDesktop::Programs::None);
}

void TestListRoad::init()
{
    m_program = m_temp.filePath(u"program"_s);
    m_deliverables = m_temp.filePath(u"deliverables"_s) + u'/';
    QVERIFY(road::freshRun(m_program, m_deliverables, QString()));
}

void TestListRoad::cleanup()
{
    road::endRun();
}

QTreeWidgetItem *TestListRoad::node(frmStart &start, const Kind &k)
{
    return start.mainFrame()->menu()->findChild<controls::FolderTree *>()->node(QString::fromUtf16(k.key));
}

ListEditor *TestListRoad::openEditor(frmStart &start, int mode, const Kind &k, int *checks)
{
    ModalScript script;
    frmMdi *frame = road::openFrame(start, mode, k.kind, script);
    [&] { QVERIFY(script.verify()); }();
    if (!frame)
        return nullptr;
    ModalScript opening;
    if (checks) {
        opening.on<frmCheck>([checks](frmCheck &window) {
            ++*checks;
            window.accept();
        });
    }
    road::clickNode(*frame, QString::fromUtf16(k.key), opening);
    [&] { QVERIFY(opening.verify()); }();
    return frame->findChild<ListEditor *>();
}

void TestListRoad::back(frmStart &start)
{
    QVERIFY(road::goBack(start));
}

void TestListRoad::wholeRoad_data()
{
    QTest::addColumn<int>("index");
    QTest::newRow("design report") << 0;
    QTest::newRow("design drawings") << 1;
    QTest::newRow("as-built drawings") << 2;
    QTest::newRow("construction meeting documents") << 3;
}

void TestListRoad::wholeRoad()
{
    QFETCH(int, index);
    const Kind &k = kKinds[index];
    frmStart start(deliveryServices());
    QVERIFY(start.Form_Load());
    start.show();

    // 新規作成: the editor opens empty in the frame; its folder is not there yet.
    ListEditor *editor = openEditor(start, kModeNew, k, nullptr);
    QVERIFY(editor && editor->isVisible());
    QCOMPARE(editor->parentWidget(), start.mainFrame()->editorArea());
    const QString root = m_deliverables + u"ROAD/"_s;
    const QString folder = root + QString::fromUtf16(k.folder) + u'/';
    const QString file = folder + QString::fromUtf16(k.file);
    QVERIFY(!QFileInfo::exists(folder));
    QVERIFY(editor->deleteButton()->isHidden());
    QVERIFY(!node(start, k)->font(0).bold());

    // Type a name, pick the file through the dialog of a double click.
    showActive(*editor->window());
    controls::Grid &records = editor->grids().recordGrid();
    typeInto(records, 1, k.nameColumn, u"配置図"_s);
    writeFile(m_temp.filePath(u"picked/A001.PDF"_s), "%PDF-1.4\n");
    {
        // As the dialog gives it, with the system's separator.
        ExpectFileDialogs dialogs{{QDir::toNativeSeparators(m_temp.filePath(u"picked/A001.PDF"_s)),
                                   QString::fromUtf16(k.pickTitle)}};
        ExpectBoxes boxes;
        if (k.namesSoftware)
            boxes.expect({u"ソフトウェア名を取得できませんでした。"_s, controls::AnswerOk,
                          QString::fromUtf16(k.pickTitle)});
        // Where the cell is: the current one is scrolled into view.
        records.setCurrentCell(1, k.fileColumn);
        QWidget *cell = records.cellWidget(1, k.fileColumn);
        const QPoint at = records.cellRect(1, k.fileColumn).center();
        QTest::mouseClick(cell, Qt::LeftButton, {}, at);
        QTest::mouseDClick(cell, Qt::LeftButton, {}, at);
        QTest::mouseRelease(cell, Qt::LeftButton, {}, at);
        QVERIFY(dialogs.verify());
        QVERIFY(boxes.verify());
    }
    QCOMPARE(records.text(1, k.fileColumn), u"A001.PDF"_s);

    // Checked: the file is missing from the folder, then there.
    auto check = [&] {
        ModalScript checking;
        checking.on<frmCheck>([](frmCheck &window) { window.accept(); });
        checking.run([&] { editor->checkButton()->click(); });
        QVERIFY(checking.verify());
    };
    check();
    QCOMPARE(g_errCount.file, 1);

    // The first save makes the folder with its ORG folder, the DTD and the file.
    {
        ExpectBoxes boxes{{kSaved, controls::AnswerOk, u"確認"_s}};
        editor->saveButton()->click();
        QVERIFY(boxes.verify());
    }
    QVERIFY(QFileInfo(folder + u"ORG"_s).isDir());
    QString report;
    QVERIFY2(passesDtd(file, &report), qPrintable(report));
    QVERIFY(!editor->deleteButton()->isHidden());
    QVERIFY(node(start, k)->font(0).bold());
    QVERIFY(QFile::copy(m_temp.filePath(u"picked/A001.PDF"_s), folder + u"A001.PDF"_s));
    check();
    QCOMPARE(g_errCount.file, 0);
    {
        QPointer<ListEditor> closing = editor;
        ExpectBoxes boxes{{kDiscard, controls::AnswerYes, u"確認"_s}};
        editor->closeButton()->click();
        QVERIFY(boxes.verify());
        QTRY_VERIFY(!closing);
    }
    back(start);

    // 編集: read and checked as it opens.
    int checks = 0;
    editor = openEditor(start, kModeEdit, k, &checks);
    QVERIFY(editor);
    QCOMPARE(checks, 1);
    QCOMPARE(g_errCount.file, 0);
    QCOMPARE(editor->grids().recordGrid().text(1, k.nameColumn), u"配置図"_s);
    QCOMPARE(editor->grids().recordGrid().text(1, k.fileColumn), u"A001.PDF"_s);
    {
        ExpectBoxes boxes{{kDiscard, controls::AnswerYes, u"確認"_s}};
        back(start);
        QVERIFY(boxes.verify());
    }

    // 検査: read-only, checked as it opens, closed without a question.
    checks = 0;
    editor = openEditor(start, kModeInspect, k, &checks);
    QVERIFY(editor);
    QCOMPARE(checks, 1);
    QVERIFY(!editor->saveButton()->isEnabled());
    QVERIFY(!editor->deleteButton()->isEnabled());
    QCOMPARE(editor->grids().recordGrid().editMode(), controls::EditMode::None);
    {
        ExpectBoxes boxes;
        back(start);
        QVERIFY(boxes.verify());
    }

    // 編集 once more: 管理ファイル削除 removes the folder; the menu opens the editor anew.
    checks = 0;
    QPointer<ListEditor> deleting = openEditor(start, kModeEdit, k, &checks);
    QVERIFY(deleting);
    const QString dtd = folder + QString::fromUtf16(placeOfFolder(QString::fromUtf16(k.folder))->dtdName);
    {
        ExpectBoxes boxes{
            {QDir::toNativeSeparators(dtd) + u"と\n"_s + QDir::toNativeSeparators(file) + u"を削除します"_s,
             controls::AnswerOk, u"確認"_s},
            {u"このフォルダにある全データを削除してよろしいですか？"_s, controls::AnswerOk,
             QString::fromUtf16(k.secondDeleteTitle)}};
        deleting->deleteButton()->click();
        QVERIFY(boxes.verify());
    }
    QVERIFY(!QFileInfo::exists(folder));
    QTRY_VERIFY(!deleting);
    editor = start.mainFrame()->findChild<ListEditor *>();
    QVERIFY(editor && editor->isVisible());
    QVERIFY(editor->deleteButton()->isHidden());
    QCOMPARE(editor->grids().recordGrid().text(1, k.nameColumn), QString());
    QVERIFY(!node(start, k)->font(0).bold());
    ExpectBoxes boxes{{kDiscard, controls::AnswerYes, u"確認"_s}};
    back(start);
    QVERIFY(boxes.verify());
}

QTEST_MAIN(TestListRoad)
#include "test_listroad.moc"
