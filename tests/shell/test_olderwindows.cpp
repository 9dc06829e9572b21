/*
 * Drives the older menus, frmSubMenu and frmReportMenu, and the dialogs frmSelKind and
 * frmSelFloor, with a fresh scratch deliverable for each test. Fake editors are registered in
 * place of the program's, so that the tests see the menus' own work: making, reading and deleting
 * files, waiting for an editor and keeping the buttons in step with the disk. A menu looks at
 * kind, mode and files as it loads, so setUp() and the files come before its constructor. Expected
 * boxes and scripted windows are likewise set before the click that brings them up, because that
 * click returns only when they are done with.
 */
#include "common/deliverytables.h"
#include "common/globals.h"
#include "common/product.h"
#include "controls/colorvalue.h"
#include "controls/grid.h"
#include "controls/textbox.h"
#include "controls/twips.h"
#include "editor/index/indexeditor.h"
#include "editor/shellmenukeys.h"
#include "platform/environment.h"
#include "shell/deliveryservices.h"
#include "shell/kanrimenueditors.h"
#include "shell/older/reportmenu.h"
#include "shell/older/selfloor.h"
#include "shell/older/selkind.h"
#include "shell/older/submenu.h"
#include "shell/programeditors.h"
#include "support/boxes.h"
#include "support/modalscript.h"
#include "support/programdtds.h"
#include "support/scratch.h"
#include "support/windows.h"

#include <QCloseEvent>
#include <QDir>
#include <QFile>
#include <QGroupBox>
#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <QScopeGuard>
#include <QTableView>
#include <QTemporaryDir>
#include <QTest>

using namespace Qt::StringLiterals;

namespace {

/// An editor as the older menus meet it: it notes the menu key it was made for, may refuse
/// to close, may write its files as it closes (its first save), and may delete its files
/// and have itself made again, as the real delete command does.
class FakeEditor : public QWidget
{
    Q_OBJECT
public:
    // Records the editor and the menu key at once, since g_strMenuKey may have moved on by the
    // time a test looks. The QPointer in made turns null when the editor is deleted, which is what
    // allEditorsGone() relies on.
    FakeEditor(QWidget *parent, editor::Shell &shell, EditorForm editorForm)
        : QWidget(parent), form(editorForm), m_shell(shell)
    {
        made.append(this);
        keys.append(g_strMenuKey);
    }

    // Asks the menu to open the pressed button again, which makes a new editor while this one is
    // still running its own code.
    void deleteOwnFiles()
    {
        // While this is set closeEvent() accepts without using up a refusal, so the replacement
        // cannot be held up by this editor.
        m_deleting = true;
        m_shell.menu().mGamenOpen(m_shell.deliverable().pressedButton(), m_shell.menu().menuTag());
        m_deleting = false; // still alive: it goes only when this handler has returned
        m_shell.menu().SetAllNodesBold();
    }

    // Lets a test see which of the registered forms the menu asked for.
    const EditorForm form;
    // Static, because the menu makes the editors and a test cannot reach them beforehand. init()
    // empties all four for each test.
    static inline QList<QPointer<FakeEditor>> made;
    static inline QStringList keys;         ///< g_strMenuKey as each editor was made
    static inline int refusals = 0;         ///< close requests still to refuse
    static inline QStringList writeOnClose; ///< files below the root written as it closes

protected:
    // Refuses or accepts the close and tells the menu which through setCancle(), 1 for refused and
    // 0 for accepted, so that no old answer is left behind. With refusals at 1, the first request
    // is refused and counts it down to 0, and the second goes through.
    void closeEvent(QCloseEvent *event) override
    {
        const bool refuse = !m_deleting && refusals > 0;
        refusals -= refuse ? 1 : 0;
        m_shell.menu().setCancle(refuse ? 1 : 0);
        event->setAccepted(!refuse);
        if (!refuse) {
            // Written while the editor is still closing, so the files are on disk when the menu
            // stops waiting and looks at its buttons again.
            for (const QString &file : std::as_const(writeOnClose))
                writeFile(g_strRootFolder + file, "<x/>");
        }
    }

private:
    editor::Shell &m_shell;
    bool m_deleting = false;
};

// The forms that registerFakes() covers; a form left out would not get a FakeEditor.
const EditorForm kAllForms[] = {EditorForm::frmGyomu, EditorForm::frmReport, EditorForm::frmDraw,
                                EditorForm::frmEGyomu, EditorForm::frmEReport};

/// True when every editor made is gone again.
bool allEditorsGone()
{
    // Also true when no editor was made, so tests that expect one check the keys as well.
    return std::all_of(FakeEditor::made.cbegin(), FakeEditor::made.cend(),
                       [](const QPointer<FakeEditor> &editor) { return editor.isNull(); });
}

/// The codes (0 to 2) of the buttons for which the test holds.
QList<int> codesWhere(const std::function<bool(int)> &test)
{
    QList<int> codes;
    for (int code = 0; code < 3; ++code) {
        if (test(code))
            codes.append(code);
    }
    return codes;
}

// The same for the report menu, whose kinds run from 0 to 8.
QList<int> kindsWhere(const std::function<bool(int)> &test)
{
    QList<int> kinds;
    for (int kind = 0; kind < 9; ++kind) {
        if (test(kind))
            kinds.append(kind);
    }
    return kinds;
}

// Enough where only a file's presence matters. Read as a document it is refused, since its root
// element is not one that the menus expect.
const QByteArray kPlainFile = "<x/>";

} // namespace

class TestOlderWindows : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void init();
    void cleanup();

    void subMenuLoads_data();
    void subMenuLoads();
    void fileButtonMakesReadsAndOpens_data();
    void fileButtonMakesReadsAndOpens();
    void keepsAFileWhoseDtdIsMissing_data();
    void keepsAFileWhoseDtdIsMissing();
    void preReadMessagesComeFirst_data();
    void preReadMessagesComeFirst();
    void waitsForTheEditorItOpened();
    void opensTheProgramsIndexEditor_data();
    void opensTheProgramsIndexEditor();
    void deletesAFileWithItsDtd_data();
    void deletesAFileWithItsDtd();
    void deletesNothingOutsideTheRoot_data();
    void deletesNothingOutsideTheRoot();

    void reportMenuLoads_data();
    void reportMenuLoads();
    void reportMenuOpensTheChosenKind();
    void reportMenuDeletesAKind();
    void subMenuOpensTheReportMenu();

    void selKindJoinsTheChosenKinds();
    void selFloorTakesFloors();

private:
    QString root() const { return m_root; }
    /// A file below the root, with the system's separator as the program writes its paths.
    QString at(const QString &file) const { return m_root + QDir::toNativeSeparators(file); }
    // Takes paths below the root, written with "/", as present() does, so one list can serve for
    // making files and for checking them.
    void put(const QStringList &files)
    {
        for (const QString &file : files)
            writeFile(at(file), kPlainFile);
    }
    // Call this before making a menu, which takes its captions and button states from these values
    // as it is constructed.
    void setUp(int kind, int mode, int newFolder = 0)
    {
        // The kind is held both by the services and in a global; the two must agree.
        m_services.setPressedButton(kind);
        g_nDeliveryKind = kind;
        g_nStartMode = mode;
        g_nNewFolder = newFolder;
    }
    // Keeps the order of the list given, so the result can be compared directly with the files
    // expected.
    QStringList present(const QStringList &files) const
    {
        QStringList there;
        for (const QString &file : files) {
            if (QFile::exists(at(file)))
                there.append(file);
        }
        return there;
    }

    // Held by pointer so that each test can drop its folder and the next one can have a new one.
    std::unique_ptr<QTemporaryDir> m_temp;
    QString m_root;
    DeliveryServices m_services;
};

namespace {

// Run once for all tests, and again by the one test that registers the program's own editors, to
// put the fakes back.
void registerFakes()
{
    for (EditorForm form : kAllForms) {
        // The form is captured by value, as the function is kept and called long after this loop
        // has ended.
        registerEditor(form, [form](QWidget *parent, editor::Shell &shell) {
            return new FakeEditor(parent, shell, form);
        });
    }
}

} // namespace

void TestOlderWindows::initTestCase()
{
    registerFakes();
}

void TestOlderWindows::init()
{
    // The globals are cleared first, because the root folder for this test is set up by the lines
    // that follow.
    resetGlobals();
    m_temp = std::make_unique<QTemporaryDir>();
    m_root = useScratchDeliverable(m_temp->path());
    m_services.setRootFolder(m_root);
    // The statics outlive a test, so leftovers such as an unused refusal would change the next
    // one.
    FakeEditor::made.clear();
    FakeEditor::keys.clear();
    FakeEditor::refusals = 0;
    FakeEditor::writeOnClose.clear();
}

void TestOlderWindows::cleanup()
{
    // Carries out any deleteLater() still pending, so that no editor outlives the folder removed
    // below.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    platform::setProgramFolder(QString());
    m_temp.reset();
}

void TestOlderWindows::subMenuLoads_data()
{
    QTest::addColumn<int>("kind");
    QTest::addColumn<int>("mode");
    QTest::addColumn<QStringList>("onDisk");
    QTest::addColumn<QStringList>("texts"); // caption, title, the three frames, the file buttons
    QTest::addColumn<QList<int>>("fileEnabled");
    QTest::addColumn<QList<int>>("deleteEnabled");
    QTest::addColumn<QList<int>>("deleteShown");

    // Five captions in the order of the texts column; each row adds the sixth, the caption of the
    // file buttons.
    const QStringList design = {u"建築設計業務－ファイル選択"_s, u"建築設計業務"_s, u"業務管理"_s,
                                u"資料管理"_s, u"図面管理"_s};
    const QStringList construction = {u"営繕工事－ファイル選択"_s, u"営繕工事"_s, u"工事管理"_s,
                                      u"工事関係資料"_s, u"図面管理"_s};
    // A file counts only with its DTD beside it.
    QTest::newRow("design, editing") << 0 << 1
                                     << QStringList{u"INDEX_D.XML"_s, u"IDXD_B02.DTD"_s,
                                                    u"REPORT/REPORT.XML"_s}
                                     << design + QStringList{u"ファイル作成"_s} << QList<int>{0, 1, 2}
                                     << QList<int>{0} << QList<int>{0, 1, 2};
    // Button 1 shows no delete button here: for construction works it leads to the report menu,
    // where each kind has its own.
    QTest::newRow("construction, new") << 1 << 0
                                       << QStringList{u"INDEX_C.XML"_s, u"IDXC_B02.DTD"_s,
                                                      u"DRAWINGF/DRAWINGF.XML"_s, u"DRAWINGF/DRAW_B02.DTD"_s}
                                       << construction + QStringList{u"ファイル作成"_s} << QList<int>{0, 1, 2}
                                       << QList<int>{0, 2} << QList<int>{0, 2};
    // In 検査 only the files that are there can be checked, and nothing can be deleted.
    QTest::newRow("design, inspecting")
        << 0 << 2
        << QStringList{u"INDEX_D.XML"_s, u"IDXD_B02.DTD"_s, u"DRAWING/DRAWING.XML"_s,
                       u"DRAWING/DRAW_B02.DTD"_s}
        << design + QStringList{u"チェック"_s} << QList<int>{0, 2} << QList<int>{} << QList<int>{0, 1, 2};
    // With nothing on disk button 1 still works, because it opens the report menu and not a file.
    // The delete buttons are all shown in this mode, but disabled.
    QTest::newRow("construction, inspecting")
        << 1 << 2 << QStringList{} << construction + QStringList{u"チェック"_s} << QList<int>{1}
        << QList<int>{} << QList<int>{0, 1, 2};
}

void TestOlderWindows::subMenuLoads()
{
    QFETCH(int, kind);
    QFETCH(int, mode);
    QFETCH(QStringList, onDisk);
    QFETCH(QStringList, texts);
    setUp(kind, mode);
    put(onDisk);

    // Nothing is expected, so a message box while the menu loads fails the test.
    ExpectBoxes boxes;
    frmSubMenu menu(m_services);
    QCOMPARE(menu.windowTitle(), texts[0]);
    QCOMPARE(menu.findChild<QLabel *>(u"lblTitle"_s)->text(), texts[1]);
    for (int code = 0; code < 3; ++code) {
        // Frames 0 to 2 take texts 2 to 4, after the caption and the title.
        QCOMPARE(menu.findChild<QGroupBox *>(u"Frame1(%1)"_s.arg(code))->title(), texts[2 + code]);
        QCOMPARE(menu.fileButton(code)->text(), texts[5]);
        QCOMPARE(menu.deleteButton(code)->text(), u"ファイル削除"_s);
    }
    QFETCH(QList<int>, fileEnabled);
    QFETCH(QList<int>, deleteEnabled);
    QFETCH(QList<int>, deleteShown);
    QCOMPARE(codesWhere([&](int c) { return menu.fileButton(c)->isEnabled(); }), fileEnabled);
    QCOMPARE(codesWhere([&](int c) { return menu.deleteButton(c)->isEnabled(); }), deleteEnabled);
    // Asks isHidden() because the menu is never shown here, and isVisible() is false for every
    // child of a hidden window.
    QCOMPARE(codesWhere([&](int c) { return !menu.deleteButton(c)->isHidden(); }), deleteShown);

    // Light green behind blue title text, yellow buttons.
    const QLabel *title = menu.findChild<QLabel *>(u"lblTitle"_s);
    QCOMPARE(title->palette().color(QPalette::WindowText), QColor(0, 0, 255));
    QCOMPARE(title->palette().color(QPalette::Window), QColor(0x80, 0xFF, 0x80));
    QVERIFY(menu.autoFillBackground());
    QCOMPARE(menu.exitButton()->palette().color(QPalette::Button), QColor(255, 255, 0));
    QVERIFY(boxes.verify());
}

void TestOlderWindows::fileButtonMakesReadsAndOpens_data()
{
    QTest::addColumn<int>("kind");
    QTest::addColumn<int>("mode");
    QTest::addColumn<int>("newFolder");
    QTest::addColumn<int>("code");
    QTest::addColumn<QStringList>("folders");
    QTest::addColumn<QList<int>>("written"); // files written before, by code
    QTest::addColumn<QStringList>("made");   // files that the button makes
    QTest::addColumn<QString>("opened");     // the menu key of the editor opened, "" none

    const QStringList none;
    // The index lies in the root itself, so it needs no folder made beforehand.
    QTest::newRow("design index, new root") << 0 << 0 << 1 << 0 << none << QList<int>{}
                                            << QStringList{u"INDEX_D.XML"_s, u"IDXD_B02.DTD"_s} << u"a1"_s;
    QTest::newRow("design report") << 0 << 1 << 0 << 1 << QStringList{u"REPORT"_s} << QList<int>{}
                                   << QStringList{u"REPORT/REPORT.XML"_s, u"REPORT/REP_B02.DTD"_s} << u"c1"_s;
    // The button makes no folder: without one the report's DTD cannot be copied.
    QTest::newRow("design report without its folder")
        << 0 << 1 << 0 << 1 << none << QList<int>{} << none << QString();
    // The folder is there, yet nothing is made or opened: with the new-folder flag set, files are
    // made in mode 0 only. The as-built drawings below have the same flag in mode 0 and do get
    // theirs.
    QTest::newRow("design report, new root outside 新規作成")
        << 0 << 1 << 1 << 1 << QStringList{u"REPORT"_s} << QList<int>{} << none << QString();
    QTest::newRow("design drawings") << 0 << 1 << 0 << 2 << QStringList{u"DRAWING"_s} << QList<int>{}
                                     << QStringList{u"DRAWING/DRAWING.XML"_s, u"DRAWING/DRAW_B02.DTD"_s}
                                     << u"d1"_s;
    QTest::newRow("construction index") << 1 << 1 << 0 << 0 << none << QList<int>{}
                                        << QStringList{u"INDEX_C.XML"_s, u"IDXC_B02.DTD"_s} << u"a1"_s;
    QTest::newRow("as-built drawings")
        << 1 << 0 << 1 << 2 << QStringList{u"DRAWINGF"_s} << QList<int>{}
        << QStringList{u"DRAWINGF/DRAWINGF.XML"_s, u"DRAWINGF/DRAW_B02.DTD"_s} << u"j1"_s;
    // The file and its DTD are there already, so the button only reads them and opens the editor;
    // made stays empty.
    QTest::newRow("inspecting a file that is there")
        << 0 << 2 << 0 << 2 << QStringList{u"DRAWING"_s} << QList<int>{2} << none << u"d1"_s;
}

void TestOlderWindows::fileButtonMakesReadsAndOpens()
{
    QFETCH(int, kind);
    QFETCH(int, mode);
    QFETCH(int, newFolder);
    QFETCH(int, code);
    QFETCH(QStringList, folders);
    QFETCH(QList<int>, written);
    QFETCH(QStringList, made);
    QFETCH(QString, opened);
    setUp(kind, mode, newFolder);
    for (const QString &folder : folders)
        QVERIFY(QDir().mkpath(m_root + folder));
    // The DTD copied is that of the drawings, so written may hold only code 2, as it does in the
    // rows above.
    for (int file : written) {
        QVERIFY(m_services.fncCreateXML(m_root, file));
        QVERIFY(m_services.fncCopyFile(DeliveryServices::dtdFolder() + u"DRAW_B02.DTD"_s,
                                       m_root + u"DRAWING/DRAW_B02.DTD"_s));
    }
    // Taken before the menu exists, to show afterwards that a click which should make nothing left
    // the root as it was.
    const QStringList before = QDir(m_root).entryList(QDir::AllEntries | QDir::NoDotAndDotDot);

    ExpectBoxes boxes;
    frmSubMenu menu(m_services);
    showActive(menu);
    ModalScript script;
    bool sawEditor = false;
    // Without an expected key no step is scripted, and the key list below must stay empty.
    if (!opened.isEmpty()) {
        script.on<FakeEditor>([&](FakeEditor &editor) {
            // A window of its own, modal over the menu, which waits for it.
            sawEditor = editor.isWindow() && editor.windowModality() == Qt::ApplicationModal &&
                        editor.parentWidget() == &menu;
            editor.close();
        });
    }
    script.run([&] { menu.fileButton(code)->click(); });
    QVERIFY(script.verify());
    QVERIFY(boxes.verify());

    // present() returns just the files found, so this holds only if every file in made is there.
    QCOMPARE(present(made), made);
    // One key also means one editor: the click must not open a second.
    QCOMPARE(FakeEditor::keys, opened.isEmpty() ? QStringList{} : QStringList{opened});
    QVERIFY(allEditorsGone());
    QCOMPARE(sawEditor, !opened.isEmpty());
    if (made.isEmpty())
        QCOMPARE(QDir(m_root).entryList(QDir::AllEntries | QDir::NoDotAndDotDot), before);
    else
        QVERIFY(menu.deleteButton(code)->isEnabled()); // the buttons follow the files made
    // The wait cursor must be gone on every way out, also when the click opened nothing.
    QVERIFY(menu.cursor().shape() != Qt::WaitCursor);
}

void TestOlderWindows::keepsAFileWhoseDtdIsMissing_data()
{
    QTest::addColumn<int>("kind");
    QTest::addColumn<int>("code");
    QTest::addColumn<QString>("folder");
    QTest::addColumn<QString>("xml");
    QTest::addColumn<QString>("dtd");

    // The index has no folder of its own, so mkpath() is given the root, which is there already.
    QTest::newRow("design index") << 0 << 0 << QString() << u"INDEX_D.XML"_s << u"IDXD_B02.DTD"_s;
    QTest::newRow("report") << 0 << 1 << u"REPORT"_s << u"REPORT/REPORT.XML"_s << u"REPORT/REP_B02.DTD"_s;
    QTest::newRow("as-built drawings")
        << 1 << 2 << u"DRAWINGF"_s << u"DRAWINGF/DRAWINGF.XML"_s << u"DRAWINGF/DRAW_B02.DTD"_s;
}

void TestOlderWindows::keepsAFileWhoseDtdIsMissing()
{
    QFETCH(int, kind);
    QFETCH(int, code);
    QFETCH(QString, folder);
    QFETCH(QString, xml);
    QFETCH(QString, dtd);
    setUp(kind, kModeEdit);
    QVERIFY(QDir().mkpath(m_root + folder));
    // Makes the XML file alone; the DTD is left out on purpose, as the button has to supply it.
    QVERIFY(m_services.fncCreateXML(m_root, code));
    // Entries of the user's, which a fresh file would not hold.
    QByteArray content = fileContent(m_root + xml);
    // Put in after the first line, so that an XML declaration there stays at the very start, where
    // XML requires it.
    content.insert(content.indexOf('\n') + 1, "<!-- entries of the user -->\n");
    writeFile(m_root + xml, content);

    ExpectBoxes boxes;
    frmSubMenu menu(m_services);
    ModalScript script;
    script.on<FakeEditor>([](FakeEditor &editor) { editor.close(); });
    script.run([&] { menu.fileButton(code)->click(); });
    QVERIFY(script.verify());
    QVERIFY(boxes.verify());
    // Compared byte for byte: supplying the DTD must not rewrite the file, or the user's entries
    // would be lost.
    QCOMPARE(fileContent(m_root + xml), content);
    // The DTD must match the program's copy of the same name; for REPORT/REP_B02.DTD that is
    // REP_B02.DTD in dtdFolder().
    QCOMPARE(fileContent(m_root + dtd),
             fileContent(DeliveryServices::dtdFolder() + QFileInfo(dtd).fileName()));
}

void TestOlderWindows::preReadMessagesComeFirst_data()
{
    QTest::addColumn<bool>("readOnly");
    QTest::addColumn<bool>("opens");
    // Being read-only only brings a notice, and the editor opens after it. A wrong root element
    // stops the opening altogether.
    QTest::newRow("read-only file") << true << true;
    QTest::newRow("another root element") << false << false;
}

void TestOlderWindows::preReadMessagesComeFirst()
{
    QFETCH(bool, readOnly);
    QFETCH(bool, opens);
    setUp(kConstructionWorks, kModeEdit);
    QVERIFY(QDir().mkpath(m_root + u"DRAWINGF"_s));
    const QString xml = at(u"DRAWINGF/DRAWINGF.XML"_s);
    if (readOnly) {
        QVERIFY(m_services.fncCreateXML(m_root, 2));
        // Made read-only last, since fncCreateXML() has to write the file first.
        setMode(xml, 0444);
    } else {
        writeFile(xml, "<?xml version=\"1.0\" encoding=\"Shift_JIS\"?>\n<other/>\n");
    }

    ExpectBoxes boxes;
    // The second text names the file as at() writes it, with the system's separator, because the
    // box text is compared exactly.
    if (readOnly)
        boxes.expect({u"読み取り専用ファイルです。"_s, controls::AnswerOk, u"確認"_s});
    else
        boxes.expect({u"予期しないファイル形式です。\n"_s + xml + u": <drawingdata> タグは存在しません。"_s,
                      controls::AnswerOk, product::kTitle});
    frmSubMenu menu(m_services);
    ModalScript script;
    // For a refused file no window is scripted, as no editor should come up.
    if (opens)
        script.on<FakeEditor>([](FakeEditor &editor) { editor.close(); });
    script.run([&] { menu.fileButton(2)->click(); });
    QVERIFY(script.verify());
    QVERIFY(boxes.verify());
    // Counts the editors made, including those already deleted, whose null entries stay in the
    // list.
    QCOMPARE(FakeEditor::made.size(), opens ? 1 : 0);
}

// One click on the file button spans three steps: the editor refuses to close, then has itself
// replaced, then the new one closes. The click must not return before the third step, so the menu
// has to follow the editor that is open now and not the one it opened first.
void TestOlderWindows::waitsForTheEditorItOpened()
{
    setUp(kDesignServices, kModeEdit);
    QVERIFY(QDir().mkpath(m_root + u"REPORT"_s));
    // Used up by the first close request, so the later ones go through.
    FakeEditor::refusals = 1;

    frmSubMenu menu(m_services);
    ExpectBoxes boxes;
    ModalScript script;
    // Each step acts first and is judged after, so that no failure leaves the menu waiting.
    QPointer<FakeEditor> first;
    bool stayed = false;
    bool replaced = false;
    script.on<FakeEditor>([&](FakeEditor &editor) {
        first = &editor;
        editor.close(); // refused: the editor stays and the menu goes on waiting
    });
    script.on<FakeEditor>([&](FakeEditor &editor) {
        // The same object must come up again after the refusal; a second editor would mean that
        // the menu had opened anew.
        stayed = &editor == first;
        // Its files deleted, it has itself made again; the menu waits for the new one.
        QFile::remove(m_root + u"REPORT/REPORT.XML"_s);
        editor.deleteOwnFiles();
    });
    script.on<FakeEditor>([&](FakeEditor &editor) {
        // The first editor may be deleted already or only hidden, because it cannot go while its
        // own handler is still running. Either will do, as long as this is another object.
        replaced = &editor != first && (!first || first->isHidden());
        // Set only now: the first editor is accepted without a refusal as it deletes itself, and
        // would have written the file already if this had been filled earlier.
        FakeEditor::writeOnClose = {u"REPORT/REPORT.XML"_s};
        editor.close();
    });
    script.run([&] { menu.fileButton(1)->click(); });
    QVERIFY(script.verify());
    QVERIFY(boxes.verify());
    QVERIFY(stayed);
    QVERIFY(replaced);
    // Both editors were made for the same node, so replacing one keeps the menu key.
    QCOMPARE(FakeEditor::keys, (QStringList{u"c1"_s, u"c1"_s}));
    QVERIFY(allEditorsGone()); // the one made again too, while the shell it uses stands
    // Only the XML file was removed, so with the one written at the close the pair is complete
    // again and can be deleted.
    QVERIFY(menu.deleteButton(1)->isEnabled());
}

void TestOlderWindows::opensTheProgramsIndexEditor_data()
{
    QTest::addColumn<int>("kind");
    QTest::addColumn<QString>("xml");
    QTest::addColumn<QString>("caption");
    QTest::newRow("design services") << 0 << u"INDEX_D.XML"_s << u"建築設計業務－業務管理ファイル作成"_s;
    QTest::newRow("construction works") << 1 << u"INDEX_C.XML"_s << u"営繕工事－工事管理ファイル作成"_s;
}

void TestOlderWindows::opensTheProgramsIndexEditor()
{
    QFETCH(int, kind);
    QFETCH(QString, xml);
    QFETCH(QString, caption);
    // Puts the program's own editors in place of the fakes. The registry is shared by all tests,
    // so the guard restores the fakes even when a check returns early.
    registerProgramEditors();
    const auto fakesAgain = qScopeGuard([] { registerFakes(); });
    setUp(kind, kModeNew, 1);

    frmSubMenu menu(m_services);
    // The index editor asks before closing although nothing was typed; Yes lets it go and so ends
    // the menu's wait.
    ExpectBoxes boxes{
        {u"保存されていないデータは破棄されます。\nよろしいですか？"_s, controls::AnswerYes, u"確認"_s}};
    ModalScript script;
    QString shown;
    script.on<IndexEditor>([&](IndexEditor &editor) {
        shown = editor.windowTitle();
        editor.findChild<QPushButton *>(u"cmdRet"_s)->click(); // 閉じる
    });
    script.run([&] { menu.fileButton(0)->click(); });
    QVERIFY(script.verify());
    QVERIFY(boxes.verify());
    QCOMPARE(shown, caption);
    // The file comes from the menu, made before the editor opened, so it stays although the
    // editor's data was discarded.
    QVERIFY(QFile::exists(m_root + xml));
    QVERIFY(menu.deleteButton(0)->isEnabled());
    // The menu must be usable again once the editor has gone.
    QVERIFY(menu.isEnabled());
}

void TestOlderWindows::deletesAFileWithItsDtd_data()
{
    QTest::addColumn<int>("kind");
    QTest::addColumn<int>("code");
    QTest::addColumn<QString>("xml");
    QTest::addColumn<QString>("dtd");
    QTest::addColumn<int>("answer");
    QTest::addColumn<bool>("readOnly");

    const int ok = controls::AnswerOk;
    const int cancel = controls::AnswerCancel;
    QTest::newRow("design index") << 0 << 0 << u"INDEX_D.XML"_s << u"IDXD_B02.DTD"_s << ok << false;
    QTest::newRow("report") << 0 << 1 << u"REPORT/REPORT.XML"_s << u"REPORT/REP_B02.DTD"_s << ok << false;
    QTest::newRow("drawings") << 0 << 2 << u"DRAWING/DRAWING.XML"_s << u"DRAWING/DRAW_B02.DTD"_s << ok
                              << false;
    QTest::newRow("construction index") << 1 << 0 << u"INDEX_C.XML"_s << u"IDXC_B02.DTD"_s << ok << false;
    QTest::newRow("as-built drawings")
        << 1 << 2 << u"DRAWINGF/DRAWINGF.XML"_s << u"DRAWINGF/DRAW_B02.DTD"_s << ok << false;
    QTest::newRow("cancelled") << 0 << 1 << u"REPORT/REPORT.XML"_s << u"REPORT/REP_B02.DTD"_s << cancel
                               << false;
    // The answer here belongs to the notice, not to a question: a read-only file is never offered
    // for deletion.
    QTest::newRow("read-only") << 1 << 0 << u"INDEX_C.XML"_s << u"IDXC_B02.DTD"_s << ok << true;
}

void TestOlderWindows::deletesAFileWithItsDtd()
{
    QFETCH(int, kind);
    QFETCH(int, code);
    QFETCH(QString, xml);
    QFETCH(QString, dtd);
    QFETCH(int, answer);
    QFETCH(bool, readOnly);
    setUp(kind, kModeEdit);
    put({xml, dtd});
    // Only the XML file is protected. Its DTD could still be deleted, but must stay too, since the
    // two go together.
    if (readOnly)
        setMode(m_root + xml, 0444);

    frmSubMenu menu(m_services);
    QVERIFY(menu.deleteButton(code)->isEnabled());
    const bool deletes = answer == controls::AnswerOk && !readOnly;
    ExpectBoxes boxes;
    if (readOnly) {
        boxes.expect({u"読み取り専用ファイルです。\n削除できません。"_s, controls::AnswerOk, u"確認"_s});
    } else {
        // The check passed along with the box makes sure that the file is still there when the
        // question comes up, so nothing is deleted ahead of the answer.
        boxes.expect({at(dtd) + u"と\n"_s + at(xml) + u"を削除します"_s, answer, u"確認"_s,
                      [&] { QVERIFY(QFile::exists(at(xml))); }});
    }
    menu.deleteButton(code)->click();
    QVERIFY(boxes.verify());
    // Both files go or both stay; one left alone fails in either case.
    QCOMPARE(present(QStringList{xml, dtd}), (deletes ? QStringList{} : QStringList{xml, dtd}));
    QCOMPARE(menu.deleteButton(code)->isEnabled(), !deletes);
    // The index files lie directly in the root, so there is no document folder to look at.
    if (!xml.contains(u'/'))
        return;
    QVERIFY(QFileInfo(m_root + QFileInfo(xml).path()).isDir()); // the folder stays
}

void TestOlderWindows::deletesNothingOutsideTheRoot_data()
{
    // Both ways of linking a folder are tried, as a check that knows only symbolic links could
    // miss a junction.
    QTest::addColumn<LinkKind>("kind");
    QTest::newRow("symbolic link") << LinkKind::Symbolic;
    QTest::newRow("junction") << LinkKind::Junction;
}

void TestOlderWindows::deletesNothingOutsideTheRoot()
{
    // A document folder that is a link to a folder elsewhere: its files are not the
    // deliverable's to delete.
    QFETCH(LinkKind, kind);
    setUp(kDesignServices, kModeEdit);
    // Beside the deliverable and not in it, though within the same temporary folder, so that
    // cleanup() removes it too.
    const QString elsewhere = QDir::toNativeSeparators(m_temp->filePath(u"elsewhere"_s));
    writeFile(elsewhere + u"/REPORT.XML"_s, kPlainFile);
    writeFile(elsewhere + u"/REP_B02.DTD"_s, kPlainFile);
    REQUIRE_LINK(elsewhere, at(u"REPORT"_s), kind);

    frmSubMenu menu(m_services);
    // The menu finds both files through the link and offers to delete them. The click must then do
    // nothing, without even a question, as no box is expected.
    QVERIFY(menu.deleteButton(1)->isEnabled());
    ExpectBoxes boxes;
    menu.deleteButton(1)->click();
    QVERIFY(boxes.verify());
    QVERIFY(QFile::exists(elsewhere + u"/REPORT.XML"_s));
    QVERIFY(QFile::exists(elsewhere + u"/REP_B02.DTD"_s));
}

void TestOlderWindows::reportMenuLoads_data()
{
    QTest::addColumn<int>("mode");
    QTest::addColumn<QStringList>("onDisk");
    QTest::addColumn<QString>("makeCaption");
    QTest::addColumn<int>("chosen");
    QTest::addColumn<QList<int>>("enabled");
    QTest::addColumn<QList<int>>("deleteShown");

    const QList<int> all = {0, 1, 2, 3, 4, 5, 6, 7, 8};
    // A kind counts only with its DTD beside its file.
    const QStringList files = {u"PLAN/PLAN.XML"_s, u"PLAN/PLAN_B02.DTD"_s, u"MAINT/MAINT.XML"_s,
                               u"MAINT/MNT_B02.DTD"_s, u"MEET/MEET.XML"_s};
    // PLAN is kind 0 and MAINT kind 7. MEET, kind 2, has no DTD and so gets no delete button, but
    // while editing its option can be chosen like the others.
    QTest::newRow("editing") << 1 << files << u"ファイル作成"_s << 0 << all << QList<int>{0, 7};
    QTest::newRow("inspecting") << 2 << files << u"チェック"_s << 0 << QList<int>{0, 7} << QList<int>{};
    QTest::newRow("inspecting, the first there chosen")
        << 2 << QStringList{u"SALVAGE/SALVAGE.XML"_s, u"SALVAGE/SLVG_B02.DTD"_s} << u"チェック"_s << 6
        << QList<int>{6} << QList<int>{};
    // With nothing to check no option is chosen, which chosenKind() gives as -1, and the file
    // button is disabled.
    QTest::newRow("inspecting, none there")
        << 2 << QStringList{} << u"チェック"_s << -1 << QList<int>{} << QList<int>{};
}

void TestOlderWindows::reportMenuLoads()
{
    QFETCH(int, mode);
    QFETCH(QStringList, onDisk);
    QFETCH(QString, makeCaption);
    QFETCH(int, chosen);
    QFETCH(QList<int>, enabled);
    QFETCH(QList<int>, deleteShown);
    setUp(kConstructionWorks, mode);
    put(onDisk);

    ExpectBoxes boxes;
    frmReportMenu menu(m_services);
    QCOMPARE(menu.windowTitle(), u"営繕工事－工事関係資料ファイル選択"_s);
    QCOMPARE(menu.findChild<QGroupBox *>(u"Frame1"_s)->title(), u"工事関係資料管理項目"_s);
    // The place in this list is the kind's number, used below for the option and its delete button
    // alike.
    const QStringList options = {
        u"施工計画書管理ファイル"_s,     u"工程表管理ファイル"_s,           u"打合せ簿管理ファイル"_s,
        u"機材関係資料管理ファイル"_s,   u"施工関係資料管理ファイル"_s,     u"検査関係資料管理ファイル"_s,
        u"発生材関係資料管理ファイル"_s, u"保全に関する資料管理ファイル"_s, u"その他資料管理ファイル"_s};
    for (int kind = 0; kind < 9; ++kind) {
        QCOMPARE(menu.option(kind)->text(), options[kind]);
        QCOMPARE(menu.deleteButton(kind)->text(), u"削除"_s);
    }
    QCOMPARE(menu.makeFileButton()->text(), makeCaption);
    QCOMPARE(menu.returnButton()->text(), u"前画面に戻る"_s);
    QCOMPARE(menu.chosenKind(), chosen);
    QCOMPARE(kindsWhere([&](int k) { return menu.option(k)->isEnabled(); }), enabled);
    // Read through isHidden(), as the menu itself is never shown.
    QCOMPARE(kindsWhere([&](int k) { return !menu.deleteButton(k)->isHidden(); }), deleteShown);
    QCOMPARE(menu.makeFileButton()->isEnabled(), chosen >= 0);
    QVERIFY(boxes.verify());
}

void TestOlderWindows::reportMenuOpensTheChosenKind()
{
    setUp(kConstructionWorks, kModeEdit);
    // The key left by an earlier editor must not reach the new one: kind 3 has to replace it with
    // f1.
    g_strMenuKey = u"c1"_s; // the editor opened last from the menu tree
    QVERIFY(QDir().mkpath(m_root + u"MATERIAL"_s));

    frmReportMenu menu(m_services);
    QVERIFY(menu.deleteButton(3)->isHidden());
    // A kind without its file opens at once; the editor's first save shows its 削除.
    menu.option(3)->click();
    ExpectBoxes boxes;
    ModalScript script;
    EditorForm form = EditorForm::None;
    script.on<FakeEditor>([&](FakeEditor &editor) {
        form = editor.form;
        // Written as the editor closes, these complete the pair for kind 3. Their content is only
        // "<x/>", which the second half of the test depends on.
        FakeEditor::writeOnClose = {u"MATERIAL/MATERIAL.XML"_s, u"MATERIAL/MTRL_B02.DTD"_s};
        editor.close();
    });
    script.run([&] { menu.makeFileButton()->click(); });
    QVERIFY(script.verify());
    QCOMPARE(form, EditorForm::frmEReport);
    QCOMPARE(FakeEditor::keys, QStringList{u"f1"_s}); // the editor takes its kind from the key
    QVERIFY(!menu.deleteButton(3)->isHidden());

    // A kind that is there is read first: a file the reader refuses opens nothing.
    QVERIFY(boxes.verify());
    const QString xml = at(u"MATERIAL/MATERIAL.XML"_s);
    // The reader looks for <materialdata> and finds the x element written above, so it reports the
    // tag as missing.
    boxes.expect({u"予期しないファイル形式です。\n"_s + xml + u": <materialdata> タグは存在しません。"_s,
                  controls::AnswerOk, product::kTitle});
    menu.makeFileButton()->click();
    QVERIFY(boxes.verify());
    // Still the one key from the first click: the refused file made no second editor.
    QCOMPARE(FakeEditor::keys.size(), 1);
}

void TestOlderWindows::reportMenuDeletesAKind()
{
    setUp(kConstructionWorks, kModeEdit);
    // The PDF is a document filed with the kind, there to show that deletion takes the management
    // file and its DTD only.
    put({u"OTHRS/OTHRS.XML"_s, u"OTHRS/OTHR_B02.DTD"_s, u"OTHRS/ORG/A.PDF"_s});

    frmReportMenu menu(m_services);
    ExpectBoxes boxes{{at(u"OTHRS/OTHR_B02.DTD"_s) + u"と\n"_s + at(u"OTHRS/OTHRS.XML"_s) + u"を削除します"_s,
                       controls::AnswerOk, u"確認"_s}};
    menu.deleteButton(8)->click();
    QVERIFY(boxes.verify());
    QCOMPARE(present({u"OTHRS/OTHRS.XML"_s, u"OTHRS/OTHR_B02.DTD"_s, u"OTHRS/ORG/A.PDF"_s}),
             QStringList{u"OTHRS/ORG/A.PDF"_s}); // the folder and the documents stay
    // This menu hides the button of a kind that is gone, where frmSubMenu disables it.
    QVERIFY(menu.deleteButton(8)->isHidden());
}

void TestOlderWindows::subMenuOpensTheReportMenu()
{
    setUp(kConstructionWorks, kModeEdit);
    frmSubMenu menu(m_services);
    QVERIFY(menu.deleteButton(1)->isHidden());
    // No index file is on disk yet, so there is nothing to delete; the files put below change
    // that.
    QVERIFY(!menu.deleteButton(0)->isEnabled());
    ExpectBoxes boxes;
    ModalScript script;
    // The index files appear while the report menu is open, so button 0 can come alive only if the
    // sub menu looks at the disk again when the other has closed.
    script.on<frmReportMenu>([&](frmReportMenu &reports) {
        put({u"INDEX_C.XML"_s, u"IDXC_B02.DTD"_s}); // made meanwhile
        reports.returnButton()->click();
    });
    script.run([&] { menu.fileButton(1)->click(); });
    QVERIFY(script.verify());
    QVERIFY(boxes.verify());
    QVERIFY(menu.deleteButton(0)->isEnabled()); // the buttons follow the files afterwards
    // For construction works button 1 leads to another menu, so no editor may be made.
    QVERIFY(FakeEditor::made.isEmpty());
}

void TestOlderWindows::selKindJoinsTheChosenKinds()
{
    controls::Grid drawings;
    drawings.setRows(4);
    drawings.setCols(12);
    drawings.setFixedRows(1);
    drawings.setFixedCols(1);

    ExpectBoxes boxes;
    // Takes the grid to fill and the row in it; the choice arrives in row 2, column 9.
    frmSelKind dialog({drawings, 2});
    QCOMPARE(dialog.windowTitle(), u"工事種別選択"_s);
    controls::Grid &grid = *dialog.grid();
    // One heading row and eight rows for choices, numbered 1 to 8 in the fixed column.
    QCOMPARE(QList<int>({grid.rows(), grid.cols(), grid.fixedRows(), grid.fixedCols()}),
             QList<int>({9, 2, 1, 1}));
    QCOMPARE(QList<int>({grid.columnWidth(0), grid.columnWidth(1)}), QList<int>({350, 2000}));
    // Heights are whole pixels: 400 twips come out within one pixel.
    for (const auto &[row, twips] : {std::pair{0, 400}, {1, 300}, {8, 300}})
        QVERIFY2(qAbs(grid.rowHeight(row) - twips) < controls::kTwipsPerPixel,
                 qPrintable(QString::number(row)));
    QCOMPARE(grid.text(0, 1), u"工事種別"_s);
    for (int row = 1; row <= 8; ++row)
        QCOMPARE(grid.text(row, 0), QString::number(row));
    QCOMPARE(grid.columnList(1), u"|意匠|構造|電力|通信|空調|衛生|エレベーター|その他"_s);
    QCOMPARE(grid.view()->model()->headerData(0, Qt::Horizontal, Qt::ForegroundRole).value<QColor>(),
             QColor(0, 0, 255));

    showActive(dialog);
    dialog.cancelButton()->click(); // does nothing
    QVERIFY(dialog.isVisible());
    // The target cell is still empty, so showing the dialog and clicking this button wrote
    // nothing.
    QCOMPARE(drawings.text(2, 9), QString());

    // Blank rows are left out; an edit still open counts.
    grid.setText(5, 1, u"空調"_s);
    // Filled in the order 5, 8, 2, but joined from top to bottom: 構造 from row 2, then 空調 from row
    // 5 and その他 from row 8.
    grid.setText(8, 1, u"その他"_s);
    grid.setCurrentCell(2, 1);
    grid.startEdit();
    QVERIFY(grid.isEditing());
    grid.setEditText(u"構造"_s);
    // Clicked with the edit in row 2 still open, so the button has to take over the text being
    // edited before it joins the rows.
    dialog.okButton()->click();
    QCOMPARE(drawings.text(2, 9), u"構造,空調,その他"_s);
    QVERIFY(!dialog.isVisible());
    QVERIFY(boxes.verify());
}

void TestOlderWindows::selFloorTakesFloors()
{
    controls::Grid drawings;
    drawings.setRows(3);
    drawings.setCols(12);
    drawings.setFixedRows(1);
    drawings.setFixedCols(1);

    ExpectBoxes boxes;
    // As with frmSelKind, the grid and the row to fill; here the floors go to column 3 of row 1.
    frmSelFloor dialog({drawings, 1});
    QCOMPARE(dialog.windowTitle(), u"階数選択"_s);
    QStringList labels;
    for (const QLabel *label : dialog.findChildren<QLabel *>())
        labels.append(label->text());
    QCOMPARE(labels, (QStringList{u"(入力例)"_s, u"地下１，２階、地上１階を入力するとき"_s, u"B1,B2,1"_s}));
    QCOMPARE(dialog.option(0)->text(), u"特になし"_s);
    QCOMPARE(dialog.option(1)->text(), u"階あり"_s);
    showActive(dialog);

    // 特になし puts "0" in the box and locks it, so no floors can be typed beside it. 階あり unlocks it
    // again.
    dialog.option(0)->click();
    QCOMPARE(dialog.floors()->text(), u"0"_s);
    QVERIFY(!dialog.floors()->isEnabled());
    dialog.option(1)->click();
    QVERIFY(dialog.floors()->isEnabled());

    // Only ",", digits and letters are typed.
    dialog.floors()->setText(QString());
    dialog.floors()->setFocus();
    // The space, ";", "-" and "." are dropped one by one while the rest goes in, so the last 1
    // ends up right behind b2. Small letters stay as typed.
    QTest::keyClicks(dialog.floors(), u"B1, b2;-.1"_s);
    QCOMPARE(dialog.floors()->text(), u"B1,b21"_s);
    // The filter must let editing keys through, although Backspace is neither a comma, a digit nor
    // a letter.
    QTest::keyClick(dialog.floors(), Qt::Key_Backspace);
    QCOMPARE(dialog.floors()->text(), u"B1,b2"_s);

    dialog.cancelButton()->click(); // does nothing
    QVERIFY(dialog.isVisible());
    // The typed floors are still only in the dialog; the grid gets them when OK is clicked.
    QCOMPARE(drawings.text(1, 3), QString());
    dialog.okButton()->click();
    QCOMPARE(drawings.text(1, 3), u"B1,b2"_s);
    QVERIFY(!dialog.isVisible());
    QVERIFY(boxes.verify());
}

QTEST_MAIN(TestOlderWindows)
#include "test_olderwindows.moc"
