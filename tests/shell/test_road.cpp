/*
 * Drives the windows of the program's opening path (start window, folder dialog, new-folder
 * dialog, kind window, main frame) and then compares what they left on disk, in the globals and in
 * the delivery services. The usual test builds its folders in a fresh Program, gets a loaded start
 * window from startAt(), queues handlers in a ModalScript in the order the modal windows will
 * appear, and clicks a start button inside script.run(). Message boxes are announced beforehand in
 * an ExpectBoxes, and one without entries stands for a road without messages. Globals and delivery
 * services outlive a single test, so init() resets them and cleanup() removes the hook and the
 * folders.
 */
#include "common/globals.h"
#include "common/programfolder.h"
#include "construction_index/constructionindex.h"
#include "controls/statusbar.h"
#include "design_index/designindex.h"
#include "platform/codepage.h"
#include "platform/environment.h"
#include "platform/files.h"
#include "platform/instancelock.h"
#include "shell/deliverykind.h"
#include "shell/deliveryservices.h"
#include "shell/kanrimenu.h"
#include "shell/mainframe.h"
#include "shell/newfolder.h"
#include "shell/selfolder.h"
#include "shell/startup.h"
#include "shell/startwindow.h"
#include "support/boxes.h"
#include "support/dtdcheck.h"
#include "support/modalscript.h"
#include "support/scratch.h"

#include <QDialogButtonBox>
#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTemporaryDir>
#include <QTest>

using namespace Qt::StringLiterals;

namespace {

const QString kExitQuestion = u"電子成果品Quenlatシステムを終了します。\nよろしいですか？"_s;

/// A program folder of its own (with a Japanese name and a blank) holding the settings file
/// and the shipped DTDs, and a folder for the deliverables beside it (with a plain name, so
/// that the DTD checker can read what lies in it).
struct Program {
    // Has to stay the first member: the two paths below are initialised from it, and members are
    // initialised in the order of their declaration.
    QTemporaryDir temp;
    QString folder = QDir::toNativeSeparators(temp.filePath(u"プログラム フォルダ"_s));
    // Ends in a separator, so the tests append names to it directly. The native form matters
    // because the strings are compared literally with those the dialogs and globals hold.
    QString deliverables = QDir::toNativeSeparators(temp.filePath(u"deliverables"_s) + u'/');

    // A failed check returns from the constructor at once. setProgramFolder() comes last, so the
    // program is pointed at this folder only after all the DTDs have been copied.
    Program()
    {
        QVERIFY(QDir().mkpath(folder + u"/DTD"_s));
        QVERIFY(QDir().mkpath(deliverables));
        const QDir shipped(shippedDtdFolder());
        for (const QString &dtd : shipped.entryList(QDir::Files))
            QVERIFY(QFile::copy(shipped.filePath(dtd), folder + u"/DTD/"_s + dtd));
        platform::setProgramFolder(folder);
    }
    // The body runs before temp is destroyed, so the program folder is reset while the directory
    // it named still exists.
    ~Program() { platform::setProgramFolder(QString()); }

    /// The settings file as shipped, with the folder dialog's start folder.
    void writeSettings(const QString &lastOpen) const
    {
        // Shift_JIS and the CR LF line ends are both relied on by lastOpen(), which decodes the
        // file and cuts the value at the next line end.
        writeFile(settingsFilePath(),
                  platform::toSjis(u"[Path]\r\nDTD=DTD\r\nLastOpen="_s + lastOpen +
                                   u"\r\nLastFileOpen=\r\n\r\n[Param]\r\nOrderCode=\r\n"_s));
    }
    // Takes the text behind the first "LastOpen=" up to the line end:
    // "LastOpen=/a/b/\r\nLastFileOpen=" yields "/a/b/". The key LastFileOpen does not contain the
    // searched text, so it cannot be mistaken for it. A file that cannot be decoded gives an empty
    // string.
    QString lastOpen() const
    {
        return platform::fromSjis(fileContent(settingsFilePath()))
            .value_or(QString())
            .section(u"LastOpen="_s, 1)
            .section(u"\r\n"_s, 0, 0);
    }

    /// An existing deliverable with fresh index files of the kinds given.
    QString existingRoot(const QString &name, bool design, bool construction) const
    {
        const QString root = deliverables + name + platform::separator();
        // QVERIFY expands to a plain return, which a function returning QString cannot contain,
        // hence the void lambdas here and below. A failure is recorded, but the function goes on
        // and still returns the root.
        [&] { QVERIFY(QDir().mkpath(root)); }();
        if (design)
            [&] { QVERIFY(clsIndexD().saveXml(root + u"INDEX_D.XML"_s)); }();
        if (construction)
            [&] { QVERIFY(clsIndexC().saveXml(root + u"INDEX_C.XML"_s)); }();
        return root;
    }
};

// Steps of the road.

void takeExistingFolder(ModalScript &script)
{
    // Expects the dialog to open with the deliverable already selected, so the caller has to pass
    // that root to startAt(). It suits modes 1 and 2, where an existing folder may be taken but
    // none created; makeNewFolder() checks the opposite state of the buttons for mode 0.
    script.on<frmSelFolder>([](frmSelFolder &dialog) {
        QVERIFY(dialog.okButton()->isEnabled());
        QVERIFY(!dialog.newButton()->isEnabled());
        dialog.okButton()->click();
    });
}

// Queues two handlers: the click on the new-folder button in the first brings up the dialog that
// the second one serves. The caller adds the handler for whatever follows, which is the kind
// window for an accepted name and the folder dialog again for a refused one.
void makeNewFolder(ModalScript &script, const QString &name)
{
    script.on<frmSelFolder>([](frmSelFolder &dialog) {
        QVERIFY(!dialog.okButton()->isEnabled());
        dialog.newButton()->click();
    });
    // The name is captured by value because the handler runs inside script.run(), long after this
    // function has returned. Handlers written directly in a test may capture by reference, as
    // run() is called in the same scope.
    script.on<frmNewFolder>([name](frmNewFolder &dialog) {
        QVERIFY(dialog.nameBox()->text().isEmpty());
        dialog.nameBox()->insert(name); // as typed through the input method
        QTest::keyClick(dialog.nameBox(), Qt::Key_Return);
    });
}

// Kind 0 is design services and 1 construction works. Agency 0 is the option checked when the
// window opens, so only agency 1 needs a click. Return on the kind button ends the window and
// leads to the frame.
void chooseKind(ModalScript &script, int kind, int agency = 0)
{
    script.on<frmMain>([kind, agency](frmMain &window) {
        QVERIFY(window.agencyOption(0)->isChecked());
        if (agency == 1)
            window.agencyOption(1)->click();
        QCOMPARE(window.shownExplanation(), agency);
        // Enter on an option chooses nothing; on a kind button it chooses that kind.
        window.agencyOption(agency)->setFocus();
        QTest::keyClick(window.agencyOption(agency), Qt::Key_Return);
        QVERIFY(window.isVisible());
        QVERIFY(window.kindButton(kind)->isEnabled());
        window.kindButton(kind)->setFocus();
        QTest::keyClick(window.kindButton(kind), Qt::Key_Return);
    });
}

// findChild() gives null when no child has this name. The callers dereference the result directly,
// so the frame passed in must already have its menu built.
QPushButton *backButtonOf(frmMdi &frame)
{
    return frame.findChild<QPushButton *>(u"cmdBack"_s);
}

} // namespace

// QtTest runs the private slots in the order of their declaration. It takes the rows of a test
// from the slot of the same name ending in _data, and calls init() and cleanup() around each row,
// so that rows share no folders.
class TestRoad : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void init();
    void cleanup();

    void roadToTheFrameAndBack_data();
    void roadToTheFrameAndBack();
    void roadsOneAfterAnother();
    void kindButtonsFollowTheIndexFiles_data();
    void kindButtonsFollowTheIndexFiles();
    void leavingTheRoad_data();
    void leavingTheRoad();
    void newFolderNames_data();
    void newFolderNames();
    void folderDialogStartsAt_data();
    void folderDialogStartsAt();
    void foreignDtdNames_data();
    void foreignDtdNames();
    void unreadableSubfolder();
    void readOnlyRoot();
    void missingProgramDtdIsSilent();
    void brokenIndexFile();
    void missingSettingsFile();
    void settingsFileGoneDuringTheRoad();
    void secondInstance();
    void exitAsksFirst();

private:
    /// The start window, loaded and shown; its folder dialog opens at lastOpen.
    std::unique_ptr<frmStart> startAt(const QString &lastOpen);

    // Outlives the start window of a test: that one is a local and is destroyed when the test
    // function returns, before cleanup() deletes the folders.
    std::unique_ptr<Program> m_program;
    // Exit codes handed to the end-program hook. Since the hook merely records them, a test can go
    // on and look at the state after the program asked to end.
    QList<int> m_ended;
};

void TestRoad::initTestCase()
{
    // The tests hide and close windows over and over. Without this, closing the last visible one
    // would make the application quit in the middle of the run.
    QApplication::setQuitOnLastWindowClosed(false);
    // The instance lock of a program that the user runs lives in the session's own folder.
    static QTemporaryDir runtime;
    // The directory is static because the variable must name an existing folder for the whole run,
    // not just until this function returns. It has to be set before the first start window is
    // loaded.
    qputenv("XDG_RUNTIME_DIR", QFile::encodeName(runtime.path()));
}

void TestRoad::init()
{
    resetGlobals();
    deliveryServices().setPressedButton(0);
    deliveryServices().setRootFolder(QString());
    m_program = std::make_unique<Program>();
    m_ended.clear();
    // The hook captures this and writes to m_ended, so cleanup() takes it out again before
    // anything else.
    setEndProgramHook([this](int code) { m_ended.append(code); });
}

void TestRoad::cleanup()
{
    setEndProgramHook({});
    m_program.reset();
}

// The settings file has to be written before Form_Load(), which refuses to load without one. Null
// means that loading was refused, so callers check the pointer before using it.
std::unique_ptr<frmStart> TestRoad::startAt(const QString &lastOpen)
{
    m_program->writeSettings(lastOpen);
    auto start = std::make_unique<frmStart>(deliveryServices());
    if (!start->Form_Load())
        return nullptr;
    start->show();
    return start;
}

void TestRoad::roadToTheFrameAndBack_data()
{
    // The mode is the index of the start button: 0 new, 1 edit, 2 inspect. The same number is
    // expected in g_nStartMode afterwards.
    QTest::addColumn<int>("mode");
    QTest::addColumn<int>("kind");
    QTest::addColumn<int>("agency");
    QTest::addColumn<QString>("name"); ///< the new folder's, or the existing root's

    QTest::newRow("new, design services") << 0 << 0 << 0 << u"ROOTD"_s;
    QTest::newRow("new, construction works") << 0 << 1 << 1 << u"ROOTC"_s;
    // The blanks at both ends exercise folderNameAsMade(), and they also make the test leave out
    // the DTD checker for this row.
    QTest::newRow("new, Japanese name with blanks") << 0 << 1 << 0 << u" 新しい 成果品 "_s;
    QTest::newRow("edit, design services") << 1 << 0 << 1 << u"既存 成果品"_s;
    QTest::newRow("edit, construction works") << 1 << 1 << 0 << u"既存 成果品"_s;
    QTest::newRow("inspect, design services") << 2 << 0 << 0 << u"検査 対象"_s;
    QTest::newRow("inspect, construction works") << 2 << 1 << 1 << u"検査 対象"_s;
}

void TestRoad::roadToTheFrameAndBack()
{
    QFETCH(int, mode);
    QFETCH(int, kind);
    QFETCH(int, agency);
    QFETCH(QString, name);
    // The new root is the folder as the system made it, which may drop the blanks that end its name.
    const QString root =
        m_program->deliverables + (mode == 0 ? folderNameAsMade(name) : name) + platform::separator();
    // Kind 1 pairs INDEX_C.XML with IDXC_B02.DTD, kind 0 pairs INDEX_D.XML with IDXD_B02.DTD.
    const QString index = root + (kind == 1 ? u"INDEX_C.XML"_s : u"INDEX_D.XML"_s);
    const QString dtd = root + (kind == 1 ? u"IDXC_B02.DTD"_s : u"IDXD_B02.DTD"_s);
    QByteArray existing;
    if (mode != 0) {
        // Both index files are made, so either kind button is enabled. The content is read before
        // the road starts, to prove later that the file was not rewritten.
        m_program->existingRoot(name, true, true);
        existing = fileContent(index);
    }
    // For a new deliverable the dialog opens at the parent folder, in which the new one is
    // created; otherwise it opens at the deliverable itself.
    const auto start = startAt(mode == 0 ? m_program->deliverables : root);
    QVERIFY(start);
    ModalScript script;
    if (mode == 0)
        makeNewFolder(script, name);
    else
        takeExistingFolder(script);
    chooseKind(script, kind, agency);
    ExpectBoxes boxes;
    // When run() returns, the modal windows are finished while the frame is still open, so its
    // state can be examined from here on.
    script.run([&] { start->startButton(mode)->click(); });
    QVERIFY(script.verify());
    QVERIFY(boxes.verify());

    // The frame is open with the menu of the kind, and the start window is hidden.
    frmMdi *frame = start->mainFrame();
    QVERIFY(frame && frame->isVisible());
    QVERIFY(!start->isVisible());
    QVERIFY(!start->folderDialog() && !start->kindWindow());
    QCOMPARE(start->cursor().shape(), Qt::ArrowCursor);
    QCOMPARE(frame->windowTitle(), u"電子成果品Quenlatシステム Ver3.0.2"_s);
    QCOMPARE(frame->statusBar()->panelText(0),
             agency == 1 ? u"発注機関-Solvane官庁営繕事業以外"_s : u"発注機関-Solvane官庁営繕事業"_s);
    QCOMPARE(g_nStartMode, mode);
    QCOMPARE(g_nDeliveryKind, kind);
    QCOMPARE(g_strAgencyFlag, QString::number(agency));
    QCOMPARE(g_nNewFolder, mode == 0 ? 1 : 0);
    QCOMPARE(g_strRootFolder, root);
    QCOMPARE(g_strLastFileOpen, root);
    QCOMPARE(deliveryServices().rootFolder(), root);
    QCOMPARE(deliveryServices().pressedButton(), kind);
    // The chosen root was also written back to the settings file, so the next folder dialog would
    // start there.
    QCOMPARE(m_program->lastOpen(), root);

    // The root holds its index file and DTD; an index file that was there is kept.
    QCOMPARE(fileContent(dtd), fileContent(shippedDtdFolder() + u'/' + QFileInfo(dtd).fileName()));
    if (mode == 0) {
        QVERIFY(QFileInfo::exists(index));
        QString report;
        if (!name.contains(u' ')) // the checker cannot take such paths
            QVERIFY2(passesDtd(index, &report), qPrintable(report));
    } else {
        QCOMPARE(fileContent(index), existing);
    }

    // Back through the menu's 前画面に戻る: the start window shows again, the values stay.
    QPointer<frmMdi> gone = frame;
    backButtonOf(*frame)->click();
    QVERIFY(start->isVisible());
    // The QPointer turns null once the frame is destroyed. That need not have happened when
    // click() returns, so QTRY_VERIFY keeps processing events until it does.
    QTRY_VERIFY(!gone);
    QCOMPARE(deliveryServices().rootFolder(), root);
    QCOMPARE(deliveryServices().pressedButton(), kind);
    QVERIFY(m_ended.isEmpty());
}

void TestRoad::roadsOneAfterAnother()
{
    const QString root = m_program->existingRoot(u"両方"_s, true, true);
    const auto start = startAt(root);
    QVERIFY(start);
    // The kinds run 0, 1, 0 with one start window, so the last round shows that nothing of the
    // construction road sticks when design is chosen again. The settings are written only before
    // the first round; later rounds find the root there because the road itself stores it.
    for (int round = 0; round < 3; ++round) {
        const int kind = round % 2;
        ModalScript script;
        takeExistingFolder(script);
        chooseKind(script, kind);
        script.run([&] { start->startButton(1)->click(); });
        QVERIFY(script.verify());
        QVERIFY(start->mainFrame());
        QCOMPARE(start->mainFrame()->menu()->findChild<QLabel *>()->text(),
                 kind == 1 ? u"営繕工事"_s : u"建築設計業務等"_s);
        QPointer<frmMdi> gone = start->mainFrame();
        // Its close box, this time.
        QVERIFY(start->mainFrame()->close());
        QTRY_VERIFY(!gone);
        QVERIFY(start->isVisible());
    }
}

void TestRoad::kindButtonsFollowTheIndexFiles_data()
{
    QTest::addColumn<int>("mode");
    QTest::addColumn<bool>("design");
    QTest::addColumn<bool>("construction");

    QTest::newRow("edit, design only") << 1 << true << false;
    QTest::newRow("inspect, construction only") << 2 << false << true;
    QTest::newRow("edit, neither") << 1 << false << false;
    QTest::newRow("inspect, both") << 2 << true << true;
}

// Each kind button depends on its own index file. With design only, button 0 is enabled and button
// 1 is not; with neither file the window still opens, but just the way back is left.
void TestRoad::kindButtonsFollowTheIndexFiles()
{
    QFETCH(int, mode);
    QFETCH(bool, design);
    QFETCH(bool, construction);
    const QString root = m_program->existingRoot(u"root"_s, design, construction);
    const auto start = startAt(root);
    QVERIFY(start);
    ModalScript script;
    takeExistingFolder(script);
    script.on<frmMain>([&](frmMain &window) {
        QCOMPARE(window.kindButton(0)->isEnabled(), design);
        QCOMPARE(window.kindButton(1)->isEnabled(), construction);
        window.backButton()->click();
    });
    script.run([&] { start->startButton(mode)->click(); });
    QVERIFY(script.verify());
    QVERIFY(!start->mainFrame());
    QVERIFY(start->isVisible());
}

void TestRoad::leavingTheRoad_data()
{
    QTest::addColumn<int>("mode");
    QTest::addColumn<QString>("how");

    QTest::newRow("戻る in the folder dialog") << 1 << u"folder back"_s;
    QTest::newRow("Escape in the folder dialog") << 2 << u"folder escape"_s;
    QTest::newRow("close box of the folder dialog") << 0 << u"folder close"_s;
    QTest::newRow("ｷｬﾝｾﾙ in the new-folder dialog") << 0 << u"name cancel"_s;
    QTest::newRow("戻る in the kind window after a new folder") << 0 << u"kind back"_s;
    QTest::newRow("close box of the kind window") << 1 << u"kind close"_s;
}

void TestRoad::leavingTheRoad()
{
    QFETCH(int, mode);
    QFETCH(QString, how);
    const QString root = m_program->existingRoot(u"root"_s, true, false);
    // A root left by an earlier road, which tells the two outcomes apart at the end: leaving at
    // the folder stage clears it, leaving at the kind window keeps it.
    deliveryServices().setRootFolder(u"/earlier/"_s);
    const auto start = startAt(mode == 0 ? m_program->deliverables : root);
    QVERIFY(start);

    ModalScript script;
    if (how.startsWith(u"folder")) {
        script.on<frmSelFolder>([how](frmSelFolder &dialog) {
            if (how == u"folder back")
                dialog.backButton()->click();
            else if (how == u"folder escape")
                QTest::keyClick(&dialog, Qt::Key_Escape);
            else
                dialog.close();
        });
    } else if (how == u"name cancel") {
        // Three handlers for two dialogs: the folder dialog gets its second one because it is
        // reached again after the name dialog has been cancelled.
        script.on<frmSelFolder>([](frmSelFolder &dialog) { dialog.newButton()->click(); });
        script.on<frmNewFolder>([](frmNewFolder &dialog) {
            // Blanks alone are no name: OK leaves the dialog open.
            dialog.nameBox()->insert(u"   "_s);
            // Return is pressed with blanks only, then a real name is added behind them before the
            // cancel. So the later check that no folder appeared covers a name that could have
            // been made.
            QTest::keyClick(dialog.nameBox(), Qt::Key_Return);
            QVERIFY(dialog.isVisible());
            dialog.nameBox()->insert(u"捨てる"_s);
            dialog.findChild<QDialogButtonBox *>()->button(QDialogButtonBox::Cancel)->click();
        });
        // The folder dialog stays open after a cancelled name; 戻る then leaves it.
        script.on<frmSelFolder>([](frmSelFolder &dialog) { dialog.backButton()->click(); });
    } else {
        if (mode == 0)
            makeNewFolder(script, u"残る"_s);
        else
            takeExistingFolder(script);
        script.on<frmMain>([how](frmMain &window) {
            if (how == u"kind back")
                window.backButton()->click();
            else
                window.close();
        });
    }
    script.run([&] { start->startButton(mode)->click(); });
    QVERIFY(script.verify());

    QVERIFY(start->isVisible());
    QVERIFY(!start->mainFrame());
    QCOMPARE(start->cursor().shape(), Qt::ArrowCursor);
    // The mode is set as soon as the button is clicked and is not taken back when the road is
    // abandoned.
    QCOMPARE(g_nStartMode, mode);
    if (how.startsWith(u"kind")) {
        // A root made by フォルダ作成 stays; no kind was chosen, so the services keep the
        // root of the road before.
        QVERIFY(mode != 0 || QFileInfo(m_program->deliverables + u"残る"_s).isDir());
        QCOMPARE(deliveryServices().rootFolder(), u"/earlier/"_s);
    } else {
        QVERIFY(g_strRootFolder.isEmpty());
        QVERIFY(deliveryServices().rootFolder().isEmpty());
        // Only the folder made at the top of the test may be there, so a cancelled name has
        // created nothing.
        QCOMPARE(QDir(m_program->deliverables).entryList(QDir::Dirs | QDir::NoDotAndDotDot),
                 QStringList{u"root"_s});
    }
    QVERIFY(!QFileInfo::exists(root + u"IDXD_B02.DTD"_s)); // nothing was set up
}

void TestRoad::newFolderNames_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("made");  ///< below the selected folder; "" when refused
    QTest::addColumn<QString>("error"); ///< the message of a refusal

    // A backslash at the start is dropped and the name is taken as relative to the selected
    // folder.
    QTest::newRow("leading backslash") << u"\\直下"_s << u"直下"_s << QString();
    QTest::newRow("backslash separates folders") << u"既存\\下の 段"_s << u"既存/下の 段"_s << QString();
    QTest::newRow("slash") << u"a/b"_s << QString() << u"フォルダ名に指定できない文字です。"_s;
    QTest::newRow("bar") << u"a|b"_s << QString() << u"フォルダ名に指定できない文字です。"_s;
    QTest::newRow("exists") << u"既存"_s << QString() << u"指定されたフォルダは既に存在します。"_s;
    // Only the last level of a path is created. A parent that does not exist makes the whole name
    // fail rather than being created on the way, which the last check of the test confirms.
    QTest::newRow("parent missing") << u"無い\\子"_s << QString() << u"規定フォルダの作成に失敗しました。"_s;
}

// Both outcomes share the typing in makeNewFolder(). A refusal shows one box and leads back to the
// folder dialog, whose selection must be unchanged; an accepted name leads on to the kind window.
void TestRoad::newFolderNames()
{
    QFETCH(QString, typed);
    QFETCH(QString, made);
    QFETCH(QString, error);
    QVERIFY(QDir().mkpath(m_program->deliverables + u"既存"_s));
    const auto start = startAt(m_program->deliverables);
    QVERIFY(start);

    ModalScript script;
    makeNewFolder(script, typed);
    if (made.isEmpty()) {
        // Refused: the dialog stays open with its selection.
        script.on<frmSelFolder>([&](frmSelFolder &dialog) {
            QCOMPARE(dialog.selectedFolder(), m_program->deliverables);
            dialog.backButton()->click();
        });
    } else {
        script.on<frmMain>([](frmMain &window) { window.backButton()->click(); });
    }
    ExpectBoxes boxes;
    if (!error.isEmpty())
        boxes.expect({error, controls::AnswerOk, u"エラー"_s});
    script.run([&] { start->startButton(0)->click(); });
    QVERIFY(script.verify());
    QVERIFY(boxes.verify());
    if (!made.isEmpty()) {
        QVERIFY(QFileInfo(m_program->deliverables + made).isDir());
        // The row gives the result with slashes. For "既存\\下の 段" the expected root is the
        // deliverables folder, then 既存 and 下の 段 in native form, then a closing separator.
        QCOMPARE(g_strRootFolder,
                 m_program->deliverables + QDir::toNativeSeparators(made) + platform::separator());
    }
    QVERIFY(!QFileInfo::exists(m_program->deliverables + u"無い"_s));
}

void TestRoad::folderDialogStartsAt_data()
{
    QTest::addColumn<QString>("lastOpen"); ///< "<deliverables>" stands for the deliverables' folder
    QTest::addColumn<QString>("opened");   ///< likewise; "<program>" the program folder

    QTest::newRow("the last root") << u"<deliverables>既存/"_s << u"<deliverables>既存/"_s;
    // Neither 消えた nor 下 exists, so the search climbs two levels and stops at the deliverables
    // folder.
    QTest::newRow("gone: its deepest folder that is there")
        << u"<deliverables>消えた/下/"_s << u"<deliverables>"_s;
    // An empty, foreign or senseless path has no existing folder to climb to, so this row and the
    // next two fall back to the program folder, without a message.
    QTest::newRow("none") << QString() << u"<program>"_s;
    QTest::newRow("a drive of another system") << u"Q:\\成果品\\"_s << u"<program>"_s;
    QTest::newRow("garbage") << u"??*"_s << u"<program>"_s;
}

void TestRoad::folderDialogStartsAt()
{
    QFETCH(QString, lastOpen);
    QFETCH(QString, opened);
    QVERIFY(QDir().mkpath(m_program->deliverables + u"既存"_s));
    // Takes its text by value because replace() changes it in place. The placeholders are needed
    // because the rows are built without the temporary paths, which differ from row to row.
    const auto expand = [&](QString text) {
        // As the settings file holds it, with the system's separator.
        return QDir::toNativeSeparators(
            text.replace(u"<deliverables>"_s, m_program->deliverables).replace(u"<program>"_s, fAppPath()));
    };
    const auto start = startAt(expand(lastOpen));
    QVERIFY(start);
    ModalScript script;
    script.on<frmSelFolder>([&](frmSelFolder &dialog) {
        QCOMPARE(dialog.selectedFolder(), expand(opened));
        dialog.backButton()->click();
    });
    ExpectBoxes boxes;
    script.run([&] { start->startButton(1)->click(); });
    QVERIFY(script.verify());
    QVERIFY(boxes.verify());
}

void TestRoad::foreignDtdNames_data()
{
    QTest::addColumn<QStringList>("files"); ///< relative to the root; "name -> target" a link
    QTest::addColumn<QString>("refused");   ///< the name in the message; "" when taken

    QTest::newRow("no DTD anywhere") << QStringList{u"INDEX_D.XML"_s} << QString();
    QTest::newRow("known names") << QStringList{u"IDXD_B02.DTD"_s, u"DRAWING/DRAW_B02.DTD"_s} << QString();
    // The search finds DTD files whatever the case of their ending, even two levels down, but the
    // name is compared with its case, so rep_b02.dtd is found and then refused.
    QTest::newRow("known name in lower case below")
        << QStringList{u"IDXD_B02.DTD"_s, u"REPORT/ORG/rep_b02.dtd"_s} << u"rep_b02.dtd"_s;
    QTest::newRow("another version") << QStringList{u"PLAN/PLAN_B01.DTD"_s} << u"PLAN_B01.DTD"_s;
    // The files in the root come before those in subfolders, although A sorts before X, and only
    // the first foreign name is reported.
    QTest::newRow("first in the root, then below") << QStringList{u"X.dtd"_s, u"A/B.DTD"_s} << u"X.dtd"_s;
    // The linked folder holds BAD.DTD, so following the link would end in a refusal.
    QTest::newRow("a folder link is not followed") << QStringList{u"out -> ../outside"_s} << QString();
    QTest::newRow("a file link is judged by its name")
        << QStringList{u"LINK.DTD -> ../outside/BAD.DTD"_s} << u"LINK.DTD"_s;
}

void TestRoad::foreignDtdNames()
{
    QFETCH(QStringList, files);
    QFETCH(QString, refused);
    const QString root = m_program->existingRoot(u"root"_s, true, false);
    // Lies beside the root, not in it, so it can be reached only through the links of the last two
    // rows. The files all get the same content, which leaves their names to decide the outcome.
    writeFile(m_program->deliverables + u"outside/BAD.DTD"_s, "<!ELEMENT x ANY>");
    for (const QString &file : files) {
        // The part behind the arrow is the target, the part before it the link. "out ->
        // ../outside" makes a link named out in the root that leads to the outside folder next to
        // the root.
        if (file.contains(u" -> "_s))
            REQUIRE_LINK(QDir::toNativeSeparators(root + file.section(u" -> "_s, 1)),
                         QDir::toNativeSeparators(root + file.section(u" -> "_s, 0, 0)));
        else
            writeFile(root + file, "<!ELEMENT x ANY>");
    }
    const auto start = startAt(root);
    QVERIFY(start);

    ModalScript script;
    takeExistingFolder(script);
    ExpectBoxes boxes;
    if (refused.isEmpty()) {
        script.on<frmMain>([](frmMain &window) { window.backButton()->click(); });
    } else {
        boxes.expect({u"DTDファイルのバージョンが不正です："_s + refused, controls::AnswerOk, u"エラー"_s});
        script.on<frmSelFolder>([](frmSelFolder &dialog) { dialog.backButton()->click(); });
    }
    script.run([&] { start->startButton(1)->click(); });
    QVERIFY(script.verify());
    QVERIFY(boxes.verify());
}

void TestRoad::unreadableSubfolder()
{
    const QString root = m_program->existingRoot(u"root"_s, true, false);
    QVERIFY(QDir().mkpath(root + u"閉じた"_s));
    // An empty result means that the folder is now closed; otherwise it holds the reason why that
    // cannot be done here, which becomes the text of the skip.
    const QString whyOpen = closeToUser(root + u"閉じた"_s);
    if (!whyOpen.isEmpty())
        QSKIP(qPrintable(whyOpen));
    const auto start = startAt(root);
    QVERIFY(start);
    ModalScript script;
    takeExistingFolder(script);
    // The search ends with the error box; the dialog stays open.
    script.on<frmSelFolder>([](frmSelFolder &dialog) { dialog.backButton()->click(); });
    ExpectBoxes boxes{
        {u"書き込みできません。( 70)"_s, controls::AnswerOk, u"エラー:frmSelFolder/cmdOK_Click"_s}};
    script.run([&] { start->startButton(1)->click(); });
    // Access is given back before the checks, because a failing QVERIFY returns at once and the
    // temporary folder could then not be removed completely.
    setMode(root + u"閉じた"_s, 0755);
    QVERIFY(script.verify());
    QVERIFY(boxes.verify());
}

void TestRoad::readOnlyRoot()
{
    // An inspected deliverable on a medium that cannot be written: the index file and the
    // folder are read-only, the DTD is there.
    const QString root = m_program->existingRoot(u"読み取り 専用"_s, true, false);
    // With the DTD already in place the road has no need to add a file to the folder, which is
    // about to become read-only.
    QVERIFY(QFile::copy(shippedDtdFolder() + u"/IDXD_B02.DTD"_s, root + u"IDXD_B02.DTD"_s));
    const QByteArray content = fileContent(root + u"INDEX_D.XML"_s);
    setMode(root + u"INDEX_D.XML"_s, 0444);
    setMode(root, 0555);
    const auto start = startAt(root);
    QVERIFY(start);
    ModalScript script;
    takeExistingFolder(script);
    chooseKind(script, 0);
    // One notice about the read-only file is expected, after which the road still goes on to the
    // frame.
    ExpectBoxes boxes{{u"読み取り専用ファイルです。"_s, controls::AnswerOk, u"確認"_s}};
    script.run([&] { start->startButton(2)->click(); });
    // Made writable before the first check, so that the temporary folder can be deleted even if a
    // check fails.
    setMode(root, 0755);
    QVERIFY(script.verify());
    QVERIFY(boxes.verify());
    QVERIFY(start->mainFrame() && start->mainFrame()->isVisible());
    QCOMPARE(fileContent(root + u"INDEX_D.XML"_s), content);
    QVERIFY(start->mainFrame()->close());
}

void TestRoad::missingProgramDtdIsSilent()
{
    // Removes the copy belonging to this test's own program folder; the shipped DTD stays
    // untouched.
    QVERIFY(QFile::remove(m_program->folder + u"/DTD/IDXC_B02.DTD"_s));
    const auto start = startAt(m_program->deliverables);
    QVERIFY(start);
    ModalScript script;
    makeNewFolder(script, u"NODTD"_s);
    chooseKind(script, 1);
    ExpectBoxes boxes;
    script.run([&] { start->startButton(0)->click(); });
    QVERIFY(script.verify());
    QVERIFY(boxes.verify());
    QVERIFY(start->mainFrame());
    // The index file is written all the same, and the DTD is simply absent from the new root.
    QCOMPARE(QDir(m_program->deliverables + u"NODTD"_s).entryList(QDir::Files),
             QStringList{u"INDEX_C.XML"_s});
}

void TestRoad::brokenIndexFile()
{
    const QString root = m_program->existingRoot(u"壊れた"_s, false, false);
    // Well-formed XML with the wrong root element. The kind button needs only the file to exist,
    // so the wrong content comes to light when the index is read after the choice.
    writeFile(root + u"INDEX_C.XML"_s, "<?xml version=\"1.0\" encoding=\"Shift_JIS\"?>\r\n<other/>\r\n");
    const auto start = startAt(root);
    QVERIFY(start);
    ModalScript script;
    takeExistingFolder(script);
    chooseKind(script, 1);
    // The reader's message comes while the frame is already open.
    bool frameOpen = false;
    // The last member of the entry is called while the box is showing. The window state has to be
    // sampled there, since a look after run() could not tell whether the frame opened before or
    // after the message.
    ExpectBoxes boxes{
        {u"予期しないファイル形式です。\n"_s + root + u"INDEX_C.XML: <constdata> タグは存在しません。"_s,
         controls::AnswerOk, u"Velmora2012"_s,
         [&] { frameOpen = start->mainFrame() && start->mainFrame()->isVisible() && !start->isVisible(); }}};
    script.run([&] { start->startButton(1)->click(); });
    QVERIFY(script.verify());
    QVERIFY(boxes.verify());
    QVERIFY(frameOpen);
    frmMdi *frame = start->mainFrame();
    QVERIFY(frame && frame->isVisible());
    // The message does not lock the user out: the menu works, the DTD was copied and the way back
    // is open.
    QVERIFY(frame->menu()->isEnabled());
    QVERIFY(QFileInfo::exists(root + u"IDXC_B02.DTD"_s));
    QPointer<frmMdi> gone = frame;
    backButtonOf(*frame)->click();
    QTRY_VERIFY(!gone);
    QVERIFY(start->isVisible());
}

void TestRoad::missingSettingsFile()
{
    // Built directly instead of through startAt(), which would write the very file that has to be
    // absent.
    frmStart start(deliveryServices());
    ExpectBoxes boxes{{u"設定ファイルが存在しません。\n"_s +
                           QDir::toNativeSeparators(m_program->folder + u"/TovraEC.ini"_s),
                       controls::AnswerOk, u"エラー"_s}};
    QVERIFY(!start.Form_Load());
    QVERIFY(boxes.verify());
    QVERIFY(!start.isVisible());
}

void TestRoad::settingsFileGoneDuringTheRoad()
{
    const QString root = m_program->existingRoot(u"root"_s, true, false);
    const auto start = startAt(root);
    QVERIFY(start);
    ModalScript script;
    // The file must exist while the start window loads, so it is deleted only here, right before
    // OK makes the program use it again.
    script.on<frmSelFolder>([](frmSelFolder &dialog) {
        QVERIFY(QFile::remove(settingsFilePath()));
        dialog.okButton()->click();
    });
    ExpectBoxes boxes{
        {u"設定ファイルが存在しません。\n"_s + settingsFilePath(), controls::AnswerOk, u"エラー"_s}};
    script.run([&] { start->startButton(1)->click(); });
    QVERIFY(script.verify());
    QVERIFY(boxes.verify());
    // The program asks to end once, with code 1. As the hook returns, the code behind that request
    // carries on, and the next two checks show that it neither opens a frame nor sets up the root.
    QCOMPARE(m_ended, QList<int>{1});
    QVERIFY(!start->mainFrame());
    QVERIFY(!QFileInfo::exists(root + u"IDXD_B02.DTD"_s));
}

void TestRoad::secondInstance()
{
    // Written so that a missing settings file cannot be the reason for the refusal tested here.
    m_program->writeSettings(QString());
    // Plays the part of the first instance and has to stay alive across Form_Load(). The private
    // runtime folder set in initTestCase() keeps a program that the user is running from holding
    // this lock already.
    const platform::InstanceLock running(u"Velmora2012"_s);
    QCOMPARE(running.state(), platform::InstanceLock::State::Taken);
    frmStart start(deliveryServices());
    ExpectBoxes boxes{
        {u"電子成果品Quenlatシステムは既に起動しています"_s, controls::AnswerOk, u"Velmora2012"_s}};
    QVERIFY(!start.Form_Load());
    QVERIFY(boxes.verify());
}

void TestRoad::exitAsksFirst()
{
    const auto start = startAt(QString());
    QVERIFY(start);
    QCOMPARE(start->windowTitle(), u"電子成果品Quenlatシステム  Ver3.0.2"_s);
    const QStringList captions = {u"新規作成"_s, u"編　  集"_s, u"検　　査"_s};
    for (int mode = 0; mode < 3; ++mode)
        QCOMPARE(start->startButton(mode)->text(), captions[mode]);
    QCOMPARE(start->exitButton()->text(), u"終　　了"_s);
    // The backslash is not among the forbidden characters because newFolderNames() relies on it as
    // the separator between folders.
    QCOMPARE(g_strBadChars, u"/:,;*?\"<>|"_s);
    {
        ExpectBoxes boxes{{kExitQuestion, controls::AnswerNo, u"終了確認"_s}};
        start->exitButton()->click();
        QVERIFY(boxes.verify());
        QVERIFY(start->isVisible());
    }
    {
        // Two questions in a fixed order: Escape is answered with No and the window stays, then
        // close() asks again and the Yes lets it go.
        ExpectBoxes boxes{{kExitQuestion, controls::AnswerNo, u"終了確認"_s},
                          {kExitQuestion, controls::AnswerYes, u"終了確認"_s}};
        QTest::keyClick(start.get(), Qt::Key_Escape);
        QVERIFY(start->isVisible());
        QVERIFY(start->close());
        QVERIFY(boxes.verify());
        QVERIFY(!start->isVisible());
    }
}

// The class with Q_OBJECT is defined in this source file, so its moc output has to be included
// here, behind the definition.
QTEST_MAIN(TestRoad)
#include "test_road.moc"
