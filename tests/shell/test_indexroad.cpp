#include "common/globals.h"
#include "common/programfolder.h"
#include "construction_index/constructionindex.h"
#include "controls/foldertree.h"
#include "controls/grid.h"
#include "controls/textinput.h"
#include "design_index/designindex.h"
#include "editor/index/indexeditor.h"
#include "platform/codepage.h"
#include "platform/environment.h"
#include "shell/checkwindow.h"
#include "shell/deliverykind.h"
#include "shell/deliveryservices.h"
#include "shell/kanrimenu.h"
#include "shell/listselect.h"
#include "shell/mainframe.h"
#include "shell/newfolder.h"
#include "shell/programeditors.h"
#include "shell/road.h"
#include "shell/selfolder.h"
#include "shell/startup.h"
#include "shell/startwindow.h"
#include "support/boxes.h"
#include "support/dtdcheck.h"
#include "support/modalscript.h"
#include "support/scratch.h"
#include "support/windows.h"

#include <QDialogButtonBox>
#include <QDir>
#include <QKeyEvent>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTest>

using namespace Qt::StringLiterals;

namespace {

/// What the road does in each kind: the file, a box that it types into, the list item that
/// it fills from the picker, and the name of the entry that it picks.
struct Kind {
    int kind;
    const char *file;
    int name;
    int list;
    const char16_t *picked;
};

const Kind kKinds[] = {{0, "INDEX_D.XML", 17, 18, u"積算"}, {1, "INDEX_C.XML", 33, 36, u"土工事"}};

const QString kSaved = u"ファイルを保存しました。     "_s;
const QString kDiscard = u"保存されていないデータは破棄されます。\nよろしいですか？"_s;

} // namespace

/// The whole road of an index file through the program's own windows: a new deliverable
/// from the start window to the editor, typed, picked, checked, saved and closed; opened
/// again to edit; inspected.
class TestIndexRoad : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void init();
    void cleanup();
    void wholeRoad_data();
    void wholeRoad();

private:
    /// Goes from the start window to the editor of the index file: the folder dialog (a new
    /// folder in start mode 0), the kind, the menu node "a1". Checks shown while it opens
    /// are closed by the script's step given.
    IndexEditor *openEditor(frmStart &start, int mode, int kind,
                            const std::function<void(ModalScript &)> &more);
    void back(frmStart &start);

    QTemporaryDir m_temp;
    QString m_program;
    QString m_deliverables;
};

void TestIndexRoad::initTestCase()
{
    road::prepareRuns();
}

void TestIndexRoad::init()
{
    m_program = m_temp.filePath(u"program"_s);
    m_deliverables = m_temp.filePath(u"deliverables"_s) + u'/';
    QVERIFY(road::freshRun(m_program, m_deliverables, u"OrderCode=\r\n"_s));
}

void TestIndexRoad::cleanup()
{
    road::endRun();
}

IndexEditor *TestIndexRoad::openEditor(frmStart &start, int mode, int kind,
                                       const std::function<void(ModalScript &)> &more)
{
    ModalScript script;
    frmMdi *frame = road::openFrame(start, mode, kind, script);
    [&] { QVERIFY(script.verify()); }();
    if (!frame)
        return nullptr;
    ModalScript opening;
    if (more)
        more(opening);
    road::clickNode(*frame, u"a1"_s, opening);
    [&] { QVERIFY(opening.verify()); }();
    return frame->findChild<IndexEditor *>();
}

void TestIndexRoad::back(frmStart &start)
{
    QVERIFY(road::goBack(start));
}

void TestIndexRoad::wholeRoad_data()
{
    QTest::addColumn<int>("kind");
    QTest::newRow("design services") << 0;
    QTest::newRow("construction works") << 1;
}

void TestIndexRoad::wholeRoad()
{
    QFETCH(int, kind);
    const Kind &k = kKinds[kind];
    frmStart start(deliveryServices());
    QVERIFY(start.Form_Load());
    start.show();

    // 新規作成: the editor opens in the frame with the new file's defaults.
    IndexEditor *editor = openEditor(start, 0, kind, {});
    QVERIFY(editor && editor->isVisible());
    QCOMPARE(editor->parentWidget(), start.mainFrame()->editorArea());
    const QString root = m_deliverables + u"ROAD/"_s;
    const QString file = root + QString::fromLatin1(k.file);
    QCOMPARE(editor->box(kMediaNumber)->text(), u"1"_s);

    // Type, pick from the code list, check, save.
    QWidget *name = editor->box(k.name)->widget();
    name->setFocus();
    static_cast<QLineEdit *>(name)->insert(u"第一庁舎 改修"_s);
    ModalScript picking;
    picking.on<frmListSelect>([&k](frmListSelect &picker) {
        auto *list = picker.findChild<QListWidget *>();
        const auto found = list->findItems(QString::fromUtf16(k.picked), Qt::MatchExactly);
        QCOMPARE(found.size(), 1);
        found.first()->setSelected(true);
        picker.findChild<QPushButton *>(u"Command1(0)"_s)->click();
    });
    picking.run([&] { editor->picker(k.list)->click(); });
    QVERIFY(picking.verify());
    QCOMPARE(editor->box(k.list)->text(), QString::fromUtf16(k.picked));

    // A facility typed into its grid.
    showActive(*editor->window());
    editor->tabs()->setCurrentIndex(1);
    controls::Grid &facilities = editor->facilityGrid();
    facilities.setFocus();
    facilities.setCurrentCell(1, 2);
    for (const QChar c : u"本館"_s) {
        QKeyEvent key(QEvent::KeyPress, 0, Qt::NoModifier, QString(c));
        QApplication::sendEvent(QApplication::focusWidget(), &key);
    }
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
    QApplication::processEvents(); // Enter ends the edit through a queued call
    QCOMPARE(editor->model().facilities().front().texts[kFacilityName], u"本館"_s);

    ModalScript checking;
    checking.on<frmCheck>([](frmCheck &window) { window.accept(); });
    checking.run([&] { editor->checkButton()->click(); });
    QVERIFY(checking.verify());
    QVERIFY(g_errCount.required > 0);

    {
        ExpectBoxes boxes{{kSaved, controls::AnswerOk, u"確認"_s}};
        editor->saveButton()->click();
        QVERIFY(boxes.verify());
    }
    QString report;
    QVERIFY2(passesDtd(file, &report), qPrintable(report));
    {
        QPointer<IndexEditor> closing = editor;
        ExpectBoxes boxes{{kDiscard, controls::AnswerYes, u"確認"_s}};
        editor->closeButton()->click();
        QVERIFY(boxes.verify());
        QTRY_VERIFY(!closing);
    }
    back(start);

    // 編集: the values are there, and the check is shown as the editor opens.
    bool checkShown = false;
    editor = openEditor(start, 1, kind, [&](ModalScript &script) {
        script.on<frmCheck>([&](frmCheck &window) {
            checkShown = true;
            window.accept();
        });
    });
    QVERIFY(editor);
    QVERIFY(checkShown);
    QCOMPARE(editor->box(k.name)->text(), u"第一庁舎 改修"_s);
    QCOMPARE(editor->box(k.list)->text(), QString::fromUtf16(k.picked));
    QCOMPARE(editor->box(kMediaKind)->text(), u"CD-R"_s);
    QCOMPARE(editor->facilityGrid().text(1, 2), u"本館"_s);
    QVERIFY(editor->saveButton()->isEnabled());
    {
        // Refused: the editor stays open in the frame.
        ExpectBoxes boxes{{kDiscard, controls::AnswerNo, u"確認"_s}};
        editor->closeButton()->click();
        QVERIFY(boxes.verify());
        QVERIFY(editor->isVisible());
    }
    {
        // Going back closes it, asking first.
        ExpectBoxes boxes{{kDiscard, controls::AnswerYes, u"確認"_s}};
        back(start);
        QVERIFY(boxes.verify());
    }

    // 検査: read-only, checked as it opens, and it closes without a question.
    checkShown = false;
    editor = openEditor(start, 2, kind, [&](ModalScript &script) {
        script.on<frmCheck>([&](frmCheck &window) {
            checkShown = true;
            window.accept();
        });
    });
    QVERIFY(editor);
    QVERIFY(checkShown);
    QVERIFY(!editor->saveButton()->isEnabled());
    QVERIFY(!editor->box(k.name)->widget()->isEnabled());
    QCOMPARE(editor->box(k.name)->text(), u"第一庁舎 改修"_s);
    ExpectBoxes boxes;
    back(start);
    QVERIFY(boxes.verify());
}

QTEST_MAIN(TestIndexRoad)
#include "test_indexroad.moc"
