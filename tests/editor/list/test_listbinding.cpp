// How the three list models show their records in the editor's grids and remark box and
// take the edited values back, run over each kind where they are twins.

#include "listchecktools.h"

#include "support/boxes.h"

#include <QTest>

using namespace listfixture;

namespace {

/// The texts of a grid's rows from its first data row, columns 0 on, "|" between the cells
/// and "/" between rows.
QString gridTexts(const controls::Grid &grid)
{
    QStringList rows;
    for (int r = grid.fixedRows(); r < grid.rows(); ++r) {
        QStringList cells;
        for (int c = 0; c < grid.cols(); ++c)
            cells << grid.text(r, c);
        rows << cells.join(u'|');
    }
    return rows.join(u'/');
}

/// The kinds, and whether they store values without the blanks at both ends.
void addKindsThatTrim()
{
    QTest::addColumn<ListFileKind>("kind");
    QTest::addColumn<bool>("trims");
    for (const ListFileKind &kind : threeListModels())
        QTest::newRow(qPrintable(kind.name)) << kind << (kind.className != u"clsConstruct");
}

QString asStored(const QString &text, bool trims)
{
    return trims ? text.trimmed() : text;
}

} // namespace

class TestListBinding : public QObject
{
    Q_OBJECT
private slots:
    void init() { resetGlobals(); }

    void storesAndShowsRecords_data() { addKindsThatTrim(); }
    void storesAndShowsRecords();
    void storesAndShowsDrawingLists_data();
    void storesAndShowsDrawingLists();
    void storesNestedValues_data() { addKindsThatTrim(); }
    void storesNestedValues();
    void showsNestedValues_data() { addKinds(); }
    void showsNestedValues();
    void showsRemark_data() { addKinds(); }
    void showsRemark();
};

// A cell stored beyond the last record grows the list with empty records; the grid shows
// every record again, in the window colour, growing to hold them all.
void TestListBinding::storesAndShowsRecords()
{
    QFETCH(ListFileKind, kind);
    QFETCH(bool, trims);
    auto list = kind.make();
    const ListRecord empty = list->records().front();
    const Shape shape = shapeOf(kind);
    ListFile &file = list->file();

    file.setValueToRecord(u" 名称 "_s, shape.firstItem + 2, 5);
    file.setValueToRecord(u"x"_s, shape.firstItem - 1, 5); // the record's group: nothing
    file.setValueToRecord(u"x"_s, shape.originalName, 5);  // not a leaf of the record: nothing
    file.setValueToRecord(u"x"_s, shape.firstItem, 0);     // row 0: nothing
    file.setValueToRecord(u"R001.PDF"_s, shape.firstItem + shape.fileColumn - 1, 1);
    QCOMPARE(list->records().size(), std::size_t(5));
    for (std::size_t i = 1; i < 4; ++i)
        QVERIFY(list->records()[i] == empty);

    FakeListControls form(kind, 4);
    form.records.setBackColor(1, 1, 3, shape.columns, controls::colorValue(faultcolors::kRequired));
    form.records.setText(2, 1, u"old"_s);
    file.displayRecords(form.records);
    QCOMPARE(form.records.rows(), 6);
    QCOMPARE(form.records.text(1, shape.fileColumn), u"R001.PDF"_s);
    QCOMPARE(form.records.text(5, 3), asStored(u" 名称 "_s, trims));
    QCOMPARE(form.records.text(2, 1), QString());
    QCOMPARE(form.records.text(4, 0), u"4"_s);
    QCOMPARE(form.records.text(5, 0), u"5"_s);
    for (int row = 1; row < 6; ++row)
        QCOMPARE(rowLetters(form.records, row), QString(shape.columns, u'W'));
}

// 階数 and 工事種別 are split at every "," when stored, after the blanks at both ends of the
// whole value went, and joined again when shown.
void TestListBinding::storesAndShowsDrawingLists_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QStringList>("entries");
    QTest::addColumn<QString>("shown");
    QTest::newRow("two") << u"建築,電気"_s << QStringList{u"建築"_s, u"電気"_s} << u"建築,電気"_s;
    QTest::newRow("empty between") << u"a,,b"_s << QStringList{u"a"_s, {}, u"b"_s} << u"a,,b"_s;
    QTest::newRow("blanks inside kept") << u" a , b "_s << QStringList{u"a "_s, u" b"_s} << u"a , b"_s;
    QTest::newRow("leading comma") << u",x"_s << QStringList{{}, u"x"_s} << u",x"_s;
    QTest::newRow("empty") << QString() << QStringList{QString()} << QString();
}

void TestListBinding::storesAndShowsDrawingLists()
{
    QFETCH(QString, typed);
    QFETCH(QStringList, entries);
    QFETCH(QString, shown);
    clsDraw model;
    for (const int item : {int(kDrawFloors), int(kDrawWorkKinds)}) {
        model.setValueToDrawInfo(typed, item, 1);
        const std::vector<QString> &list =
            model.drawings()[0].lists[item == kDrawFloors ? kFloors : kWorkKinds];
        QCOMPARE(QStringList(list.begin(), list.end()), entries);
    }
    const ListFileKind drawing = threeListModels()[1];
    FakeListControls form(drawing);
    model.displayDrawInfo(form.records);
    QCOMPARE(form.records.text(1, 3), shown);
    QCOMPARE(form.records.text(1, 9), shown);
}

// Original files and 予備 entries go into a record that is there, their lists growing to
// the row; 予備 is trimmed in every kind, the rest as the kind stores values.
void TestListBinding::storesNestedValues()
{
    QFETCH(ListFileKind, kind);
    QFETCH(bool, trims);
    auto list = kind.make();
    const Shape shape = shapeOf(kind);
    ListFile &file = list->file();

    file.setValueToOriginalFIleInfo(u" A.JWW "_s, shape.originalName, 1, 3);
    file.setValueToOriginalFIleInfo(u" ソフト "_s, shape.originalName + 1, 1, 1);
    file.setValueToOriginalFIleInfo(u"x"_s, shape.originalName, 1, 0); // row 0: nothing
    file.setValueToOriginalFIleInfo(u"x"_s, shape.originalName, 2, 1); // no record 2: nothing
    file.setValueToReserved(u" 予備 "_s, shape.reserve, 1, 2);
    file.setValueToReserved(u"x"_s, shape.reserve, 1, -1);
    file.setValueToReserved(u"x"_s, shape.reserve, 0, 0);
    file.setValueToReserved(u" 第一 "_s, shape.reserve, 1, 0);
    file.setValueToReserved(u"x"_s, shape.remark, 1, 4); // another item: the list grows, nothing stored

    QCOMPARE(list->records().size(), std::size_t(1));
    const ListRecord &record = list->records().front();
    QCOMPARE(record.originals.size(), std::size_t(3));
    QCOMPARE(record.originals[2].fileName, asStored(u" A.JWW "_s, trims));
    QCOMPARE(record.originals[0].software, asStored(u" ソフト "_s, trims));
    QCOMPARE(record.originals[1], OriginalFileInfo{});
    QCOMPARE(QStringList(record.reserves.begin(), record.reserves.end()),
             (QStringList{u"第一"_s, {}, u"予備"_s, {}, {}}));
    QCOMPARE(record.reserveColours, std::vector<CellColour>(5, 0));

    file.setValueFromTextBox(u" 説明 "_s, shape.remark, 2);
    file.setValueFromTextBox(u"x"_s, shape.reserve, 0); // not the remark box: nothing
    file.setValueFromTextBox(u"x"_s, shape.remark, -1);
    QCOMPARE(list->records().size(), std::size_t(3));
    QCOMPARE(list->records()[2].remark, asStored(u" 説明 "_s, trims));
    QCOMPARE(list->records()[0].remark, QString());
}

// The original files of one record with their colours, in a grid of at least three rows
// and one for each file; its 予備 entries from row 0, the grid growing to hold them. A
// record that is not there leaves both grids empty, without a word.
void TestListBinding::showsNestedValues()
{
    QFETCH(ListFileKind, kind);
    auto list = kind.make();
    ListRecord &record = list->records().front();
    record.originals = {{u"A.JWW"_s, u"ソフト"_s, faultcolors::kRequired, 0},
                        {u"B.JWW"_s, {}, 0, faultcolors::kOk}};
    record.reserves = {u"一"_s, u"二"_s, u"三"_s};
    record.reserveColours = {faultcolors::kLength, 0, faultcolors::kFileMissing};
    FakeListControls form(kind, 31, 9, 2);
    form.originals.setText(5, 1, u"old"_s);
    form.reserved.setCellBackColor(1, 1, controls::colorValue(faultcolors::kRequired));
    ListFile &file = list->file();

    ExpectBoxes boxes;
    file.displayOriginalFileInfo(form.originals, 0);
    QCOMPARE(gridTexts(form.originals), u"1|A.JWW|ソフト/2|B.JWW|/||"_s);
    QCOMPARE(rowLetters(form.originals, 1) + rowLetters(form.originals, 2) + rowLetters(form.originals, 3),
             u"R--WWW"_s);
    record.originals.resize(5);
    file.displayOriginalFileInfo(form.originals, 0);
    QCOMPARE(form.originals.rows(), 6);
    QCOMPARE(form.originals.text(5, 0), u"5"_s);

    file.displayReserved(form.reserved, 0);
    QCOMPARE(gridTexts(form.reserved), u"|一/|二/3|三"_s);
    QCOMPARE(rowLetters(form.reserved, 0) + rowLetters(form.reserved, 1) + rowLetters(form.reserved, 2),
             u"M-B"_s);

    file.displayOriginalFileInfo(form.originals, 1);
    file.displayReserved(form.reserved, 1);
    QCOMPARE(gridTexts(form.originals), u"1||/2||/3||/4||/5||"_s);
    QCOMPARE(gridTexts(form.reserved), u"|/|/3|"_s);
    QVERIFY(boxes.verify());
}

// The remark box shows the record's remark and its colour, the window colour before any
// check; any other box is left as it is.
void TestListBinding::showsRemark()
{
    QFETCH(ListFileKind, kind);
    auto list = kind.make();
    FakeListControls form(kind);
    form.other.setText(u"keep"_s);
    list->records().front().remark = u"説明"_s;
    ListFile &file = list->file();

    file.displayValueToTextBox(form.remark, 0);
    file.displayValueToTextBox(form.other, 0);
    QCOMPARE(form.remark.text(), u"説明"_s);
    QCOMPARE(letter(form.remark.backColor()), u'W');
    QCOMPARE(form.other.text(), u"keep"_s);
    QCOMPARE(letter(form.other.backColor()), u'-');

    list->records().front().remarkColour = faultcolors::kCharacter;
    file.displayValueToTextBox(form.remark, 0);
    QCOMPARE(letter(form.remark.backColor()), u'O');
    file.displayValueToTextBox(form.remark, 1); // no such record: nothing
    QCOMPARE(form.remark.text(), u"説明"_s);
}

QTEST_MAIN(TestListBinding)
#include "test_listbinding.moc"
