// The grids of the three list editors through their real widgets, each case over the
// report, the drawing and a construction document where they are twins.

#include "common/globals.h"
#include "common/programfolder.h"
#include "construction_docs/documentgrids.h"
#include "controls/colorvalue.h"
#include "controls/gridmodel.h"
#include "design_report/reportgrids.h"
#include "drawing/drawinggrids.h"
#include "editor/list/listgridkind.h"
#include "editor/list/listgrids.h"
#include "listfixture.h"
#include "platform/associations.h"
#include "platform/codepage.h"
#include "platform/environment.h"
#include "support/boxes.h"
#include "support/dtdcheck.h"
#include "support/filedialogs.h"
#include "support/gridinput.h"
#include "support/gridlook.h"
#include "support/scratch.h"
#include "support/testdesktop.h"
#include "support/windows.h"

#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QComboBox>
#include <QDir>
#include <QGroupBox>
#include <QPushButton>
#include <QScopeGuard>
#include <QTemporaryDir>
#include <QTest>
#include <QVBoxLayout>

#include <memory>
#include <optional>

using namespace controls;
using namespace listfixture;

namespace {

/// The grid tables of a kind of list file.
const ListGridKind &gridKindOf(const ListFileKind &kind)
{
    // The kind is found by its name or its drawing flag. What is neither the report nor a drawing
    // is taken for a construction document and looked up by its place in the list of kinds.
    if (kind.name == u"report")
        return reportGridKind();
    if (kind.drawing)
        return drawingGridKind();
    // The list holds the report at 0, the drawing at 1 and the construction documents from 2 on,
    // so the kind at 3 gets documentGridKind(1). A change in the order of allListKinds() shifts
    // these numbers and the indexes used in the data functions below. A name that is not found
    // ends as the first document kind.
    const QList<ListFileKind> all = allListKinds();
    for (qsizetype i = 2; i < all.size(); ++i) {
        if (all[i].name == kind.name)
            return documentGridKind(int(i - 2));
    }
    return documentGridKind(0);
}

/// A window holding the four frames of one kind, over a model of that kind.
struct Editor {
    // The order of the members matters, because they are initialised as declared: softwareColumn
    // is worked out from shape, and grids is given the address of window, so both must exist
    // first.
    const ListFileKind kind;
    const Shape shape;
    const int softwareColumn;      ///< of the record's file; -1 none
    std::unique_ptr<AnyList> list; // outlives the window, which ends an open edit as it closes
    QWidget window;
    ListGrids *grids;

    // The window is shown without any model. Some tests look at the grids in just this state;
    // those that need records call show() or set the model themselves.
    explicit Editor(const ListFileKind &k)
        : kind(k), shape(shapeOf(k)), softwareColumn(k.drawing ? -1 : shape.fileColumn + 1), list(k.make()),
          grids(new ListGrids(gridKindOf(k), &window))
    {
        auto *layout = new QVBoxLayout(&window);
        layout->addWidget(grids->recordFrame(), 2);
        layout->addWidget(grids->chooserFrame());
        layout->addWidget(grids->originalFrame(), 1);
        layout->addWidget(grids->otherFrame(), 1);
        window.resize(1400, 1400);
        showActive(window);
    }

    ListFile &file() { return list->file(); }
    Grid &records() { return grids->recordGrid(); }
    Grid &originals() { return grids->originalGrid(); }
    Grid &reserved() { return grids->reservedGrid(); }
    // Gives the item number under which the model keeps a record-grid column: column 1 is
    // shape.firstItem and column 3 is firstItem + 2. The grids carry the same numbers as their
    // column data, which setsUpTheGrids checks.
    int item(int col) const { return shape.firstItem + col - 1; }

    /// Records named 名称1, 名称2, ... with files F1.PDF, F2.PDF, ... (delivered, for drawings),
    /// shown as after the opening.
    void show(int count)
    {
        // Records are counted from 1 here, the same as the data rows of the record grid, whose row
        // 0 is the header.
        for (int row = 1; row <= count; ++row) {
            file().setValueToRecord(u"名称%1"_s.arg(row), item(1), row);
            file().setValueToRecord(u"F%1.PDF"_s.arg(row), item(shape.fileColumn), row);
            // Only a kind with a delivered column gets the mark. Without it the original files of
            // a drawing would be locked, and the tests on them could not type or delete.
            if (shape.deliveredColumn > 0)
                file().setValueToRecord(u"1"_s, item(shape.deliveredColumn), row);
        }
        // The values are in the model before the grids get it, so showModel() finds them all.
        // Whatever a test puts into the model before calling show() is displayed as well.
        grids->setModel(&file());
        grids->setEditable(true);
        grids->showModel();
        // Trimming comes last and takes the grids down from their full size, 1000 rows for the
        // records, to about what the model holds. Tests therefore ask for rows() instead of
        // assuming a last row.
        grids->trimRows(list->getMaxOriginal(), list->getMaxReserved());
    }

    /// Original files O1.DWG, O2.DWG, ... made with CAD, of the first record.
    void nameOriginals(int count)
    {
        // This writes to the model only, so it has to run before show() for the names to appear in
        // the grid. The record is given as 1 here but read back as 0: O1.DWG of the first record
        // is storedOriginal(0, 1, 1).
        for (int row = 1; row <= count; ++row) {
            file().setValueToOriginalFIleInfo(u"O%1.DWG"_s.arg(row), shape.originalName, 1, row);
            file().setValueToOriginalFIleInfo(u"CAD"_s, shape.originalName + 1, 1, row);
        }
    }

    /// What the model holds for a record-grid cell, as it would show it.
    QString stored(int row, int col)
    {
        // The model is displayed into a fresh set of fake controls and the cell is read from
        // there. That keeps what is stored apart from what the real widget shows, so a test can
        // tell an edit that reached only one of them.
        FakeListControls fake(kind);
        file().displayRecords(fake.records);
        return fake.records.text(row, col);
    }
    QString storedOriginal(int record, int row, int col)
    {
        FakeListControls fake(kind);
        file().displayOriginalFileInfo(fake.originals, record);
        // A row past the end of the filled grid counts as empty, so a test may ask for an original
        // file that the model no longer holds.
        return row < fake.originals.rows() ? fake.originals.text(row, col) : QString();
    }
    QString storedReserve(int record, int row)
    {
        FakeListControls fake(kind);
        // Records count from 0 here, and so do the rows, since the reserved grid has no header
        // row: the first entry of the first record is storedReserve(0, 0).
        file().displayReserved(fake.reserved, record);
        return fake.reserved.text(row, 1);
    }

    QGroupBox *frame(Grid &grid)
    {
        // The grid is recognised by its address. Any grid other than the records and the originals
        // ends at the frame of the reserved entries.
        return &grid == &records()     ? grids->recordFrame()
               : &grid == &originals() ? grids->originalFrame()
                                       : grids->otherFrame();
    }
    QCheckBox *rowSelect(Grid &grid) { return frame(grid)->findChild<QCheckBox *>(); }
    QPushButton *button(Grid &grid, const QString &caption)
    {
        for (QPushButton *each : frame(grid)->findChildren<QPushButton *>()) {
            if (each->text() == caption)
                return each;
        }
        // A null result means that this kind has no such command. chooserFollowsTheRowCommands
        // relies on it to leave out the copy step where there is no copy button.
        return nullptr;
    }
    QStringList chooserEntries() const
    {
        QStringList entries;
        // Each entry becomes its text and the record row kept as its data, as in "F2.PDF@2".
        // Comparing both shows a chooser whose names are right but which points at the wrong
        // records.
        for (int i = 0; i < grids->chooser().count(); ++i)
            entries << grids->chooser().itemText(i) + u'@' + grids->chooser().itemData(i).toString();
        return entries;
    }
};

/// Selects the block from one cell to another with the mouse.
void select(Grid &grid, int row1, int col1, int row2, int col2)
{
    // The plain click sets the anchor and the click with Shift extends the block from there, so
    // the second corner becomes its end.
    click(grid, row1, col1);
    click(grid, row2, col2, Qt::ShiftModifier);
}

void writeCodes(const QString &path, const QString &records)
{
    // The code lists are written in Shift JIS, not in the UTF-16 of the strings here, because the
    // names in them are Japanese and are read back through the program's own reader.
    writeFile(path, platform::toSjis(records));
}

} // namespace

// Each case builds its own Editor, so no records or open edits pass from one to the next. What
// they do share is the temporary folder, the test desktop and the program folder, which a case
// that changes it must put back.
class TestListGrids : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void init()
    {
        // Qt Test runs this before each test function and again before each of its data rows. The
        // start mode is set after the reset so that the reset cannot overwrite it.
        resetGlobals();
        g_nStartMode = 1;
    }

    void setsUpTheGrids_data();
    void setsUpTheGrids();
    void columnsHoldWhatTheyWereMadeFor_data();
    void columnsHoldWhatTheyWereMadeFor();
    void missingCodeListLeavesItsColumnFree_data();
    void missingCodeListLeavesItsColumnFree();
    // Where the expected result is the same for all kinds, addKinds() supplies the "kind" column
    // that the test fetches. Tests whose titles, columns or messages differ by kind have a data
    // function of their own.
    void typedFileNameNamesItsSoftware_data() { addKinds(); }
    void typedFileNameNamesItsSoftware();
    void editOfABlankRowStartsWithThePreset_data();
    void editOfABlankRowStartsWithThePreset();
    void deleteKeyEmptiesTheSelection_data() { addKinds(); }
    void deleteKeyEmptiesTheSelection();
    void deleteKeyOnRowsSelectedApart_data() { addKinds(); }
    void deleteKeyOnRowsSelectedApart();
    void dropsFillRowsFromThePointer_data() { addKinds(); }
    void dropsFillRowsFromThePointer();
    void filePickNamesTheChosenFile_data();
    void filePickNamesTheChosenFile();
    void doubleClickBesideTheFileColumn_data();
    void doubleClickBesideTheFileColumn();
    void chooserListsTheNamedRecords_data() { addKinds(); }
    void chooserListsTheNamedRecords();
    void chooserFollowsTheRowCommands_data() { addKinds(); }
    void chooserFollowsTheRowCommands();
    void originalsOfAnUndeliveredDrawingAreLocked();
    void readOnlyDrawingOriginalsOpenForAnyCompleteDrawing_data();
    void readOnlyDrawingOriginalsOpenForAnyCompleteDrawing();
    void subcategoriesFollowTheCategory();
    void deletingEveryRowLeavesOneDataRow_data() { addKinds(); }
    void deletingEveryRowLeavesOneDataRow();
    void copyRepeatsTheSelectedRows();
    void commitEditsStoresWhatIsOpen_data() { addKinds(); }
    void commitEditsStoresWhatIsOpen();
    void remarkTakesNoPastedLineBreak_data() { addKinds(); }
    void remarkTakesNoPastedLineBreak();
    void nestedEditsStayWithTheirRecord_data() { addKinds(); }
    void nestedEditsStayWithTheirRecord();
    void readOnlyTakesNoChange_data() { addKinds(); }
    void readOnlyTakesNoChange();
    void guidesFollowThePointer_data();
    void guidesFollowThePointer();
    void gridsShowEveryEntry_data() { addKinds(); }
    void gridsShowEveryEntry();

private:
    /// Paths as the system writes them, as dialogs and drops give them.
    QString at(const QString &path) const { return QDir::toNativeSeparators(m_temp.filePath(path)); }
    // Declared before the desktop, so it is destroyed after it and the folder is still there while
    // the desktop is taken down.
    QTemporaryDir m_temp;
    // It is optional because it needs the path of the temporary folder, which initTestCase()
    // checks first.
    std::optional<TestDesktop> m_desktop;
};

void TestListGrids::initTestCase()
{
    // A failure here ends the function, and Qt Test then runs none of the test functions, which
    // would all lack their files.
    QVERIFY(m_temp.isValid());
    m_desktop.emplace(m_temp.path());
    // Each line is a number, a text and a key. The key 01 or 02 ties a category to the
    // subcategories below with the same key. 無効 has an empty key and is expected to be missing
    // from the choices of the column.
    writeCodes(at(u"prog/code/設計_報告書_大分類.txt"_s), u"1,設計図書,01\r\n2,報告書,02\r\n3,無効,\r\n"_s);
    // Two entries share the key 01, one has 02 and 共通 has none. This gives
    // subcategoriesFollowTheCategory a category with two choices, one with a single choice, and an
    // entry for categories without a key.
    writeCodes(at(u"prog/code/設計_報告書_小分類.txt"_s),
               u"1,意匠,01\r\n2,報告,02\r\n3,構造,01\r\n4,共通,\r\n"_s);
    writeCodes(at(u"prog/code/図面種類.txt"_s), u"1,平面図,A\r\n2,立面図,B\r\n"_s);
    writeCodes(at(u"prog/code/図面尺度.txt"_s), u"1,1/100,A\r\n"_s);
    writeCodes(at(u"prog/code/工事種別※2.txt"_s), u"1,意匠,A\r\n"_s);
    // The number at the end of the name belongs to the kind of construction document: 0 for the
    // kind at index 2, 1 for that at index 3. The first list has a single category and the second
    // has two, which decides whether a blank row gets a preset.
    writeCodes(at(u"prog/code/工事_報告書_大分類_0.txt"_s), u"1,施工計画書,A\r\n"_s);
    writeCodes(at(u"prog/code/工事_報告書_大分類_1.txt"_s), u"1,工程表,A\r\n2,月間工程表,B\r\n"_s);
    writeFile(at(u"files/DOC1.PDF"_s), "%PDF-1.4\n");
    writeFile(at(u"files/DOC2.PDF"_s), "%PDF-1.4\n");
    // The file exists, but its type is one for which no software is expected to be found.
    // filePickNamesTheChosenFile needs it for the lookup message.
    writeFile(at(u"files/PLAN.zzqq"_s), "plan");
    // The grids take their code lists from this folder when they are built, so it has to be set
    // before the first Editor.
    platform::setProgramFolder(at(u"prog"_s));
}

void TestListGrids::setsUpTheGrids_data()
{
    QTest::addColumn<ListFileKind>("kind");
    QTest::addColumn<int>("recordCols");
    QTest::addColumn<FitMode>("fit");
    QTest::addColumn<int>("listColumn");
    QTest::addColumn<QString>("list");
    const QList<ListFileKind> kinds = allListKinds();
    // The expected list begins with a bar, so the first choice is the empty one. The third
    // category of the code list, which has no key, is not among the choices.
    QTest::newRow("report") << kinds[0] << 8 << FitMode::Widths << 1 << u"|設計図書|報告書"_s;
    QTest::newRow("drawing types") << kinds[1] << 12 << FitMode::Heights << 2 << u"|平面図|立面図"_s;
    // The drawing has a second row of data because two of its columns are checked: the types, read
    // from a code list, and the delivered mark, whose choices 0 and 1 are in none of the code
    // lists written above.
    QTest::newRow("drawing delivered") << kinds[1] << 12 << FitMode::Heights << 10 << u"|0|1"_s;
    QTest::newRow("construction") << kinds[2] << 8 << FitMode::Heights << 1 << u"|施工計画書"_s;
    QTest::newRow("construction kind 1") << kinds[3] << 8 << FitMode::Heights << 1 << u"|工程表|月間工程表"_s;
}

void TestListGrids::setsUpTheGrids()
{
    QFETCH(ListFileKind, kind);
    QFETCH(int, recordCols);
    QFETCH(FitMode, fit);
    QFETCH(int, listColumn);
    QFETCH(QString, list);
    // No box is expected, so a message about a code list that could not be read fails the test at
    // verify().
    ExpectBoxes boxes;
    Editor editor(kind);
    Grid &d = editor.records();
    Grid &o = editor.originals();
    Grid &r = editor.reserved();

    // The full sizes before any trimming: 1000 record rows are the header and 999 data rows, 100
    // original rows are the header and 99, and the 99 reserved rows are all data.
    QCOMPARE(QList<int>(
                 {d.rows(), d.cols(), d.fixedRows(), o.rows(), o.cols(), r.rows(), r.cols(), r.fixedRows()}),
             QList<int>({1000, recordCols, 1, 100, 3, 99, 2, 0}));
    // Column 0 carries the row numbers. In the reserved grid the number is one more than the row,
    // because there is no header: row 0 shows 1 and row 98 shows 99.
    QCOMPARE(QStringList({d.text(1, 0), d.text(999, 0), o.text(99, 0), r.text(0, 0), r.text(98, 0)}),
             QStringList({u"1"_s, u"999"_s, u"99"_s, u" 1"_s, u" 99"_s}));
    // Column 0 has no item, so the last column stands for firstItem + recordCols - 2. With 8
    // columns, column 7 is firstItem + 6.
    QCOMPARE(QList<int>({d.columnData(1), d.columnData(recordCols - 1), o.columnData(1), o.columnData(2),
                         r.columnData(1)}),
             QList<int>({editor.shape.firstItem, editor.shape.firstItem + recordCols - 2,
                         editor.shape.originalName, editor.shape.originalName + 1, editor.shape.reserve}));
    QCOMPARE(d.fitMode(), fit);
    // The lists are compared with an empty one instead of counted, so that a failure prints the
    // headers concerned.
    QCOMPARE(cutHeaders(d) + cutHeaders(o), QStringList());
    QCOMPARE(d.columnList(listColumn), list);
    QCOMPARE(editor.grids->remarkBox().index(), editor.shape.remark);
    QVERIFY(boxes.verify());
}

void TestListGrids::columnsHoldWhatTheyWereMadeFor_data()
{
    QTest::addColumn<ListFileKind>("kind");
    for (const ListFileKind &kind : allListKinds())
        QTest::newRow(qPrintable(kind.name)) << kind;
}

void TestListGrids::columnsHoldWhatTheyWereMadeFor()
{
    QFETCH(ListFileKind, kind);
    // With the code lists that the program ships. Where cells wrap, every entry, chosen, keeps
    // one line; where they do not, the column widens to it.
    platform::setProgramFolder(QDir(shippedDtdFolder() + u"/.."_s).absolutePath());
    // The guard puts the test's folder back even when a QVERIFY or QCOMPARE leaves the function
    // early. Otherwise the tests after this one would run with the shipped lists.
    const auto restore = qScopeGuard([this] { platform::setProgramFolder(at(u"prog"_s)); });
    ExpectBoxes boxes;
    Editor editor(kind);
    Grid &records = editor.records();
    QStringList wrapped;
    // Counts the columns that have a list. Without the check that it is above zero, the test would
    // also pass if no list had been read and the loop had nothing to measure.
    int lists = 0;
    for (int col = 1; col < records.cols(); ++col) {
        const QStringList entries = listEntries(records.columnList(col));
        lists += entries.isEmpty() ? 0 : 1;
        for (const QString &entry : entries) {
            // Only grids that fit by height wrap their cells, so the measurement is skipped for
            // the report, which fits by width.
            if (records.fitMode() == FitMode::Heights && !fitsOneLine(records, col, entry))
                wrapped.append(entry);
        }
    }
    QCOMPARE(wrapped, QStringList());
    QVERIFY(lists > 0);
    QVERIFY(fitsOneLine(records, editor.shape.fileColumn, u"PLAN0001.PDF"_s));
    if (!kind.drawing)
        QVERIFY(fitsOneLine(records, 4, u"2012-04-01"_s)); // 資料作成日
    QVERIFY(boxes.verify());
}

void TestListGrids::missingCodeListLeavesItsColumnFree_data()
{
    QTest::addColumn<ListFileKind>("kind");
    QTest::addColumn<QStringList>("messages");
    QTest::addColumn<int>("column");
    const QList<ListFileKind> kinds = allListKinds();
    // The messages are given in the order in which the lists are read, since the boxes are
    // expected one after another.
    QTest::newRow("report") << kinds[0]
                            << QStringList({u"大分類リスト読込みエラー"_s, u"小分類リスト読込みエラー"_s})
                            << 1;
    QTest::newRow("drawing") << kinds[1]
                             << QStringList({u"図面種類リスト読込みエラー"_s, u"図面尺度リスト読込みエラー"_s,
                                             u"工事種別※2リスト読込みエラー"_s})
                             << 2;
    QTest::newRow("construction") << kinds[2] << QStringList({u"大分類リスト読込みエラー"_s}) << 1;
}

void TestListGrids::missingCodeListLeavesItsColumnFree()
{
    QFETCH(ListFileKind, kind);
    QFETCH(QStringList, messages);
    QFETCH(int, column);
    // A program folder whose code lists are not there (the folder for them is).
    QVERIFY(QDir().mkpath(at(u"empty/code"_s)));
    platform::setProgramFolder(at(u"empty"_s));
    // Declared before the editor, so the folder is put back only after the editor is gone, and
    // also when a check fails.
    const auto restore = qScopeGuard([this] { platform::setProgramFolder(at(u"prog"_s)); });
    ExpectBoxes boxes;
    for (const QString &message : messages) {
        // Each missing list gives two boxes, first the general one about the file and then the one
        // that names the list. The drawing with its three lists thus shows six boxes, the report
        // four and the construction document two.
        boxes.expect({u"ファイルが見つかりません。( 53)"_s, AnswerOk, u"エラー:fFrmStyle"_s});
        boxes.expect({message, AnswerOk, {}});
    }
    {
        Editor editor(kind);
        // Checked right after the editor is built and before show(), which pins the messages to
        // the building of the grids.
        QVERIFY(boxes.verify());
        QCOMPARE(editor.records().columnList(column), QString());
        editor.show(1);
        enter(editor.records(), 1, column, u"自由"_s);
        QCOMPARE(editor.stored(1, column), u"自由"_s); // a plain text column: typing replaces
    }
}

void TestListGrids::typedFileNameNamesItsSoftware()
{
    QFETCH(ListFileKind, kind);
    Editor editor(kind);
    editor.show(2);
    Grid &g = editor.records();
    const int file = editor.shape.fileColumn, software = editor.softwareColumn;

    enter(g, 1, file, u"NEW.PDF"_s);
    QCOMPARE(editor.stored(1, file), u"NEW.PDF"_s);
    // The chooser is expected to take the new name at once, without a refill by the test, and to
    // keep pointing at the same rows.
    QCOMPARE(editor.chooserEntries(), QStringList({u"NEW.PDF@1"_s, u"F2.PDF@2"_s}));
    // Drawings have no software column in the record grid, so softwareColumn is -1 and the rest
    // does not apply to them.
    if (software < 0)
        return;
    QCOMPARE(g.text(1, software), m_desktop->viewerName());
    QCOMPARE(editor.stored(1, software), m_desktop->viewerName());

    // A software typed by hand stays when the name is left as it was.
    enter(g, 1, software, u"手入力"_s);
    g.setCurrentCell(1, file);
    // The edit is opened and closed with Return without typing. The file name is therefore
    // committed unchanged, which must not look up the software again and replace the typed one.
    g.startEdit();
    press(Qt::Key_Return);
    QCOMPARE(g.text(1, software), u"手入力"_s);
    QCOMPARE(editor.stored(1, software), u"手入力"_s);

    // A new name names its software again: a name without a type none.
    enter(g, 1, file, u"README"_s);
    QCOMPARE(editor.stored(1, file), u"README"_s);
    QCOMPARE(g.text(1, software), QString());
    QCOMPARE(editor.stored(1, software), QString());
}

void TestListGrids::editOfABlankRowStartsWithThePreset_data()
{
    QTest::addColumn<ListFileKind>("kind");
    QTest::addColumn<int>("column");
    QTest::addColumn<QString>("preset");
    const QList<ListFileKind> kinds = allListKinds();
    QTest::newRow("report: none") << kinds[0] << 1 << QString();
    QTest::newRow("drawing: delivered") << kinds[1] << 10 << u"1"_s;
    // The preset is taken where the list leaves no choice: one category in the first construction
    // list, while the second has two and starts empty.
    QTest::newRow("construction: its one category") << kinds[2] << 1 << u"施工計画書"_s;
    QTest::newRow("construction: of two categories none") << kinds[3] << 1 << QString();
}

void TestListGrids::editOfABlankRowStartsWithThePreset()
{
    QFETCH(ListFileKind, kind);
    QFETCH(int, column);
    QFETCH(QString, preset);
    Editor editor(kind);
    editor.show(2);
    Grid &g = editor.records();

    // Row 4 lies beyond the two records of show(2), so it is blank. The edit is in column 3, while
    // the preset is expected in another column of the same row, both in the grid and in the model.
    enter(g, 4, 3, u"x"_s);
    QCOMPARE(g.text(4, column), preset);
    QCOMPARE(editor.stored(4, column), preset);
    QCOMPARE(editor.stored(4, 3), u"x"_s);

    // A row that holds any text is left alone, even with the preset cell empty.
    g.setText(4, column, QString());
    // The cell is emptied in the grid and in the model, so that both agree before the next edit.
    // The x in column 3 is still there, so the row is not blank and gets no preset.
    editor.file().setValueToRecord(QString(), editor.item(column), 4);
    enter(g, 4, 2, u"y"_s);
    QCOMPARE(g.text(4, column), QString());
}

void TestListGrids::deleteKeyEmptiesTheSelection()
{
    QFETCH(ListFileKind, kind);
    Editor editor(kind);
    editor.nameOriginals(2);
    editor.show(3);
    Grid &g = editor.records();
    const int file = editor.shape.fileColumn;

    // The block takes in the file column and the one before it, in the first two of three records.
    // Row 3 and column 1 stay outside it and show that nothing else is emptied.
    select(g, 1, file - 1, 2, file);
    // Key presses go to the widget that has the focus, so the grid is given it explicitly before
    // the key.
    g.setFocus();
    press(Qt::Key_Delete);
    for (int row = 1; row <= 2; ++row) {
        for (int col = file - 1; col <= file; ++col) {
            QCOMPARE(g.text(row, col), QString());
            QCOMPARE(editor.stored(row, col), QString());
        }
    }
    QCOMPARE(editor.stored(3, file), u"F3.PDF"_s);
    QCOMPARE(editor.stored(1, 1), u"名称1"_s);
    // Records 1 and 2 still exist but have no file name, so they drop out of the chooser. The one
    // that is left keeps its row, 3.
    QCOMPARE(editor.chooserEntries(), QStringList({u"F3.PDF@3"_s}));

    // The original files: the names of the selected rows go, and their software with them.
    editor.file().setValueToRecord(u"F1.PDF"_s, editor.item(file), 1);
    g.setText(1, file, u"F1.PDF"_s);
    // For a drawing the emptied block was columns 10 and 11, the delivered mark and the file name.
    // Both must be put back, or the original files of the first record would stay locked and the
    // key would do nothing there.
    if (editor.shape.deliveredColumn > 0) {
        editor.file().setValueToRecord(u"1"_s, editor.item(editor.shape.deliveredColumn), 1);
        g.setText(1, editor.shape.deliveredColumn, u"1"_s);
    }
    editor.grids->refillChooser();
    Grid &o = editor.originals();
    // Only column 2, the software, is selected, yet both columns are expected to be empty
    // afterwards. In this grid the key works on whole rows, whichever column is selected.
    select(o, 1, 2, 2, 2);
    o.setFocus();
    press(Qt::Key_Delete);
    for (int row = 1; row <= 2; ++row) {
        QCOMPARE(QStringList({o.text(row, 1), o.text(row, 2)}), QStringList({QString(), QString()}));
        QCOMPARE(editor.storedOriginal(0, row, 1) + editor.storedOriginal(0, row, 2), QString());
    }
}

void TestListGrids::deleteKeyOnRowsSelectedApart()
{
    QFETCH(ListFileKind, kind);
    Editor editor(kind);
    editor.nameOriginals(3);
    editor.show(1);
    Grid &o = editor.originals();
    tick(editor.rowSelect(o));
    // Row selection is on, so a click on the number column takes the row, and the click with Ctrl
    // adds row 3 without row 2 between them.
    click(o, 1, 0);
    click(o, 3, 0, Qt::ControlModifier);
    o.setFocus();
    press(Qt::Key_Delete);
    // The report empties the rows from the current row to the selection's end (here the
    // row clicked last); the drawings and the construction documents each selected row.
    const bool eachSelected = kind.name != u"report";
    // For the report the current row and the end of the selection are both row 3, so only O3.DWG
    // goes. For the other kinds rows 1 and 3 go and O2.DWG stays.
    const QStringList expected{eachSelected ? QString() : u"O1.DWG"_s, u"O2.DWG"_s, QString()};
    QStringList shown, stored;
    for (int row = 1; row <= 3; ++row) {
        shown << o.text(row, 1);
        stored << editor.storedOriginal(0, row, 1);
        QCOMPARE(o.text(row, 2).isEmpty(), expected[row - 1].isEmpty()); // the software goes with it
    }
    QCOMPARE(shown, expected);
    QCOMPARE(stored, expected);
}

void TestListGrids::dropsFillRowsFromThePointer()
{
    QFETCH(ListFileKind, kind);
    Editor editor(kind);
    editor.show(1);
    Grid &g = editor.records();
    const int file = editor.shape.fileColumn;
    const int last = g.rows() - 1;

    // The signal is emitted directly in place of a real drag, and the answer comes back through
    // the pointer. It starts as false, so a drag that nobody answers counts as refused.
    const auto accepts = [&](Grid &grid, int row, int col, bool files) {
        bool accept = false;
        emit grid.filesDraggedOver(row, col, files, &accept);
        return accept;
    };
    QVERIFY(accepts(g, 1, file, true));
    QVERIFY(!accepts(g, 1, file, false));
    QVERIFY(!accepts(g, 0, file, true));
    QVERIFY(!accepts(g, 1, file - 1, true));

    const QStringList paths{at(u"files/A.PDF"_s), at(u"files/B.PDF"_s), at(u"files/C.PDF"_s)};
    // Three files are dropped on the last row but one. A.PDF and B.PDF fill the two rows that are
    // left, C.PDF finds no row, and the grid does not grow.
    emit g.filesDropped(last - 1, file, paths);
    QCOMPARE(QStringList({g.text(last - 1, file), g.text(last, file)}),
             QStringList({u"A.PDF"_s, u"B.PDF"_s}));
    QCOMPARE(editor.stored(last, file), u"B.PDF"_s);
    QCOMPARE(g.rows() - 1, last);
    // F1.PDF from show(1) and the two dropped files that found a row make three entries.
    QCOMPARE(editor.grids->chooser().count(), 3);

    // Over the header row or another column a drop changes nothing.
    emit g.filesDropped(0, file, paths);
    emit g.filesDropped(1, file - 1, paths);
    QCOMPARE(QStringList({g.text(0, file), g.text(1, file), g.text(1, file - 1)}),
             QStringList({g.text(0, file), u"F1.PDF"_s, editor.stored(1, file - 1)}));

    Grid &o = editor.originals();
    QVERIFY(accepts(o, 1, 1, true));
    QVERIFY(!accepts(o, 1, 2, true));
    // A file dropped on the name column of the originals also fills in the software beside it,
    // just as a typed file name does in the record grid.
    emit o.filesDropped(1, 1, {at(u"files/ORIG.PDF"_s)});
    QCOMPARE(QStringList({o.text(1, 1), o.text(1, 2)}),
             QStringList({u"ORIG.PDF"_s, m_desktop->viewerName()}));
    QCOMPARE(editor.storedOriginal(0, 1, 2), m_desktop->viewerName());
}

void TestListGrids::filePickNamesTheChosenFile_data()
{
    QTest::addColumn<ListFileKind>("kind");
    QTest::addColumn<QString>("title");
    QTest::addColumn<QString>("filter");
    QTest::addColumn<bool>("warnsLookup");
    const QList<ListFileKind> kinds = allListKinds();
    // The title is used twice, for the dialog and for the message boxes that follow it. The last
    // value tells whether a failed software lookup is reported, which the drawing, having no
    // software column for its records, does not do.
    QTest::newRow("report") << kinds[0] << u"資料ファイルの選択"_s << u"PDFﾌｧｲﾙ (*.PDF)|*.PDF"_s << true;
    QTest::newRow("drawing") << kinds[1] << u"図面ファイルの選択"_s << u"すべてのﾌｧｲﾙ (*.*)|*.*"_s << false;
    QTest::newRow("construction") << kinds[2] << u"資料ファイルの選択"_s << u"PDFﾌｧｲﾙ (*.PDF)|*.PDF"_s
                                  << true;
}

void TestListGrids::filePickNamesTheChosenFile()
{
    QFETCH(ListFileKind, kind);
    QFETCH(QString, title);
    QFETCH(QString, filter);
    QFETCH(bool, warnsLookup);
    Editor editor(kind);
    editor.show(1);
    Grid &g = editor.records();
    const int file = editor.shape.fileColumn;
    g_strLastFileOpen = at(u"files"_s);

    {
        // The inner block ends these expectations before the next ones are set up. The empty list
        // of boxes states that a file that exists and has a known type is taken without a message.
        ExpectFileDialogs dialogs{{at(u"files/DOC1.PDF"_s), title}};
        ExpectBoxes boxes;
        g.setCurrentCell(1, file);
        doubleClick(g, 1, file);
        QVERIFY(dialogs.verify());
        QVERIFY(boxes.verify());
        QCOMPARE(dialogs.shown().front().filter, filter);
        QCOMPARE(dialogs.shown().front().startFolder, at(u"files"_s));
    }
    QCOMPARE(editor.stored(1, file), u"DOC1.PDF"_s);
    if (editor.softwareColumn > 0)
        QCOMPARE(editor.stored(1, editor.softwareColumn), m_desktop->viewerName());

    // A missing file and an unknown type are told, and the name is still taken; the
    // dialog opens next where the last file was.
    writeFile(at(u"files/sub/keep"_s), "");
    // The two picks cover one fault each. GONE.PDF has a known type but does not exist, so only
    // the first message comes; PLAN.zzqq exists but has no known software, so only the lookup
    // message comes, and not for the drawing.
    ExpectFileDialogs dialogs{{at(u"files/sub/GONE.PDF"_s), title}, {at(u"files/PLAN.zzqq"_s), title}};
    ExpectBoxes boxes{{u"指定したファイルが存在しません。"_s, AnswerOk, title}};
    if (warnsLookup)
        boxes.expect({u"ソフトウェア名を取得できませんでした。"_s, AnswerOk, title});
    doubleClick(g, 1, file);
    QCOMPARE(g.text(1, file), u"GONE.PDF"_s);
    // The folder is remembered from the chosen path even though the file is missing, and the
    // second dialog is expected to start there.
    QCOMPARE(g_strLastFileOpen, at(u"files/sub"_s));
    doubleClick(g, 1, file);
    QVERIFY(dialogs.verify());
    QVERIFY(boxes.verify());
    QCOMPARE(dialogs.shown().back().startFolder, at(u"files/sub"_s));
    QCOMPARE(editor.stored(1, file), u"PLAN.zzqq"_s);
    // The folder is kept in the settings file too, not only in the global.
    QVERIFY(fileContent(settingsFilePath()).contains("LastFileOpen=" + at(u"files"_s).toUtf8()));
}

void TestListGrids::doubleClickBesideTheFileColumn_data()
{
    QTest::addColumn<ListFileKind>("kind");
    QTest::addColumn<bool>("edits");
    const QList<ListFileKind> kinds = allListKinds();
    QTest::newRow("report") << kinds[0] << true;
    QTest::newRow("drawing") << kinds[1] << false;
    QTest::newRow("construction") << kinds[2] << true;
}

void TestListGrids::doubleClickBesideTheFileColumn()
{
    QFETCH(ListFileKind, kind);
    QFETCH(bool, edits);
    Editor editor(kind);
    editor.show(1);
    ExpectFileDialogs none;
    Grid &g = editor.records();

    // A click in another column starts an edit, so only the keyboard-only columns reach
    // the double click; the 図面 grid offers it nowhere but on its file name.
    g.setCurrentCell(1, 3);
    g.setEditMode(EditMode::Keyboard);
    // The signal is emitted directly, because a real double click would first start an edit with
    // its first click. It acts on the current cell, row 1 and column 3, which is not the file
    // column.
    emit g.doubleClicked();
    QCOMPARE(g.isEditing(), edits);
    // Closes the edit that the report and the construction document have opened, before the test
    // goes on to the other grid.
    press(Qt::Key_Escape);

    // On the originals the software column is typed, never picked.
    Grid &o = editor.originals();
    o.setCurrentCell(1, 2);
    doubleClick(o, 1, 2);
    QVERIFY(o.isEditing());
    QVERIFY(none.verify());
}

void TestListGrids::chooserListsTheNamedRecords()
{
    QFETCH(ListFileKind, kind);
    Editor editor(kind);
    const int file = editor.shape.fileColumn;
    // The text for the second label is in column 2 for drawings and in column 5 otherwise. It is
    // set before show(), which does not write to either column.
    editor.file().setValueToRecord(u"副%1"_s.arg(3), editor.item(kind.drawing ? 2 : 5), 3);
    editor.show(3);
    Grid &g = editor.records();
    enter(g, 2, file, QString()); // leaves it as it was
    g.setText(2, file, QString());
    editor.file().setValueToRecord(QString(), editor.item(file), 2);
    g.setText(3, file, u"  "_s);
    editor.file().setValueToRecord(u"  "_s, editor.item(file), 3);
    editor.grids->refillChooser();

    QComboBox &c = editor.grids->chooser();
    // A record without any name is left out, but one whose name is two blanks is listed. So index
    // 1 of the chooser is record 3, not record 2.
    QCOMPARE(editor.chooserEntries(), QStringList({u"F1.PDF@1"_s, u"  @3"_s}));
    QCOMPARE(editor.grids->chosenRow(), 1);
    QCOMPARE(editor.grids->chosenFirstLabel(), g.text(1, kind.drawing ? 1 : 3));
    QVERIFY(editor.grids->remarkBox().isEnabled());
    QCOMPARE(editor.reserved().editMode(), EditMode::KeyboardMouse);

    // A name of blanks shows its record, but takes no nested entries.
    c.setCurrentIndex(1);
    QCOMPARE(editor.grids->chosenRow(), 3);
    QCOMPARE(editor.grids->chosenSecondLabel(), u"副3"_s);
    QVERIFY(!editor.grids->remarkBox().isEnabled());
    QCOMPARE(editor.reserved().editMode(), EditMode::None);
    QVERIFY(!editor.reserved().isEnabled());
    QVERIFY(!editor.rowSelect(editor.reserved())->isEnabled());

    // A tab is no blank: the name is there (and faulty), and the record takes entries.
    g.setText(3, file, u"\t"_s);
    editor.grids->refillChooser();
    c.setCurrentIndex(1);
    QVERIFY(editor.grids->remarkBox().isEnabled());
    QCOMPARE(editor.reserved().editMode(), EditMode::KeyboardMouse);
    QVERIFY(editor.reserved().isEnabled());

    // Without any name the second tab is empty and locked.
    for (int row = 1; row <= 3; ++row) {
        g.setText(row, file, QString());
        editor.file().setValueToRecord(QString(), editor.item(file), row);
    }
    editor.grids->refillChooser();
    QCOMPARE(c.count(), 0);
    // With no entry to choose there is no record, which is reported as -1. Code that uses the row
    // as an index has to check for it.
    QCOMPARE(editor.grids->chosenRow(), -1);
    QVERIFY(!editor.originals().isEnabled());
    QVERIFY(!editor.reserved().isEnabled());
    QVERIFY(!editor.grids->remarkBox().isEnabled());
    QCOMPARE(editor.grids->chosenFirstLabel() + editor.grids->chosenSecondLabel(), QString());
}

void TestListGrids::chooserFollowsTheRowCommands()
{
    QFETCH(ListFileKind, kind);
    Editor editor(kind);
    editor.show(3);
    Grid &g = editor.records();
    tick(editor.rowSelect(g));
    click(g, 1, 0);
    click(g, 3, 0, Qt::ControlModifier);
    QTest::mouseClick(editor.button(g, u"行削除"_s), Qt::LeftButton);
    // Rows 1 and 3 are deleted together, so F2.PDF moves up from row 2 to row 1 and its entry must
    // carry the new row.
    QCOMPARE(editor.chooserEntries(), QStringList({u"F2.PDF@1"_s}));

    click(g, 1, 0);
    QTest::mouseClick(editor.button(g, u"行挿入"_s), Qt::LeftButton);
    // The new row goes in above the selected one and pushes F2.PDF back to row 2. The blank row
    // has no name and gets no entry, and the chosen row follows the record.
    QCOMPARE(editor.chooserEntries(), QStringList({u"F2.PDF@2"_s}));
    QCOMPARE(editor.grids->chosenRow(), 2);
    if (QPushButton *copy = editor.button(g, u"行複写"_s)) {
        click(g, 2, 0);
        QTest::mouseClick(copy, Qt::LeftButton);
        // The copy stands directly below its source, so the same name appears twice, told apart
        // only by the rows 2 and 3.
        QCOMPARE(editor.chooserEntries(), QStringList({u"F2.PDF@2"_s, u"F2.PDF@3"_s}));
    }
}

void TestListGrids::originalsOfAnUndeliveredDrawingAreLocked()
{
    Editor editor(allListKinds()[1]);
    editor.show(2);
    Grid &g = editor.records();
    QCOMPARE(editor.originals().editMode(), EditMode::Keyboard);

    // The delivered mark of the first drawing is emptied before the 0 is entered, so the cell
    // holds only the new value.
    select(g, 1, 10, 1, 10);
    g.setFocus();
    press(Qt::Key_Delete);
    enter(g, 1, 10, u"0"_s);
    QCOMPARE(editor.stored(1, 10), u"0"_s);
    QCOMPARE(editor.originals().editMode(), EditMode::None);
    QVERIFY(!editor.originals().isEnabled());
    QVERIFY(!editor.rowSelect(editor.originals())->isEnabled());
    QCOMPARE(editor.reserved().editMode(), EditMode::KeyboardMouse);

    // The second drawing is still marked with 1, so choosing it opens the originals again. While
    // editing, the lock depends on the chosen drawing alone.
    editor.grids->chooser().setCurrentIndex(1);
    QCOMPARE(editor.originals().editMode(), EditMode::Keyboard);
    QVERIFY(editor.originals().isEnabled());
}

void TestListGrids::readOnlyDrawingOriginalsOpenForAnyCompleteDrawing_data()
{
    // Two drawings, both with a file name; the first is shown.
    QTest::addColumn<QStringList>("names");
    QTest::addColumn<QStringList>("delivered");
    QTest::addColumn<bool>("open");
    QTest::newRow("both delivered") << QStringList{u"名称1"_s, u"名称2"_s} << QStringList{u"1"_s, u"1"_s}
                                    << true;
    QTest::newRow("only another one")
        << QStringList{u"名称1"_s, u"名称2"_s} << QStringList{QString(), u"1"_s} << true;
    // A mark of 0 is enough here, although it locks the originals while editing. In the read-only
    // view only an empty mark counts as none.
    QTest::newRow("any mark counts") << QStringList{u"名称1"_s, u"名称2"_s} << QStringList{u"0"_s, QString()}
                                     << true;
    QTest::newRow("none marked") << QStringList{u"名称1"_s, u"名称2"_s} << QStringList{QString(), QString()}
                                 << false;
    QTest::newRow("none named") << QStringList{QString(), QString()} << QStringList{u"1"_s, u"1"_s} << false;
    // The first drawing has a name but no mark, the second a mark but no name. Name and mark must
    // belong to the same drawing, so the originals stay closed.
    QTest::newRow("not the same one")
        << QStringList{u"名称1"_s, QString()} << QStringList{QString(), u"1"_s} << false;
}

void TestListGrids::readOnlyDrawingOriginalsOpenForAnyCompleteDrawing()
{
    QFETCH(QStringList, names);
    QFETCH(QStringList, delivered);
    QFETCH(bool, open);
    Editor editor(allListKinds()[1]);
    // The records are written by hand, since show() would give each of them a name and the mark 1,
    // and would make the grids editable.
    for (int row = 1; row <= 2; ++row) {
        editor.file().setValueToRecord(names[row - 1], editor.item(1), row);
        editor.file().setValueToRecord(u"F%1.PDF"_s.arg(row), editor.item(editor.shape.fileColumn), row);
        editor.file().setValueToRecord(delivered[row - 1], editor.item(editor.shape.deliveredColumn), row);
    }
    editor.grids->setModel(&editor.file());
    editor.grids->setEditable(false);
    editor.grids->showModel();
    QCOMPARE(editor.grids->chosenRow(), 1);
    QCOMPARE(editor.originals().isEnabled(), open);
    QCOMPARE(editor.originals().editMode(), EditMode::None);
    editor.grids->chooser().setCurrentIndex(1);
    // The second drawing gives the same answer as the first, because the state depends on all
    // drawings together and not on the chosen one.
    QCOMPARE(editor.originals().isEnabled(), open);
}

void TestListGrids::subcategoriesFollowTheCategory()
{
    Editor editor(allListKinds()[0]);
    editor.show(1);
    Grid &g = editor.records();

    enter(g, 2, 1, u"設計図書"_s);
    QCOMPARE(editor.stored(2, 1), u"設計図書"_s);
    g.setCurrentCell(2, 2);
    // The list of column 2 belongs to the row of the current cell and is made when that cell is
    // entered. 設計図書 has the key 01, which 意匠 and 構造 share.
    QCOMPARE(g.columnList(2), u"|意匠|構造"_s);
    enter(g, 3, 1, u"報告書"_s);
    g.setCurrentCell(3, 2);
    QCOMPARE(g.columnList(2), u"|報告"_s);
    // The current cell leaves column 2 before it comes back in row 4, so the list is asked for
    // anew instead of being left over from 報告書.
    g.setCurrentCell(2, 3);
    g.setCurrentCell(4, 2); // no category
    QCOMPARE(g.columnList(2), QString());
    // A category without a key, or one that is not in the list, offers the entries
    // without a key.
    enter(g, 5, 1, u"無効"_s);
    g.setCurrentCell(5, 2);
    QCOMPARE(g.columnList(2), u"|共通"_s);
    enter(g, 6, 1, u"手書き"_s);
    g.setCurrentCell(6, 2);
    QCOMPARE(g.columnList(2), u"|共通"_s);
}

void TestListGrids::deletingEveryRowLeavesOneDataRow()
{
    QFETCH(ListFileKind, kind);
    Editor editor(kind);
    editor.show(3);
    Grid &g = editor.records();
    tick(editor.rowSelect(g));
    // Selects all data rows, from 1 to the last; the header cannot be part of it.
    select(g, 1, 1, g.rows() - 1, 1);
    ExpectBoxes boxes;
    QTest::mouseClick(editor.button(g, u"行削除"_s), Qt::LeftButton);
    QVERIFY(boxes.verify());
    // Two rows are the header and one data row, numbered 1 again. The model agrees with a single
    // record that is empty, so there is still a row to type into.
    QCOMPARE(g.rows(), 2);
    QCOMPARE(g.text(1, 0), u"1"_s);
    QCOMPARE(editor.list->records().size(), std::size_t(1));
    QCOMPARE(editor.stored(1, 1), QString());
}

void TestListGrids::copyRepeatsTheSelectedRows()
{
    Editor editor(allListKinds()[1]);
    // Only the first record gets an original file, so the test can tell whether a copy takes it
    // along.
    editor.file().setValueToOriginalFIleInfo(u"O.DWG"_s, kDrawOriginalName, 1, 1);
    editor.show(2);
    Grid &g = editor.records();
    QPushButton *copy = editor.button(g, u"行複写"_s);
    QVERIFY(!copy->isEnabled());
    tick(editor.rowSelect(g));
    QVERIFY(copy->isEnabled());

    select(g, 1, 1, 2, 1);
    QTest::mouseClick(copy, Qt::LeftButton);
    // Each copy follows its own source, giving 1, 1, 2, 2 and not 1, 2, 1, 2. The row numbers run
    // on to 4.
    QCOMPARE(QStringList({g.text(1, 1), g.text(2, 1), g.text(3, 1), g.text(4, 1), g.text(4, 0)}),
             QStringList({u"名称1"_s, u"名称1"_s, u"名称2"_s, u"名称2"_s, u"4"_s}));
    QCOMPARE(editor.list->records().size(), std::size_t(4));
    QCOMPARE(editor.stored(2, 11), u"F1.PDF"_s);
    // The copy, at index 1, has the file name of its source but none of its original files, while
    // the source at index 0 keeps them.
    QCOMPARE(editor.storedOriginal(1, 1, 1), QString());
    QCOMPARE(editor.storedOriginal(0, 1, 1), u"O.DWG"_s);

    // More rows than the grid can take: refused, nothing changes.
    g.setRows(999);
    select(g, 1, 1, 2, 1);
    ExpectBoxes boxes{{u"挿入できる行数は最大999行です。"_s, AnswerOk, u"行複写"_s}};
    QTest::mouseClick(copy, Qt::LeftButton);
    QVERIFY(boxes.verify());
    QCOMPARE(g.rows(), 999);
}

void TestListGrids::commitEditsStoresWhatIsOpen()
{
    QFETCH(ListFileKind, kind);
    Editor editor(kind);
    editor.show(1);

    MultiLineTextBox &remark = editor.grids->remarkBox();
    remark.setFocus();
    type(u"説明"_s);
    Grid &r = editor.reserved();
    // Moving the focus away from the remark stores it, so at commitEdits() only the entry in the
    // reserved grid is still open.
    r.setFocus();
    r.setCurrentCell(0, 1);
    type(u"予備一"_s);
    // Makes sure that the entry is really still being typed. Otherwise the check after
    // commitEdits() would say nothing about that call.
    QVERIFY(r.isEditing());
    editor.grids->commitEdits();
    QCOMPARE(editor.storedReserve(0, 0), u"予備一"_s);

    FakeListControls fake(kind);
    editor.file().displayValueToTextBox(fake.remark, 0);
    QCOMPARE(fake.remark.text(), u"説明"_s);
}

void TestListGrids::remarkTakesNoPastedLineBreak()
{
    QFETCH(ListFileKind, kind);
    Editor editor(kind);
    editor.show(1);

    MultiLineTextBox &remark = editor.grids->remarkBox();
    remark.setFocus();
    type(u"前"_s);
    // The text has the three forms of a line break, CR LF, CR alone and LF alone, so that each of
    // them must be removed.
    QApplication::clipboard()->setText(u"一\r\n二\r三\n四"_s);
    remark.paste();
    // The break is in the box right after pasting and goes only when the box is left, without a
    // blank in its place.
    QVERIFY(remark.text().contains(u'\n'));
    editor.grids->chooser().setFocus(); // leaving the box stores it
    QCOMPARE(remark.text(), u"前一二三四"_s);

    FakeListControls fake(kind);
    editor.file().displayValueToTextBox(fake.remark, 0);
    QCOMPARE(fake.remark.text(), u"前一二三四"_s);
}

void TestListGrids::nestedEditsStayWithTheirRecord()
{
    QFETCH(ListFileKind, kind);
    Editor editor(kind);
    editor.show(2);

    // The choice changes (as the wheel over the chooser does) while a 予備 entry and the
    // remark of the first record are still being typed.
    MultiLineTextBox &remark = editor.grids->remarkBox();
    remark.setFocus();
    type(u"一の説明"_s);
    Grid &r = editor.reserved();
    r.setFocus();
    r.setCurrentCell(0, 1);
    type(u"一の予備"_s);
    // The open entry must be stored before the grid is filled for the second record. In the other
    // order the text would land in record 2 or be lost.
    editor.grids->chooser().setCurrentIndex(1);
    QCOMPARE(editor.grids->chosenRow(), 2);
    QCOMPARE(editor.storedReserve(0, 0), u"一の予備"_s);
    QCOMPARE(editor.storedReserve(1, 0), QString());
    QCOMPARE(r.text(0, 1), QString());

    FakeListControls fake(kind);
    editor.file().displayValueToTextBox(fake.remark, 0);
    QCOMPARE(fake.remark.text(), u"一の説明"_s);
    // The same fake box is filled a second time, so its empty text also shows that the remark of
    // record 2 replaces what stood there before.
    editor.file().displayValueToTextBox(fake.remark, 1);
    QCOMPARE(fake.remark.text(), QString());
}

void TestListGrids::readOnlyTakesNoChange()
{
    QFETCH(ListFileKind, kind);
    Editor editor(kind);
    editor.show(2);
    editor.grids->setEditable(false);
    Grid &g = editor.records();
    const int file = editor.shape.fileColumn;
    ExpectFileDialogs none;

    // Delete, a drop and a double click are each tried on the first row. The drop is emitted
    // directly and so passes by the question whether the drag is accepted: the handler itself has
    // to refuse it.
    select(g, 1, 1, 2, file);
    g.setFocus();
    press(Qt::Key_Delete);
    emit g.filesDropped(1, file, {at(u"files/DOC2.PDF"_s)});
    g.setCurrentCell(1, file);
    doubleClick(g, 1, file);
    QCOMPARE(QStringList({g.text(1, 1), g.text(1, file)}), QStringList({u"名称1"_s, u"F1.PDF"_s}));
    QCOMPARE(editor.stored(1, file), u"F1.PDF"_s);
    QVERIFY(none.verify());
    QCOMPARE(g.foreColor(), colorValue(kGrayTextColor));
    QVERIFY(!editor.rowSelect(g)->isEnabled());
    QVERIFY(!editor.grids->remarkBox().isEnabled());
    // A remark without a fault looks disabled too.
    QCOMPARE(editor.grids->remarkBox().palette().color(QPalette::Disabled, QPalette::Base),
             QApplication::palette().color(QPalette::Disabled, QPalette::Base));

    // What was read can still be looked at.
    QVERIFY(editor.originals().isEnabled());
    QCOMPARE(editor.originals().editMode(), EditMode::None);
}

void TestListGrids::guidesFollowThePointer_data()
{
    QTest::addColumn<ListFileKind>("kind");
    QTest::addColumn<int>("grid");
    QTest::addColumn<int>("col");
    QTest::addColumn<QString>("guide");
    const QList<ListFileKind> kinds = allListKinds();
    // The second value picks the grid: 0 for the records, 1 for the originals and 2 for the
    // reserved entries.
    QTest::newRow("report title") << kinds[0] << 0 << 3 << u"設計仕様書等に規定された資料名称を記入する"_s;
    QTest::newRow("construction title") << kinds[2] << 0 << 3 << u"資料の標題を記入する"_s;
    QTest::newRow("drawing code") << kinds[1] << 0 << 8 << u"発注者より提示されたコードを記入する"_s;
    QTest::newRow("drawing original")
        << kinds[1] << 1 << 2
        << u"図面オリジナルファイルを作成したソフトウェア名を、バージョンを含めて記入する"_s;
    QTest::newRow("reserved") << kinds[0] << 2 << 1 << u"説明文以外で特記すべき事項があれば記入する"_s;
}

void TestListGrids::guidesFollowThePointer()
{
    QFETCH(ListFileKind, kind);
    QFETCH(int, grid);
    QFETCH(int, col);
    QFETCH(QString, guide);
    Editor editor(kind);
    editor.show(1);
    editor.grids->setEditable(false); // the guides are there in every mode
    Grid &g = grid == 0 ? editor.records() : grid == 1 ? editor.originals() : editor.reserved();
    // The number of fixed rows is also the first data row: 1 in the record grid, 0 in the reserved
    // grid, which has no header.
    const int row = g.fixedRows();
    const auto moveTo = [&](int c) { QTest::mouseMove(g.cellWidget(row, c), g.cellRect(row, c).center()); };
    moveTo(col == 1 ? 0 : 1); // from another column first, as a pointer comes
    moveTo(col);
    QCOMPARE(g.toolTipText(), guide);
}

void TestListGrids::gridsShowEveryEntry()
{
    QFETCH(ListFileKind, kind);
    Editor editor(kind);
    editor.show(1); // the grids are trimmed to what one record needs
    // The lists then outgrow the grids, as after rows were deleted while another record
    // was chosen: showing them must add the rows.
    const int lastRecord = editor.records().rows() + 5;
    const int lastReserve = editor.reserved().rows() + 5;
    for (int i = 0; i <= lastReserve; ++i)
        editor.file().setValueToReserved(u"R%1"_s.arg(i), editor.shape.reserve, 1, i);
    editor.file().setValueToRecord(u"名称%1"_s.arg(lastRecord), editor.item(1), lastRecord);
    editor.grids->showModel();
    // Rows count from 0, so row lastRecord exists only if there are more rows than that. This is
    // checked before the cell is read.
    QVERIFY(editor.records().rows() > lastRecord);
    QCOMPARE(editor.records().text(lastRecord, 1), u"名称%1"_s.arg(lastRecord));
    QVERIFY(editor.reserved().rows() > lastReserve);
    QCOMPARE(editor.reserved().text(lastReserve, 1), u"R%1"_s.arg(lastReserve));
}

// Supplies main() with the QApplication that the widgets need. The moc output is included below
// because the class with Q_OBJECT is declared in this source file and not in a header.
QTEST_MAIN(TestListGrids)
#include "test_listgrids.moc"
