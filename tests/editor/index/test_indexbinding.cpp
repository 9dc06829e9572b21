// How the two index models show their values in the editor's controls and take them back,
// side by side: each row of a table names its kind.

#include "indexfixture.h"

#include "common/faultcolors.h"
#include "common/globals.h"
#include "controls/colorvalue.h"
#include "support/boxes.h"

#include <QTest>

using namespace Qt::StringLiterals;
using namespace indexfixture;

namespace {

/// The texts of a grid's rows, columns 1 on, "|" between the cells and "/" between rows;
/// trailing empty rows left out.
QString gridTexts(const controls::Grid &grid)
{
    QStringList rows;
    for (int r = grid.fixedRows(); r < grid.rows(); ++r) {
        QStringList cells;
        for (int c = 1; c < grid.cols(); ++c)
            cells << grid.text(r, c);
        rows << cells.join(u'|');
    }
    const QString empty = QString(grid.cols() - 2, u'|');
    while (!rows.isEmpty() && rows.last() == empty)
        rows.removeLast();
    return rows.join(u'/');
}

} // namespace

class TestIndexBinding : public QObject
{
    Q_OBJECT
private slots:
    void init() { resetGlobals(); }

    void showsAndStoresLists_data();
    void showsAndStoresLists();
    void showsDates_data();
    void showsDates();
    void showsFaces_data() { kinds_data(); }
    void showsFaces();
    void keepsFaultyValuesWhole_data() { kinds_data(); }
    void keepsFaultyValuesWhole();
    void storesOnlyItemsWithBoxes_data() { kinds_data(); }
    void storesOnlyItemsWithBoxes();
    void storesGridCells_data();
    void storesGridCells();
    void showsRecordsWithColours_data() { kinds_data(); }
    void showsRecordsWithColours();
    void showsReserved_data() { kinds_data(); }
    void showsReserved();

private:
    static void kinds_data() { addKinds(); }
};

// A comma list's box splits at every ",", keeping empty entries, and shows the list again
// as it was typed.
void TestIndexBinding::showsAndStoresLists_data()
{
    QTest::addColumn<QString>("kind");
    QTest::addColumn<int>("list"); ///< which of the kind's lists
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QStringList>("entries");
    const std::pair<const char *, int> lists[] = {{"D", 0}, {"C", 0}, {"C", 1}};
    for (const auto &[kind, list] : lists) {
        const QString k = QString::fromLatin1(kind);
        QTest::addRow("%s %d: two", kind, list)
            << k << list << u"設計,積算"_s << QStringList{u"設計"_s, u"積算"_s};
        QTest::addRow("%s %d: empty between", kind, list)
            << k << list << u"設計,,積算"_s << QStringList{u"設計"_s, QString(), u"積算"_s};
        QTest::addRow("%s %d: a comma alone", kind, list)
            << k << list << u","_s << QStringList{QString(), QString()};
        QTest::addRow("%s %d: blanks kept", kind, list)
            << k << list << u" a , b"_s << QStringList{u" a "_s, u" b"_s};
        QTest::addRow("%s %d: empty", kind, list) << k << list << QString() << QStringList{QString()};
    }
}

void TestIndexBinding::showsAndStoresLists()
{
    QFETCH(QString, kind);
    QFETCH(int, list);
    QFETCH(QString, typed);
    QFETCH(QStringList, entries);
    auto model = makeModel(kind);
    const int item = model->layout().lists[std::size_t(list)];
    model->setValueFromTextBox(typed, item);
    QCOMPARE(model->entries(item), entries);
    FakeControls form(kind);
    model->displayValueToTextBox(form.box(item), form);
    QCOMPARE(form.box(item).text(), typed);
}

// An empty date takes the date face's text, and the model holds it from then on; in an
// inspection it stays empty, face and all. A date read from a file stands as written.
void TestIndexBinding::showsDates_data()
{
    QTest::addColumn<QString>("kind");
    QTest::addColumn<int>("mode");
    QTest::addColumn<QString>("stored");
    QTest::addColumn<QString>("shown");
    for (const char *kind : {"D", "C"}) {
        const QString k = QString::fromLatin1(kind);
        QTest::addRow("%s: new, empty", kind) << k << int(kModeNew) << QString() << u"2026-12-29"_s;
        QTest::addRow("%s: edit, empty", kind) << k << int(kModeEdit) << QString() << u"2026-12-29"_s;
        QTest::addRow("%s: inspect, empty", kind) << k << int(kModeInspect) << QString() << QString();
        QTest::addRow("%s: edit, as written", kind) << k << int(kModeEdit) << u"2012/4/1"_s << u"2012/4/1"_s;
        QTest::addRow("%s: inspect, as written", kind)
            << k << int(kModeInspect) << u"2012/4/1"_s << u"2012/4/1"_s;
    }
}

void TestIndexBinding::showsDates()
{
    QFETCH(QString, kind);
    QFETCH(int, mode);
    QFETCH(QString, stored);
    QFETCH(QString, shown);
    g_nStartMode = mode;
    auto model = makeModel(kind);
    FakeControls form(kind);
    for (int date : model->layout().dates) {
        model->setText(date, stored);
        form.dateFace(date).setText(u"2026-12-29"_s);
        model->displayValueToTextBox(form.box(date), form);
        QCOMPARE(form.box(date).text(), shown);
        QCOMPARE(form.dateFace(date).text(), shown);
        QCOMPARE(model->text(date), shown);
    }
    // An inspected file without dates does not pass.
    ExpectBoxes boxes;
    model->checkAll(form);
    QCOMPARE(form.box(model->layout().dates[0]).backColor(),
             controls::colorValue(shown.isEmpty() ? faultcolors::kRequired : faultcolors::kOk));
    QVERIFY(boxes.verify());
}

// A face that is not a date shows the value as its box does, also when it is empty.
void TestIndexBinding::showsFaces()
{
    QFETCH(QString, kind);
    auto model = makeModel(kind);
    FakeControls form(kind);
    for (int item : windowItems(kind).comboFaces) {
        model->setText(item, u"CD-R"_s);
        model->displayValueToTextBox(form.box(item), form);
        QCOMPARE(form.box(item).text(), u"CD-R"_s);
        QCOMPARE(form.faceText(item), u"CD-R"_s);
        model->setText(item, QString());
        model->displayValueToTextBox(form.box(item), form);
        QCOMPARE(form.faceText(item), QString());
        QCOMPARE(model->text(item), QString());
    }
}

// A value too long for its item and full of markup and forbidden characters is shown
// whole, stored back unchanged, and only coloured by the check.
void TestIndexBinding::keepsFaultyValuesWhole()
{
    QFETCH(QString, kind);
    auto model = makeModel(kind);
    FakeControls form(kind);
    const int item = itemNamed(*model, kind == u"D" ? u"業務名称"_s : u"工事名称"_s);
    const QString value = u"<b>ｱ&</b>"_s + QString(150, u'長');
    model->setText(item, value);
    model->displayValueToTextBox(form.box(item), form);
    QCOMPARE(form.box(item).text(), value);
    model->setValueFromTextBox(form.box(item).text(), item);
    QCOMPARE(model->text(item), value);
    ExpectBoxes boxes;
    model->checkAll(form);
    QCOMPARE(form.box(item).backColor(), controls::colorValue(faultcolors::kCharacter));
    QCOMPARE(form.box(item).text(), value);
    QVERIFY(boxes.verify());
}

// Folder names, the software information, groups, records and 予備 have no box: storing a
// text under their numbers changes nothing.
void TestIndexBinding::storesOnlyItemsWithBoxes()
{
    QFETCH(QString, kind);
    auto model = makeModel(kind);
    const IndexLayout &layout = model->layout();
    const int software = itemNamed(*model, u"ソフトウェア名"_s);
    for (int item : {-1, layout.folders[0].item, software, layout.groups[0], layout.facilities + 1,
                     layout.reserve, model->items().size()}) {
        model->setValueFromTextBox(u"X"_s, item);
        if (item >= 0 && item < model->items().size())
            QVERIFY2(!model->entries(item).contains(u"X"_s), qPrintable(QString::number(item)));
    }
    QCOMPARE(describe(*model), u"[] | "_s);
    model->setValueFromTextBox(u"X"_s, windowItems(kind).boxes.front());
    QCOMPARE(model->text(windowItems(kind).boxes.front()), u"X"_s);
}

// Storing a cell grows its list to the cell's row; a building of a facility that is not in
// the list is not stored. Operations, ";" between them: "F row field text" for a facility,
// "B facilityRow row field text" for a building, "R row field text" for 予備, field 0
// naming the record's group (no field) and 1 on its fields (2 the name); 予備's field 0 is
// 予備 itself.
void TestIndexBinding::storesGridCells_data()
{
    QTest::addColumn<QString>("kind");
    QTest::addColumn<QString>("operations");
    QTest::addColumn<QString>("result");
    for (const char *kind : {"D", "C"}) {
        const QString k = QString::fromLatin1(kind);
        QTest::addRow("%s: facility row 5", kind) << k << u"F 5 2 名"_s << u"[] [] [] [] 名[] | "_s;
        QTest::addRow("%s: not a field, still grown", kind) << k << u"F 3 0 名"_s << u"[] [] [] | "_s;
        QTest::addRow("%s: row 0", kind) << k << u"F 0 2 名"_s << u"[] | "_s;
        QTest::addRow("%s: building row 3", kind) << k << u"F 2 2 甲;B 2 3 2 棟"_s << u"[] 甲[,,棟] | "_s;
        QTest::addRow("%s: building of a missing facility", kind)
            << k << u"B 7 1 2 棟;B 0 1 2 棟"_s << u"[] | "_s;
        QTest::addRow("%s: building row 0", kind) << k << u"B 1 0 2 棟"_s << u"[] | "_s;
        QTest::addRow("%s: first 予備", kind) << k << u"R 0 0 予"_s << u"[] | 予"_s;
        QTest::addRow("%s: 予備 row 3", kind) << k << u"R 3 0 予"_s << u"[] | ,,,予"_s;
        QTest::addRow("%s: 予備, other item", kind) << k << u"R 2 1 予"_s << u"[] | ,,"_s;
        QTest::addRow("%s: 予備 row -1", kind) << k << u"R -1 0 予"_s << u"[] | "_s;
    }
}

void TestIndexBinding::storesGridCells()
{
    QFETCH(QString, kind);
    QFETCH(QString, operations);
    QFETCH(QString, result);
    auto model = makeModel(kind);
    const IndexLayout &layout = model->layout();
    for (const QString &operation : operations.split(u';')) {
        const QStringList w = operation.split(u' ');
        if (w[0] == u"F")
            model->setValueToFacilityInfo(w[3], layout.facilities + w[2].toInt(), w[1].toInt());
        else if (w[0] == u"B")
            model->setValueToBuildingInfo(w[4], layout.buildings() + w[3].toInt(), w[1].toInt(),
                                          w[2].toInt());
        else
            model->setValueToReservInfo(w[3], layout.reserve - w[2].toInt(), w[1].toInt());
    }
    QCOMPARE(describe(*model), result);
    for (const FacilityInfo &facility : model->facilities())
        QVERIFY(!facility.buildings.empty());
}

// The records go into the grids with the colours of the last check; what the grid showed
// before goes, texts and colours, and a record not yet checked shows the grid's own colour.
// A facility that is not in the list leaves the building grid empty.
void TestIndexBinding::showsRecordsWithColours()
{
    QFETCH(QString, kind);
    auto model = makeModel(kind);
    model->facilities().assign(3, FacilityInfo{});
    model->facilities()[0].texts = {u"1"_s, u"施設"_s, u"35.1"_s, u"139.123456"_s};
    model->facilities()[0].buildings = {BuildingInfo{{u"1"_s, u"棟"_s, {}, {}, {}}, {}}, BuildingInfo{}};
    model->facilities()[2].texts[kFacilityName] = u"乙"_s;
    FakeControls form(kind, 5, 4);
    controls::Grid &facilities = form.facilityGrid();
    controls::Grid &buildings = form.buildingGrid();
    facilities.setText(4, 2, u"前"_s);
    facilities.setCellBackColor(4, 2, Qt::green);

    model->displayFacilityInfo(facilities);
    QCOMPARE(gridTexts(facilities), u"1|施設|35.1|139.123456/|||/|乙||"_s);
    QCOMPARE(facilities.cellBackColor(1, 3), QColor());
    QCOMPARE(facilities.cellBackColor(4, 2), QColor());

    ExpectBoxes boxes;
    model->checkGrid();
    model->displayFacilityInfo(facilities);
    model->displayBuildingInfo(buildings, 0);
    QCOMPARE(facilities.cellBackColor(1, 3), controls::colorValue(faultcolors::kLength));
    QCOMPARE(facilities.cellBackColor(1, 2), controls::colorValue(faultcolors::kOk));
    QCOMPARE(facilities.cellBackColor(3, 1), controls::colorValue(faultcolors::kRequired));
    QCOMPARE(facilities.cellBackColor(2, 1), controls::colorValue(faultcolors::kOk));
    QCOMPARE(gridTexts(buildings), u"1|棟|||"_s);
    QCOMPARE(buildings.cellBackColor(1, 3), controls::colorValue(faultcolors::kRequired));

    model->displayBuildingInfo(buildings, 3);
    QCOMPARE(gridTexts(buildings), QString());
    QCOMPARE(buildings.cellBackColor(1, 3), QColor());
    QVERIFY(boxes.verify());

    // More records than the grid has rows: those that fit are shown.
    model->facilities().resize(6);
    model->facilities()[5].texts[kFacilityName] = u"丙"_s;
    model->displayFacilityInfo(facilities);
    QCOMPARE(facilities.text(1, 2), u"施設"_s);
    QCOMPARE(facilities.rows(), 5);
}

// 予備 entry k goes into row k; the colours of the last check go, the row numbers stay.
void TestIndexBinding::showsReserved()
{
    QFETCH(QString, kind);
    auto model = makeModel(kind);
    FakeControls form(kind);
    controls::Grid &grid = form.reservedGrid();
    grid.setText(0, 0, u" 1"_s);
    grid.setText(0, 1, u"ｱ"_s);
    grid.setText(4, 1, u"前"_s);
    ExpectBoxes boxes;
    model->checkReserved(grid);
    model->displayReserved(grid);
    QCOMPARE(gridTexts(grid), QString());
    QCOMPARE(grid.cellBackColor(0, 1), QColor());
    model->setEntries(model->layout().reserve, {u"一"_s, QString(), u"三"_s});
    model->displayReserved(grid);
    QCOMPARE(gridTexts(grid), u"一//三"_s);
    QCOMPARE(grid.text(0, 0), u" 1"_s);
    QVERIFY(boxes.verify());
}

QTEST_MAIN(TestIndexBinding)
#include "test_indexbinding.moc"
