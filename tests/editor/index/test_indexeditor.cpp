/*
 * Drives the index editor window for design services and construction works against real index
 * files in a temporary folder. A table of item numbers per kind lets one test body serve both. The
 * usual path is to write an index file, set the start mode, open the editor, act on its widgets,
 * and then compare boxes, model, files and message boxes. A fake shell plays the application
 * around the window and records what the editor asks of it. Globals, shell and root folder are
 * shared and reset before each run, so file, mode and expected boxes must be in place before the
 * editor is opened.
 */
#include "common/fileroutines.h"
#include "common/globals.h"
#include "common/programfolder.h"
#include "common/settings.h"
#include "construction_index/egyomu.h"
#include "controls/colorvalue.h"
#include "controls/datebox.h"
#include "controls/filedialog.h"
#include "controls/grid.h"
#include "controls/plaintext.h"
#include "controls/statusbar.h"
#include "controls/textbox.h"
#include "design_index/gyomu.h"
#include "editor/index/indexeditor.h"
#include "platform/associations.h"
#include "platform/codepage.h"
#include "platform/environment.h"
#include "platform/files.h"
#include "support/boxes.h"
#include "support/scratch.h"
#include "support/testdesktop.h"
#include "support/windows.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QContextMenuEvent>
#include <QDate>
#include <QDir>
#include <QGuiApplication>
#include <QInputMethod>
#include <QInputMethodEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QTabBar>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTest>
#include <QUrl>

#include <optional>

using namespace Qt::StringLiterals;

namespace {

/// The items that the two kinds have in the same place, by kind.
struct Twin {
    // Gives the tests the model factory, the list of boxes and the window caption of the kind.
    const IndexEditorKind &kind;
    const char *fileName;
    // Root element that the reader looks for; the message after a failed read names it.
    const char *root;
    int name;    ///< 業務名称 / 工事名称
    int amount;  ///< 契約金額: digits
    int list;    ///< 業務種別 / 工種: a list joined with ","
    int content; ///< 業務内容 / 工事内容: the multi-line box
    int orderer; ///< 発注者コード, with its picker
    int ordererName;
    int code; ///< 受注者コード
    int contractor;
    int start; ///< the two dates
    int end;
    // Compared with the value that g_nListKind holds when the editor asks for the picker.
    int listPicker; ///< the list kind of the list item's picker
    int ordererPicker;
    const char *codeKey;
    // Key in the Param section of the settings under which the contractor's name is remembered.
    const char *nameKey;
};

// Kind 0 is design services and kind 1 construction works. The value indexes the table directly,
// so it must be one of these two.
const Twin &twin(int kind)
{
    // The rows are positional and follow the member order of Twin, so a member inserted there
    // shifts every number after it. The table is static because callers keep references into it
    // for the length of a test.
    static const Twin twins[] = {
        {gyomuKind(), "INDEX_D.XML", "gyomudata", 17, 19, 18, 22, 24, 25, 27, 28, 20, 21, 0, 1, "OrderCode",
         "OrderName"},
        {egyomuKind(), "INDEX_C.XML", "constdata", 33, 38, 36, 41, 43, 44, 46, 47, 39, 40, 3, 5,
         "ContractorCode", "ContractorName"},
    };
    return twins[kind];
}

/// The shell of a test: the deliverable's root, and the menu, the result window and the
/// picker, which note how they were used.
struct FakeShell : editor::Shell, editor::Deliverable, editor::MenuCallbacks {
    // Has to end with a separator, as file names are appended to it without one.
    QString root;
    // Path handed out for the temporary file that the display button writes and passes to the
    // browser.
    QString display;
    // Values in the order received. closingAsks() sees 1 when the user refuses to close and 0 when
    // the window closes.
    QList<int> cancels;
    // Counts the calls that enable the menu; calls that disable it leave the number alone.
    int menuEnabled = 0;
    int checks = 0;
    ErrorCount counted;
    QList<int> listKinds;
    // Plays the user's choice in the picker. When it is empty, the picker comes back with nothing
    // chosen.
    std::function<void(editor::IndexInputs &)> pick;

    // The shell hands out itself for both roles, so a test finds every record in one object.
    editor::Deliverable &deliverable() override { return *this; }
    editor::MenuCallbacks &menu() override { return *this; }
    void showCheckResult(QWidget *) override
    {
        ++checks;
        // Copied at the moment of the call, because the next check zeroes the global counts and a
        // later look would show other figures.
        counted = g_errCount;
    }
    QIcon exitPicture() override { return {}; }
    void showListSelect(QWidget *, editor::IndexInputs &target) override
    {
        // The editor passes the list kind through a global and not as an argument, so it has to be
        // read during the call.
        listKinds.append(g_nListKind);
        if (pick)
            pick(target);
    }

    int pressedButton() const override { return 0; }
    QString rootFolder() const override { return root; }
    // These answers only satisfy the interface: they do nothing and return false.
    bool fncMkUnderDir(const QString &, int, int) override { return false; }
    bool fncChkcmdOk2(int) override { return false; }
    bool fncChkDTDFile(const QString &, const QString &) override { return false; }
    bool fncCopyFile(const QString &, const QString &) override { return false; }
    bool fncCopyDTDFile(const QString &, const QString &) override { return false; }
    bool fncCreateXML(const QString &, int) override { return false; }
    QString SetTMPXMLDirectory(bool) override { return display; }

    void setCancle(int value) override { cancels.append(value); }
    void SetAllNodesBold() override {}
    void mGamenOpen(int, const QString &) override {}
    QString menuTag() const override { return {}; }
    void setMenuEnabled(bool enabled) override { menuEnabled += enabled ? 1 : 0; }
};

// Same form as the date boxes show and the model stores, for example 2012-04-01.
QString today()
{
    return QDate::currentDate().toString(u"yyyy-MM-dd"_s);
}

/// Types the text key by key; Japanese characters come as the keys that an input method
/// would confirm, "\n" as Enter.
void typeText(QWidget *widget, const QString &text)
{
    // Goes through UTF-16 units, so a character outside the basic plane would arrive as two
    // separate keys. The texts used here have none.
    for (const QChar c : text) {
        if (c == u'\n') {
            QTest::keyClick(widget, Qt::Key_Return);
        } else if (c.unicode() < 0x80) {
            QTest::keyClick(widget, char(c.unicode()));
        } else {
            // The character form of keyClick takes a plain char and cannot carry kanji. The key
            // code is 0 here, so the character travels only in the event's text, and a filter has
            // to look at that text to accept or refuse it.
            QKeyEvent press(QEvent::KeyPress, 0, Qt::NoModifier, QString(c));
            QApplication::sendEvent(widget, &press);
            QKeyEvent release(QEvent::KeyRelease, 0, Qt::NoModifier, QString(c));
            QApplication::sendEvent(widget, &release);
        }
    }
}

// Expected tooltips pass through the same conversion as those of the window, so tests can be
// written with the bare text.
QString tip(const QString &text)
{
    return controls::plainToolTip(text);
}

// Text on the screen, which may be ahead of editor.model().text(item): a typed entry reaches the
// model only when its box is left. Tests compare both to tell showing from storing.
QString textOf(IndexEditor &editor, int item)
{
    return editor.box(item)->text();
}

QWidget *widgetOf(IndexEditor &editor, int item)
{
    return editor.box(item)->widget();
}

} // namespace

// Qt Test calls initTestCase() once, init() and cleanup() around every data row, and each slot
// ending in _data before the slot of the same name to supply its rows. The slots share the members
// below, so whatever a test changes there must be reset by init() or by the test itself.
class TestIndexEditor : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void init();
    void cleanup();

    void opensANewDeliverable_data();
    void opensANewDeliverable();
    void newDeliverableKeepsSavedValues_data();
    void newDeliverableKeepsSavedValues();
    void editModeChecksAsItOpens_data();
    void editModeChecksAsItOpens();
    void inspectModeIsReadOnly_data();
    void inspectModeIsReadOnly();
    void typingFilters_data();
    void typingFilters();
    void inputMethodIsOffInCodeAndNumberBoxes_data();
    void inputMethodIsOffInCodeAndNumberBoxes();
    void pasteKeepsWhatTheBoxTakes_data();
    void pasteKeepsWhatTheBoxTakes();
    void saveWritesWhatTheScreenShows_data();
    void saveWritesWhatTheScreenShows();
    void saveRefusesReadOnlyAndWritesMissingFile_data();
    void saveRefusesReadOnlyAndWritesMissingFile();
    void failedReadLeavesEmptyModelAndAsks_data();
    void failedReadLeavesEmptyModelAndAsks();
    void failedReadKeepsTodaysDates_data();
    void failedReadKeepsTodaysDates();
    void failedSaveKeepsEntries_data();
    void failedSaveKeepsEntries();
    void facesCarryTheirOwnTooltips_data();
    void facesCarryTheirOwnTooltips();
    void mediaKindSetsFormat_data();
    void mediaKindSetsFormat();
    void datesGoThroughTheirBoxes_data();
    void datesGoThroughTheirBoxes();
    void pickersWriteAndStore_data();
    void pickersWriteAndStore();
    void tabsEnableWhatTheyShow();
    void closingAsks_data();
    void closingAsks();
    void displayAndGuidesFollowTheWindow_data();
    void displayAndGuidesFollowTheWindow();
    void displayWithoutBrowser_data();
    void displayWithoutBrowser();
    void rightClickEmptiesTheClipboard();
    void hiddenCommands_data();
    void hiddenCommands();

private:
    /// Writes the kind's file into the root, with the values given.
    void writeIndex(int kind, const QList<QPair<int, QString>> &values = {});
    std::unique_ptr<IndexModel> readBack(int kind);
    std::unique_ptr<IndexEditor> open(int kind);
    /// Paths as the system writes them.
    QString at(const QString &path) const { return QDir::toNativeSeparators(m_temp.filePath(path)); }
    // Plain concatenation, which relies on init() leaving a separator at the end of the root.
    QString indexPath(int kind) const { return m_shell.root + QString::fromLatin1(twin(kind).fileName); }

    // Declared before the desktop, so it is destroyed after it and the folder still exists while
    // the desktop is torn down.
    QTemporaryDir m_temp;
    FakeShell m_shell;
    // Optional because it needs the path of the temporary folder, which initTestCase() first
    // verifies. It then lives for the whole run, so a test that changes it has to change it back.
    std::optional<TestDesktop> m_desktop;
};

// Prepares what stays the same for the whole run: the fake desktop, the guide files and the
// program folder.
void TestIndexEditor::initTestCase()
{
    QVERIFY(m_temp.isValid());
    m_desktop.emplace(m_temp.path());
    // Both kinds get the same entries. The first digit of a page tells the document and the second
    // the tab: 12 is point.pdf for the second tab and 22 is guide.pdf for the second tab. A wrong
    // button or tab therefore shows up as a wrong page.
    QByteArray guides;
    for (const char *section : {"DESIGN_GYOMU", "CONST_GYOMU"})
        guides +=
            QByteArray("[") + section +
            "]\r\nPOINT_FILE1=point.pdf\r\nPOINT_PAGE1=11\r\nPOINT_FILE2=point.pdf\r\nPOINT_PAGE2=12\r\n"
            "GUIDE_FILE1=guide.pdf\r\nGUIDE_PAGE1=21\r\nGUIDE_FILE2=guide.pdf\r\nGUIDE_PAGE2=22\r\n";
    writeFile(at(u"prog/PDFFile/PdfSearch.ini"_s), guides);
    writeFile(at(u"prog/PDFFile/point.pdf"_s), "%PDF-1.4\n");
    writeFile(at(u"prog/PDFFile/guide.pdf"_s), "%PDF-1.4\n");
    platform::setProgramFolder(at(u"prog"_s));
}

// Runs before every data row and puts back everything that tests change: globals, the shell's
// records, the root folder and the settings file.
void TestIndexEditor::init()
{
    resetGlobals();
    // With the flag at 0 the orderer picker is offered for both kinds; pickersWriteAndStore() sets
    // 1 to see it hidden for design services.
    g_strAgencyFlag = u"0"_s;
    m_shell = FakeShell{};
    // The path is spelled out because the line above has just emptied m_shell.root. Removing the
    // folder first keeps an index file of the previous row from being read by the next.
    QDir(at(u"root"_s)).removeRecursively();
    m_shell.root = at(u"root"_s) + platform::separator();
    m_shell.display = at(u"temp/tovraectemp/temporary.xml"_s);
    QVERIFY(QDir().mkpath(m_shell.root));
    // The folder must exist before the display button writes its temporary file there.
    QVERIFY(QDir().mkpath(at(u"temp/tovraectemp"_s)));
    // Written afresh for each row, as saving a new deliverable or opening another file changes it.
    // The contractor names here are the ones that new deliverables are expected to take over.
    writeFile(settingsFilePath(), platform::toSjis(u"[Path]\r\nDTD=DTD\r\n\r\n[Param]\r\nOrderCode=K-01\r\n"
                                                   u"OrderName=設計 事務所\r\nContractorCode=C-02\r\n"
                                                   u"ContractorName=建設 株式会社\r\n"_s));
}

// The clipboard belongs to the application and outlives a test, so text left in it could reach the
// next one.
void TestIndexEditor::cleanup()
{
    QGuiApplication::clipboard()->clear();
}

// Without values it writes a valid index file whose items are empty. A failed QVERIFY returns from
// this helper only: the test is marked as failed, but its body goes on.
void TestIndexEditor::writeIndex(int kind, const QList<QPair<int, QString>> &values)
{
    const auto model = twin(kind).kind.makeModel();
    // The pairs hold item then value, while the model takes value then item.
    for (const auto &[item, value] : values)
        model->setValueFromTextBox(value, item);
    QVERIFY(model->saveXml(indexPath(kind)));
}

// Reads the file into a fresh model, so the comparison is with what reached the disk and not with
// what the editor still holds.
std::unique_ptr<IndexModel> TestIndexEditor::readBack(int kind)
{
    auto model = twin(kind).kind.makeModel();
    // QVERIFY expands to a return without a value, which does not compile in a function that
    // returns a pointer. The lambda gives it a void function to leave.
    [&] { QVERIFY(model->readXml(indexPath(kind))); }();
    return model;
}

std::unique_ptr<IndexEditor> TestIndexEditor::open(int kind)
{
    // Reading the file, filling in defaults, running the check and showing message boxes all
    // happen in this call. The index file, g_nStartMode and any ExpectBoxes must therefore be
    // ready before it.
    auto editor = std::make_unique<IndexEditor>(twin(kind).kind, m_shell, nullptr);
    // A fixed size keeps the layout the same for each test. The window is not shown yet; tests
    // that type or move the focus call showActive() first.
    editor->resize(1100, 700);
    return editor;
}

// One row per kind. The column's name and type must match QFETCH(int, kind), and the values index
// twin().
static void addKinds()
{
    QTest::addColumn<int>("kind");
    QTest::newRow("design services") << 0;
    QTest::newRow("construction works") << 1;
}

void TestIndexEditor::opensANewDeliverable_data()
{
    addKinds();
}

// Opens a file without values in new mode, so whatever appears comes from the defaults or from the
// remembered contractor in the settings.
void TestIndexEditor::opensANewDeliverable()
{
    QFETCH(int, kind);
    const Twin &t = twin(kind);
    writeIndex(kind);
    g_nStartMode = kModeNew;
    // An empty list means that opening must raise no message box at all.
    ExpectBoxes boxes;
    const auto editor = open(kind);
    QVERIFY(boxes.verify());

    QCOMPARE(editor->windowTitle(), QString::fromUtf16(t.kind.window.caption));
    // The window has no title bar inside the main frame: its caption shows whole at its top.
    showActive(*editor);
    auto *caption = editor->findChild<QLabel *>(u"lblCaption"_s);
    QVERIFY(caption && caption->isVisible());
    QCOMPARE(caption->text(), QString::fromUtf16(t.kind.window.caption));
    QCOMPARE(caption->textFormat(), Qt::PlainText);
    // The label's inner area must be at least as large as the text in its own font; otherwise part
    // of the caption would be cut off.
    QVERIFY(caption->contentsRect().width() >= caption->fontMetrics().horizontalAdvance(caption->text()));
    QVERIFY(caption->contentsRect().height() >= caption->fontMetrics().height());
    // Both points are mapped to the window, as the label and the tabs may have different parents.
    // The caption's lower edge must not reach below the top of the tabs.
    QVERIFY(caption->mapTo(editor.get(), QPoint(0, caption->height())).y() <=
            editor->tabs()->mapTo(editor.get(), QPoint()).y());
    // The check runs on opening only in the edit and inspect modes.
    QCOMPARE(m_shell.checks, 0);
    // Medium 1 of 1, a CD-R in ISO9660LEVEL1, today as both dates, the remembered contractor.
    QCOMPARE(textOf(*editor, kMediaNumber), u"1"_s);
    QCOMPARE(textOf(*editor, kMediaCount), u"1"_s);
    QCOMPARE(editor->comboFace(kMediaKind)->currentText(), u"CD-R"_s);
    QCOMPARE(textOf(*editor, kMediaKind), u"CD-R"_s);
    QCOMPARE(textOf(*editor, kMediaFormat), u"ISO9660LEVEL1"_s);
    QCOMPARE(widgetOf(*editor, kMediaFormat)->toolTip(), tip(u"ISO9660LEVEL1と記入する"_s));
    // The face and the model are compared separately: the default must be stored as well as shown,
    // or a save without any typing would lose it.
    for (int date : {t.start, t.end}) {
        QCOMPARE(editor->dateFace(date)->text(), today());
        QCOMPARE(editor->model().text(date), today());
    }
    QCOMPARE(textOf(*editor, t.code), kind == 0 ? u"K-01"_s : u"C-02"_s);
    QCOMPARE(editor->model().text(t.contractor), kind == 0 ? u"設計 事務所"_s : u"建設 株式会社"_s);
    QCOMPARE(editor->model().text(kMediaKind), u"CD-R"_s);
    QCOMPARE(editor->model().text(kMediaFormat), u"ISO9660LEVEL1"_s);
    // Item 34, the field of the works, is a combo box with a default of its own that only
    // construction works have.
    if (kind == 1) {
        QCOMPARE(editor->comboFace(34)->currentText(), u"建築"_s);
        QCOMPARE(editor->model().text(34), u"建築"_s);
    }

    // Notes emptied; sizes shown; the status bar; tabs with their captions and guides.
    for (QLabel *note : editor->findChildren<QLabel *>()) {
        if (note->objectName() == u"Label5"_s || note->objectName().startsWith(u"lblSetu"_s) ||
            note->objectName() == u"Lblsetu"_s)
            QCOMPARE(note->text(), QString());
    }
    // Uses the same size function as the expected source of the figure, so this tests the label's
    // wording and the folder measured, not the arithmetic.
    const QString size = u"合計サイズ： "_s + fFolderSizeMB(m_shell.root) + u" MB"_s;
    QCOMPARE(editor->findChild<QLabel *>(u"lblSize0"_s)->text(), size);
    QCOMPARE(editor->findChild<QLabel *>(u"lblSize1"_s)->text(), size);
    QCOMPARE(editor->statusBar()->panelText(0), u"ｽﾃｰﾀｽ"_s);
    QCOMPARE(editor->statusBar()->panelCount(), 3);
    QCOMPARE(editor->tabs()->currentIndex(), 0);
    QCOMPARE(editor->tabs()->tabText(0), kind == 0 ? u"業務情報　"_s : u"工事情報"_s);
    QCOMPARE(editor->tabs()->tabToolTip(1), tip(u"施設情報の管理項目を記入する"_s));
    QCOMPARE(g_nIndexTab, 0);

    // Design services start yellow: the single-line boxes and the media kind.
    const QColor yellow = controls::colorValue(0x0000FFFF);
    // An equality of two conditions: the name box must be yellow for design services and must not
    // be yellow for construction works.
    QCOMPARE(editor->box(t.name)->backColor() == yellow, kind == 0);
    QVERIFY(editor->box(t.content)->backColor() != yellow);
    // The hidden commands are there and never shown.
    for (const QString &name : {u"cmdXmlFileCreate"_s, u"cmdXmlFileOpen"_s, u"cmdCsvFileOpen"_s}) {
        // isHidden() is true only for a widget hidden by itself. A negated isVisible() would also
        // pass for a button that merely stands on another tab.
        auto *button = editor->findChild<QPushButton *>(name);
        QVERIFY2(button && button->isHidden(), qPrintable(name));
    }
}

void TestIndexEditor::newDeliverableKeepsSavedValues_data()
{
    addKinds();
}

void TestIndexEditor::newDeliverableKeepsSavedValues()
{
    // Reopening a new deliverable's editor keeps what the user saved; only empty items take
    // the defaults and the remembered contractor.
    QFETCH(int, kind);
    const Twin &t = twin(kind);
    // Five items are filled, while the media count, the end date and the contractor's name stay
    // empty. Saved and defaulted items thus sit side by side in one file.
    writeIndex(kind, {{kMediaNumber, u"2"_s},
                      {kMediaKind, u"DVD-R"_s},
                      {kMediaFormat, u"UDF"_s},
                      {t.start, u"2012-04-01"_s},
                      {t.code, u"777"_s}});
    g_nStartMode = kModeNew;
    const auto editor = open(kind);
    QCOMPARE(textOf(*editor, kMediaNumber), u"2"_s);
    QCOMPARE(textOf(*editor, kMediaCount), u"1"_s);
    QCOMPARE(editor->comboFace(kMediaKind)->currentText(), u"DVD-R"_s);
    QCOMPARE(textOf(*editor, kMediaFormat), u"UDF"_s);
    // The tooltip has to follow the saved format and not the default one.
    QCOMPARE(widgetOf(*editor, kMediaFormat)->toolTip(), tip(u"UDFと記入する"_s));
    QCOMPARE(editor->dateFace(t.start)->text(), u"2012-04-01"_s);
    QCOMPARE(editor->dateFace(t.end)->text(), today());
    QCOMPARE(textOf(*editor, t.code), u"777"_s);
    QCOMPARE(editor->model().text(t.code), u"777"_s);
    // Code and name are filled in independently: the saved code 777 stays, while the empty name
    // still takes the remembered contractor.
    QCOMPARE(textOf(*editor, t.contractor), kind == 0 ? u"設計 事務所"_s : u"建設 株式会社"_s);
}

void TestIndexEditor::editModeChecksAsItOpens_data()
{
    addKinds();
}

void TestIndexEditor::editModeChecksAsItOpens()
{
    QFETCH(int, kind);
    const Twin &t = twin(kind);
    // The bare ampersand in the orderer's name is what brings up the warning about reserved
    // characters.
    writeIndex(kind, {{t.name, u"第一庁舎"_s}, {t.ordererName, u"A&B"_s}});
    g_nStartMode = kModeEdit;
    g_errCount.required = 1000; // zeroed before the check
    // After the check's result, the warning about a reserved character.
    ExpectBoxes boxes{{u"XMLの予約文字が実体参照以外で\n記入されている可能性があります。"_s,
                       controls::AnswerOk, u"確認"_s, [this] { QCOMPARE(m_shell.checks, 1); }}};
    // The callback given with the expected box runs while the warning is up. It finds one check
    // already counted, which fixes the order: first the result, then the warning.
    const auto editor = open(kind);
    QVERIFY(boxes.verify());
    // No defaults; the check ran and showed its counts; an empty required box is red.
    QCOMPARE(textOf(*editor, kMediaNumber), QString());
    QCOMPARE(textOf(*editor, t.contractor), QString());
    QCOMPARE(textOf(*editor, t.name), u"第一庁舎"_s);
    QCOMPARE(m_shell.checks, 1);
    // The upper bound shows that the counts were zeroed, as adding to the planted 1000 would give
    // more than 1000. The lower bound shows that the check really ran and found empty required
    // items.
    QVERIFY(m_shell.counted.required > 0 && m_shell.counted.required < 1000);
    QCOMPARE(editor->box(kMediaNumber)->backColor(), controls::colorValue(255));
    QCOMPARE(editor->box(t.name)->backColor(), controls::colorValue(controls::kWindowColor));

    // Pressing the button again zeroes the counts again: the same figures.
    const ErrorCount first = m_shell.counted;
    editor->checkButton()->click();
    QCOMPARE(m_shell.checks, 2);
    // If the counts were not zeroed, the second run would add to the first: 5 missing items would
    // become 10.
    QCOMPARE(m_shell.counted.required, first.required);
}

void TestIndexEditor::inspectModeIsReadOnly_data()
{
    addKinds();
}

// Looks at the boxes, then the combo box and date faces that stand in front of some of them, then
// the buttons. Saving and picking are off, while display, check, close and guides stay usable.
void TestIndexEditor::inspectModeIsReadOnly()
{
    QFETCH(int, kind);
    const Twin &t = twin(kind);
    writeIndex(kind);
    g_nStartMode = kModeInspect;
    ExpectBoxes boxes; // closing asks nothing
    const auto editor = open(kind);
    QCOMPARE(m_shell.checks, 1);
    for (controls::TextInput *input : editor->inputBoxes())
        QVERIFY2(!input->widget()->isEnabled(), qPrintable(input->widget()->objectName()));
    QVERIFY(!editor->comboFace(kMediaKind)->isEnabled());
    QVERIFY(!editor->dateFace(t.start)->isEnabled());
    QVERIFY(!editor->dateFace(t.end)->isEnabled());
    QVERIFY(!editor->picker(t.list)->isEnabled());
    QVERIFY(!editor->picker(t.orderer)->isEnabled());
    QVERIFY(!editor->saveButton()->isEnabled());
    for (QPushButton *button :
         {editor->displayButton(), editor->checkButton(), editor->closeButton(), editor->guideButton(0)})
        QVERIFY(button->isEnabled());
    // An empty date stays empty, for the check to find.
    QCOMPARE(editor->dateFace(t.start)->text(), QString());
    // The empty date must stay out of the model too. A default stored here would hide the omission
    // from the check, which marks the box red.
    QCOMPARE(editor->model().text(t.start), QString());
    QCOMPARE(editor->box(t.start)->backColor(), controls::colorValue(255));

    // Tabs enable nothing in start mode 2.
    editor->tabs()->setCurrentIndex(1);
    editor->tabs()->setCurrentIndex(0);
    QVERIFY(!widgetOf(*editor, t.name)->isEnabled());

    QVERIFY(editor->close());
    // The window reports 0, a completed close, without having asked, since nothing can have been
    // changed.
    QCOMPARE(m_shell.cancels, QList<int>{0});
    QVERIFY(boxes.verify());
}

void TestIndexEditor::typingFilters_data()
{
    QTest::addColumn<int>("kind");
    QTest::addColumn<int>("item");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("shown");
    // Counts the beeps as well, because refusals differ: a wrong character is dropped silently,
    // while Enter or a key beyond the length limit beeps.
    QTest::addColumn<int>("beeps");

    for (int kind : {0, 1}) {
        const Twin &t = twin(kind);
        const QByteArray tag = kind == 0 ? "design, " : "construction, ";
        QTest::newRow(tag + "digits only") << kind << t.amount << u"1a2-3"_s << u"123"_s << 0;
        QTest::newRow(tag + "Enter beeps") << kind << t.name << u"ab\ncd"_s << u"abcd"_s << 1;
        QTest::newRow(tag + "no line break in the content")
            << kind << t.content << u"一\n二"_s << u"一二"_s << 1;
        // Ten digits for eight bytes: the 9 and the 0 are each refused with a beep, hence 2.
        QTest::newRow(tag + "orderer code cut at 8 bytes")
            << kind << t.orderer << u"1234567890"_s << u"12345678"_s << 2;
        QTest::newRow(tag + "media number, digits") << kind << int(kMediaNumber) << u"x9"_s << u"9"_s << 0;
    }
    // The kanji is dropped but the space is ASCII and stays, so the expected text ends in a space.
    QTest::newRow("design, work number takes ASCII") << 0 << 16 << u"A-1 業"_s << u"A-1 "_s << 0;
    QTest::newRow("construction, works number takes digits") << 1 << 32 << u"A-1"_s << u"1"_s << 0;
    QTest::newRow("construction, contractor code takes digits") << 1 << 46 << u"C9"_s << u"9"_s << 0;
    QTest::newRow("design, contractor code takes digits") << 0 << 27 << u"C9"_s << u"9"_s << 0;
}

// Types into one box, then follows the entry into the model when the focus moves away.
void TestIndexEditor::typingFilters()
{
    QFETCH(int, kind);
    QFETCH(int, item);
    QFETCH(QString, typed);
    QFETCH(QString, shown);
    QFETCH(int, beeps);
    writeIndex(kind);
    g_nStartMode = kModeEdit;
    ExpectBoxes boxes;
    const auto editor = open(kind);
    showActive(*editor);
    QWidget *box = widgetOf(*editor, item);
    box->setFocus();
    typeText(box, typed);
    QCOMPARE(textOf(*editor, item), shown);
    QCOMPARE(boxes.beeps(), beeps);
    // Leaving the box stores it.
    QVERIFY(editor->model().text(item).isEmpty());
    // Moves the focus without pressing the button, so the entry is stored but no check runs.
    editor->checkButton()->setFocus();
    // Joining the entries compares the whole item, even where the model keeps it in several parts.
    QCOMPARE(editor->model().entries(item).join(u','), shown);
    QVERIFY(boxes.verify());
}

void TestIndexEditor::inputMethodIsOffInCodeAndNumberBoxes_data()
{
    QTest::addColumn<int>("kind");
    // The order matters: the test collects items while walking the kind's table of boxes and
    // compares the two lists as they stand.
    QTest::addColumn<QList<int>>("off");
    // メディア番号, メディア総枚数, メディアフォーマット, 業務番号 or 工事番号, 契約金額(円),
    // 発注者コード, 受注者コード.
    QTest::newRow("design services") << 0 << QList<int>{1, 2, 4, 16, 19, 24, 27};
    QTest::newRow("construction works") << 1 << QList<int>{1, 2, 4, 32, 38, 43, 46};
}

void TestIndexEditor::inputMethodIsOffInCodeAndNumberBoxes()
{
    QFETCH(int, kind);
    QFETCH(QList<int>, off);
    writeIndex(kind);
    g_nStartMode = kModeEdit;
    ExpectBoxes boxes;
    const auto editor = open(kind);
    showActive(*editor);
    editor->tabs()->setCurrentIndex(0);
    QList<int> seenOff;
    int asked = 0;
    for (const IndexBox &def : twin(kind).kind.boxes) {
        QWidget *box = widgetOf(*editor, def.item);
        if (!box->isVisibleTo(editor.get()))
            continue; // it stands behind a face that the user edits
        box->setFocus();
        // The window system may deliver the focus a little later, so this waits for it. Asking too
        // early would question the box before.
        QTRY_VERIFY(box->hasFocus());
        // What the platform's input method asks of the focused box.
        QCOMPARE(QGuiApplication::focusObject(), box);
        // The query goes to the focused object, as a real input method's would, and so covers what
        // the box answers and not just an attribute set on it.
        const bool on = QInputMethod::queryFocusObject(Qt::ImEnabled, QVariant()).toBool();
        if (!on)
            seenOff.append(def.item);
        ++asked;
    }
    QCOMPARE(seenOff, off);
    // Some boxes must have answered that the input method is on. If every box had it off, the two
    // numbers would be equal.
    QVERIFY(asked > off.size());
    // An input method that composes all the same confirms full-width digits into a digit
    // box: they are dropped, and the half-width ones stay.
    QWidget *amount = widgetOf(*editor, twin(kind).amount);
    amount->setFocus();
    // First text that is only being composed, with nothing confirmed; the next event confirms two
    // full-width digits and one half-width 3, of which only the 3 may remain.
    QInputMethodEvent compose(u"１２"_s, {});
    QApplication::sendEvent(amount, &compose);
    QInputMethodEvent confirm;
    confirm.setCommitString(u"１２3"_s);
    QApplication::sendEvent(amount, &confirm);
    QCOMPARE(textOf(*editor, twin(kind).amount), u"3"_s);
    editor->checkButton()->setFocus();
    QCOMPARE(editor->model().text(twin(kind).amount), u"3"_s);
    QVERIFY(boxes.verify());
}

void TestIndexEditor::pasteKeepsWhatTheBoxTakes_data()
{
    QTest::addColumn<int>("item");
    QTest::addColumn<QString>("stored");
    QTest::addColumn<QString>("pasted");
    QTest::addColumn<QString>("shown");
    // Where the caret must stand afterwards: behind the characters that were kept, not behind the
    // length of the pasted text.
    QTest::addColumn<int>("caret");
    QTest::newRow("full-width digits into a digit box") << 19 << QString() << u"１２3４5"_s << u"35"_s << 2;
    // Filtering applies to the pasted part only. Of the paste just the 7 is kept, while the
    // full-width 10 read from the file stays, giving one new character and caret 1.
    QTest::newRow("a value read from the file stays whole") << 19 << u"１０"_s << u"7８"_s << u"7１０"_s << 1;
    QTest::newRow("ASCII box drops the kanji") << 16 << u"A-"_s << u"業1"_s << u"1A-"_s << 1;
    QTest::newRow("any character in a name box") << 17 << u"設計"_s << u"１業"_s << u"１業設計"_s << 2;
}

// Pastes through the box's own context menu. The items are those of design services, so only that
// kind is opened.
void TestIndexEditor::pasteKeepsWhatTheBoxTakes()
{
    QFETCH(int, item);
    QFETCH(QString, stored);
    QFETCH(QString, pasted);
    QFETCH(QString, shown);
    QFETCH(int, caret);
    writeIndex(0, {{item, stored}});
    g_nStartMode = kModeEdit;
    ExpectBoxes boxes;
    const auto editor = open(0);
    showActive(*editor);
    auto *box = qobject_cast<QLineEdit *>(widgetOf(*editor, item));
    QVERIFY(box);
    QCOMPARE(box->text(), stored);
    box->setFocus();
    // The paste goes in at the front, so kept characters come before the stored text and the caret
    // position equals their number.
    box->setCursorPosition(0);
    QGuiApplication::clipboard()->setText(pasted);
    // Ctrl+V is a key that the code and number boxes refuse: the menu pastes.
    QContextMenuEvent menuEvent(QContextMenuEvent::Mouse, QPoint(2, 2), box->mapToGlobal(QPoint(2, 2)));
    QApplication::sendEvent(box, &menuEvent);
    // The line edit opens its menu without waiting for it to close, so the menu is already the
    // active popup once the event has been sent.
    auto *menu = qobject_cast<QMenu *>(QApplication::activePopupWidget());
    QVERIFY(menu);
    QAction *paste = nullptr;
    for (QAction *action : menu->actions()) {
        // Compared by its beginning, as the action's text may carry the shortcut behind the name,
        // and through the translation, as the name depends on the language in use.
        if (action->text().startsWith(QCoreApplication::translate("QLineEdit", "&Paste")))
            paste = action;
    }
    QVERIFY(paste);
    paste->trigger();
    menu->close();
    QCOMPARE(box->text(), shown);
    QCOMPARE(box->cursorPosition(), caret);
    editor->checkButton()->setFocus();
    QCOMPARE(editor->model().text(item), shown);
    QVERIFY(boxes.verify());
}

void TestIndexEditor::saveWritesWhatTheScreenShows_data()
{
    QTest::addColumn<int>("kind");
    QTest::addColumn<int>("mode");
    // The mode is 0 for a new deliverable and 1 for editing. Inspection has no row, since its save
    // button is disabled.
    QTest::newRow("design, new") << 0 << 0;
    QTest::newRow("design, edit") << 0 << 1;
    QTest::newRow("construction, new") << 1 << 0;
    QTest::newRow("construction, edit") << 1 << 1;
}

// Saves twice with an entry still unfinished: first in a focused text box, then in an open grid
// cell.
void TestIndexEditor::saveWritesWhatTheScreenShows()
{
    QFETCH(int, kind);
    QFETCH(int, mode);
    const Twin &t = twin(kind);
    writeIndex(kind);
    g_nStartMode = mode;
    const auto editor = open(kind);
    showActive(*editor);
    // Typed into two boxes, the second still focused when the button is pressed.
    widgetOf(*editor, t.name)->setFocus();
    typeText(widgetOf(*editor, t.name), u"本館 改修"_s);
    auto *contractor = qobject_cast<QLineEdit *>(widgetOf(*editor, t.contractor));
    contractor->setFocus();
    // A new deliverable already shows the remembered contractor here; selecting it makes the typed
    // name replace it instead of joining it.
    contractor->selectAll();
    typeText(contractor, u"新会社"_s);
    ExpectBoxes boxes{{u"ファイルを保存しました。     "_s, controls::AnswerOk, u"確認"_s}};
    // click() presses the button without moving the focus, so the contractor's box is not left by
    // itself. The save has to store that entry on its own, or the typed name would be missing from
    // the file.
    editor->saveButton()->click();
    QVERIFY(boxes.verify());
    QCOMPARE(boxes.shown().first().icon, controls::Icon::Information);

    const auto saved = readBack(kind);
    QCOMPARE(saved->text(t.name), u"本館 改修"_s);
    QCOMPARE(saved->text(t.contractor), u"新会社"_s);
    // A new deliverable remembers its contractor for the next one.
    const QString remembered =
        fGetIniString(u"Param"_s, QString::fromLatin1(t.nameKey), QString(), settingsFilePath());
    // Only mode 0 writes the typed name to the settings. After an edit, the names written by
    // init() must still be there.
    QCOMPARE(remembered, mode == 0 ? u"新会社"_s : kind == 0 ? u"設計 事務所"_s : u"建設 株式会社"_s);

    // An edit still open in a grid is saved too.
    editor->tabs()->setCurrentIndex(1);
    controls::Grid &facilities = editor->facilityGrid();
    facilities.setFocus();
    // This cell holds the name of the first facility, which is read back from the file at the end.
    facilities.setCurrentCell(1, 2);
    // The focused widget is looked up again for every character: the first goes to the grid, and
    // the rest to the editor that it opened.
    for (const QChar c : u"第二庁舎"_s) // the first key opens the cell's editor
        typeText(QApplication::focusWidget(), QString(c));
    // Makes sure the cell is still open, so the save cannot profit from an edit that had already
    // ended.
    QVERIFY(facilities.isEditing());
    ExpectBoxes again{{u"ファイルを保存しました。     "_s, controls::AnswerOk, u"確認"_s}};
    editor->saveButton()->click();
    QVERIFY(again.verify());
    QCOMPARE(readBack(kind)->facilities().front().texts[kFacilityName], u"第二庁舎"_s);
}

void TestIndexEditor::saveRefusesReadOnlyAndWritesMissingFile_data()
{
    addKinds();
}

// Takes one window through two states of its file: first write-protected, then deleted.
void TestIndexEditor::saveRefusesReadOnlyAndWritesMissingFile()
{
    QFETCH(int, kind);
    const Twin &t = twin(kind);
    writeIndex(kind);
    g_nStartMode = kModeNew;
    const auto editor = open(kind);
    editor->box(t.name)->setText(u"別館"_s);
    // setText() changes only what is shown. This call stores it in the model, which leaving the
    // box would otherwise do; the window is not shown here and has no focus to move.
    editor->txtInput_Changed(t.name);

    const QByteArray before = fileContent(indexPath(kind));
    const QByteArray settings = fileContent(settingsFilePath());
    setMode(indexPath(kind), 0444);
    {
        ExpectBoxes boxes{{u"読み取り専用ファイルです。\n保存できません。"_s, controls::AnswerOk, u"確認"_s}};
        editor->saveButton()->click();
        QVERIFY(boxes.verify());
    }
    QCOMPARE(fileContent(indexPath(kind)), before);
    // A new deliverable remembers its contractor only once the file has been written, so a refused
    // save must leave the settings byte for byte the same.
    QCOMPARE(fileContent(settingsFilePath()), settings);

    // A file deleted since the window opened is written anew (writable first: Windows
    // deletes no read-only file).
    QVERIFY(QFile::setPermissions(indexPath(kind), QFile::ReadOwner | QFile::WriteOwner));
    QVERIFY(QFile::remove(indexPath(kind)));
    {
        ExpectBoxes boxes{{u"ファイルを保存しました。     "_s, controls::AnswerOk, u"確認"_s}};
        editor->saveButton()->click();
        QVERIFY(boxes.verify());
    }
    // The value typed before the refusal is in the new file, so the refused save lost nothing.
    QCOMPARE(readBack(kind)->text(t.name), u"別館"_s);
}

void TestIndexEditor::failedReadLeavesEmptyModelAndAsks_data()
{
    addKinds();
}

void TestIndexEditor::failedReadLeavesEmptyModelAndAsks()
{
    QFETCH(int, kind);
    const Twin &t = twin(kind);
    // Well-formed XML with another root element: parsing succeeds, and the read fails because the
    // kind's own root tag is not there.
    writeFile(indexPath(kind), "<?xml version=\"1.0\" encoding=\"Shift_JIS\"?>\r\n<other/>\r\n");
    const QByteArray unread = fileContent(indexPath(kind));
    g_nStartMode = kModeEdit;
    // Declared outside the block, so that the window outlives the expectations for its opening and
    // can go through several saves.
    std::unique_ptr<IndexEditor> editor;
    {
        ExpectBoxes boxes{{u"予期しないファイル形式です。\n"_s + indexPath(kind) + u": <"_s +
                               QString::fromLatin1(t.root) + u"> タグは存在しません。"_s,
                           controls::AnswerOk, u"Velmora2012"_s}};
        editor = open(kind);
        QVERIFY(boxes.verify());
    }
    // No check, no defaults; the boxes are empty, the notes and sizes stay as built.
    QCOMPARE(m_shell.checks, 0);
    // Although the mode is edit, nothing after the failed read ran. The size label has no figure
    // and the notes keep their built-in text, where a file that was read would have filled and
    // emptied them.
    QCOMPARE(textOf(*editor, kMediaNumber), QString());
    QCOMPARE(editor->findChild<QLabel *>(u"lblSize0"_s)->text(), u"合計サイズ："_s);
    if (kind == 1)
        QCOMPARE(editor->findChild<QLabel *>(u"lblSetu1"_s)->text(), u"※1,2.【工種】【工法形式】入力例"_s);

    editor->box(t.name)->setText(u"新しい名称"_s);
    editor->txtInput_Changed(t.name);
    const QString question = u"読み込めなかったファイルを上書きします。\nよろしいですか？"_s;
    {
        ExpectBoxes boxes{{question, controls::AnswerNo, u"確認"_s}};
        editor->saveButton()->click();
        QVERIFY(boxes.verify());
        QCOMPARE(boxes.shown().first().icon, controls::Icon::Exclamation);
        QCOMPARE(boxes.shown().first().buttons, controls::Buttons::YesNo);
        QCOMPARE(boxes.shown().first().defaultButton, 1);
    }
    // Answering No must leave the file that could not be read exactly as it was.
    QCOMPARE(fileContent(indexPath(kind)), unread);
    {
        // The boxes are expected in this order: consent first, and the notice of success only
        // after the write.
        ExpectBoxes boxes{{question, controls::AnswerYes, u"確認"_s},
                          {u"ファイルを保存しました。     "_s, controls::AnswerOk, u"確認"_s}};
        editor->saveButton()->click();
        QVERIFY(boxes.verify());
    }
    QCOMPARE(readBack(kind)->text(t.name), u"新しい名称"_s);
    // Once written, the file holds the window's model: no more question.
    ExpectBoxes boxes{{u"ファイルを保存しました。     "_s, controls::AnswerOk, u"確認"_s}};
    editor->saveButton()->click();
    QVERIFY(boxes.verify());
}

void TestIndexEditor::failedReadKeepsTodaysDates_data()
{
    QTest::addColumn<int>("kind");
    QTest::addColumn<int>("mode");
    QTest::newRow("design services, edit") << 0 << int(kModeEdit);
    QTest::newRow("design services, inspect") << 0 << int(kModeInspect);
    QTest::newRow("construction works, edit") << 1 << int(kModeEdit);
    QTest::newRow("construction works, inspect") << 1 << int(kModeInspect);
}

// Unlike inspectModeIsReadOnly(), where a file was read and its empty dates stay empty, today's
// date remains here in both modes.
void TestIndexEditor::failedReadKeepsTodaysDates()
{
    // An inspection keeps a date empty only where a file that was read has none.
    QFETCH(int, kind);
    QFETCH(int, mode);
    const Twin &t = twin(kind);
    writeFile(indexPath(kind), "<?xml version=\"1.0\" encoding=\"Shift_JIS\"?>\r\n<other/>\r\n");
    g_nStartMode = mode;
    ExpectBoxes boxes{{u"予期しないファイル形式です。\n"_s + indexPath(kind) + u": <"_s +
                           QString::fromLatin1(t.root) + u"> タグは存在しません。"_s,
                       controls::AnswerOk, u"Velmora2012"_s}};
    const auto editor = open(kind);
    QVERIFY(boxes.verify());
    // A date lives in three places: the face that the user edits, the hidden box behind it and the
    // model. All three must agree.
    for (int date : {t.start, t.end}) {
        QCOMPARE(editor->dateFace(date)->text(), today());
        QCOMPARE(textOf(*editor, date), today());
        QCOMPARE(editor->model().text(date), today());
    }
}

void TestIndexEditor::failedSaveKeepsEntries_data()
{
    addKinds();
}

// Makes the write itself fail and looks at what is left: the entry on the screen, the entry in the
// model and the settings.
void TestIndexEditor::failedSaveKeepsEntries()
{
    QFETCH(int, kind);
    const Twin &t = twin(kind);
    writeIndex(kind);
    g_nStartMode = kModeNew;
    const auto editor = open(kind);
    // Taken after opening, so the later comparison covers the failed save alone.
    const QByteArray settings = fileContent(settingsFilePath());
    editor->box(t.contractor)->setText(u"失わない"_s);
    editor->txtInput_Changed(t.contractor);
    // With the whole folder gone the file cannot be created again, unlike a deleted file alone,
    // which the save would write anew. The path error 76 is expected.
    QVERIFY(QDir(m_shell.root).removeRecursively());
    ExpectBoxes boxes{{u"ファイルの保存中にエラーが発生しました。\n"_s + indexPath(kind) +
                           u"\nパスが見つかりません。( 76)"_s,
                       controls::AnswerOk, u"エラー"_s}};
    editor->saveButton()->click();
    QVERIFY(boxes.verify());
    QCOMPARE(textOf(*editor, t.contractor), u"失わない"_s);
    QCOMPARE(editor->model().text(t.contractor), u"失わない"_s);
    // The mode is new, so a successful save would have written the contractor here. A failed one
    // must not.
    QCOMPARE(fileContent(settingsFilePath()), settings);
}

void TestIndexEditor::facesCarryTheirOwnTooltips_data()
{
    // What the pointer over a face shows; the hidden box behind it keeps its own.
    QTest::addColumn<int>("kind");
    QTest::addColumn<QString>("face");
    QTest::addColumn<int>("item");
    QTest::addColumn<QString>("faceTip");
    QTest::addColumn<QString>("boxTip");
    QTest::newRow("design media kind") << 0 << u"cmbMedia"_s << 3 << QString() << u"「CD-R」と記入する"_s;
    QTest::newRow("design start") << 0 << u"ImDate(0)"_s << 20 << QString()
                                  << u"業務の履行開始年月日をyyyy-mm-dd 形式で記入する"_s;
    QTest::newRow("design end") << 0 << u"ImDate(1)"_s << 21 << QString()
                                << u"業務の履行完了年月日をyyyy-mm-dd 形式で記入する"_s;
    QTest::newRow("works media kind") << 1 << u"cmbMedia"_s << 3 << QString() << QString();
    QTest::newRow("works field") << 1 << u"cmbKoji"_s << 34 << u"CORINSの「公共事業の分野」に従って記入する"_s
                                 << QString();
    QTest::newRow("works start") << 1 << u"ImDate(0)"_s << 39 << QString() << QString();
    QTest::newRow("works end") << 1 << u"ImDate(1)"_s << 40 << QString() << QString();
}

void TestIndexEditor::facesCarryTheirOwnTooltips()
{
    QFETCH(int, kind);
    QFETCH(QString, face);
    QFETCH(int, item);
    QFETCH(QString, faceTip);
    QFETCH(QString, boxTip);
    writeIndex(kind);
    g_nStartMode = kModeEdit;
    const auto editor = open(kind);
    auto *shown = editor->findChild<QWidget *>(face);
    QVERIFY(shown);
    // An empty column stands for no tooltip at all, so it is compared with an empty string and not
    // passed through tip().
    QCOMPARE(shown->toolTip(), faceTip.isEmpty() ? QString() : tip(faceTip));
    QCOMPARE(widgetOf(*editor, item)->toolTip(), boxTip.isEmpty() ? QString() : tip(boxTip));
}

void TestIndexEditor::mediaKindSetsFormat_data()
{
    addKinds();
}

// The format follows a kind chosen from the list at once and goes straight to the model, while the
// kind itself waits until its box is left.
void TestIndexEditor::mediaKindSetsFormat()
{
    QFETCH(int, kind);
    writeIndex(kind);
    g_nStartMode = kModeNew;
    const auto editor = open(kind);
    showActive(*editor);
    QComboBox *media = editor->comboFace(kMediaKind);
    media->setFocus();
    QTest::keyClick(media, Qt::Key_Down); // DVD-R, chosen from the list
    QCOMPARE(media->currentText(), u"DVD-R"_s);
    QCOMPARE(textOf(*editor, kMediaFormat), u"UDF"_s);
    QCOMPARE(widgetOf(*editor, kMediaFormat)->toolTip(), tip(u"UDFと記入する"_s));
    QCOMPARE(editor->model().text(kMediaFormat), u"UDF"_s);
    QCOMPARE(editor->model().text(kMediaKind), u"CD-R"_s); // until the box is left
    QTest::keyClick(media, Qt::Key_Up);
    QCOMPARE(textOf(*editor, kMediaFormat), u"ISO9660LEVEL1"_s);
    QCOMPARE(widgetOf(*editor, kMediaFormat)->toolTip(), tip(u"ISO9660LEVEL1と記入する"_s));

    // A kind typed that is not in the list is stored as it is and leaves the format.
    media->lineEdit()->selectAll();
    typeText(media, u"BD-R"_s);
    widgetOf(*editor, kMediaNumber)->setFocus();
    QCOMPARE(textOf(*editor, kMediaKind), u"BD-R"_s);
    QCOMPARE(editor->model().text(kMediaKind), u"BD-R"_s);
    // BD-R has no format of its own to set, so the one of the kind chosen last, CD-R, remains.
    QCOMPARE(editor->model().text(kMediaFormat), u"ISO9660LEVEL1"_s);
}

void TestIndexEditor::datesGoThroughTheirBoxes_data()
{
    QTest::addColumn<int>("kind");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("stored");
    for (int kind : {0, 1}) {
        const QByteArray tag = kind == 0 ? "design, " : "construction, ";
        QTest::newRow(tag + "a date") << kind << u"2012/4/1"_s << u"2012-04-01"_s;
        // 30 February is no date. The box falls back to its empty mask, and that mask is stored
        // literally, underscores included.
        QTest::newRow(tag + "an impossible date") << kind << u"2012/2/30"_s << u"____-__-__"_s;
        // An emptied date stays empty; today's date comes in only when the window opens.
        QTest::newRow(tag + "emptied") << kind << QString() << QString();
    }
}

void TestIndexEditor::datesGoThroughTheirBoxes()
{
    QFETCH(int, kind);
    QFETCH(QString, typed);
    QFETCH(QString, stored);
    const Twin &t = twin(kind);
    writeIndex(kind);
    g_nStartMode = kModeEdit;
    const auto editor = open(kind);
    showActive(*editor);
    controls::DateBox *date = editor->dateFace(t.end);
    // The keys have to reach the line edit inside the date box, so the focus goes there and not to
    // the box around it.
    date->editor()->setFocus();
    date->editor()->selectAll();
    QTest::keyClick(date->editor(), Qt::Key_Delete);
    // In the row for an emptied date this types nothing, and the deletion above is the whole edit.
    typeText(date->editor(), typed);
    widgetOf(*editor, t.name)->setFocus();
    QCOMPARE(date->text(), stored);
    QCOMPARE(textOf(*editor, t.end), stored);
    QCOMPARE(editor->model().text(t.end), stored);
    QCOMPARE(editor->model().text(t.start), today()); // an empty date took today's date
}

void TestIndexEditor::pickersWriteAndStore_data()
{
    addKinds();
}

// Lets the fake picker write through the same interface as the real one: setInputText() fills the
// box and txtInput_Changed() stores it.
void TestIndexEditor::pickersWriteAndStore()
{
    QFETCH(int, kind);
    const Twin &t = twin(kind);
    writeIndex(kind);
    g_nStartMode = kModeEdit;
    g_strAgencyFlag = u"1"_s;
    const auto editor = open(kind);
    // Design services offer the orderer picker only for the agency's own projects.
    QCOMPARE(editor->picker(t.orderer)->isHidden(), kind == 0);

    // The function refers to locals of this test, so it must not be called once the test has
    // ended. init() drops it together with the old shell.
    m_shell.pick = [&](editor::IndexInputs &target) {
        // The empty part between the two commas is kept as an entry of its own, so three entries
        // are expected and not two.
        target.setInputText(t.list, u"設計,,積算"_s);
        target.txtInput_Changed(t.list);
    };
    editor->picker(t.list)->click();
    QCOMPARE(m_shell.listKinds, QList<int>{t.listPicker});
    QCOMPARE(editor->model().entries(t.list), (QStringList{u"設計"_s, QString(), u"積算"_s}));

    m_shell.pick = [&](editor::IndexInputs &target) {
        target.setInputText(t.orderer, u"123456789"_s); // longer than the item: stored whole
        target.setInputText(t.ordererName, u"例）○○省"_s);
        target.txtInput_Changed(t.orderer);
        target.txtInput_Changed(t.ordererName);
    };
    ExpectBoxes boxes;
    // For design services this button is hidden at the moment. click() works on a hidden button as
    // long as it is enabled, so both kinds take the same path.
    editor->picker(t.orderer)->click();
    QCOMPARE(m_shell.listKinds.last(), t.ordererPicker);
    QCOMPARE(editor->model().text(t.orderer), u"123456789"_s);
    QCOMPARE(editor->model().text(t.ordererName), u"例）○○省"_s);
    QVERIFY(boxes.verify());

    g_strAgencyFlag = u"0"_s;
    // A newly opened window offers the picker for both kinds once the flag is back at 0.
    const auto again = open(kind);
    QVERIFY(!again->picker(t.orderer)->isHidden());
}

// Runs both kinds in one go without init() in between, which works because their index files have
// different names.
void TestIndexEditor::tabsEnableWhatTheyShow()
{
    for (int kind : {0, 1}) {
        writeIndex(kind);
        g_nStartMode = kModeEdit;
        const auto editor = open(kind);
        showActive(*editor);
        QTabBar *bar = editor->tabs()->tabBar();
        // Clicks the tab itself instead of setting the index, to go the way the user does.
        QTest::mouseClick(bar, Qt::LeftButton, {}, bar->tabRect(1).center());
        QCOMPARE(editor->tabs()->currentIndex(), 1);
        QCOMPARE(g_nIndexTab, 1);
        if (kind == 0) {
            // Only the page of the tab shown is enabled.
            QVERIFY(!editor->tabs()->widget(0)->isEnabled());
            QVERIFY(editor->tabs()->widget(1)->isEnabled());
        } else {
            // Construction works disable single boxes and not the page: those of the works
            // information are off, while the media boxes and the works number stay on.
            for (int item : {33, 34, 35, 36, 37, 38, 41, 43, 44, 46, 47})
                QVERIFY(!widgetOf(*editor, item)->isEnabled());
            for (int item : {1, 2, 4, 32})
                QVERIFY(widgetOf(*editor, item)->isEnabled());
        }
        QTest::mouseClick(bar, Qt::LeftButton, {}, bar->tabRect(0).center());
        QVERIFY(editor->tabs()->widget(0)->isEnabled());
        QVERIFY(widgetOf(*editor, twin(kind).name)->isEnabled());
        // The guide names the tab's page.
        QCOMPARE(bar->tabToolTip(0),
                 tip(kind == 0 ? u"業務情報の管理項目を記入する"_s : u"工事情報の管理項目を記入する"_s));
    }
}

void TestIndexEditor::closingAsks_data()
{
    addKinds();
}

// Closes the same window twice, refusing at first and then agreeing.
void TestIndexEditor::closingAsks()
{
    QFETCH(int, kind);
    writeIndex(kind);
    g_nStartMode = kModeEdit;
    const auto editor = open(kind);
    showActive(*editor);
    const QString question = u"保存されていないデータは破棄されます。\nよろしいですか？"_s;
    {
        ExpectBoxes boxes{{question, controls::AnswerNo, u"確認"_s}};
        editor->closeButton()->click();
        QVERIFY(boxes.verify());
    }
    QVERIFY(editor->isVisible());
    // A refused close is reported to the menu as 1, and the menu is enabled once, although the
    // window stays open.
    QCOMPARE(m_shell.cancels, QList<int>{1});
    QCOMPARE(m_shell.menuEnabled, 1);
    ExpectBoxes boxes{{question, controls::AnswerYes, u"確認"_s}};
    editor->closeButton()->click();
    QVERIFY(boxes.verify());
    QVERIFY(!editor->isVisible());
    // The second close adds its 0 behind the first report, so the list shows the whole course.
    QCOMPARE(m_shell.cancels, (QList<int>{1, 0}));
}

void TestIndexEditor::displayAndGuidesFollowTheWindow_data()
{
    addKinds();
}

// Shows an entry that was never saved, then opens the guides from both tabs.
void TestIndexEditor::displayAndGuidesFollowTheWindow()
{
    QFETCH(int, kind);
    const Twin &t = twin(kind);
    writeIndex(kind);
    const QByteArray saved = fileContent(indexPath(kind));
    g_nStartMode = kModeEdit;
    const auto editor = open(kind);
    showActive(*editor);
    widgetOf(*editor, t.name)->setFocus();
    // The box keeps the focus while the button is pressed, so the display has to pick up an entry
    // that is still unfinished.
    typeText(widgetOf(*editor, t.name), u"表示だけ"_s);
    ExpectBoxes boxes;
    editor->displayButton()->click();
    QCOMPARE(m_desktop->browserStartedWith(), m_desktop->browserArguments(m_shell.display));
    auto shown = t.kind.makeModel();
    QVERIFY(shown->readXml(m_shell.display));
    QCOMPARE(shown->text(t.name), u"表示だけ"_s);
    // The unsaved entry went only into the temporary file; the deliverable's own index file must
    // keep its bytes.
    QCOMPARE(fileContent(indexPath(kind)), saved);

    // The guides open at the page of the tab shown.
    const QString point = at(u"prog/PDFFile/point.pdf"_s);
    const QString guide = at(u"prog/PDFFile/guide.pdf"_s);
    editor->guideButton(0)->click();
    QCOMPARE(m_desktop->viewerStartedWith(), m_desktop->viewerArguments(point, u"11"_s));
    // The same button now has to open page 12 instead of 11 of the same document, as the page
    // depends on the tab shown.
    editor->tabs()->setCurrentIndex(1);
    editor->guideButton(0)->click();
    QCOMPARE(m_desktop->viewerStartedWith(), m_desktop->viewerArguments(point, u"12"_s));
    editor->guideButton(1)->click();
    QCOMPARE(m_desktop->viewerStartedWith(), m_desktop->viewerArguments(guide, u"22"_s));
    QVERIFY(boxes.verify());
}

void TestIndexEditor::displayWithoutBrowser_data()
{
    addKinds();
}

void TestIndexEditor::displayWithoutBrowser()
{
    // Design services report it; construction works stay silent.
    QFETCH(int, kind);
    writeIndex(kind);
    g_nStartMode = kModeEdit;
    const auto editor = open(kind);
    m_desktop->chooseBrowser(false);
    ExpectBoxes boxes;
    if (kind == 0)
        boxes.expect({u"ブラウザを起動できません。( 429)"_s, controls::AnswerOk,
                      u"エラー:frmGyomu/cmdXmlFileDisplay_Click"_s});
    editor->displayButton()->click();
    // Put back before the first check that could leave the test early, because the desktop is
    // shared with the tests that follow and init() does not reset it.
    m_desktop->chooseBrowser(true);
    QVERIFY(boxes.verify());
    // The file is written before the browser is started, so it exists even though nothing could
    // show it.
    QVERIFY(fFileExists(m_shell.display));
}

void TestIndexEditor::rightClickEmptiesTheClipboard()
{
    // Construction works: the digit boxes leave their context menu nothing to paste.
    writeIndex(1);
    g_nStartMode = kModeEdit;
    const auto editor = open(1);
    showActive(*editor);
    QClipboard *clipboard = QGuiApplication::clipboard();
    clipboard->setText(u"abc"_s);
    // Keeps the right click from opening a menu, which would stay up and catch the mouse events
    // that follow.
    for (int item : {33, 46})
        widgetOf(*editor, item)->setContextMenuPolicy(Qt::PreventContextMenu);
    // The name box takes any text and must leave the clipboard alone; only the digit box further
    // down empties it.
    QTest::mousePress(widgetOf(*editor, 33), Qt::RightButton);
    QTest::mouseRelease(widgetOf(*editor, 33), Qt::RightButton);
    QCOMPARE(clipboard->text(), u"abc"_s);
    QTest::mousePress(widgetOf(*editor, 46), Qt::RightButton);
    // Compared before the button is released: the press alone has to empty the clipboard, ahead of
    // any menu.
    QCOMPARE(clipboard->text(), QString());
    QTest::mouseRelease(widgetOf(*editor, 46), Qt::RightButton);
}

void TestIndexEditor::hiddenCommands_data()
{
    addKinds();
}

// Calls the handlers directly and answers their file dialog through a hook: first with a path that
// does not exist, then with a real file, and at last empties the window.
void TestIndexEditor::hiddenCommands()
{
    // Nothing shows them; they work all the same.
    QFETCH(int, kind);
    const Twin &t = twin(kind);
    writeIndex(kind, {{t.name, u"元の名称"_s}});
    g_nStartMode = kModeNew;
    const auto editor = open(kind);
    const QString other = at(u"other/"_s) + QString::fromLatin1(t.fileName);
    {
        const auto model = t.kind.makeModel();
        model->setValueFromTextBox(u"別の名称"_s, t.name);
        // init() does not remove this folder. mkpath() also succeeds when it is there from the
        // previous row, and each kind has its own file name.
        QVERIFY(QDir().mkpath(at(u"other"_s)));
        QVERIFY(model->saveXml(other));
    }
    // The added letter makes a path that does not exist. The hook refers to this variable, so
    // assigning to it later changes the next answer.
    QString chosen = other + u"X"_s;
    controls::setFileDialogHook([&](const controls::FileDialogRequest &request) {
        // The comparisons return without a value, while the hook must return a string, so they
        // need a void function around them.
        [&] {
            QCOMPARE(request.title, u"業務管理ファイルの読込み"_s);
            QCOMPARE(request.filter, u"XMLﾌｧｲﾙ (*.XML)|*.XML"_s);
        }();
        return chosen;
    });
    {
        ExpectBoxes boxes{
            {u"指定したファイルが存在しません。"_s, controls::AnswerOk, u"業務管理ファイルの読込み"_s}};
        editor->cmdXmlFileOpen_Click();
        QVERIFY(boxes.verify());
        // A file that does not exist must leave the window's entries as they were.
        QCOMPARE(textOf(*editor, t.name), u"元の名称"_s);
    }
    chosen = other;
    editor->cmdXmlFileOpen_Click();
    // The hook holds references to locals of this test and has to be removed before they go out of
    // scope.
    controls::setFileDialogHook({});
    QCOMPARE(textOf(*editor, t.name), u"別の名称"_s);
    QCOMPARE(editor->model().text(t.name), u"別の名称"_s);
    // Only the folder is remembered, without the file name, in the global as well as in the
    // settings.
    QCOMPARE(g_strLastOpen, at(u"other"_s));
    QCOMPARE(fGetIniString(u"Path"_s, u"LastOpen"_s, QString(), settingsFilePath()), at(u"other"_s));

    ExpectBoxes boxes{
        {u"保存されていないデータは破棄されます。\nよろしいですか？"_s, controls::AnswerYes, u"確認"_s}};
    editor->cmdXmlFileCreate_Click();
    QVERIFY(boxes.verify());
    QCOMPARE(textOf(*editor, t.name), QString());
    // The entry must leave the model too. Were it cleared on the screen only, a later save would
    // bring it back.
    QCOMPARE(editor->model().text(t.name), QString());
}

// Supplies a main() with a QApplication, which widgets need. The class with Q_OBJECT stands in a
// source file, so the generated code has to be included behind it.
QTEST_MAIN(TestIndexEditor)
#include "test_indexeditor.moc"
