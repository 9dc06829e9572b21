// The checks of the three list models, run over each kind where they are twins: the
// cells of the record grid, the files sought in the data folder and its ORG folder, the
// nested values kept in the model, what the chooser decides, and the reserved characters.

#include "listchecktools.h"

#include "platform/files.h"
#include "support/boxes.h"
#include "support/scratch.h"

#include <QTemporaryDir>
#include <QTest>

using namespace listfixture;

namespace {

const QString kReservedMessage = u"XMLの予約文字が実体参照以外で\n記入されている可能性があります。"_s;

// Gives a text of exactly count bytes when あ takes two and a takes one: 129 is 64 times あ and one
// a. An even count holds no ASCII letter, so it also suits 工事種別, where an ASCII entry is a
// character fault.
QString bytes(int count)
{
    return QString(count / 2, u'あ') + QString(count % 2, u'a');
}

} // namespace

class TestListChecks : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void init();

    void checksRecordCell_data();
    void checksRecordCell();
    void checksEmptyGrid_data();
    void checksEmptyGrid();
    void checksOnlyRowsWithData_data() { addKinds(); }
    void checksOnlyRowsWithData();
    void checksNestedValues_data() { addKinds(); }
    void checksNestedValues();
    void checksNestedOnlyWithAChoice_data() { addKinds(); }
    void checksNestedOnlyWithAChoice();
    void findsFilesWhateverTheCase_data() { addKinds(); }
    void findsFilesWhateverTheCase();
    void findsReservedCharacters_data();
    void findsReservedCharacters();

private:
    // Filled once in initTestCase and only read after that, so the rows can share it; the folder
    // goes when the test object does.
    QTemporaryDir m_dir;
};

// The data folder holds R001.PDF, NOSTOP, case.pdf (found whatever the case), a folder
// DIR.PDF, a hidden .HID.PDF and BESIDE.JWW; its ORG folder holds O001.JWW and ONLYORG.PDF.
void TestListChecks::initTestCase()
{
    QVERIFY(m_dir.isValid());
    for (const char *name :
         {"R001.PDF", "NOSTOP", "case.pdf", ".HID.PDF", "BESIDE.JWW", "ORG/O001.JWW", "ORG/ONLYORG.PDF"})
        writeFile(m_dir.filePath(QString::fromLatin1(name)), "x");
    platform::makeFolder(m_dir.filePath(u"DIR.PDF"_s));
}

void TestListChecks::init()
{
    // Runs before each data row, so the counters start at zero every time. The data folder is set
    // after the reset, in the same order as in the middle of checksNestedValues.
    resetGlobals();
    g_strDataFolder = m_dir.path() + u'/';
}

// One cell changed in a row that otherwise passes: its colour, the one count it adds and
// the answer. A file name passes its rules and is then sought in the data folder.
void TestListChecks::checksRecordCell_data()
{
    QTest::addColumn<ListFileKind>("kind");
    QTest::addColumn<QString>("element"); ///< "" the record's file name
    QTest::addColumn<QString>("value");
    QTest::addColumn<QString>("colour");
    // In the order of counts(): required, character, length, missing file. "0 0 1 0" is thus a
    // single length fault.
    QTest::addColumn<QString>("counted");

    struct Case {
        const char *name;
        QString value;
        const char16_t *colour;
        QString counted;
    };
    // A name that breaks two rules still counts once: ABCDEFGH.PDFX has 13 bytes in all and 4
    // after the stop. ABCDEFGHI.PD has 12 in all, so the 9 before its stop are what fails. Neither
    // is on disk, yet the file count stays 0, because a name that fails its rules is not sought.
    const Case fileNames[] = {
        {"present", u"R001.PDF"_s, u"W", u"0 0 0 0"_s},
        {"lower case", u"r001.pdf"_s, u"O", u"0 1 0 0"_s},
        {"trailing blank", u"R001.PDF "_s, u"O", u"0 1 0 0"_s},
        {"double-byte", u"Ｒ001.PDF"_s, u"O", u"0 1 0 0"_s},
        {"empty", QString(), u"R", u"1 0 0 0"_s},
        {"found whatever the case on disk", u"CASE.PDF"_s, u"W", u"0 0 0 0"_s},
        {"13 bytes", u"ABCDEFGH.PDFX"_s, u"M", u"0 0 1 0"_s},
        {"9 bytes before the stop", u"ABCDEFGHI.PD"_s, u"M", u"0 0 1 0"_s},
        {"4 bytes after the stop", u"ABC.PDFX"_s, u"M", u"0 0 1 0"_s},
        {"no stop, present", u"NOSTOP"_s, u"W", u"0 0 0 0"_s},
        {"no stop, missing", u"NOSTOP2"_s, u"B", u"0 0 0 1"_s},
        {"missing", u"MISSING.PDF"_s, u"B", u"0 0 0 1"_s},
        {"only in ORG", u"ONLYORG.PDF"_s, u"B", u"0 0 0 1"_s},
        {"a folder", u"DIR.PDF"_s, u"B", u"0 0 0 1"_s},
        {"a hidden file", u".HID.PDF"_s, u"B", u"0 0 0 1"_s},
    };
    for (const ListFileKind &kind : threeListModels()) {
        // The empty element stands for the file name column, whose number differs between the
        // kinds.
        for (const Case &c : fileNames)
            QTest::addRow("%s: file %s", qPrintable(kind.name), c.name)
                << kind << QString() << c.value << QString::fromUtf16(c.colour) << c.counted;
    }

    const QList<ListFileKind> kinds = threeListModels();
    const ListFileKind &report = kinds[0];
    const ListFileKind &drawing = kinds[1];
    const ListFileKind &construction = kinds[2];
    const auto row = [](const char *name, const ListFileKind &kind, const QString &element,
                        const QString &value, const char16_t *colour, const QString &counted) {
        QTest::addRow("%s: %s", qPrintable(kind.name), name)
            << kind << element << value << QString::fromUtf16(colour) << counted;
    };
    // Rules that the report and the construction documents share; the rows after this loop hold
    // those in which they differ. The 128 and 129 byte names mark both sides of the limit.
    for (const ListFileKind &kind : {report, construction}) {
        row("double-byte date", kind, u"資料作成日"_s, u"２０１２"_s, u"O", u"0 1 0 0"_s);
        row("date of 11 bytes", kind, u"資料作成日"_s, u"2012-04-011"_s, u"M", u"0 0 1 0"_s);
        row("name of 129 bytes", kind, u"資料名称"_s, bytes(129), u"M", u"0 0 1 0"_s);
        row("name of 128 bytes", kind, u"資料名称"_s, bytes(128), u"W", u"0 0 0 0"_s);
        row("empty subtitle", kind, u"資料副題"_s, QString(), u"W", u"0 0 0 0"_s);
        row("half-width kana", kind, u"資料ファイル作成ソフトウェア名"_s, u"ｿﾌﾄ"_s, u"O", u"0 1 0 0"_s);
    }
    // The two document kinds are opposites here: the report requires the subcategory and leaves
    // the date optional, a construction document the reverse.
    row("empty subcategory", report, u"資料小分類"_s, QString(), u"R", u"1 0 0 0"_s);
    row("empty date", report, u"資料作成日"_s, QString(), u"W", u"0 0 0 0"_s);
    row("empty subcategory", construction, u"資料小分類"_s, QString(), u"W", u"0 0 0 0"_s);
    row("empty date", construction, u"資料作成日"_s, QString(), u"R", u"1 0 0 0"_s);
    // Blanks alone are not the same as empty: an empty subtitle passes, but two blanks turn the
    // cell red.
    row("blank subtitle", construction, u"資料副題"_s, u"  "_s, u"R", u"1 0 0 0"_s);

    // 工事種別 is measured entry by entry. The whole text has 128 + 1 + 128 = 257 bytes and passes,
    // since neither entry is over the limit.
    row("work kinds of 128-byte entries", drawing, u"工事種別"_s, bytes(128) + u',' + bytes(128), u"W",
        u"0 0 0 0"_s);
    row("work kind of 130 bytes", drawing, u"工事種別"_s, u"建築,"_s + bytes(130), u"M", u"0 0 1 0"_s);
    row("work kind in ASCII", drawing, u"工事種別"_s, u"建築,a"_s, u"O", u"0 1 0 0"_s);
    row("empty work kinds", drawing, u"工事種別"_s, QString(), u"R", u"1 0 0 0"_s);
    // 階数 is measured with its commas: 3 bytes for "1F," and 125 more make 128, which is too long
    // here although 資料名称 accepts as many.
    row("floors tested whole", drawing, u"階数"_s, u"1F,"_s + QString(125, u'x'), u"M", u"0 0 1 0"_s);
    // R001.PDF in the same row is on disk, so the file name adds no second count whether or not
    // this value causes it to be sought.
    row("two delivered digits", drawing, u"電子成果品の有無"_s, u"10"_s, u"M", u"0 0 1 0"_s);
    row("drawing type in ASCII", drawing, u"図面種類"_s, u"plan"_s, u"O", u"0 1 0 0"_s);
    row("scale not in digits", drawing, u"図面尺度"_s, u"1/100"_s, u"W", u"0 0 0 0"_s);
}

void TestListChecks::checksRecordCell()
{
    QFETCH(ListFileKind, kind);
    QFETCH(QString, element);
    QFETCH(QString, value);
    QFETCH(QString, colour);
    QFETCH(QString, counted);
    auto list = kind.make();
    FakeListControls form(kind);
    fillRow(form.records, 1, passingRow(kind));
    // Looked up by element name because the same element may stand in another column, or in none,
    // from kind to kind.
    const int col = element.isEmpty() ? form.shape.fileColumn : columnNamed(*list, form.records, element);
    // columnNamed answers -1 for an element that the kind lacks; stopping here keeps a wrong data
    // row from writing to column -1.
    QVERIFY(col > 0);
    form.records.setText(1, col, value);

    ExpectBoxes boxes;
    // No record is chosen, so this checks the grid alone. The row was never stored in the model:
    // the check reads the grid's own texts. The answer must be true exactly when nothing was
    // counted.
    QCOMPARE(list->file().checkAll(form), counted == u"0 0 0 0");
    QCOMPARE(QString(letter(form.records.cellBackColor(1, col))), colour);
    QCOMPARE(counts(), counted);
    QVERIFY(boxes.verify());
}

// A grid without any data is one empty record in row 1: its required cells turn red, and
// nothing below it is looked at. A drawing without 電子成果品の有無 names no file.
void TestListChecks::checksEmptyGrid_data()
{
    QTest::addColumn<ListFileKind>("kind");
    QTest::addColumn<QString>("colours");
    QTest::addColumn<QString>("counted");
    const QList<ListFileKind> kinds = threeListModels();
    // The letters are columns 1 to 7. Columns 4 and 5, date and subtitle, may be empty in the
    // report; in a construction document it is columns 2 and 5. That leaves five required cells in
    // each.
    QTest::newRow("report") << kinds[0] << u"RRRWWRR"_s << u"5 0 0 0"_s;
    // The tenth column, 電子成果品の有無, is itself required and counted; as it does not say that a file
    // is delivered, the eleventh keeps no colour.
    QTest::newRow("drawing") << kinds[1] << u"RRRRRRRRRR-"_s << u"10 0 0 0"_s;
    QTest::newRow("construction") << kinds[2] << u"RWRRWRR"_s << u"5 0 0 0"_s;
}

void TestListChecks::checksEmptyGrid()
{
    QFETCH(ListFileKind, kind);
    QFETCH(QString, colours);
    QFETCH(QString, counted);
    auto list = kind.make();
    FakeListControls form(kind);
    // Blanks alone do not make row 2 a record, so its cells must stay uncoloured.
    form.records.setText(2, 1, u"  "_s);
    ExpectBoxes boxes;
    QVERIFY(!list->file().checkRecords(form.records));
    QCOMPARE(rowLetters(form.records, 1), colours);
    QCOMPARE(rowLetters(form.records, 2), QString(form.shape.columns, u'-'));
    QCOMPARE(counts(), counted);

    // In a drawing delivered on paper the file name keeps its colour, whatever it holds.
    if (kind.drawing) {
        // The data folder is not needed again after this reset, since the file name is not sought
        // in either round below.
        resetGlobals();
        fillRow(form.records, 1, passingRow(kind));
        for (const QString &delivered : {u"0"_s, QString()}) {
            form.records.setText(1, form.shape.deliveredColumn, delivered);
            // Small letters would give O and a character count if the name were tested, so the M
            // painted next shows that the cell was left alone.
            form.records.setText(1, form.shape.fileColumn, u"r.pdf"_s);
            form.records.setCellBackColor(1, form.shape.fileColumn,
                                          controls::colorValue(faultcolors::kLength));
            // The answer is not looked at because it differs between the rounds: "0" passes, the
            // empty value is a required fault.
            list->file().checkRecords(form.records);
            QCOMPARE(letter(form.records.cellBackColor(1, form.shape.fileColumn)), u'M');
        }
        QCOMPARE(counts(), u"1 0 0 0"_s); // the empty 電子成果品の有無
    }
    QVERIFY(boxes.verify());
}

// Rows without data between records are given the window colour and counted nowhere; a
// file found keeps the colour that its cell had.
void TestListChecks::checksOnlyRowsWithData()
{
    QFETCH(ListFileKind, kind);
    auto list = kind.make();
    FakeListControls form(kind);
    fillRow(form.records, 1, passingRow(kind));
    fillRow(form.records, 3, passingRow(kind));
    // Row 3 still has data in its other cells, so it remains a record and this one empty cell is
    // its only fault.
    form.records.setText(3, 1, QString());
    const QColor stale = controls::colorValue(faultcolors::kCharacter);
    // All four rows start in a colour that no check here would give, so any cell still showing O
    // was not repainted.
    form.records.setBackColor(1, 1, 4, form.shape.columns, stale);

    ExpectBoxes boxes;
    QVERIFY(!list->file().checkRecords(form.records));
    const QString passed = QString(form.shape.columns, u'W');
    QString kept = passed;
    // Columns count from 1 and letters from 0: the file name in column 6 of a document is letter
    // 5, in column 11 of a drawing letter 10.
    kept[form.shape.fileColumn - 1] = u'O';
    QCOMPARE(rowLetters(form.records, 1), kept);
    QCOMPARE(rowLetters(form.records, 2), passed);
    QCOMPARE(rowLetters(form.records, 3), u'R' + kept.mid(1));
    QCOMPARE(rowLetters(form.records, 4), passed);
    QCOMPARE(counts(), u"1 0 0 0"_s);
    QVERIFY(boxes.verify());
}

// The original files, remarks and 予備 entries of every record: an original file is sought
// in ORG alone. A record that names no file (a drawing not delivered as a file) has its
// original files left as they were; its remark and 予備 are still tested.
void TestListChecks::checksNestedValues()
{
    QFETCH(ListFileKind, kind);
    auto list = kind.make();
    std::vector<ListRecord> &records = list->records();
    // The list is grown before any reference to one of its records is taken, as growing may move
    // them.
    records.resize(2, records.front());
    // Sets the value that decides whether a record's original files are tested: 電子成果品の有無 in a
    // drawing, the file name in a document. Record 0 is opened with "1" or R001.PDF, record 1
    // closed with "2" or an empty name.
    const auto setGate = [&](ListRecord &record, const QString &value) {
        record.values[std::size_t(kind.drawing ? int(kDelivered) : int(kFileName))] = value;
    };
    setGate(records[0], kind.drawing ? u"1"_s : u"R001.PDF"_s);
    // BESIDE.JWW and NOSTOP exist, but in the data folder and not in ORG, so both are missing
    // here. o001.jww fails on its small letters before it is sought. The empty name passes, while
    // the software beside it is still tested and fails.
    records[0].originals = {{u"O001.JWW"_s, u"ソフト"_s},
                            {u"BESIDE.JWW"_s, {}},
                            {u"o001.jww"_s, {}},
                            {{}, u"ｿﾌﾄ"_s},
                            {u"NOSTOP"_s, {}}};
    records[0].remark = bytes(255);
    records[0].reserves = {{}, u"ｱ"_s, u"予備"_s, bytes(254)};
    setGate(records[1], kind.drawing ? u"2"_s : QString());
    records[1].originals = {{u"o.jww"_s, u"ｿﾌﾄ"_s}, {u"x"_s, {}}};
    records[1].remark = bytes(254);
    records[1].reserves = {bytes(255)};

    ExpectBoxes boxes;
    QVERIFY(!list->file().checkOriginalFileInfo());
    QString names;
    QString software;
    for (const OriginalFileInfo &original : records[0].originals) {
        names += letter(original.fileNameColour);
        software += letter(original.softwareColour);
    }
    QCOMPARE(names, u"WBOWB"_s);
    QCOMPARE(software, u"WWWOW"_s);
    QCOMPARE(letter(records[0].remarkColour), u'M');
    QString reserves;
    for (CellColour colour : records[0].reserveColours)
        reserves += letter(colour);
    QCOMPARE(reserves, u"WOWW"_s);

    const OriginalFileInfo &untested = records[1].originals.front();
    // In a drawing the first original's name gets the window colour even though it is not tested:
    // o.jww would otherwise give O. Its software and the second file keep no colour in either
    // format.
    QCOMPARE(letter(untested.fileNameColour), kind.drawing ? u'W' : u'-');
    QCOMPARE(letter(untested.softwareColour), u'-');
    QCOMPARE(letter(records[1].originals.back().fileNameColour), u'-');
    QCOMPARE(letter(records[1].remarkColour), u'W');
    QCOMPARE(letter(records[1].reserveColours.front()), u'M');
    // Characters: o001.jww, the software ｿﾌﾄ and the entry ｱ. Lengths: the 255-byte remark of
    // record 0 and the 255-byte entry of record 1. Files: BESIDE.JWW and NOSTOP.
    QCOMPARE(counts(), u"0 3 2 2"_s);

    // Every file present and every value passing: true, and nothing more counted.
    resetGlobals();
    g_strDataFolder = m_dir.path() + u'/';
    records[0].originals = {{u"O001.JWW"_s, {}}, {u"ONLYORG.PDF"_s, {}}};
    records[0].remark.clear();
    records[0].reserves = {u"予備"_s};
    records[1].reserves = {{}};
    // Record 1 still lists o.jww and x, and they still add nothing because its deciding value is
    // unchanged. Its remark of 254 bytes is just within the limit.
    QVERIFY(list->file().checkOriginalFileInfo());
    QCOMPARE(counts(), u"0 0 0 0"_s);
    QVERIFY(boxes.verify());
}

// Without a chosen record only the grid is checked and counted; with one, every record's
// nested values are, and the chosen one's are shown with their colours.
void TestListChecks::checksNestedOnlyWithAChoice()
{
    QFETCH(ListFileKind, kind);
    auto list = kind.make();
    FakeListControls form(kind);
    fillRow(form.records, 1, passingRow(kind));
    fillRow(form.records, 2, passingRow(kind));
    // The grid check reads the grid, but the nested checks read the model, and there the file name
    // or 電子成果品の有無 decides whether originals are tested. Both therefore need the rows; storing row
    // 2 also creates the second record.
    for (int col = 1; col <= form.shape.columns; ++col) {
        list->file().setValueToRecord(form.records.text(1, col), form.records.columnData(col), 1);
        list->file().setValueToRecord(form.records.text(2, col), form.records.columnData(col), 2);
    }
    list->records()[1].originals = {{u"MISSING.JWW"_s, {}}};
    list->records()[1].remark = u"ｱ"_s;
    list->records()[1].reserves = {u"予備"_s, bytes(255)};
    // A fault in the record that is not chosen, to show that the choice limits what is displayed
    // and not what is checked.
    list->records()[0].remark = u"ｱ"_s;

    ExpectBoxes boxes;
    QVERIFY(list->file().checkAll(form));
    QCOMPARE(counts(), u"0 0 0 0"_s);
    QCOMPARE(letter(list->records()[1].remarkColour), u'-');

    // The choice is a grid row, counted from 1, so 2 means records()[1].
    form.chosen = 2;
    form.other.setBackColor(controls::colorValue(faultcolors::kRequired));
    QVERIFY(!list->file().checkAll(form));
    // Two characters for the remarks of both records, one length for the 255-byte entry, one file
    // for MISSING.JWW. The grid's rows pass again and add nothing.
    QCOMPARE(counts(), u"0 2 1 1"_s);
    QCOMPARE(form.originals.text(1, 1), u"MISSING.JWW"_s);
    QCOMPARE(letter(form.originals.cellBackColor(1, 1)), u'B');
    QCOMPARE(form.remark.text(), u"ｱ"_s);
    QCOMPARE(letter(form.remark.backColor()), u'O');
    // The box of another item was painted red before the call: checkAll puts it back to the window
    // colour although it shows no remark.
    QCOMPARE(letter(form.other.backColor()), u'W');
    QCOMPARE(form.reserved.text(1, 1), bytes(255));
    // This grid has no heading row, so entry 0 is in row 0, whereas the first original file is in
    // row 1.
    QCOMPARE(letter(form.reserved.cellBackColor(0, 1)), u'W');
    QCOMPARE(letter(form.reserved.cellBackColor(1, 1)), u'M');
    QVERIFY(boxes.verify());
}

// The data folder, its ORG folder and the files are found however the disk spells them.
void TestListChecks::findsFilesWhateverTheCase()
{
    QFETCH(ListFileKind, kind);
    const QTemporaryDir dir;
    writeFile(dir.filePath(u"Report/r001.pdf"_s), "x");
    writeFile(dir.filePath(u"Report/Org/o001.jww"_s), "x");
    // Replaces the folder set by init. Every part differs in case from the disk: REPORT for
    // Report, ORG for Org, and the capital file names for small ones.
    g_strDataFolder = dir.path() + u"/REPORT/"_s;
    auto list = kind.make();
    FakeListControls form(kind);
    fillRow(form.records, 1, passingRow(kind));
    for (int col = 1; col <= form.shape.columns; ++col)
        list->file().setValueToRecord(form.records.text(1, col), form.records.columnData(col), 1);
    // O002.JWW exists nowhere. Its one missing file proves that the originals were really sought
    // and that O001.JWW did not pass for want of a test.
    list->records().front().originals = {{u"O001.JWW"_s, {}}, {u"O002.JWW"_s, {}}};
    form.chosen = 1;

    ExpectBoxes boxes;
    QVERIFY(!list->file().checkAll(form));
    QCOMPARE(letter(form.records.cellBackColor(1, form.shape.fileColumn)), u'W');
    QCOMPARE(rowLetters(form.originals, 1) + rowLetters(form.originals, 2), u"WWBW"_s);
    QCOMPARE(counts(), u"0 0 0 1"_s);
    QVERIFY(boxes.verify());
}

// The reserved-character scan: one message at the first hit, wherever it is, and true in
// every case; it counts and colours nothing.
void TestListChecks::findsReservedCharacters_data()
{
    QTest::addColumn<ListFileKind>("kind");
    QTest::addColumn<QString>("where");
    QTest::addColumn<QString>("value");
    QTest::addColumn<bool>("found");
    const QList<ListFileKind> kinds = threeListModels();
    for (const ListFileKind &kind : kinds) {
        const auto row = [&](const char *where, const QString &value, bool found) {
            // The value is part of the row name because "leaf" occurs twice for each kind.
            QTest::addRow("%s: %s %s", qPrintable(kind.name), where, qPrintable(value))
                << kind << QString::fromLatin1(where) << value << found;
        };
        row("nowhere", u"名称"_s, false);
        row("leaf", u"a&b"_s, true);
        // The full-width forms are other characters than the reserved ones and must not raise the
        // message.
        row("leaf", u"＜＆＞"_s, false);
        row("original", u"A<B"_s, true);
        row("software", u"\""_s, true);
        row("remark", u"'"_s, true);
        row("reserve", u">"_s, true);
        row("second record", u"&"_s, true);
        row("everywhere", u"&"_s, true);
    }
    QTest::newRow("drawing: 工事種別 entry") << kinds[1] << u"list"_s << u"<"_s << true;
    QTest::newRow("drawing: 図面尺度 not scanned") << kinds[1] << u"scale"_s << u"<"_s << false;
}

void TestListChecks::findsReservedCharacters()
{
    QFETCH(ListFileKind, kind);
    QFETCH(QString, where);
    QFETCH(QString, value);
    QFETCH(bool, found);
    auto list = kind.make();
    std::vector<ListRecord> &records = list->records();
    records.resize(2, records.front());
    // Taken after the resize, which could have left it dangling. A fresh record must already hold
    // a value and an original file, as back() is called on both lists below.
    ListRecord &first = records.front();
    // Puts the character in six places of the two records at once, yet one message is expected, so
    // the scan has to stop at its first hit.
    const bool everywhere = where == u"everywhere";
    if (where == u"leaf" || everywhere)
        first.values.back() = value;
    if (where == u"original" || everywhere)
        first.originals.back().fileName = value;
    if (where == u"software" || everywhere)
        first.originals.back().software = value;
    if (where == u"remark" || everywhere)
        first.remark = value;
    if (where == u"reserve" || everywhere)
        first.reserves = {u"予備"_s, value};
    // The first record is free of reserved characters in the "second record" row, so a hit here
    // shows that the scan goes on past it.
    if (where == u"second record" || everywhere)
        records.back().values.front() = value;
    if (where == u"list")
        first.lists[kWorkKinds] = {u"建築"_s, value};
    if (where == u"scale")
        first.values[kDrawingScale] = value;

    ExpectBoxes boxes;
    // The expected box has to be registered before the scan runs. Without a hit none is, and
    // verify() then stands for silence.
    if (found)
        boxes.expect({kReservedMessage, controls::AnswerOk, u"確認"_s});
    // True even after a hit: the message is a notice, and a caller cannot learn from the answer
    // whether one was shown.
    QVERIFY(list->file().chkCharAll());
    QVERIFY(boxes.verify());
    QCOMPARE(boxes.shown().size(), found ? 1 : 0);
    // The list of shown boxes is empty when nothing was found, and front() must not be called on
    // it then.
    if (found)
        QCOMPARE(boxes.shown().front().icon, controls::Icon::Information);
    QCOMPARE(counts(), u"0 0 0 0"_s);
    QCOMPARE(letter(first.remarkColour), u'-');
}

QTEST_MAIN(TestListChecks)
#include "test_listchecks.moc"
