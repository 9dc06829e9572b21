// The two index models, side by side: each row of a table names its kind.

#include "indexfixture.h"

#include "common/globals.h"
#include "common/product.h"
#include "common/xmlframe.h"
#include "construction_index/constructionindex.h"
#include "design_index/designindex.h"
#include "platform/codepage.h"
#include "platform/error.h"
#include "support/boxes.h"
#include "support/dtdcheck.h"
#include "support/reorder.h"
#include "support/scratch.h"

#include <QDir>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QTest>

#include <memory>

using namespace Qt::StringLiterals;
using indexfixture::describe;
using indexfixture::makeModel;

namespace {

/// The lines, each ended by CR LF.
QString lines(std::initializer_list<const char16_t *> list)
{
    // An empty entry adds a bare CR LF. The expected files use this for the blank line after the
    // root tag and for the one that ends the file.
    QString text;
    for (const char16_t *line : list)
        text += QString::fromUtf16(line) + QStringLiteral("\r\n");
    return text;
}

// Bytes that do not decode become the marker text, so a bad encoding shows up as a readable
// mismatch in the comparison instead of the use of an empty optional.
QString fromFile(const QString &path)
{
    return platform::fromSjis(fileContent(path)).value_or(QStringLiteral("<not Shift_JIS>"));
}

// The maker contact comes from the product constant and goes through the same escaping helper as
// element text, so a changed contact needs no edit here. The other values are literals and must
// follow the product by hand.
QString softwareBlock()
{
    return lines({u"<ソフトウェア情報>", u"<ソフトウェア名>電子成果品Quenlatシステム</ソフトウェア名>",
                  u"<バージョン情報>3.0</バージョン情報>", u"<メーカ名>Solvane</メーカ名>"}) +
           QStringLiteral("<メーカ連絡先>") + escapeXmlValue(product::makerContact()) +
           QStringLiteral("</メーカ連絡先>\r\n") +
           lines({u"<ソフトメーカ用TAG></ソフトメーカ用TAG>", u"</ソフトウェア情報>"});
}

// Opens 基礎情報 without closing it. The folder leaves differ between the kinds, so each fresh file
// adds its own and then the closing tag.
const QString kMedia =
    lines({u"<基礎情報>", u"<メディア番号></メディア番号>", u"<メディア総枚数></メディア総枚数>",
           u"<メディア種別></メディア種別>", u"<メディアフォーマット></メディアフォーマット>"});

// Even a fresh model writes one facility holding one building, both with empty leaves, because
// neither list goes below one record. No 予備 leaf follows: an empty reserve entry is not written,
// unlike an empty 業務種別 or 工種, which keeps one empty leaf.
const QString kParties = lines({u"<発注者情報>",
                                u"<発注者コード></発注者コード>",
                                u"<発注者名称></発注者名称>",
                                u"</発注者情報>",
                                u"<受注者情報>",
                                u"<受注者コード></受注者コード>",
                                u"<受注者名称></受注者名称>",
                                u"</受注者情報>",
                                u"<施設情報>",
                                u"<施設識別コード></施設識別コード>",
                                u"<施設名称></施設名称>",
                                u"<施設基準点緯度></施設基準点緯度>",
                                u"<施設基準点経度></施設基準点経度>",
                                u"<建築物情報>",
                                u"<建築物識別コード></建築物識別コード>",
                                u"<建築物名称></建築物名称>",
                                u"<所在地></所在地>",
                                u"<建築物基準点緯度></建築物基準点緯度>",
                                u"<建築物基準点経度></建築物基準点経度>",
                                u"</建築物情報>",
                                u"</施設情報>"});

// The order of the parts is the order in which the model must write them, since the test compares
// whole files. Folder leaves hold fixed values in a fresh model; the leaves for user data are
// empty.
QString freshDesignFile()
{
    return lines({u"<?xml version=\"1.0\" encoding=\"Shift_JIS\" ?>",
                  u"<!DOCTYPE gyomudata SYSTEM \"IDXD_B02.DTD\">", u"<gyomudata DTD_version=\"02\">", u""}) +
           kMedia +
           lines({u"<図面フォルダ名>DRAWING</図面フォルダ名>",
                  u"<図面オリジナルファイルフォルダ名>DRAWING/ORG</図面オリジナルファイルフォルダ名>",
                  u"<資料フォルダ名>REPORT</資料フォルダ名>",
                  u"<資料オリジナルファイルフォルダ名>REPORT/ORG</資料オリジナルファイルフォルダ名>",
                  u"</基礎情報>"}) +
           softwareBlock() +
           lines({u"<業務情報>", u"<業務番号></業務番号>", u"<業務名称></業務名称>", u"<業務種別></業務種別>",
                  u"<契約金額></契約金額>", u"<履行開始日></履行開始日>", u"<履行完了日></履行完了日>",
                  u"<業務内容></業務内容>", u"</業務情報>"}) +
           kParties + lines({u"</gyomudata>", u""});
}

// Shares the media, software and party blocks with the design file. Its root, DTD name, folder
// leaves and 工事情報 group are its own, so a change to a shared block alters the expectation for both
// kinds.
QString freshConstructionFile()
{
    return lines({u"<?xml version=\"1.0\" encoding=\"Shift_JIS\" ?>",
                  u"<!DOCTYPE constdata SYSTEM \"IDXC_B02.DTD\">", u"<constdata DTD_version=\"02\">", u""}) +
           kMedia +
           lines(
               {u"<完成図フォルダ名>DRAWINGF</完成図フォルダ名>",
                u"<完成図オリジナルファイルフォルダ名>DRAWINGF/ORG</完成図オリジナルファイルフォルダ名>",
                u"<保全に関する資料フォルダ名>MAINT</保全に関する資料フォルダ名>",
                u"<保全に関する資料オリジナルファイルフォルダ名>MAINT/ORG</"
                u"保全に関する資料オリジナルファイルフォルダ名>",
                u"<施工計画書フォルダ名>PLAN</施工計画書フォルダ名>",
                u"<施工計画書オリジナルファイルフォルダ名>PLAN/ORG</施工計画書オリジナルファイルフォルダ名>",
                u"<工程表フォルダ名>SCHEDULE</工程表フォルダ名>",
                u"<工程表オリジナルファイルフォルダ名>SCHEDULE/ORG</工程表オリジナルファイルフォルダ名>",
                u"<打合せ簿フォルダ名>MEET</打合せ簿フォルダ名>",
                u"<打合せ簿オリジナルファイルフォルダ名>MEET/ORG</打合せ簿オリジナルファイルフォルダ名>",
                u"<機材関係資料フォルダ名>MATERIAL</機材関係資料フォルダ名>",
                u"<機材関係資料オリジナルファイルフォルダ名>MATERIAL/ORG</"
                u"機材関係資料オリジナルファイルフォルダ名>",
                u"<施工関係資料フォルダ名>PROCESS</施工関係資料フォルダ名>",
                u"<施工関係資料オリジナルファイルフォルダ名>PROCESS/ORG</"
                u"施工関係資料オリジナルファイルフォルダ名>",
                u"<検査関係資料フォルダ名>INSPECT</検査関係資料フォルダ名>",
                u"<検査関係資料オリジナルファイルフォルダ名>INSPECT/ORG</"
                u"検査関係資料オリジナルファイルフォルダ名>",
                u"<発生材関係資料フォルダ名>SALVAGE</発生材関係資料フォルダ名>",
                u"<発生材関係資料オリジナルファイルフォルダ名>SALVAGE/ORG</"
                u"発生材関係資料オリジナルファイルフォルダ名>",
                u"<その他資料フォルダ名>OTHRS</その他資料フォルダ名>",
                u"<その他資料オリジナルファイルフォルダ名>OTHRS/ORG</その他資料オリジナルファイルフォルダ名>",
                u"</基礎情報>"}) +
           softwareBlock() +
           lines({u"<工事情報>", u"<工事番号></工事番号>", u"<工事名称></工事名称>", u"<工事分野></工事分野>",
                  u"<工事業種></工事業種>", u"<工種></工種>", u"<工法型式></工法型式>",
                  u"<契約金額></契約金額>", u"<工期開始日></工期開始日>", u"<工期終了日></工期終了日>",
                  u"<工事内容></工事内容>", u"</工事情報>"}) +
           kParties + lines({u"</constdata>", u""});
}

/// A file of the kind's root holding the body.
QByteArray fileWith(const IndexModel &model, const QString &body)
{
    // Taking the root from the model's layout lets one body serve both kinds. The file carries no
    // DOCTYPE, and callers may leave out whole groups.
    const QString root = QString::fromUtf16(model.layout().root);
    return platform::toSjis(QStringLiteral("<?xml version=\"1.0\" encoding=\"Shift_JIS\" ?>\r\n<") + root +
                            QStringLiteral(" DTD_version=\"02\">\r\n") + body + QStringLiteral("</") + root +
                            QStringLiteral(">\r\n"));
}

/// Characters that code page 932 has and plain Shift_JIS lacks.
const QString kCodePage932 = u"①髙～－"_s;

/// Gives every leaf that the user edits a value of its own, holding the five reserved
/// characters and the extra characters; the repeating leaves get three entries, the
/// middle one empty.
void fillValues(IndexModel &model, const QString &extra)
{
    // The item number keeps the values apart, so a value read into the wrong leaf is noticed: item
    // 5 gets 値5 followed by the reserved characters and the extra text. Both setters are called
    // for each item, which spares the test a list of the repeating ones.
    for (int item = 0; item < model.items().size(); ++item) {
        const QString value = QStringLiteral("値%1 &<>\"' ｱ").arg(item) + extra;
        model.setText(item, value);
        // The first and third entries differ by the final 2, so swapped or doubled entries show.
        // After a save and a read two entries remain, because the empty middle one is not written.
        model.setEntries(item, {value, QString(), value + u'2'});
    }
}

/// Facilities: one with data and two buildings beside an empty one; one without data
/// whose building has a name; one of a blank name alone; one with a code.
void fillFacilities(IndexModel &model)
{
    // Replaces whatever facilities the model held. A default FacilityInfo already has one
    // building, which is why buildings[0] can be used below without a resize.
    auto &facilities = model.facilities();
    facilities.assign(4, FacilityInfo{});
    facilities[0].texts = {u"1"_s, u"施設&1"_s, u"35.123456"_s, u"139.123456"_s};
    // The empty building in the middle is dropped on saving, so 棟B moves from index 2 to index 1
    // when the file is read. The longitude x is not a number and must still come back as typed.
    facilities[0].buildings = {BuildingInfo{{u"11"_s, u"棟<A>"_s, u"所在地"_s, u""_s, u""_s}, {}},
                               BuildingInfo{}, BuildingInfo{{u""_s, u"棟B"_s, u""_s, u"35.1"_s, u"x"_s}, {}}};
    // A building's name does not count as data of its facility: this facility has no text of its
    // own, so it is left out of the file together with the named building.
    facilities[1].buildings[0].texts[kBuildingName] = QStringLiteral("消える棟");
    // A single space counts as text, so this facility is kept. The next one is kept for its code
    // alone and reads back with an empty name.
    facilities[2].texts[kFacilityName] = QStringLiteral(" ");
    facilities[3].texts[kFacilityCode] = QStringLiteral("4");
}

/// A model with every value filled; 予備 holds an empty and a blank entry.
std::unique_ptr<IndexModel> fullModel(const QString &kind, const QString &extra = kCodePage932)
{
    auto model = makeModel(kind);
    fillValues(*model, extra);
    fillFacilities(*model);
    // Must follow fillValues, which sets entries on each item, the reserve item included, and
    // would overwrite these. Of the three, the empty entry is lost on saving while the blank one
    // is kept.
    model->setEntries(model->layout().reserve, {u"予備1"_s, QString(), u" "_s});
    return model;
}

} // namespace

// Qt Test runs a slot once for each row of the matching _data slot, and treats slots ending in
// _data as tables, not tests. A new test that runs for both kinds therefore needs its own _data
// slot forwarding to kinds_data.
class TestIndexModels : public QObject
{
    Q_OBJECT
private slots:
    // Runs before each row, not once per test, so global settings changed by one row do not reach
    // the next. If the check fails, Qt Test skips the row.
    void init()
    {
        QVERIFY(m_dir.isValid());
        resetGlobals();
    }

    void kinds_data() { indexfixture::addKinds(); }
    void writesFreshModel_data() { kinds_data(); }
    void writesFreshModel();
    void roundTripsFullModel_data() { kinds_data(); }
    void roundTripsFullModel();
    void readsRegardlessOfOrder_data() { kinds_data(); }
    void readsRegardlessOfOrder();
    void keepsValuesOfMissingGroups_data() { kinds_data(); }
    void keepsValuesOfMissingGroups();
    void refusesAnotherRoot_data() { kinds_data(); }
    void refusesAnotherRoot();
    void limitsRecords_data();
    void limitsRecords();
    void writesListEntriesWithText_data();
    void writesListEntriesWithText();
    void rowOperations_data();
    void rowOperations();
    void deletingOnlyEntriesClearsThem_data() { kinds_data(); }
    void deletingOnlyEntriesClearsThem();
    void countsBuildingRows_data();
    void countsBuildingRows();
    void maxLength_data();
    void maxLength();
    void failedSaveKeepsOldFile_data();
    void failedSaveKeepsOldFile();
    void passesItsDtd_data();
    void passesItsDtd();

private:
    // Only joins the names; a subfolder in the name is not created.
    QString path(const QString &name) const { return m_dir.filePath(name); }
    // Lives as long as the test object, so files stay from row to row. Rows of different kinds
    // overwrite the same file names, which means a test must write its file before reading it.
    QTemporaryDir m_dir;
};

// A fresh model writes the empty file; read back, the two media leaves take their
// defaults and the next save writes them.
void TestIndexModels::writesFreshModel()
{
    QFETCH(QString, kind);
    // Constructed without a list, so no message box is expected; verify() at the end checks that.
    // It has to exist before the model calls that might raise a box.
    ExpectBoxes boxes;
    const QString expected = kind == u"D" ? freshDesignFile() : freshConstructionFile();
    const QString file = path(QStringLiteral("fresh.xml"));
    QVERIFY(makeModel(kind)->saveXml(file));
    QCOMPARE(fromFile(file), expected);
    // The first byte must be that of the XML declaration, which rules out a byte-order mark or
    // blank space ahead of it.
    QVERIFY(fileContent(file).startsWith('<'));

    // The defaults arise from reading, not from construction: the first save wrote both leaves
    // empty, and only the read turns them into CD-R and ISO9660LEVEL1. Facility and reserve stay
    // one empty record each.
    auto model = makeModel(kind);
    QVERIFY(model->readXml(file));
    QCOMPARE(model->text(kMediaKind), u"CD-R"_s);
    QCOMPARE(model->text(kMediaFormat), u"ISO9660LEVEL1"_s);
    QCOMPARE(describe(*model), u"[] | "_s);
    QVERIFY(model->saveXml(file));
    // The patterns end in the start of the closing tag, so they match only the empty leaf.
    // Everything else must be the same as in the first file.
    QString defaults = expected;
    defaults.replace(u"<メディア種別></"_s, u"<メディア種別>CD-R</"_s)
        .replace(u"<メディアフォーマット></"_s, u"<メディアフォーマット>ISO9660LEVEL1</"_s);
    QCOMPARE(fromFile(file), defaults);
    QVERIFY(boxes.verify());
}

// Write, read, write: the same bytes. Records without data and empty entries are left
// out; every other value reads back as it was held.
void TestIndexModels::roundTripsFullModel()
{
    QFETCH(QString, kind);
    ExpectBoxes boxes;
    const auto model = fullModel(kind);
    const QString first = path(QStringLiteral("first.xml"));
    QVERIFY(model->saveXml(first));

    auto read = makeModel(kind);
    QVERIFY(read->readXml(first));
    // Builds the expected entries from the held ones: {v, empty, v2} becomes {v, v2}. A list with
    // nothing left becomes one empty string, because the model keeps at least one entry. A blank
    // entry survives, since only empty strings are removed.
    for (int item = 0; item < model->items().size(); ++item) {
        QStringList entries = model->entries(item);
        entries.removeAll(QString());
        QCOMPARE(read->entries(item), entries.isEmpty() ? QStringList{QString()} : entries);
    }
    // Four facilities were held and three come back: index 1 had no text of its own. The two
    // spaces before the second brackets are the separator and the name that is one space. The
    // reserve part ends in the blank entry.
    QCOMPARE(describe(*read), u"施設&1[棟<A>,棟B]  [] [] | 予備1, "_s);
    QCOMPARE(read->facilities()[0].texts, model->facilities()[0].texts);
    // Indexes shift past the dropped records: building 2 is read as building 1 and, in the next
    // check, facility 3 as facility 2.
    QCOMPARE(read->facilities()[0].buildings[1].texts, model->facilities()[0].buildings[2].texts);
    QCOMPARE(read->facilities()[2].texts[kFacilityCode], u"4"_s);

    const QString second = path(QStringLiteral("second.xml"));
    QVERIFY(read->saveXml(second));
    // The records without data were already gone from the first file, so a second save has nothing
    // more to drop and must give identical bytes.
    QCOMPARE(fileContent(second), fileContent(first));
    QVERIFY(boxes.verify());
}

// Elements in another order, comments and unknown elements among them, and other values
// in the fixed leaves: the model reads the same, and writes its own fixed values.
void TestIndexModels::readsRegardlessOfOrder()
{
    QFETCH(QString, kind);
    ExpectBoxes boxes;
    const auto model = fullModel(kind);
    const QString canonical = path(QStringLiteral("canonical.xml"));
    QVERIFY(model->saveXml(canonical));

    // Matching the value together with its enclosing > and < restricts the replacement to a leaf
    // that holds exactly this folder.
    const QString folder = QString::fromUtf16(model->layout().folders[1].value);
    const QString shuffled = reorderedXml(fromFile(canonical))
                                 .replace(u'>' + folder + u'<', u">OTHER/ORG<"_s)
                                 .replace(u"電子成果品Quenlatシステム"_s, u"他のソフト"_s);
    // Guards the test itself: if the helper did not move the elements or insert comments, the
    // final comparison would prove nothing. 予備, the last item of the layout, now stands before the
    // facilities, and its entries keep their order among themselves.
    QVERIFY(shuffled.contains(u"<予備>予備1</予備>\r\n<予備> </予備>\r\n<施設情報>\r\n<!-- "_s));
    const QString other = path(QStringLiteral("other.xml"));
    writeFile(other, platform::toSjis(shuffled));

    auto read = makeModel(kind);
    QVERIFY(read->readXml(other));
    // Saving over the shuffled input must restore the canonical bytes: the usual order, no
    // comments or unknown elements, and the model's own folder and software names instead of the
    // replaced ones.
    QVERIFY(read->saveXml(other));
    QCOMPARE(fileContent(other), fileContent(canonical));
    QVERIFY(boxes.verify());
}

// A group that is absent is not the same as a group with empty leaves. Without 基礎情報 the media
// leaves stay empty, whereas writesFreshModel sees them take their defaults when the group is
// present but blank.
void TestIndexModels::keepsValuesOfMissingGroups()
{
    QFETCH(QString, kind);
    ExpectBoxes boxes;
    auto model = makeModel(kind);
    const QString file = path(QStringLiteral("partial.xml"));
    writeFile(file, fileWith(*model, u"<受注者情報><受注者名称>受注者</受注者名称></受注者情報>"
                                     "<施設情報><施設名称>施設</施設名称></施設情報>"_s));
    QVERIFY(model->readXml(file));
    QCOMPARE(model->text(kMediaKind), QString());
    QCOMPARE(model->text(kMediaFormat), QString());
    // A group's number is that of its own element and its leaves count on from there: +1 is
    // 受注者コード, which the file leaves out, and +2 is 受注者名称.
    QCOMPARE(model->text(model->layout().groups[2] + 2), u"受注者"_s);
    // The facility has no building element in the file, yet it still holds one unnamed building,
    // shown as the empty brackets.
    QCOMPARE(describe(*model), u"施設[] | "_s);
    QVERIFY(boxes.verify());
}

// The twin writes a well-formed file of the other kind, so the root element is what the read must
// object to. The message names the root the model looks for, not the one it found, and the refused
// file stays unchanged.
void TestIndexModels::refusesAnotherRoot()
{
    QFETCH(QString, kind);
    auto model = makeModel(kind);
    auto twin = makeModel(kind == u"D" ? u"C"_s : u"D"_s);
    const QString file = path(QStringLiteral("twin.xml"));
    QVERIFY(twin->saveXml(file));
    const QByteArray before = fileContent(file);
    ExpectBoxes boxes{{u"予期しないファイル形式です。\n"_s + file + u": <"_s +
                           QString::fromUtf16(model->layout().root) + u"> タグは存在しません。"_s,
                       controls::AnswerOk, product::kTitle}};
    QVERIFY(!model->readXml(file));
    QVERIFY(boxes.verify());
    QCOMPARE(fileContent(file), before);
}

// The first row holds the largest counts that are read without a message: 999 facilities, 99
// buildings in the first one and 99 reserve entries. In the other rows the names column lists each
// element that went over, joined in one message. A file with no 予備 leaf reads as one empty entry,
// hence the 1 in the last column where reserves is 0.
void TestIndexModels::limitsRecords_data()
{
    QTest::addColumn<QString>("kind");
    QTest::addColumn<int>("facilities");
    QTest::addColumn<int>("buildingsOfFirst");
    QTest::addColumn<int>("reserves");
    QTest::addColumn<QString>("names");   ///< of the limit message; empty: none
    QTest::addColumn<QList<int>>("read"); ///< facilities, buildings of the first and the last, 予備
    for (const QString &kind : {u"D"_s, u"C"_s}) {
        // The kind goes in front of the name because both kinds use the same row names and the log
        // must tell them apart.
        const auto row = [&](const char16_t *name) -> QTestData & {
            return QTest::newRow(qPrintable(kind + u' ' + QString::fromUtf16(name)));
        };
        row(u"largest") << kind << 999 << 99 << 99 << QString() << QList{999, 99, 1, 99};
        row(u"facilities") << kind << 1001 << 1 << 0 << u"<施設情報> "_s << QList{1001, 1, 1, 1};
        row(u"buildings") << kind << 3 << 101 << 0 << u"<建築物情報> "_s << QList{3, 100, 1, 1};
        row(u"予備") << kind << 1 << 1 << 101 << u"<予備>"_s << QList{1, 1, 1, 101};
        row(u"all") << kind << 1002 << 100 << 100 << u"<施設情報> <建築物情報> <予備>"_s
                    << QList{1000, 100, 1, 100};
    }
}

// Each facility after the first holds one building with a name: once the buildings have
// passed their limit, the later facilities keep one empty building.
void TestIndexModels::limitsRecords()
{
    QFETCH(QString, kind);
    QFETCH(int, facilities);
    QFETCH(int, buildingsOfFirst);
    QFETCH(int, reserves);
    QFETCH(QString, names);
    QFETCH(QList<int>, read);
    auto model = makeModel(kind);
    QString body;
    for (int i = 0; i < facilities; ++i) {
        // In the row named buildings, F0 gets B0 to B100, while F1 and F2 get a single B0 each.
        // Numbering restarts in each facility, so the last check can look for B0 whatever the
        // facility count.
        body += u"<施設情報><施設名称>F%1</施設名称>"_s.arg(i);
        for (int j = 0; j < (i == 0 ? buildingsOfFirst : 1); ++j)
            body += u"<建築物情報><建築物名称>B%1</建築物名称></建築物情報>"_s.arg(j);
        body += u"</施設情報>\n"_s;
    }
    for (int k = 0; k < reserves; ++k)
        body += u"<予備>R%1</予備>"_s.arg(k);
    const QString file = path(QStringLiteral("large.xml"));
    writeFile(file, fileWith(*model, body));

    ExpectBoxes boxes;
    // Several exceeded limits still give one box, with the names in the fixed order facilities,
    // buildings, reserve.
    if (!names.isEmpty())
        boxes.expect({u"以下の項目の要素数が制限を超えました。\n"_s + names + u"\n処理を中止します。"_s,
                      controls::AnswerOk, u"エラー"_s});
    // The result is false exactly when a limit was passed. What was read up to then stays in the
    // model, and the checks below inspect it.
    QCOMPARE(model->readXml(file), names.isEmpty());
    QVERIFY(boxes.verify());
    const auto &list = model->facilities();
    // The outer parentheses are needed: the preprocessor does not treat braces as grouping, so the
    // commas inside would otherwise split the macro's arguments.
    QCOMPARE(
        (QList<int>{int(list.size()), int(list.front().buildings.size()), int(list.back().buildings.size()),
                    int(model->entries(model->layout().reserve).size())}),
        read);
    // Looks at the last facility. In the largest row that is F998, whose building keeps its name
    // B0; where the message names the buildings it must be empty. With one facility the last is
    // also the first, so its B0 is expected.
    QCOMPARE(list.back().buildings[0].texts[kBuildingName],
             list.size() > 1 && names.contains(u"建築物"_s) ? QString() : u"B0"_s);
}

// The gap in typed must close up, giving two entries. Two empty entries must not vanish
// altogether: they shrink to one empty leaf, which reads back as one empty entry.
void TestIndexModels::writesListEntriesWithText_data()
{
    QTest::addColumn<QString>("kind");
    QTest::addColumn<int>("item");
    QTest::addColumn<QStringList>("entries");
    QTest::addColumn<QStringList>("readBack");
    const QStringList typed{u"設計"_s, QString(), u"積算"_s};
    const QStringList kept{u"設計"_s, u"積算"_s};
    const QStringList none{QString(), QString()};
    QTest::newRow("業務種別") << u"D"_s << int(clsIndexD::WorkKind) << typed << kept;
    QTest::newRow("工種") << u"C"_s << int(clsIndexC::WorkTypes) << typed << kept;
    QTest::newRow("工法型式") << u"C"_s << int(clsIndexC::Methods) << typed << kept;
    QTest::newRow("業務種別 empty") << u"D"_s << int(clsIndexD::WorkKind) << none << QStringList{QString()};
    QTest::newRow("工法型式 empty") << u"C"_s << int(clsIndexC::Methods) << none << QStringList{QString()};
}

// An empty entry would end the list when the file is read: it is not written. The reader
// still ends a list at an empty entry that some other program wrote.
void TestIndexModels::writesListEntriesWithText()
{
    QFETCH(QString, kind);
    QFETCH(int, item);
    QFETCH(QStringList, entries);
    QFETCH(QStringList, readBack);
    ExpectBoxes boxes;
    auto model = makeModel(kind);
    model->setEntries(item, entries);
    const QString file = path(QStringLiteral("list.xml"));
    QVERIFY(model->saveXml(file));
    const QString tag = model->items().item(item).elementName();
    QString leaves;
    for (const QString &entry : readBack)
        leaves += fXmlElement(entry, tag) + u"\r\n"_s;
    QString text = fromFile(file);
    // The leaves must stand in one unbroken run between two other tags, each on its own line. The
    // count that follows makes sure that no further leaf of this name is written elsewhere.
    QVERIFY2(text.contains(u">\r\n"_s + leaves + u'<'), qPrintable(text));
    QCOMPARE(text.count(u"</"_s + tag + u'>'), readBack.size());

    auto read = makeModel(kind);
    QVERIFY(read->readXml(file));
    QCOMPARE(read->entries(item), readBack);

    // Puts an empty leaf between 一 and 三, something the model does not write itself. The read
    // below stops at that leaf, so only 一 is kept and 三 is lost.
    writeFile(file, platform::toSjis(text.replace(leaves, fXmlElement(u"一"_s, tag) + fXmlElement({}, tag) +
                                                              fXmlElement(u"三"_s, tag))));
    auto other = makeModel(kind);
    QVERIFY(other->readXml(file));
    QCOMPARE(other->entries(item), QStringList{u"一"_s});
    QVERIFY(boxes.verify());
}

// Inserting at the count appends, so F+3 is valid for three facilities and F+4 is an error.
// Deleting needs an existing index, so F-3 already fails. A failed operation leaves the lists as
// they were.
void TestIndexModels::rowOperations_data()
{
    QTest::addColumn<QString>("kind");
    QTest::addColumn<QString>(
        "operations"); ///< F facility, B building (facility.index), R 予備; + insert, - delete
    QTest::addColumn<QString>("result");
    QTest::addColumn<QString>("errorMember"); ///< the title of an error box; empty: none
    struct Row {
        const char *name;
        const char16_t *operations;
        const char16_t *result;
        const char16_t *member = u"";
    };
    // The sign after the letter is the action and the rest is the number, so R--1 deletes entry
    // -1. The row of moves goes from A B C to an empty one before A B C, then drops B, clears the
    // only building of the empty facility and deletes that facility, leaving A and C with their
    // own buildings.
    const Row rows[] = {
        {"facility before the first", u"F+0", u"[] A[a1] B[b1,b2] C[] | r0,r1,r2"},
        {"facility in the middle", u"F+1", u"A[a1] [] B[b1,b2] C[] | r0,r1,r2"},
        {"facility appended", u"F+3", u"A[a1] B[b1,b2] C[] [] | r0,r1,r2"},
        {"facility beyond the end", u"F+4", u"A[a1] B[b1,b2] C[] | r0,r1,r2", u"addShisetuData"},
        {"first facility deleted", u"F-0", u"B[b1,b2] C[] | r0,r1,r2"},
        {"middle facility deleted", u"F-1", u"A[a1] C[] | r0,r1,r2"},
        {"last facility deleted", u"F-2", u"A[a1] B[b1,b2] | r0,r1,r2"},
        {"facility beyond deleted", u"F-3", u"A[a1] B[b1,b2] C[] | r0,r1,r2", u"delShisetuData"},
        {"building first", u"B+1.0", u"A[a1] B[,b1,b2] C[] | r0,r1,r2"},
        {"building appended", u"B+1.2", u"A[a1] B[b1,b2,] C[] | r0,r1,r2"},
        {"building deleted", u"B-1.0", u"A[a1] B[b2] C[] | r0,r1,r2"},
        {"building of a missing facility", u"B+3.0", u"A[a1] B[b1,b2] C[] | r0,r1,r2", u"addKenchikuData"},
        {"building beyond deleted", u"B-1.2", u"A[a1] B[b1,b2] C[] | r0,r1,r2", u"delKenchikuData"},
        {"予備 first", u"R+0", u"A[a1] B[b1,b2] C[] | ,r0,r1,r2"},
        {"予備 in the middle", u"R+2", u"A[a1] B[b1,b2] C[] | r0,r1,,r2"},
        {"予備 deleted", u"R-1", u"A[a1] B[b1,b2] C[] | r0,r2"},
        {"予備 beyond the end", u"R+4", u"A[a1] B[b1,b2] C[] | r0,r1,r2", u"addReservedData"},
        {"予備 beyond deleted", u"R--1", u"A[a1] B[b1,b2] C[] | r0,r1,r2", u"delReservedData"},
        {"moves carry buildings", u"F+0 F-2 B-0.0 F-0", u"A[a1] C[] | r0,r1,r2"},
        {"every entry deleted", u"F-0 F-0 F-0 R-0 R-0 R-0", u"[] | "},
    };
    for (const QString &kind : {u"D"_s, u"C"_s}) {
        for (const Row &row : rows) {
            QString member = QString::fromUtf16(row.member);
            // The box title is compared exactly, and the construction model reports this member
            // with a capital E. Only inserting a reserve entry differs in this way.
            if (kind == u"C" && member == u"addReservedData")
                member = u"addREservedData"_s;
            QTest::newRow(qPrintable(kind + u' ' + QString::fromUtf8(row.name)))
                << kind << QString::fromUtf16(row.operations) << QString::fromUtf16(row.result) << member;
        }
    }
}

// Starts from the facilities A (building a1), B (b1, b2), C (one empty building) and the
// 予備 entries r0 to r2.
void TestIndexModels::rowOperations()
{
    QFETCH(QString, kind);
    QFETCH(QString, operations);
    QFETCH(QString, result);
    QFETCH(QString, errorMember);
    auto model = makeModel(kind);
    auto &facilities = model->facilities();
    facilities.assign(3, FacilityInfo{});
    for (std::size_t i = 0; i < 3; ++i) {
        facilities[i].texts[kFacilityName] = QString(QChar(char16_t(u'A' + i)));
        // A, B and C get the colours 1, 2 and 3, so the last loop can tell whether colours travel
        // with their facility when rows move.
        facilities[i].colours.fill(quint32(i + 1));
    }
    facilities[0].buildings[0].texts[kBuildingName] = u"a1"_s;
    facilities[1].buildings.resize(2);
    facilities[1].buildings[0].texts[kBuildingName] = u"b1"_s;
    facilities[1].buildings[1].texts[kBuildingName] = u"b2"_s;
    model->setEntries(model->layout().reserve, {u"r0"_s, u"r1"_s, u"r2"_s});

    ExpectBoxes boxes;
    // The title joins the class and the member, such as エラー:clsIndexD/addShisetuData, so a failure
    // must be reported by the member that was called.
    if (!errorMember.isEmpty())
        boxes.expect({u"インデックスが有効範囲にありません。( 9)"_s, controls::AnswerOk,
                      u"エラー:cls"_s + (kind == u"D" ? u"IndexD/"_s : u"IndexC/"_s) + errorMember});
    // For B+1.2 the letter picks the list, + inserts, and the split gives facility 1 and building
    // position 2. F and R operations carry one number only.
    for (const QString &operation : operations.split(u' ')) {
        const bool insert = operation[1] == u'+';
        const QStringList numbers = operation.mid(2).split(u'.');
        const int first = numbers[0].toInt();
        switch (operation[0].unicode()) {
        case u'F':
            insert ? model->addShisetuData(first) : model->delShisetuData(first);
            break;
        case u'B':
            insert ? model->addKenchikuData(first, numbers[1].toInt())
                   : model->delKenchikuData(first, numbers[1].toInt());
            break;
        default:
            insert ? model->addReservedData(first) : model->delReservedData(first);
        }
    }
    QVERIFY(boxes.verify());
    QCOMPARE(describe(*model), result);
    // These getters return the last valid index, not the count: three facilities give 2, and a
    // list cleared to its one empty record gives 0.
    QCOMPARE(model->getUboundShisetu(), int(model->facilities().size()) - 1);
    QCOMPARE(model->getUboundReserved(), int(model->entries(model->layout().reserve).size()) - 1);
    for (const FacilityInfo &facility : model->facilities()) {
        // Recovers the expected colour from the name: B gives 2. A facility without a name was
        // inserted or cleared during the test and must have colour 0.
        const quint32 colour = facility.texts[kFacilityName].isEmpty()
                                   ? 0
                                   : facility.texts[kFacilityName][0].unicode() - u'A' + 1;
        QCOMPARE(facility.colours[kFacilityCode], colour);
    }
}

// Deleting the only record replaces it with a fresh one instead of emptying the list, so code can
// rely on index 0 of both lists. Texts and colours are filled first to show that both are reset.
void TestIndexModels::deletingOnlyEntriesClearsThem()
{
    QFETCH(QString, kind);
    ExpectBoxes boxes;
    auto model = makeModel(kind);
    FacilityInfo &facility = model->facilities()[0];
    facility.texts.fill(u"x"_s);
    facility.colours.fill(255);
    facility.buildings[0].texts.fill(u"y"_s);
    facility.buildings[0].colours.fill(255);
    // Only the building is cleared here; the facility's own texts are reset later by
    // delShisetuData.
    model->delKenchikuData(0, 0);
    QCOMPARE(model->facilities()[0].buildings, std::vector<BuildingInfo>{BuildingInfo{}});
    QCOMPARE(model->getUboundKenchiku(0), 0);
    // With three buildings the facility delete has more to undo: the fresh facility must be back
    // at one empty building.
    model->facilities()[0].buildings.resize(3);
    QCOMPARE(model->getUboundKenchiku(0), 2);
    model->delShisetuData(0);
    QCOMPARE(model->facilities(), std::vector<FacilityInfo>{FacilityInfo{}});
    // A facility index out of range gives 0 here and no box, unlike the insert and delete
    // operations, which report it.
    QCOMPARE(model->getUboundKenchiku(7), 0);
    QVERIFY(boxes.verify());
}

// In these rows the design count is the largest number of buildings in a facility. The
// construction count follows the first facility: {2, 3} gives 2 where design gives 3, and a first
// facility with one building gives 0.
void TestIndexModels::countsBuildingRows_data()
{
    QTest::addColumn<QList<int>>("buildings");
    QTest::addColumn<int>("design");
    QTest::addColumn<int>("construction");
    QTest::newRow("one each") << QList{1, 1} << 1 << 0;
    QTest::newRow("3, 1") << QList{3, 1} << 3 << 3;
    QTest::newRow("2, 3") << QList{2, 3} << 3 << 2;
    QTest::newRow("2, 3, 1") << QList{2, 3, 1} << 3 << 2;
    QTest::newRow("3, 2") << QList{3, 2} << 3 << 3;
}

// Each kind sizes its building grid in its own way.
void TestIndexModels::countsBuildingRows()
{
    QFETCH(QList<int>, buildings);
    QFETCH(int, design);
    QFETCH(int, construction);
    clsIndexD d;
    clsIndexC c;
    // The casts give both pointers the base type, without which the braced list would have no
    // single element type. Both models then receive the same facilities, so a difference in the
    // results comes from the counting alone.
    for (IndexModel *model : {static_cast<IndexModel *>(&d), static_cast<IndexModel *>(&c)}) {
        model->facilities().resize(std::size_t(buildings.size()));
        for (qsizetype i = 0; i < buildings.size(); ++i)
            model->facilities()[std::size_t(i)].buildings.resize(std::size_t(buildings[i]));
    }
    QCOMPARE(d.getMaxKenchiku(), design);
    QCOMPARE(c.getMaxKenchiku(), construction);
}

// Indexes count groups and leaves together, in file order. For the design kind, 施設情報 is 29, so its
// code is 30; four facility leaves, the building group and its five leaves bring 予備 to 40, the
// last. The construction kind has more folder and work leaves, which moves the same two to 49 and
// 59. An added item shifts these numbers.
void TestIndexModels::maxLength_data()
{
    QTest::addColumn<QString>("kind");
    QTest::addColumn<int>("index");
    QTest::addColumn<int>("length"); ///< -1: the subscript error
    QTest::newRow("D group") << u"D"_s << 0 << 0;
    QTest::newRow("D 業務種別") << u"D"_s << int(clsIndexD::WorkKind) << 16384;
    // The two kinds set different limits for the same element: 127 here and 8 for construction.
    QTest::newRow("D 施設識別コード") << u"D"_s << 30 << 127;
    QTest::newRow("D 予備") << u"D"_s << 40 << 254;
    QTest::newRow("D past the end") << u"D"_s << 41 << -1;
    QTest::newRow("C 工事情報") << u"C"_s << 31 << 127;
    QTest::newRow("C 工法型式") << u"C"_s << int(clsIndexC::Methods) << 16384;
    QTest::newRow("C 施設識別コード") << u"C"_s << 49 << 8;
    QTest::newRow("C 予備") << u"C"_s << 59 << 254;
    QTest::newRow("C past the end") << u"C"_s << 60 << -1;
    QTest::newRow("C negative") << u"C"_s << -1 << -1;
}

void TestIndexModels::maxLength()
{
    QFETCH(QString, kind);
    QFETCH(int, index);
    QFETCH(int, length);
    const auto model = makeModel(kind);
    const ItemLimits &limits = *model;
    if (length >= 0) {
        QCOMPARE(limits.maxLength(index), length);
        return;
    }
    // An index outside the table, below zero or just past the last item, must throw the subscript
    // error. A normal return reaches QFAIL, and an exception of another type is not caught here.
    try {
        limits.maxLength(index);
        QFAIL("no error");
    } catch (const platform::Error &error) {
        QCOMPARE(error.number(), int(platform::kErrSubscript));
    }
}

// The first row's folder is not created, so saving must fail with the path error rather than make
// the folder. The second row fails on the file's mode.
void TestIndexModels::failedSaveKeepsOldFile_data()
{
    QTest::addColumn<QString>("kind");
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("error");
    QTest::newRow("missing folder") << u"D"_s << u"missing/INDEX.XML"_s << u"パスが見つかりません。( 76)"_s;
    QTest::newRow("read-only file") << u"C"_s << u"readonly/INDEX.XML"_s
                                    << u"読み取り専用ファイルには保存できません。( 75)"_s;
}

void TestIndexModels::failedSaveKeepsOldFile()
{
    QFETCH(QString, kind);
    QFETCH(QString, name);
    QFETCH(QString, error);
    const QString file = path(name);
    const bool existing = name.startsWith(u"readonly"_s);
    if (existing) {
        writeFile(file, "old content");
        // The mode is set after writing, since the file could otherwise not be given its old
        // content.
        setMode(file, 0444);
    }
    auto model = makeModel(kind);
    model->setText(kMediaNumber, u"1"_s);
    ExpectBoxes boxes{{u"ファイルの保存中にエラーが発生しました。\n"_s + file + u'\n' + error,
                       controls::AnswerOk, u"エラー"_s}};
    QVERIFY(!model->saveXml(file));
    QVERIFY(boxes.verify());
    // In the missing-folder row the helper's marker shows that no file came into being; in the
    // other row the old content must be intact.
    QCOMPARE(fileContent(file), existing ? QByteArray("old content") : QByteArray("<missing>"));
    // Hidden files are counted too, so a temporary file left beside the target by the failed save
    // would be noticed. A missing folder lists nothing and gives 0.
    QCOMPARE(QFileInfo(file).dir().entryList(QDir::Files | QDir::Hidden).size(), existing ? 1 : 0);
}

// Fresh and full models are both checked because they cover different parts of the DTD: empty
// leaves and single records in one, repeated records and reserve entries in the other.
void TestIndexModels::passesItsDtd_data()
{
    QTest::addColumn<QString>("kind");
    QTest::addColumn<bool>("full");
    QTest::newRow("design, fresh") << u"D"_s << false;
    QTest::newRow("design, full") << u"D"_s << true;
    QTest::newRow("construction, fresh") << u"C"_s << false;
    QTest::newRow("construction, full") << u"C"_s << true;
}

// xmllint reads Shift_JIS without the characters that only code page 932 has.
void TestIndexModels::passesItsDtd()
{
    QFETCH(QString, kind);
    QFETCH(bool, full);
    ExpectBoxes boxes;
    // Replaces the default extra characters with ones that plain Shift_JIS has; otherwise a full
    // file would fail in the parser before its structure was judged.
    const auto model = full ? fullModel(kind, u"全角"_s) : makeModel(kind);
    // Each row gets a folder of its own, since the file has the same name in all four. The folder
    // must be made before the save, which does not create missing ones.
    const QString file = path(u"dtd-"_s + kind + (full ? u"-full"_s : u"-fresh"_s) + u"/INDEX.XML"_s);
    QVERIFY(QDir().mkpath(QFileInfo(file).path()));
    QVERIFY(model->saveXml(file));
    QString messages;
    QVERIFY2(passesDtd(file, &messages), qPrintable(messages));
    QVERIFY(boxes.verify());
}

// Starts the tests with a QCoreApplication only, so they run without a display. The moc include
// below is needed because the Q_OBJECT class is defined in a source file.
QTEST_GUILESS_MAIN(TestIndexModels)
#include "test_indexmodels.moc"
