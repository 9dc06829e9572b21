#include "common/deliverytables.h"
#include "common/fileroutines.h"
#include "common/globals.h"
#include "common/programfolder.h"
#include "construction_docs/ereportwindow.h"
#include "construction_docs/filekinds.h"
#include "controls/filedialog.h"
#include "controls/grid.h"
#include "design_report/clsreport.h"
#include "design_report/reportwindow.h"
#include "drawing/drawwindow.h"
#include "editor/list/listeditor.h"
#include "editor/list/listgrids.h"
#include "editor/shellmenukeys.h"
#include "platform/associations.h"
#include "platform/codepage.h"
#include "platform/environment.h"
#include "platform/error.h"
#include "platform/files.h"
#include "support/boxes.h"
#include "support/dtdcheck.h"
#include "support/filedialogs.h"
#include "support/scratch.h"
#include "support/testdesktop.h"
#include "support/windows.h"

#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QKeyEvent>
#include <QLabel>
#include <QPixmap>
#include <QPointer>
#include <QPushButton>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTest>
#include <QUrl>

#include <optional>

using namespace Qt::StringLiterals;

namespace {

/// One list editor as the tests open it: its deliverable, its menu key and what it shows.
struct Case {
    int delivery;
    const char16_t *key;
    const char16_t *folder;
    const char16_t *caption;
    const char16_t *formName;
    int nameColumn; ///< 資料名称 / 図面名称 in the record grid
    int fileColumn; ///< 資料ファイル名 / 図面ファイル名
    bool joinedSizes;
    const char16_t *secondDeleteTitle;
    const char16_t *create; ///< the call of the empty-file service: file code, g_nConstDocKind
    const char *guideSection;
};

const Case kCases[] = {
    {0, u"c1", u"REPORT", u"建築設計業務－資料管理ファイル作成", u"frmReport", 3, 6, false, u"確認",
     u"create 1 0", "DESIGN_REPORT"},
    {0, u"d1", u"DRAWING", u"建築業務-図面管理ファイル作成", u"frmDraw", 1, 11, true, u"再確認",
     u"create 2 0", "DESIGN_DRAW"},
    {1, u"j1", u"DRAWINGF", u"営繕工事-図面管理ファイル作成", u"frmDraw", 1, 11, true, u"再確認",
     u"create 2 0", "CONST_DRAWINGF"},
    {1, u"e1", u"MEET", u"営繕工事-打合せ管理ファイル作成", u"frmEReport", 3, 6, true, u"確認", u"create 1 2",
     "CONST_MEET"},
};

const char *const kCaseNames[] = {"report", "drawing", "as-built drawing", "meeting documents"};

void addCases()
{
    QTest::addColumn<int>("index");
    for (int i = 0; i < 4; ++i)
        QTest::newRow(kCaseNames[i]) << i;
}

const ListEditorKind &kindOf(const Case &c)
{
    if (c.delivery == 0 && QStringView(c.key) == menukeys::kDesignReport)
        return reportKind();
    if (QStringView(c.key) == menukeys::kDesignDrawing || QStringView(c.key) == menukeys::kAsBuiltDrawing)
        return drawKind(c.delivery);
    return eReportKind(menukeys::constDocKindOfKey(c.key));
}

QWidget *make(const Case &c, QWidget *parent, editor::Shell &shell)
{
    if (QStringView(c.formName) == u"frmReport")
        return makeReport(parent, shell);
    if (QStringView(c.formName) == u"frmDraw")
        return makeDraw(parent, shell);
    return makeEReport(parent, shell);
}

/// The shell of a test: the folder, DTD and empty-file services act on the disk as the
/// program's do and note how they were called; the menu makes the editor anew as the
/// program's menu does.
struct FakeShell : editor::Shell, editor::Deliverable, editor::MenuCallbacks {
    const Case *current = nullptr;
    QString root;
    QString dtdSource; ///< the program's DTD folder; DTDs missing there cannot be copied
    QString display;
    QPointer<QWidget> editor;
    QList<int> cancels;
    QStringList calls;
    int checks = 0;
    ErrorCount counted;

    editor::Deliverable &deliverable() override { return *this; }
    editor::MenuCallbacks &menu() override { return *this; }
    void showCheckResult(QWidget *) override
    {
        ++checks;
        counted = g_errCount;
    }
    void showListSelect(QWidget *, editor::IndexInputs &) override {}
    QIcon exitPicture() override
    {
        QPixmap door(16, 16);
        door.fill(Qt::darkRed);
        return QIcon(door);
    }

    int pressedButton() const override { return current->delivery; }
    QString rootFolder() const override { return root; }
    bool fncMkUnderDir(const QString &strDir, int nKind, int idx) override
    {
        calls << u"mkdir %1 %2 %3"_s.arg(strDir.mid(root.size())).arg(nKind).arg(idx);
        const QStringList table = nKind == 0 ? designFolders() : constFolders();
        return QDir().mkpath(strDir) && QDir().mkpath(root + table.value(idx + 1));
    }
    bool fncChkcmdOk2(int) override { return false; }
    bool fncChkDTDFile(const QString &strDir, const QString &strKind) override
    {
        const DeliveryPlace *place = placeOfFolder(strKind);
        return QFile::exists(place->xmlPath(strDir)) && QFile::exists(place->dtdPath(strDir));
    }
    bool fncCopyFile(const QString &, const QString &) override { return false; }
    bool fncCopyDTDFile(const QString &strDir, const QString &strKind) override
    {
        calls << u"copy "_s + strKind;
        const DeliveryPlace *place = placeOfFolder(strKind);
        QFile::remove(place->dtdPath(strDir));
        return QFile::copy(dtdSource + place->dtdFile(), place->dtdPath(strDir));
    }
    bool fncCreateXML(const QString &strPath, int mKind) override
    {
        calls << u"create %1 %2"_s.arg(mKind).arg(g_nConstDocKind);
        // A construction document of the kind in g_nConstDocKind, as the program's service.
        const bool document = mKind == 1 && current->delivery == 1;
        const ListEditorKind &kind = document ? eReportKind(g_nConstDocKind) : kindOf(*current);
        return kind.makeModel()->saveXml(placeOfFolder(QString::fromUtf16(kind.folder))->xmlPath(strPath));
    }
    QString SetTMPXMLDirectory(bool) override { return display; }

    void setCancle(int value) override { cancels.append(value); }
    void SetAllNodesBold() override { calls << u"bold"_s; }
    void mGamenOpen(int index, const QString &key) override
    {
        calls << u"open %1 %2"_s.arg(index).arg(key);
        if (editor)
            editor->close();
        if (cancels.value(cancels.size() - 1) == 0)
            editor = open();
    }
    QString menuTag() const override { return QString::fromUtf16(current->key); }
    void setMenuEnabled(bool) override {}

    /// The editor of the current case, made as the menu makes it (deleted when it closes).
    ListEditor *open()
    {
        g_strMenuKey = QString::fromUtf16(current->key);
        auto *window = qobject_cast<ListEditor *>(make(*current, nullptr, *this));
        window->setAttribute(Qt::WA_DeleteOnClose);
        editor = window;
        return window;
    }
};

const QString kSaved = u"ファイルを保存しました。     "_s;
const QString kDiscard = u"保存されていないデータは破棄されます。\nよろしいですか？"_s;
const QString kReadOnlySave = u"読み取り専用ファイルです。\n保存できません。"_s;
const QString kReadOnlyDelete = u"読み取り専用ファイルです。\n削除できません。"_s;
const QString kWholeFolder = u"このフォルダにある全データを削除してよろしいですか？"_s;

/// Types the text into a cell of the grid and ends the edit with Enter.
void typeCell(controls::Grid &grid, int row, int col, const QString &text)
{
    grid.setFocus();
    grid.setCurrentCell(row, col);
    for (const QChar c : text) {
        QKeyEvent press(QEvent::KeyPress, 0, Qt::NoModifier, QString(c));
        QApplication::sendEvent(QApplication::focusWidget(), &press);
    }
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
    QApplication::processEvents(); // Enter ends the edit through a queued call
}

} // namespace

class TestListEditor : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void init();
    void cleanup();

    void opensEmptyWithoutItsFolder_data() { addCases(); }
    void opensEmptyWithoutItsFolder();
    void firstSaveMakesTheFolder_data();
    void firstSaveMakesTheFolder();
    void fileWithoutDtdIsReadAndCompleted_data() { addCases(); }
    void fileWithoutDtdIsReadAndCompleted();
    void failedReadLeavesEmptyModelAndAsks_data() { addCases(); }
    void failedReadLeavesEmptyModelAndAsks();
    void readOnlyFilesAreKept_data() { addCases(); }
    void readOnlyFilesAreKept();
    void checksNamedFilesAsItOpens_data();
    void checksNamedFilesAsItOpens();
    void deleteAsksTwice_data();
    void deleteAsksTwice();
    void deleteRemovesTheFolderAndNothingOutside_data() { addCases(); }
    void deleteRemovesTheFolderAndNothingOutside();
    void deleteOfALinkedFolderRemovesOnlyTheLink();
    void saveIntoALinkedFolderWritesNothingOutside();
    void failedDeleteShowsTheErrorAndAsksOnClose();
    void secondTabOffersNamesTypedOnTheFirst_data() { addCases(); }
    void secondTabOffersNamesTypedOnTheFirst();
    void makeFileChkTestsAndSetsUp_data();
    void makeFileChkTestsAndSetsUp();
    void hiddenCommandsOfTheReport();
    void displayAndGuidesFollowTheWindow_data() { addCases(); }
    void displayAndGuidesFollowTheWindow();
    void displayWithoutBrowser_data();
    void displayWithoutBrowser();

private:
    const Case &useCase(int index);
    QString folder() const
    {
        return m_shell.root + QString::fromUtf16(m_shell.current->folder) + platform::separator();
    }
    const DeliveryPlace &place() const { return *placeOfFolder(QString::fromUtf16(m_shell.current->folder)); }
    QString file() const { return place().xmlPath(m_shell.root); }
    QString dtd() const { return place().dtdPath(m_shell.root); }
    /// Writes the case's file with one record named and pointing at A001.PDF, and its DTD.
    void writeList(bool withDtd = true);
    std::unique_ptr<ListDocument> readBack();
    /// Paths as the system writes them.
    QString at(const QString &path) const { return QDir::toNativeSeparators(m_temp.filePath(path)); }
    /// Makes the report folder a link to a folder outside the deliverable, which it gives
    /// ("" when the link cannot be made).
    QString linkReportFolderOutside()
    {
        const QString outside = at(u"outside-report/"_s);
        QDir(outside).removeRecursively();
        if (!QDir().mkpath(outside) || !QFile::link(outside, m_shell.root + u"REPORT"_s))
            return {};
        return outside;
    }

    QTemporaryDir m_temp;
    FakeShell m_shell;
    std::optional<TestDesktop> m_desktop;
};

void TestListEditor::initTestCase()
{
    QVERIFY(m_temp.isValid());
    QApplication::setQuitOnLastWindowClosed(false);
    const QString program = at(u"prog"_s);
    QVERIFY(QDir().mkpath(program + u"/code"_s));
    const QDir codes(shippedDtdFolder() + u"/../code"_s);
    for (const QString &list : codes.entryList(QDir::Files))
        QVERIFY(QFile::copy(codes.filePath(list), program + u"/code/"_s + list));
    platform::setProgramFolder(program);

    m_desktop.emplace(at(u"desktop"_s));
    // The pages tell the sections apart: case i, tab t, guide g (1 POINT, 2 GUIDE) give "itg".
    QByteArray guides;
    for (std::size_t i = 0; i < std::size(kCases); ++i) {
        guides += QByteArray("[") + kCases[i].guideSection + "]\r\n";
        for (const char *guide : {"POINT", "GUIDE"}) {
            for (const char *tab : {"1", "2"}) {
                const QByteArray page = QByteArray::number(int(i) + 1) + tab + (guide[0] == 'P' ? "1" : "2");
                guides += QByteArray(guide) + "_FILE" + tab + "=" + guide + ".pdf\r\n" + guide + "_PAGE" +
                          tab + "=" + page + "\r\n";
            }
        }
    }
    writeFile(program + u"/PDFFile/PdfSearch.ini"_s, guides);
    writeFile(program + u"/PDFFile/POINT.pdf"_s, "%PDF-1.4\n");
    writeFile(program + u"/PDFFile/GUIDE.pdf"_s, "%PDF-1.4\n");
}

void TestListEditor::init()
{
    resetGlobals();
    fillFolderTables();
    m_shell = FakeShell{};
    QDir(at(u"root"_s)).removeRecursively();
    m_shell.root = at(u"root"_s) + platform::separator();
    m_shell.dtdSource = QDir::toNativeSeparators(shippedDtdFolder()) + platform::separator();
    m_shell.display = at(u"temp/tovraectemp/temporary.xml"_s);
    QVERIFY(QDir().mkpath(at(u"temp/tovraectemp"_s)));
    QVERIFY(QDir().mkpath(m_shell.root));
    g_strRootFolder = m_shell.root;
}

void TestListEditor::cleanup()
{
    delete m_shell.editor;
}

const Case &TestListEditor::useCase(int index)
{
    m_shell.current = &kCases[index];
    g_nDeliveryKind = kCases[index].delivery;
    return kCases[index];
}

void TestListEditor::writeList(bool withDtd)
{
    const auto document = kindOf(*m_shell.current).makeModel();
    const bool drawing = m_shell.current->nameColumn == 1;
    const int name = drawing ? 7 : 9;
    const int fileName = drawing ? 17 : 12;
    document->file().setValueToRecord(u"配置図"_s, name, 1);
    document->file().setValueToRecord(u"A001.PDF"_s, fileName, 1);
    if (drawing)
        document->file().setValueToRecord(u"1"_s, 16, 1);
    QVERIFY(QDir().mkpath(folder() + u"ORG"_s));
    QVERIFY(document->saveXml(file()));
    if (withDtd)
        QVERIFY(QFile::copy(m_shell.dtdSource + place().dtdFile(), dtd()));
}

std::unique_ptr<ListDocument> TestListEditor::readBack()
{
    auto document = kindOf(*m_shell.current).makeModel();
    if (!document->readXml(file()))
        return nullptr;
    return document;
}

void TestListEditor::opensEmptyWithoutItsFolder()
{
    QFETCH(int, index);
    const Case &c = useCase(index);
    for (const int mode : {kModeNew, kModeEdit, kModeInspect}) {
        g_nStartMode = mode;
        g_strDataFolder = u"/elsewhere/"_s;
        ExpectBoxes boxes;
        ListEditor *editor = m_shell.open();
        QVERIFY(boxes.verify());
        QCOMPARE(editor->windowTitle(), QString::fromUtf16(c.caption));
        QCOMPARE(editor->objectName(), QString::fromUtf16(c.formName));
        QVERIFY(editor->deleteButton()->isHidden());
        QVERIFY(!editor->closeButton()->icon().isNull());
        // The report's delete button is blue (&HFF0000) while it can be used.
        const QColor face = editor->deleteButton()->palette().color(QPalette::Active, QPalette::Button);
        QCOMPARE(face == QColor(0, 0, 255), QStringView(c.formName) == u"frmReport");
        QCOMPARE(m_shell.checks, 0); // nothing read, nothing checked
        QCOMPARE(g_strDataFolder, folder());
        QCOMPARE(g_nFileTab, 0);
        QCOMPARE(editor->tabs()->currentIndex(), 0);
        QCOMPARE(editor->grids().recordGrid().rows(), 31);
        QCOMPARE(editor->saveButton()->isEnabled(), mode != kModeInspect);
        QCOMPARE(editor->grids().recordGrid().editMode() == controls::EditMode::None, mode == kModeInspect);
        // The folder is not there yet: its size is empty.
        const QString total = u"合計サイズ： 0.00 MB"_s;
        const QString inFolder = u"フォルダサイズ：  MB"_s;
        for (int tab = 0; tab < 2; ++tab) {
            const QList<QLabel *> labels = editor->sizeLabels(tab);
            if (c.joinedSizes) {
                QCOMPARE(labels.size(), 1);
                QCOMPARE(labels[0]->text(), inFolder + u"    "_s + total);
            } else {
                QCOMPARE(labels.size(), 2);
                QCOMPARE(labels[0]->text(), total);
                QCOMPARE(labels[1]->text(), inFolder);
            }
        }
        delete editor;
    }
    QVERIFY(!QFileInfo::exists(folder())); // opening makes nothing
}

void TestListEditor::firstSaveMakesTheFolder_data()
{
    QTest::addColumn<int>("index");
    QTest::addColumn<bool>("dtdCopies");
    for (int i = 0; i < 4; ++i) {
        QTest::addRow("%s", kCaseNames[i]) << i << true;
        QTest::addRow("%s, DTD not copied", kCaseNames[i]) << i << false;
    }
}

void TestListEditor::firstSaveMakesTheFolder()
{
    QFETCH(int, index);
    QFETCH(bool, dtdCopies);
    const Case &c = useCase(index);
    if (!dtdCopies)
        m_shell.dtdSource = at(u"no-dtds/"_s);
    ListEditor *editor = m_shell.open();
    showActive(*editor);
    typeCell(editor->grids().recordGrid(), 1, c.nameColumn, u"配置図"_s);

    // The message comes before 管理ファイル削除 shows and the menu marks the folder.
    const auto notYetShown = [&] {
        QVERIFY(editor->deleteButton()->isHidden());
        QVERIFY(!m_shell.calls.contains(u"bold"_s));
    };
    ExpectBoxes boxes{{kSaved, controls::AnswerOk, u"確認"_s, notYetShown}};
    editor->saveButton()->click();
    QVERIFY(boxes.verify());

    const QStringList table = c.delivery == 0 ? designFolders() : constFolders();
    const int entry = int(table.indexOf(QString::fromUtf16(c.folder)));
    const QString copy = u"copy "_s + QString::fromUtf16(c.folder);
    // The empty file is written once, before the window's content goes over it.
    QCOMPARE(m_shell.calls,
             QStringList({u"mkdir %1 %2 %3"_s.arg(QString::fromUtf16(c.folder)).arg(c.delivery).arg(entry),
                          copy, QString::fromUtf16(c.create), u"bold"_s}));
    QVERIFY(QFileInfo(folder() + u"ORG"_s).isDir());
    QCOMPARE(QFile::exists(dtd()), dtdCopies);
    QVERIFY(fileContent(file()).contains(platform::toSjis(u"配置図"_s)));
    if (dtdCopies) {
        QString report;
        QVERIFY2(passesDtd(file(), &report), qPrintable(report));
    }
    QVERIFY(!editor->deleteButton()->isHidden());

    // The next save finds the folder and the file; a DTD still missing is tried again.
    m_shell.calls.clear();
    ExpectBoxes again{{kSaved, controls::AnswerOk, u"確認"_s}};
    editor->saveButton()->click();
    QVERIFY(again.verify());
    const QStringList expected = dtdCopies ? QStringList{u"bold"_s} : QStringList{copy, u"bold"_s};
    QCOMPARE(m_shell.calls, expected);
}

void TestListEditor::fileWithoutDtdIsReadAndCompleted()
{
    QFETCH(int, index);
    const Case &c = useCase(index);
    writeList(false);
    ListEditor *editor = m_shell.open();
    QVERIFY(editor->deleteButton()->isHidden());
    QCOMPARE(editor->grids().recordGrid().text(1, c.nameColumn), u"配置図"_s);

    ExpectBoxes boxes{{kSaved, controls::AnswerOk, u"確認"_s}};
    editor->saveButton()->click();
    QVERIFY(boxes.verify());
    // The DTD is copied; the file is not emptied first.
    QCOMPARE(m_shell.calls, QStringList({u"copy "_s + QString::fromUtf16(c.folder), u"bold"_s}));
    QVERIFY(QFile::exists(dtd()));
    QVERIFY(fileContent(file()).contains(platform::toSjis(u"A001.PDF"_s)));
    QVERIFY(!editor->deleteButton()->isHidden());
}

void TestListEditor::failedReadLeavesEmptyModelAndAsks()
{
    QFETCH(int, index);
    const Case &c = useCase(index);
    writeList();
    writeFile(file(), "<?xml version=\"1.0\" encoding=\"Shift_JIS\"?>\r\n<other/>\r\n");
    const QByteArray unread = fileContent(file());
    g_nStartMode = kModeEdit;
    g_strDataFolder = u"/elsewhere/"_s;
    ListEditor *editor = nullptr;
    {
        const QString root = c.nameColumn == 1 ? u"drawingdata"_s
                             : c.delivery == 0 ? u"reportdata"_s
                                               : u"meetdata"_s;
        ExpectBoxes boxes{
            {u"予期しないファイル形式です。\n"_s + file() + u": <"_s + root + u"> タグは存在しません。"_s,
             controls::AnswerOk, u"Velmora2012"_s}};
        editor = m_shell.open();
        QVERIFY(boxes.verify());
    }
    // No check, and no later step uses the folder of the editor before.
    QCOMPARE(m_shell.checks, 0);
    QCOMPARE(g_strDataFolder, folder());
    QCOMPARE(editor->grids().recordGrid().text(1, c.nameColumn), QString());

    const QString question = u"読み込めなかったファイルを上書きします。\nよろしいですか？"_s;
    {
        ExpectBoxes boxes{{question, controls::AnswerNo, u"確認"_s}};
        editor->saveButton()->click();
        QVERIFY(boxes.verify());
        QCOMPARE(fileContent(file()), unread);
    }
    showActive(*editor);
    typeCell(editor->grids().recordGrid(), 1, c.nameColumn, u"新図"_s);
    ExpectBoxes boxes{{question, controls::AnswerYes, u"確認"_s}, {kSaved, controls::AnswerOk, u"確認"_s}};
    editor->saveButton()->click();
    QVERIFY(boxes.verify());
    QVERIFY(fileContent(file()).contains(platform::toSjis(u"新図"_s)));
}

void TestListEditor::readOnlyFilesAreKept()
{
    QFETCH(int, index);
    const Case &c = useCase(index);
    writeList();
    setMode(file(), 0444);
    const QByteArray before = fileContent(file());
    ListEditor *editor = m_shell.open();
    QVERIFY(!editor->deleteButton()->isHidden());
    showActive(*editor);
    typeCell(editor->grids().recordGrid(), 1, c.nameColumn, u"変更"_s);
    {
        ExpectBoxes boxes{{kReadOnlySave, controls::AnswerOk, u"確認"_s}};
        editor->saveButton()->click();
        QVERIFY(boxes.verify());
    }
    {
        ExpectBoxes boxes{{kReadOnlyDelete, controls::AnswerOk, u"確認"_s}};
        editor->deleteButton()->click();
        QVERIFY(boxes.verify());
    }
    QCOMPARE(fileContent(file()), before);
    QVERIFY(QFile::exists(dtd()));
    QVERIFY(!m_shell.calls.contains(u"bold"_s));
}

void TestListEditor::checksNamedFilesAsItOpens_data()
{
    QTest::addColumn<int>("index");
    QTest::addColumn<int>("mode");
    for (int i = 0; i < 4; ++i) {
        QTest::addRow("%s, edit", kCaseNames[i]) << i << int(kModeEdit);
        QTest::addRow("%s, inspect", kCaseNames[i]) << i << int(kModeInspect);
    }
}

void TestListEditor::checksNamedFilesAsItOpens()
{
    QFETCH(int, index);
    QFETCH(int, mode);
    const Case &c = useCase(index);
    writeList();
    g_nStartMode = mode;
    QPointer<ListEditor> editor = m_shell.open();
    QCOMPARE(m_shell.checks, 1);
    QCOMPARE(m_shell.counted.file, 1); // A001.PDF is not in the folder
    const QString sizes =
        c.joinedSizes ? u"フォルダサイズ： 0.00 MB    合計サイズ： 0.00 MB"_s : u"合計サイズ： 0.00 MB"_s;
    QCOMPARE(editor->sizeLabels(1)[0]->text(), sizes);
    QCOMPARE(editor->saveButton()->isEnabled(), mode == kModeEdit);
    QVERIFY(!editor->deleteButton()->isHidden());
    QCOMPARE(editor->deleteButton()->isEnabled(), mode == kModeEdit);

    writeFile(folder() + u"A001.PDF"_s, "%PDF-1.4\n");
    editor->checkButton()->click();
    QCOMPARE(m_shell.checks, 2);
    QCOMPARE(m_shell.counted.file, 0);

    if (mode == kModeEdit) {
        ExpectBoxes boxes{{kDiscard, controls::AnswerNo, u"確認"_s}};
        editor->closeButton()->click();
        QVERIFY(boxes.verify());
        QVERIFY(editor);
        QCOMPARE(m_shell.cancels.last(), 1);
    }
    ExpectBoxes boxes;
    if (mode == kModeEdit)
        boxes.expect({kDiscard, controls::AnswerYes, u"確認"_s});
    editor->closeButton()->click();
    QVERIFY(boxes.verify());
    QCOMPARE(m_shell.cancels.last(), 0);
    QTRY_VERIFY(!editor);
}

void TestListEditor::deleteAsksTwice_data()
{
    QTest::addColumn<int>("index");
    QTest::addColumn<bool>("firstAgreed");
    for (int i = 0; i < 4; ++i) {
        QTest::addRow("%s, cancelled first", kCaseNames[i]) << i << false;
        QTest::addRow("%s, cancelled second", kCaseNames[i]) << i << true;
    }
}

void TestListEditor::deleteAsksTwice()
{
    QFETCH(int, index);
    QFETCH(bool, firstAgreed);
    const Case &c = useCase(index);
    writeList();
    ListEditor *editor = m_shell.open();
    ExpectBoxes boxes{{dtd() + u"と\n"_s + file() + u"を削除します"_s,
                       firstAgreed ? controls::AnswerOk : controls::AnswerCancel, u"確認"_s}};
    if (firstAgreed)
        boxes.expect({kWholeFolder, controls::AnswerCancel, QString::fromUtf16(c.secondDeleteTitle)});
    editor->deleteButton()->click();
    QVERIFY(boxes.verify());
    for (const controls::MessageRequest &shown : boxes.shown())
        QCOMPARE(shown.defaultButton, 1); // Cancel
    QVERIFY(QFile::exists(file()) && QFile::exists(dtd()));
    QCOMPARE(m_shell.editor.data(), editor);
    QVERIFY(m_shell.calls.isEmpty());
}

void TestListEditor::deleteRemovesTheFolderAndNothingOutside()
{
    QFETCH(int, index);
    const Case &c = useCase(index);
    writeList();
    writeFile(folder() + u"ORG/B.DWG"_s, "dwg");
    writeFile(at(u"outside/KEEP.PDF"_s), "keep");
    QVERIFY(QFile::link(at(u"outside"_s), folder() + u"LINK"_s));
    QVERIFY(QFile::link(at(u"outside/KEEP.PDF"_s), folder() + u"ORG/KEEP.PDF"_s));
    g_nStartMode = kModeEdit;
    QPointer<ListEditor> first = m_shell.open();
    m_shell.calls.clear();

    ExpectBoxes boxes{{dtd() + u"と\n"_s + file() + u"を削除します"_s, controls::AnswerOk, u"確認"_s},
                      {kWholeFolder, controls::AnswerOk, QString::fromUtf16(c.secondDeleteTitle)}};
    first->deleteButton()->click();
    QVERIFY(boxes.verify()); // the reopening asked nothing
    QCOMPARE(m_shell.cancels.last(), 0);
    const QStringList reopened{u"open %1 %2"_s.arg(c.delivery).arg(QString::fromUtf16(c.key)), u"bold"_s};
    QCOMPARE(m_shell.calls, reopened);
    QVERIFY(!QFileInfo::exists(folder()));
    QCOMPARE(fileContent(at(u"outside/KEEP.PDF"_s)), QByteArray("keep"));
    QTRY_VERIFY(!first); // gone once its handler had returned

    auto *again = qobject_cast<ListEditor *>(m_shell.editor.data());
    QVERIFY(again);
    QVERIFY(again->deleteButton()->isHidden());
    QCOMPARE(again->grids().recordGrid().text(1, c.nameColumn), QString());
    ExpectBoxes closing{{kDiscard, controls::AnswerYes, u"確認"_s}};
    again->close();
    QVERIFY(closing.verify());
}

void TestListEditor::deleteOfALinkedFolderRemovesOnlyTheLink()
{
    useCase(0);
    const QString outside = linkReportFolderOutside();
    QVERIFY(!outside.isEmpty());
    if (!QFileInfo(m_shell.root + u"REPORT"_s).isSymbolicLink())
        QSKIP("links to folders are shortcut files here, which the program does not follow");
    writeList();
    const QByteArray kept = fileContent(outside + u"REPORT.XML"_s);
    ListEditor *editor = m_shell.open();
    ExpectBoxes boxes{{dtd() + u"と\n"_s + file() + u"を削除します"_s, controls::AnswerOk, u"確認"_s},
                      {kWholeFolder, controls::AnswerOk, u"確認"_s}};
    editor->cmdDelete_Click();
    QVERIFY(boxes.verify());
    QVERIFY(!QFileInfo(m_shell.root + u"REPORT"_s).isSymLink());
    QCOMPARE(fileContent(outside + u"REPORT.XML"_s), kept);
    QVERIFY(QFile::exists(outside + u"REP_B02.DTD"_s));
    QVERIFY(QFileInfo(outside + u"ORG"_s).isDir());
}

void TestListEditor::saveIntoALinkedFolderWritesNothingOutside()
{
    const Case &c = useCase(0);
    const QString outside = linkReportFolderOutside();
    QVERIFY(!outside.isEmpty());
    if (!QFileInfo(m_shell.root + u"REPORT"_s).isSymbolicLink())
        QSKIP("links to folders are shortcut files here, which the program does not follow");
    writeList();
    const QByteArray kept = fileContent(outside + u"REPORT.XML"_s);
    ListEditor *editor = m_shell.open();
    editor->grids().recordGrid().setText(1, c.nameColumn, u"変更"_s);
    ExpectBoxes boxes{
        {u"ファイルの保存中にエラーが発生しました。\n"_s + file() + u"\n"_s + linkOutOfRootError().boxText(),
         controls::AnswerOk, u"エラー"_s}};
    editor->cmdXmlFileSave_Click();
    QVERIFY(boxes.verify());
    QCOMPARE(fileContent(outside + u"REPORT.XML"_s), kept);
    QCOMPARE(editor->grids().recordGrid().text(1, c.nameColumn), u"変更"_s); // nothing is lost
}

void TestListEditor::failedDeleteShowsTheErrorAndAsksOnClose()
{
    useCase(0);
    writeList(false);
    QVERIFY(QDir().mkpath(dtd() + u"/IN"_s)); // a folder where the DTD should be cannot be removed as one
    ListEditor *editor = m_shell.open();
    ExpectBoxes boxes{{dtd() + u"と\n"_s + file() + u"を削除します"_s, controls::AnswerOk, u"確認"_s},
                      {kWholeFolder, controls::AnswerOk, u"確認"_s},
                      {platform::errorNumbered(platform::kErrFileNotFound).boxText(), controls::AnswerOk,
                       u"エラー:frmReport/cmdDelete_Click"_s}};
    editor->cmdDelete_Click();
    QVERIFY(boxes.verify());
    QVERIFY(QFile::exists(file()));
    QVERIFY(m_shell.calls.isEmpty());

    // The delete is over: closing asks again.
    QPointer<ListEditor> open = editor;
    ExpectBoxes closing{{kDiscard, controls::AnswerNo, u"確認"_s}};
    editor->close();
    QVERIFY(closing.verify());
    QCOMPARE(m_shell.cancels.last(), 1);
    QApplication::processEvents();
    QVERIFY(open);
}

void TestListEditor::secondTabOffersNamesTypedOnTheFirst()
{
    QFETCH(int, index);
    const Case &c = useCase(index);
    ListEditor *editor = m_shell.open();
    // Written as the rows that a paste or a row command leaves, which refill nothing.
    controls::Grid &records = editor->grids().recordGrid();
    records.setText(2, c.fileColumn, u"B001.PDF"_s);
    QComboBox &chooser = editor->grids().chooser();
    QCOMPARE(chooser.count(), 0);
    editor->tabs()->setCurrentIndex(1);
    QCOMPARE(g_nFileTab, 1);
    QCOMPARE(chooser.count(), 1);
    QCOMPARE(chooser.itemText(0), u"B001.PDF"_s);
    QCOMPARE(editor->grids().chosenRow(), 2);

    // Only a change of tab refills it.
    records.setText(3, c.fileColumn, u"B002.PDF"_s);
    editor->tabs()->setCurrentIndex(1);
    QCOMPARE(chooser.count(), 1);
    editor->tabs()->setCurrentIndex(0);
    editor->tabs()->setCurrentIndex(1);
    QCOMPARE(chooser.count(), 2);
}

void TestListEditor::makeFileChkTestsAndSetsUp_data()
{
    QTest::addColumn<int>("mode");
    QTest::addColumn<bool>("fileThere");
    QTest::addColumn<bool>("dtdThere");
    QTest::addColumn<bool>("dtdCopies");
    QTest::addColumn<int>("testOnly");
    QTest::addColumn<bool>("result");
    QTest::addColumn<bool>("fileAfter");
    QTest::addColumn<bool>("dtdAfter");
    QTest::newRow("both there, inspect")
        << int(kModeInspect) << true << true << true << 0 << true << true << true;
    QTest::newRow("both there, test") << int(kModeEdit) << true << true << true << -1 << true << true << true;
    QTest::newRow("none, test") << int(kModeEdit) << false << false << true << -1 << false << false << false;
    QTest::newRow("none, inspect") << int(kModeInspect) << false << false << true << 0 << false << false
                                   << false;
    QTest::newRow("none, set up") << int(kModeNew) << false << false << true << 0 << true << true << true;
    QTest::newRow("DTD missing, set up")
        << int(kModeEdit) << true << false << true << 0 << true << true << true;
    QTest::newRow("DTD not copied") << int(kModeNew) << false << false << false << 0 << false << true
                                    << false;
}

void TestListEditor::makeFileChkTestsAndSetsUp()
{
    QFETCH(int, mode);
    QFETCH(bool, fileThere);
    QFETCH(bool, dtdThere);
    QFETCH(bool, dtdCopies);
    QFETCH(int, testOnly);
    QFETCH(bool, result);
    QFETCH(bool, fileAfter);
    QFETCH(bool, dtdAfter);
    useCase(3);
    g_nStartMode = mode;
    auto *editor = qobject_cast<frmEReport *>(m_shell.open());
    QVERIFY(editor);

    // Any kind can be asked, not only the window's own.
    const DeliveryPlace &material = constDocPlace(kMaterial);
    QVERIFY(QDir().mkpath(m_shell.root + material.folderName()));
    if (fileThere)
        writeFile(material.xmlPath(m_shell.root), "kept");
    if (dtdThere)
        writeFile(material.dtdPath(m_shell.root), "<!-- dtd -->");
    if (!dtdCopies)
        m_shell.dtdSource = at(u"no-dtds/"_s);
    m_shell.calls.clear();
    QCOMPARE(editor->MakeFileChk(kMaterial, testOnly), result);
    QCOMPARE(QFile::exists(material.xmlPath(m_shell.root)), fileAfter);
    QCOMPARE(QFile::exists(material.dtdPath(m_shell.root)), dtdAfter);
    if (fileThere)
        QCOMPARE(fileContent(material.xmlPath(m_shell.root)), QByteArray("kept"));
    if (m_shell.calls.contains(u"create 1 3"_s))
        QCOMPARE(g_nConstDocKind, int(kMaterial));
    QCOMPARE(m_shell.calls.contains(u"create 1 3"_s), fileAfter && !fileThere);
}

void TestListEditor::hiddenCommandsOfTheReport()
{
    useCase(0);
    ListEditor *editor = m_shell.open();
    auto *create = editor->findChild<QPushButton *>(u"cmdFileCreate"_s);
    auto *open = editor->findChild<QPushButton *>(u"cmdXmlFileOpen"_s);
    QVERIFY(create && create->isHidden());
    QVERIFY(open && open->isHidden());

    const QString title = u"報告書管理ファイルの読込み"_s;
    const QString other = at(u"other/REPORT.XML"_s);
    {
        ListDocumentOf<clsReport> document;
        document.file().setValueToRecord(u"他資料"_s, kDocTitle, 1);
        QVERIFY(QDir().mkpath(at(u"other"_s)));
        QVERIFY(document.saveXml(other));
    }
    g_strLastOpen = at(u"other"_s);
    {
        ExpectFileDialogs dialogs{{QString(), title}};
        open->click();
        QVERIFY(dialogs.verify());
        QCOMPARE(dialogs.shown()[0].startFolder, at(u"other"_s));
        QCOMPARE(dialogs.shown()[0].filter, u"XMLﾌｧｲﾙ (*.XML)|*.XML"_s);
    }
    {
        ExpectFileDialogs dialogs{{at(u"other/MISSING.XML"_s), title}};
        ExpectBoxes boxes{{u"指定したファイルが存在しません。"_s, controls::AnswerOk, title}};
        open->click();
        QVERIFY(dialogs.verify());
        QVERIFY(boxes.verify());
    }
    g_strLastOpen.clear();
    {
        ExpectFileDialogs dialogs{{other, title}};
        open->click();
        QVERIFY(dialogs.verify());
        QCOMPARE(dialogs.shown()[0].startFolder, fAppPath());
    }
    QCOMPARE(editor->grids().recordGrid().text(1, 3), u"他資料"_s);
    QCOMPARE(g_strLastOpen, at(u"other"_s));
    {
        ExpectBoxes boxes{{kDiscard, controls::AnswerNo, u"確認"_s}};
        create->click();
        QVERIFY(boxes.verify());
        QCOMPARE(editor->grids().recordGrid().text(1, 3), u"他資料"_s);
    }
    ExpectBoxes boxes{{kDiscard, controls::AnswerYes, u"確認"_s}};
    create->click();
    QVERIFY(boxes.verify());
    QCOMPARE(editor->grids().recordGrid().text(1, 3), QString());
}

void TestListEditor::displayAndGuidesFollowTheWindow()
{
    QFETCH(int, index);
    const Case &c = useCase(index);
    writeList();
    const QByteArray saved = fileContent(file());
    ListEditor *editor = m_shell.open();
    showActive(*editor);
    typeCell(editor->grids().recordGrid(), 1, c.nameColumn, u"表示だけ"_s);
    ExpectBoxes boxes;
    editor->displayButton()->click();
    QCOMPARE(m_desktop->browserStartedWith(), m_desktop->browserArguments(m_shell.display));
    QVERIFY(fileContent(m_shell.display).contains(platform::toSjis(u"表示だけ"_s)));
    QCOMPARE(fileContent(file()), saved);

    // The guides open at the page of the kind's section for the tab shown.
    const QString guides = at(u"prog/PDFFile/"_s);
    const QString caseNumber = QString::number(index + 1);
    editor->guideButton(0)->click();
    QCOMPARE(m_desktop->viewerStartedWith(),
             m_desktop->viewerArguments(guides + u"POINT.pdf"_s, caseNumber + u"11"_s));
    editor->tabs()->setCurrentIndex(1);
    editor->guideButton(0)->click();
    QCOMPARE(m_desktop->viewerStartedWith(),
             m_desktop->viewerArguments(guides + u"POINT.pdf"_s, caseNumber + u"21"_s));
    editor->guideButton(1)->click();
    QCOMPARE(m_desktop->viewerStartedWith(),
             m_desktop->viewerArguments(guides + u"GUIDE.pdf"_s, caseNumber + u"22"_s));
    QVERIFY(boxes.verify());
}

void TestListEditor::displayWithoutBrowser_data()
{
    QTest::addColumn<int>("index");
    QTest::addColumn<bool>("reported");
    for (int i = 0; i < 4; ++i)
        QTest::newRow(kCaseNames[i]) << i << (i == 0);
}

void TestListEditor::displayWithoutBrowser()
{
    // The report names the fault; the drawings and the construction documents stay silent.
    QFETCH(int, index);
    QFETCH(bool, reported);
    useCase(index);
    writeList();
    ListEditor *editor = m_shell.open();
    m_desktop->chooseBrowser(false);
    ExpectBoxes boxes;
    if (reported)
        boxes.expect({u"ブラウザを起動できません。( 429)"_s, controls::AnswerOk, u"エラー"_s});
    editor->displayButton()->click();
    m_desktop->chooseBrowser(true);
    QVERIFY(boxes.verify());
    QVERIFY(fFileExists(m_shell.display));
}

QTEST_MAIN(TestListEditor)
#include "test_listeditor.moc"
