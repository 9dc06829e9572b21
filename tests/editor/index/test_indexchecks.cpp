// The checks of the two index models, side by side: each row of a table names its kind.

#include "indexfixture.h"

#include "common/faultcolors.h"
#include "common/globals.h"
#include "controls/colorvalue.h"
#include "platform/error.h"
#include "support/boxes.h"

#include <QTest>

using namespace Qt::StringLiterals;
using namespace indexfixture;

namespace {

/// A value that passes for every box of the window: what the item's character kind allows.
QString passingValue(const IndexModel &model, int item)
{
    // Dates come before the switch because they need a whole date, whatever character kind their
    // item has.
    if (std::ranges::find(model.layout().dates, item) != model.layout().dates.end())
        return u"2012-04-01"_s;
    switch (model.items().item(item).kind) {
    case ckDigit:
        return u"1"_s;
    case ckUpper:
        return u"CD-R"_s;
    case ckAscii:
        return u"A-1"_s;
    default:
        return u"名称"_s;
    }
}

/// Every box filled with a passing value, one facility with one building that pass.
void fillPassing(IndexModel &model, FakeControls &form)
{
    // These values go into the boxes and not into the model, since checkAll takes them from the
    // form. Facilities and buildings have no box, so they are set in the model below.
    for (controls::TextInput *box : form.inputBoxes())
        box->setText(passingValue(model, box->index()));
    model.facilities() = {FacilityInfo{{u"1"_s, u"施設"_s, u"35.123456"_s, u"139.123456"_s}, {}, {}}};
    // The facility above starts with no buildings, and recordField calls front() on that list, so
    // one has to be added. Its two coordinates stay empty and still pass: they are optional for a
    // building, unlike for a facility.
    model.facilities()[0].buildings = {BuildingInfo{{u"1"_s, u"棟"_s, u"所在地"_s, {}, {}}, {}}};
}

/// The item that a test means: an element name, "@list" the kind's first comma list or
/// "@date" its start date.
int itemFor(const IndexModel &model, const QString &key)
{
    // The "@" keys let one table row serve both kinds without knowing what each calls the element.
    if (key == u"@list")
        return model.layout().lists.front();
    if (key == u"@date")
        return model.layout().dates.front();
    // An unknown name gives -1, which checksOneValue stops with its test for a number above 0.
    return itemNamed(model, key);
}

/// A field of the first facility or of its first building: its text and colour; none for
/// other items.
struct RecordField {
    // Both pointers are set or both are null. They point into the model, so they hold only until
    // its facility or building list changes.
    QString *text = nullptr;
    quint32 *colour = nullptr;
};

RecordField recordField(IndexModel &model, int item)
{
    FacilityInfo &facility = model.facilities().front();
    // The fields are numbered from one past their group, so the group's number plus 1 is field 0.
    // For a smaller number the difference is negative and wraps to a huge size_t: the group itself
    // gives -1, the largest value. The single "<" below therefore rejects items on both sides of
    // the range.
    const auto facilityField = std::size_t(item - model.layout().facilities - 1);
    const auto buildingField = std::size_t(item - model.layout().buildings() - 1);
    if (facilityField < kFacilityFields)
        return {&facility.texts[facilityField], &facility.colours[facilityField]};
    if (buildingField < kBuildingFields)
        return {&facility.buildings.front().texts[buildingField],
                &facility.buildings.front().colours[buildingField]};
    return {};
}

/// Puts a value where the window holds it: a record field, the first 予備 row or a box.
void put(IndexModel &model, FakeControls &form, int item, const QString &value)
{
    // Record fields and 予備 must be sorted out first: they have no box, and box() looks its item up
    // with at(), which throws for a number that is not there.
    if (const RecordField field = recordField(model, item); field.text)
        *field.text = value;
    else if (item == model.layout().reserve)
        form.reservedGrid().setText(0, 1, value);
    else
        form.box(item).setText(value);
}

QColor colourOf(IndexModel &model, FakeControls &form, int item)
{
    // Record colours are plain numbers in the model and need converting; the grid and the boxes
    // already give a QColor.
    if (const RecordField field = recordField(model, item); field.colour)
        return controls::colorValue(*field.colour);
    if (item == model.layout().reserve)
        return form.reservedGrid().cellBackColor(0, 1);
    return form.box(item).backColor();
}

// The order is required, character, length, file, so "0 1 0 0" is one character fault. The
// counters are global and add up over several checks until resetGlobals clears them.
QString counts()
{
    return QStringLiteral("%1 %2 %3 %4")
        .arg(g_errCount.required)
        .arg(g_errCount.character)
        .arg(g_errCount.length)
        .arg(g_errCount.file);
}

/// A record's colours as letters: W passed, R required, O character, M length, - none yet.
QChar letter(quint32 colour)
{
    switch (colour) {
    case faultcolors::kOk:
        return u'W';
    case faultcolors::kRequired:
        return u'R';
    case faultcolors::kCharacter:
        return u'O';
    case faultcolors::kLength:
        return u'M';
    default:
        // 0 is the colour of a field that no check has touched; "?" makes an unexpected colour
        // fail the comparison visibly.
        return colour == 0 ? u'-' : u'?';
    }
}

// The size is a parameter because a facility has four fields and a building five.
template <std::size_t N> QString letters(const std::array<quint32, N> &colours)
{
    QString text;
    for (quint32 colour : colours)
        text += letter(colour);
    return text;
}

/// Each facility "code|name|lat|lon", then ">" and "code|name|address|lat|lon" for each
/// building (none given: one empty building).
void setRecords(IndexModel &model, const QStringList &facilities)
{
    // Removes the empty facility that a new model starts with, so the list holds exactly the given
    // records.
    model.facilities().clear();
    for (const QString &record : facilities) {
        const QStringList parts = record.split(u'>');
        FacilityInfo facility;
        const QStringList fields = parts.front().split(u'|');
        // The copy does not check the size of the array: a facility may give at most four fields,
        // a building below at most five. Empty fields count, so "|||" is four empty ones.
        std::copy(fields.begin(), fields.end(), facility.texts.begin());
        // A new facility already has one empty building. It goes only when the record brings its
        // own; "|||" keeps it, "|||>1|棟|所在地||" replaces it.
        if (parts.size() > 1)
            facility.buildings.clear();
        // Part 0 is the facility itself.
        for (qsizetype b = 1; b < parts.size(); ++b) {
            BuildingInfo building;
            const QStringList texts = parts[b].split(u'|');
            std::copy(texts.begin(), texts.end(), building.texts.begin());
            facility.buildings.push_back(building);
        }
        model.facilities().push_back(facility);
    }
}

/// The records' colours in the same shape: "WWWW>RRRWW" per facility.
QStringList recordColours(const IndexModel &model)
{
    // Since each facility is one string and each building one ">" group, comparing the result also
    // checks how many of them the check has left.
    QStringList result;
    for (const FacilityInfo &facility : model.facilities()) {
        QString text = letters(facility.colours);
        for (const BuildingInfo &building : facility.buildings)
            text += u'>' + letters(building.colours);
        result << text;
    }
    return result;
}

// A facility that passes: two digits and six decimals for the latitude, three digits and six
// decimals for the longitude. 35.12345 and 39.123456 are length faults in checksOneValue.
const QString kFacility = u"1|施設|35.123456|139.123456"_s;

} // namespace

class TestIndexChecks : public QObject
{
    Q_OBJECT
private slots:
    // Qt Test calls this before every row. Without it the counts of one row would carry over into
    // the next, and so would the agency flag that checksOneValue sets and does not put back.
    void init() { resetGlobals(); }

    void checksOneValue_data();
    void checksOneValue();
    void checksFreshModel_data();
    void checksFreshModel();
    void checksRecords_data();
    void checksRecords();
    void checksReservedGridCells_data() { kinds_data(); }
    void checksReservedGridCells();
    void findsReservedCharacters_data();
    void findsReservedCharacters();

private:
    // Not a slot, so Qt Test does not run it as a test of its own.
    static void kinds_data() { addKinds(); }
};

// One value changed in a window that otherwise passes: its colour, the one count it adds,
// and checkAll's answer. Items are found by their element names.
void TestIndexChecks::checksOneValue_data()
{
    QTest::addColumn<QString>("kind");
    QTest::addColumn<QString>("item");
    QTest::addColumn<QString>("value");
    QTest::addColumn<QString>("agency");
    // 0 passed, 1 required, 2 character, 3 length; checksOneValue also uses the number as an
    // index.
    QTest::addColumn<int>("result");

    // A double-byte character counts as two bytes: 64 × 2 + 1 = 129, one over what a list entry
    // may have. The limit holds for each entry, not for the whole box, so "設計," in front of 128
    // bytes still passes.
    const QString bytes129 = QString(64, u'あ') + u'a';
    const QString bytes128 = QString(64, u'あ');
    struct Case {
        const char *name;
        QString item;
        QString value;
        QString agency;
        CheckResult result;
    };
    // Blanks alone count as missing, but a blank before a digit is a character fault. A date of
    // placeholders fails while one with only its year typed passes. "3512.34567" is both too long
    // and off the pattern and must add one count, not two. Agency flag "1" lifts the length limit
    // of the orderer and building codes and the pattern of the building latitude; characters,
    // required fields and the facility latitude are still checked. For 予備, 127 × 2 + 1 = 255 bytes
    // is too long.
    const Case twins[] = {
        {"nothing changed", u"メディア番号"_s, u"1"_s, u"0"_s, kCheckOk},
        {"blanks in a required box", u"メディア番号"_s, u"  "_s, u"0"_s, kCheckRequired},
        {"leading blank", u"メディア番号"_s, u" 1"_s, u"0"_s, kCheckCharacter},
        {"too long", u"メディア番号"_s, u"123456789"_s, u"0"_s, kCheckLength},
        {"orderer code too long", u"発注者コード"_s, u"123456789"_s, u"0"_s, kCheckLength},
        {"incomplete date", u"@date"_s, u"____-__-__"_s, u"0"_s, kCheckCharacter},
        {"date typed half", u"@date"_s, u"2012-__-__"_s, u"0"_s, kCheckOk},
        {"empty date", u"@date"_s, QString(), u"0"_s, kCheckRequired},
        {"list of two", u"@list"_s, u"設計,積算"_s, u"0"_s, kCheckOk},
        {"list with an empty entry", u"@list"_s, u"設計,,積算"_s, u"0"_s, kCheckOk},
        {"list entry of 128 bytes", u"@list"_s, u"設計,"_s + bytes128, u"0"_s, kCheckOk},
        {"list entry of 129 bytes", u"@list"_s, u"設計,"_s + bytes129, u"0"_s, kCheckLength},
        {"list entry with half-width kana", u"@list"_s, u"設計,ｱ"_s, u"0"_s, kCheckCharacter},
        {"empty list", u"@list"_s, QString(), u"0"_s, kCheckRequired},
        {"latitude of five decimals", u"施設基準点緯度"_s, u"35.12345"_s, u"0"_s, kCheckLength},
        {"latitude too long, counted once", u"施設基準点緯度"_s, u"3512.34567"_s, u"0"_s, kCheckLength},
        {"longitude passes", u"施設基準点経度"_s, u"139.123456"_s, u"0"_s, kCheckOk},
        {"longitude with a comma", u"施設基準点経度"_s, u"139,123456"_s, u"0"_s, kCheckCharacter},
        {"longitude of two digits", u"施設基準点経度"_s, u"39.123456"_s, u"0"_s, kCheckLength},
        {"building latitude off pattern", u"建築物基準点緯度"_s, u"35.1"_s, u"0"_s, kCheckLength},
        {"building longitude passes", u"建築物基準点経度"_s, u"139.123456"_s, u"0"_s, kCheckOk},
        {"building code too long", u"建築物識別コード"_s, u"123456789012"_s, u"0"_s, kCheckLength},
        {"agency: orderer code of nine digits", u"発注者コード"_s, u"123456789"_s, u"1"_s, kCheckOk},
        {"agency: orderer code with a letter", u"発注者コード"_s, u"12a"_s, u"1"_s, kCheckCharacter},
        {"agency: building latitude off pattern", u"建築物基準点緯度"_s, u"35.1"_s, u"1"_s, kCheckOk},
        {"agency: building latitude of ten digits", u"建築物基準点緯度"_s, u"1234567890"_s, u"1"_s, kCheckOk},
        {"agency: building latitude of letters", u"建築物基準点緯度"_s, u"abc"_s, u"1"_s, kCheckCharacter},
        {"agency: building code too long", u"建築物識別コード"_s, u"123456789012"_s, u"1"_s, kCheckOk},
        {"agency: facility latitude still tested", u"施設基準点緯度"_s, u"35.1"_s, u"1"_s, kCheckLength},
        {"agency: empty required code", u"施設識別コード"_s, QString(), u"1"_s, kCheckRequired},
        {"reserve with half-width kana", u"予備"_s, u"ｱ"_s, u"0"_s, kCheckCharacter},
        {"reserve of 255 bytes", u"予備"_s, QString(127, u'あ') + u'a', u"0"_s, kCheckLength},
    };
    // Every case runs once for each kind; the kind in front keeps the row names apart.
    for (const char *kind : {"D", "C"}) {
        for (const Case &c : twins) {
            QTest::addRow("%s: %s", kind, c.name)
                << QString::fromLatin1(kind) << c.item << c.value << c.agency << int(c.result);
        }
    }
    // Where the kinds' tables differ.
    QTest::newRow("D: empty 業務内容 is not required") << u"D"_s << u"業務内容"_s << QString() << u"0"_s << 0;
    QTest::newRow("C: empty 工事内容 is required") << u"C"_s << u"工事内容"_s << QString() << u"0"_s << 1;
    QTest::newRow("D: contractor code in ASCII") << u"D"_s << u"受注者コード"_s << u"AB-1"_s << u"0"_s << 0;
    // The same "AB-1" passes for design services and is a character fault here, because the two
    // tables give the item different character kinds.
    QTest::newRow("C: contractor code in digits") << u"C"_s << u"受注者コード"_s << u"AB-1"_s << u"0"_s << 2;
    // "@list" reaches only the first list, so the second is found by its element name.
    QTest::newRow("C: second list") << u"C"_s << u"工法型式"_s << u"a,ｱ"_s << u"0"_s << 2;
}

void TestIndexChecks::checksOneValue()
{
    QFETCH(QString, kind);
    QFETCH(QString, item);
    QFETCH(QString, value);
    QFETCH(QString, agency);
    QFETCH(int, result);
    auto model = makeModel(kind);
    FakeControls form(kind);
    // Everything passes before the one value is put in, so a count or colour can come from nothing
    // else.
    fillPassing(*model, form);
    const int tested = itemFor(*model, item);
    QVERIFY(tested > 0);
    put(*model, form, tested, value);
    g_strAgencyFlag = agency;

    ExpectBoxes boxes;
    QCOMPARE(model->checkAll(form), result == kCheckOk);
    const QColor expected = controls::colorValue(resultColour(CheckResult(result)));
    QCOMPARE(colourOf(*model, form, tested), expected);
    // Where a face stands in front of the box, the user sees the face, so it must take the same
    // colour.
    if (form.hasFace(tested))
        QCOMPARE(form.faceColor(tested), expected);
    // Indexed by the result: a length fault, 3, picks "0 0 1 0". One fault must add exactly one
    // count, and the file count stays 0.
    const QString added[] = {u"0 0 0 0"_s, u"1 0 0 0"_s, u"0 1 0 0"_s, u"0 0 1 0"_s};
    QCOMPARE(counts(), added[result]);
    QVERIFY(boxes.verify());
}

// Nothing filled in: every required box is red, and the records add 7 (four facility
// fields, three building fields) and leave one red facility.
void TestIndexChecks::checksFreshModel_data()
{
    QTest::addColumn<QString>("kind");
    QTest::addColumn<QString>("counted");
    // 21 less the 7 of the records leaves 14 of the window's 15 boxes; the one left over is 業務内容,
    // which is not required.
    QTest::newRow("design") << u"D"_s << u"21 0 0 0"_s;
    // 25 less 7 is 18, every box of this window.
    QTest::newRow("construction") << u"C"_s << u"25 0 0 0"_s;
}

void TestIndexChecks::checksFreshModel()
{
    QFETCH(QString, kind);
    QFETCH(QString, counted);
    auto model = makeModel(kind);
    FakeControls form(kind);
    ExpectBoxes boxes;
    QVERIFY(!model->checkAll(form));
    QCOMPARE(counts(), counted);
    const QColor red = controls::colorValue(faultcolors::kRequired);
    for (controls::TextInput *box : form.inputBoxes()) {
        // The item table decides which boxes must be red, so the loop fits both kinds.
        const bool required = model->items().item(box->index()).need == kRequired;
        QCOMPARE(box->backColor(), required ? red : controls::colorValue(faultcolors::kOk));
    }
    for (int date : model->layout().dates)
        QCOMPARE(form.faceColor(date), red);
    // The two W at the end are the building's coordinates, which may be empty. Seven R make the 7
    // counts of the records.
    QCOMPARE(recordColours(*model), QStringList{u"RRRR>RRRWW"_s});
    QVERIFY(boxes.verify());
}

// checkGrid on the records alone: the colours it stores and what it counts. It answers
// false on every fault that it counts, a building coordinate's included.
void TestIndexChecks::checksRecords_data()
{
    QTest::addColumn<QString>("kind");
    QTest::addColumn<QStringList>("records");
    QTest::addColumn<QStringList>("colours");
    QTest::addColumn<QString>("counted");

    struct Case {
        const char *name;
        QStringList records;
        QStringList colours;
        QString counted;
    };
    // A facility without data passes when another holds some, but loses its building data. If none
    // holds data, a single empty facility remains and counts 7. Empty buildings work alike: two of
    // them shrink to one that counts 3, and beside a filled one an empty building passes. In
    // "|棟2||35.123456|x" code and address are missing and x is no coordinate, which gives RWRWO
    // and "2 1 0 0".
    const Case cases[] = {
        {"passes", {kFacility + u">1|棟|所在地||"_s}, {u"WWWW>WWWWW"_s}, u"0 0 0 0"_s},
        {"only the second facility holds data",
         {u"|||>1|棟|所在地||"_s, kFacility + u">1|棟|所在地||"_s},
         {u"WWWW>WWWWW"_s, u"WWWW>WWWWW"_s},
         u"0 0 0 0"_s},
        {"only empty buildings", {kFacility + u">||||>||||"_s}, {u"WWWW>RRRWW"_s}, u"3 0 0 0"_s},
        {"a name alone", {u"|施設||"_s}, {u"RWRR>RRRWW"_s}, u"6 0 0 0"_s},
        {"no facility data, buildings dropped",
         {u"|||>1|棟|所在地||"_s, u"|||"_s},
         {u"RRRR>RRRWW"_s},
         u"7 0 0 0"_s},
        {"blank name", {u"1| |35.123456|139.123456>1|棟|所在地||"_s}, {u"WRWW>WWWWW"_s}, u"1 0 0 0"_s},
        {"empty building among others",
         {kFacility + u">1|棟|所在地||>||||>|棟2||35.123456|x"_s},
         {u"WWWW>WWWWW>WWWWW>RWRWO"_s},
         u"2 1 0 0"_s},
        {"building coordinate fault", {kFacility + u">1|棟|所在地|35.1|"_s}, {u"WWWW>WWWMW"_s}, u"0 0 1 0"_s},
    };
    for (const char *kind : {"D", "C"}) {
        for (const Case &c : cases)
            QTest::addRow("%s: %s", kind, c.name)
                << QString::fromLatin1(kind) << c.records << c.colours << c.counted;
    }
}

void TestIndexChecks::checksRecords()
{
    QFETCH(QString, kind);
    QFETCH(QStringList, records);
    QFETCH(QStringList, colours);
    QFETCH(QString, counted);
    auto model = makeModel(kind);
    setRecords(*model, records);
    ExpectBoxes boxes;
    // The expected answer follows from the counts: true only when nothing was counted.
    QCOMPARE(model->checkGrid(), counted == u"0 0 0 0");
    // Compared after checkGrid, which also shortens the lists, so dropped facilities and buildings
    // show here too.
    QCOMPARE(recordColours(*model), colours);
    QCOMPARE(counts(), counted);
    // A facility without data keeps no building data: the writer leaves it out.
    for (const FacilityInfo &facility : model->facilities()) {
        if (!holdsData(facility.texts))
            QVERIFY(facility.buildings.size() == 1 && !holdsData(facility.buildings.front().texts));
    }
    QVERIFY(boxes.verify());
}

// 予備 is checked as the grid shows it, every row, and coloured there; a grid without
// the column shows the error box under the kind's title.
void TestIndexChecks::checksReservedGridCells()
{
    QFETCH(QString, kind);
    auto model = makeModel(kind);
    // The model's own entry would be a character fault, but row 0 of the grid is empty. The count
    // of 1 below can therefore only come from row 3.
    model->setEntries(model->layout().reserve, {u"ｱ"_s});
    FakeControls form(kind);
    controls::Grid &grid = form.reservedGrid();
    grid.setText(3, 1, u"ｱ"_s);
    // A colour left by an earlier check, which must turn into the passing one.
    grid.setCellBackColor(1, 1, controls::colorValue(faultcolors::kLength));
    ExpectBoxes boxes;
    QVERIFY(!model->checkReserved(grid));
    QCOMPARE(counts(), u"0 1 0 0"_s);
    for (int row = 0; row < grid.rows(); ++row)
        QCOMPARE(grid.cellBackColor(row, 1),
                 controls::colorValue(row == 3 ? faultcolors::kCharacter : faultcolors::kOk));
    // With the one fault cleared the same grid passes. The counts are not compared again, as
    // nothing has reset them.
    grid.setText(3, 1, QString());
    QVERIFY(model->checkReserved(grid));

    // Its only column is 0, so reading column 1 raises the subscript error, and checkReserved has
    // to answer false after the box.
    controls::Grid narrow;
    narrow.setRows(2);
    narrow.setCols(1);
    const QString title = u"エラー:"_s + QString::fromUtf16(model->layout().className) + u"/checkReserved"_s;
    // Added only now, because the two checks above must show no box.
    boxes.expect({platform::subscriptError().boxText(), controls::AnswerOk, title});
    QVERIFY(!model->checkReserved(narrow));
    QVERIFY(boxes.verify());
}

// The reserved-character test looks at the model's values, shows one message at the
// first hit and answers false; it colours and counts nothing. 予備 is not looked at.
void TestIndexChecks::findsReservedCharacters_data()
{
    QTest::addColumn<QString>("kind");
    QTest::addColumn<QString>("item");
    QTest::addColumn<QStringList>("values");
    QTest::addColumn<QString>("second"); ///< an item given "&" as well
    QTest::addColumn<bool>("found");

    struct Case {
        const char *name;
        QString item;
        QStringList values;
        QString second;
        bool found;
    };
    // Each of the five XML characters, & < > ' and ", appears in at least one row. Their
    // double-byte forms are ordinary text and pass. In the facility and box row there are two hits
    // but still one message, since the search ends at the first.
    const Case cases[] = {
        {"none", u"メディア番号"_s, {u"1"_s}, {}, false},
        {"ampersand in a box", u"メディア番号"_s, {u"1&"_s}, {}, true},
        {"in a list's second entry", u"@list"_s, {u"a"_s, u"b>"_s}, {}, true},
        {"apostrophe in a date", u"@date"_s, {u"2012'"_s}, {}, true},
        {"in a facility and a box, one message", u"施設名称"_s, {u"<"_s}, u"発注者名称"_s, true},
        {"quote in a building", u"所在地"_s, {u"\""_s}, {}, true},
        {"double-byte signs pass", u"施設名称"_s, {u"＜＆"_s}, {}, false},
        {"予備 not looked at", u"予備"_s, {u"<"_s}, {}, false},
    };
    for (const char *kind : {"D", "C"}) {
        for (const Case &c : cases)
            QTest::addRow("%s: %s", kind, c.name)
                << QString::fromLatin1(kind) << c.item << c.values << c.second << c.found;
    }
}

void TestIndexChecks::findsReservedCharacters()
{
    QFETCH(QString, kind);
    QFETCH(QString, item);
    QFETCH(QStringList, values);
    QFETCH(QString, second);
    QFETCH(bool, found);
    auto model = makeModel(kind);
    // No form is made here: the values go straight into the model, which is where chkCharAll
    // looks.
    const int tested = itemFor(*model, item);
    if (const RecordField field = recordField(*model, tested); field.text) {
        *field.text = values.front();
    } else {
        // Both calls are made so that the test need not tell list items from single ones. For the
        // list, setText repeats its first entry, "a", and the "b>" behind it is the one to be
        // found.
        model->setEntries(tested, values);
        model->setText(tested, values.front());
    }
    if (!second.isEmpty())
        model->setText(itemNamed(*model, second), u"&"_s);

    ExpectBoxes boxes;
    // The box is expected only when there is a hit; the other rows must stay silent.
    if (found)
        boxes.expect({u"XMLの予約文字が実体参照以外で\n記入されている可能性があります。"_s,
                      controls::AnswerOk, u"確認"_s});
    QCOMPARE(model->chkCharAll(), !found);
    QVERIFY(boxes.verify());
    // Also checks the number of boxes, so a second message for a second hit would fail.
    QCOMPARE(boxes.shown().size(), found ? 1 : 0);
    if (found)
        QCOMPARE(boxes.shown().front().icon, controls::Icon::Information);
    QCOMPARE(counts(), u"0 0 0 0"_s);
    // A dash for every field shows that no colour was set.
    QCOMPARE(recordColours(*model), QStringList{u"---->-----"_s});
}

// Unlike QTEST_GUILESS_MAIN this sets up a GUI application, as the form builds real text boxes.
QTEST_MAIN(TestIndexChecks)
#include "test_indexchecks.moc"
