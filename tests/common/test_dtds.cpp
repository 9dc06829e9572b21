// The shipped DTDs accept what the writers produce, empty or full, and refuse a file with
// an element they do not know or without an element they require.

#include "common/product.h"
#include "common/xmlframe.h"
#include "support/dtdcheck.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

#include <functional>
#include <vector>

namespace {

/// One element of a fixture: a leaf with its text, or a group with its children.
struct Node {
    QString name;
    QString value;
    // Held by value: copying a node copies everything below it, and the copies have new addresses.
    // This matters to Change, which names nodes by address.
    std::vector<Node> children;
    // Tells write() to put a start and an end tag around the children instead of writing a text.
    // It cannot be read off the other members, as an empty leaf and a group without children would
    // look alike.
    bool group = false;
};

Node leaf(const QString &name, const QString &value = {})
{
    return {name, value, {}, false};
}

Node group(const QString &name, std::vector<Node> children)
{
    return {name, {}, std::move(children), true};
}

/// Leaves of these names with these values, in this order.
std::vector<Node> leaves(std::initializer_list<std::pair<const char16_t *, const char16_t *>> pairs)
{
    std::vector<Node> out;
    // No length is passed, so fromUtf16 reads up to the closing zero, which the literals used here
    // have.
    for (const auto &[name, value] : pairs)
        out.push_back(leaf(QString::fromUtf16(name), QString::fromUtf16(value)));
    return out;
}

// Joins two runs of elements in order. The left side is taken by value, so it can be extended and
// returned while the operands of the caller stay as they are.
std::vector<Node> operator+(std::vector<Node> a, const std::vector<Node> &b)
{
    a.insert(a.end(), b.begin(), b.end());
    return a;
}

struct Fixture {
    // Also names the test row and, without its extension, the folder that check() writes into.
    QString dtd;
    QString root;
    // Both lists hold the children of the root but not the root, which the tests add with group().
    std::vector<Node> minimal; ///< every element required, nothing optional
    std::vector<Node> full;    ///< every optional element, repeated ones twice
};

// The group that stands in all the fixtures. Name, version and maker come from the product
// constants, so the DTDs are tried with the texts that the program itself holds. The last leaf has
// no text, yet it belongs to the minimal file: the element is required, but it may be empty.
Node software()
{
    return group(QStringLiteral("ソフトウェア情報"),
                 {leaf(QStringLiteral("ソフトウェア名"), product::kSoftwareName),
                  leaf(QStringLiteral("バージョン情報"), product::kFileVersion),
                  leaf(QStringLiteral("メーカ名"), product::kMaker),
                  leaf(QStringLiteral("メーカ連絡先"), QStringLiteral("東京都千代田区霞が関2-1-3")),
                  leaf(QStringLiteral("ソフトメーカ用TAG"))});
}

std::vector<Node> facilities(bool full)
{
    const auto building = [](const char16_t *code, const char16_t *name) {
        return group(QStringLiteral("建築物情報"), leaves({{u"建築物識別コード", code},
                                                           {u"建築物名称", name},
                                                           {u"所在地", u"東京都千代田区霞が関2-1-3"},
                                                           {u"建築物基準点緯度", u"354029123"},
                                                           {u"建築物基準点経度", u"1394502456"}}));
    };
    // The buildings follow the facility's own leaves inside the same group; an empty vector adds
    // nothing.
    const auto facility = [](const char16_t *code, const char16_t *name, std::vector<Node> buildings) {
        return group(QStringLiteral("施設情報"), leaves({{u"施設識別コード", code},
                                                         {u"施設名称", name},
                                                         {u"施設基準点緯度", u"354029000"},
                                                         {u"施設基準点経度", u"1394502000"}}) +
                                                     buildings);
    };
    // The minimal file has one facility without a building. The full one has two facilities, the
    // first with two buildings, so that both levels repeat.
    if (!full)
        return {facility(u"13101001", u"中央合同庁舎", {})};
    return {facility(u"13101001", u"中央合同庁舎",
                     {building(u"13101001001", u"本館"), building(u"13101001002", u"別館")}),
            facility(u"13101002", u"第二合同庁舎", {building(u"13101002001", u"本館")})};
}

// The minimal file has none of these, as the element is optional; the full one has two, to show
// that it may repeat.
std::vector<Node> reserves(bool full)
{
    return full ? leaves({{u"予備", u"備考その一"}, {u"予備", u"備考その二"}}) : std::vector<Node>{};
}

/// One entry of a repeating leaf in the minimal file, two in the full one.
std::vector<Node> repeated(const char16_t *name, const char16_t *first, const char16_t *second, bool full)
{
    return full ? leaves({{name, first}, {name, second}}) : leaves({{name, first}});
}

/// An optional leaf: in the full file only.
std::vector<Node> optional(const char16_t *name, const char16_t *value, bool full)
{
    return full ? leaves({{name, value}}) : std::vector<Node>{};
}

/// An index file: its own 基礎情報 leaves and work group, then the parties, the facilities
/// and the 予備 entries that both index files share.
std::vector<Node> indexTree(const std::vector<Node> &basics, const Node &work, const char16_t *contractorCode,
                            const char16_t *contractorName, bool full)
{
    // The groups in the braces stand in both files. The facilities and the 予備 entries differ in
    // number between the minimal and the full file, so they are joined on behind.
    return std::vector<Node>{
               group(QStringLiteral("基礎情報"), basics), software(), work,
               group(QStringLiteral("発注者情報"),
                     leaves({{u"発注者コード", u"10000001"}, {u"発注者名称", u"関東地方整備局"}})),
               group(QStringLiteral("受注者情報"),
                     leaves({{u"受注者コード", contractorCode}, {u"受注者名称", contractorName}}))} +
           facilities(full) + reserves(full);
}

Fixture designIndex()
{
    const auto basics = leaves({{u"メディア番号", u"1"},
                                {u"メディア総枚数", u"1"},
                                {u"メディア種別", u"CD-R"},
                                {u"メディアフォーマット", u"ISO9660LEVEL1"},
                                {u"図面フォルダ名", u"DRAWING"},
                                {u"図面オリジナルファイルフォルダ名", u"DRAWING/ORG"},
                                {u"資料フォルダ名", u"REPORT"},
                                {u"資料オリジナルファイルフォルダ名", u"REPORT/ORG"}});
    // Builds the minimal or the full tree from the same basics. Only the second 業務種別 differs here;
    // the rest of the difference is made by indexTree().
    const auto tree = [&](bool full) {
        const Node work =
            group(QStringLiteral("業務情報"),
                  leaves({{u"業務番号", u"20120001"}, {u"業務名称", u"中央合同庁舎改修設計業務"}}) +
                      repeated(u"業務種別", u"設計", u"積算", full) +
                      leaves({{u"契約金額", u"12600000"},
                              {u"履行開始日", u"2012-04-01"},
                              {u"履行完了日", u"2013-03-15"},
                              {u"業務内容", u"外壁及び屋上防水の改修設計"}}));
        return indexTree(basics, work, u"A-1234", u"株式会社霞設計事務所", full);
    };
    return {QStringLiteral("IDXD_B02.DTD"), QStringLiteral("gyomudata"), tree(false), tree(true)};
}

Fixture constructionIndex()
{
    std::vector<Node> basics = leaves({{u"メディア番号", u"1"},
                                       {u"メディア総枚数", u"2"},
                                       {u"メディア種別", u"DVD-R"},
                                       {u"メディアフォーマット", u"ISO9660LEVEL1"}});
    const std::pair<const char16_t *, const char16_t *> folders[] = {
        {u"完成図", u"DRAWINGF"},      {u"保全に関する資料", u"MAINT"}, {u"施工計画書", u"PLAN"},
        {u"工程表", u"SCHEDULE"},      {u"打合せ簿", u"MEET"},          {u"機材関係資料", u"MATERIAL"},
        {u"施工関係資料", u"PROCESS"}, {u"検査関係資料", u"INSPECT"},   {u"発生材関係資料", u"SALVAGE"},
        {u"その他資料", u"OTHRS"}};
    // Each kind gives two leaves: 完成図 becomes 完成図フォルダ名 with DRAWINGF and 完成図オリジナルファイルフォルダ名 with
    // DRAWINGF/ORG. The ten kinds add twenty leaves to the four above, and as basics goes into the
    // minimal file too, the DTD has to require each of them.
    for (const auto &[kind, folder] : folders) {
        const QString name = QString::fromUtf16(kind), path = QString::fromUtf16(folder);
        basics.push_back(leaf(name + QStringLiteral("フォルダ名"), path));
        basics.push_back(
            leaf(name + QStringLiteral("オリジナルファイルフォルダ名"), path + QStringLiteral("/ORG")));
    }
    // As for the design index, the full tree repeats the leaves that may repeat, here 工種 and 工法型式,
    // and leaves the others alone.
    const auto tree = [&](bool full) {
        const Node work = group(QStringLiteral("工事情報"),
                                leaves({{u"工事番号", u"20120002"},
                                        {u"工事名称", u"中央合同庁舎改修工事"},
                                        {u"工事分野", u"建築"},
                                        {u"工事業種", u"建築工事"}}) +
                                    repeated(u"工種", u"防水", u"塗装", full) +
                                    repeated(u"工法型式", u"アスファルト防水", u"シート防水", full) +
                                    leaves({{u"契約金額", u"98000000"},
                                            {u"工期開始日", u"2012-06-01"},
                                            {u"工期終了日", u"2013-02-28"},
                                            {u"工事内容", u"屋上防水及び外壁の改修"}}));
        return indexTree(basics, work, u"50001234", u"霞建設株式会社", full);
    };
    return {QStringLiteral("IDXC_B02.DTD"), QStringLiteral("constdata"), tree(false), tree(true)};
}

/// The original-file record and the その他 group of a document or a drawing.
std::vector<Node> originalsAndOthers(const QString &prefix, bool full)
{
    // Both parts are optional, so the minimal file has neither.
    if (!full)
        return {};
    // The prefix is part of the element names: 図面 gives 図面オリジナルファイル情報 for a drawing and 資料 gives
    // 資料オリジナルファイル情報 for a document.
    const auto original = [&](const char16_t *file, const char16_t *software) {
        return group(prefix + QStringLiteral("オリジナルファイル情報"),
                     {leaf(prefix + QStringLiteral("オリジナルファイル名"), QString::fromUtf16(file)),
                      leaf(prefix + QStringLiteral("オリジナルファイル作成ソフトウェア名"),
                           QString::fromUtf16(software))});
    };
    // Reached for the full file only, which is why reserves() gets a plain true.
    return {
        original(u"ORG001.JWW", u"JW_CAD 7.11"), original(u"ORG002.XLS", u"表計算ソフト 2010"),
        group(QStringLiteral("その他"), leaves({{u"受注者説明文", u"改訂版を納品する"}}) + reserves(true))};
}

Fixture drawings()
{
    // One drawing with its leaves in file order. The repeated and optional ones stand between
    // required ones, so the calls are joined where they belong and not put at the end. The number
    // tells the two drawings of the full file apart.
    const auto drawing = [](bool full, const char16_t *number) {
        return group(QStringLiteral("図面情報"),
                     leaves({{u"図面名称", u"配置図"}, {u"図面種類", u"意匠図"}}) +
                         repeated(u"階数", u"1F", u"2F", full) +
                         leaves({{u"図面総数", u"120"},
                                 {u"図面番号", number},
                                 {u"図面尺度", u"1/200"},
                                 {u"施設識別コード", u"13101001"},
                                 {u"建築物識別コード", u"13101001001"}}) +
                         repeated(u"工事種別", u"建築", u"電気設備", full) +
                         leaves({{u"電子成果品の有無", u"1"}}) +
                         optional(u"図面ファイル名", u"A001.P21", full) +
                         originalsAndOthers(QStringLiteral("図面"), full));
    };
    // One drawing is the least a file may have: the test that leaves elements out also drops this
    // whole group and expects a refusal.
    return {QStringLiteral("DRAW_B02.DTD"),
            QStringLiteral("drawingdata"),
            {software(), drawing(false, u"1")},
            {software(), drawing(true, u"1"), drawing(true, u"2")}};
}

/// The report file of design services and the nine document files of construction works
/// share one tree under their own roots.
Fixture documents(const QString &dtd, const QString &root)
{
    // One document record. The optional subtitle sits in the middle of the required leaves, and
    // the file name tells the two records of the full file apart.
    const auto document = [](bool full, const char16_t *file) {
        return group(
            QStringLiteral("資料情報"),
            leaves({{u"資料大分類", u"施工計画書"},
                    {u"資料小分類", u"総合施工計画書"},
                    {u"資料名称", u"総合施工計画書 第1版"},
                    {u"資料作成日", u"2012-06-15"}}) +
                optional(u"資料副題", u"仮設計画を含む", full) +
                leaves({{u"資料ファイル名", file}, {u"資料ファイル作成ソフトウェア名", u"PDF作成ソフト 9"}}) +
                originalsAndOthers(QStringLiteral("資料"), full));
    };
    return {dtd,
            root,
            {software(), document(false, u"PLAN001.PDF")},
            {software(), document(true, u"PLAN001.PDF"), document(true, u"PLAN002.PDF")}};
}

// Builds the whole set anew on each call, always in the same order, so an index taken from one
// call fits the next. Nodes of two calls are different objects.
std::vector<Fixture> fixtures()
{
    // Four fixtures here and the nine below make the thirteen that shipsTheThirteenDtds() compares
    // with the folder.
    std::vector<Fixture> out{designIndex(), constructionIndex(), drawings(),
                             documents(QStringLiteral("REP_B02.DTD"), QStringLiteral("reportdata"))};
    const std::pair<const char *, const char *> kinds[] = {
        {"PLAN_B02.DTD", "plandata"},     {"SCHD_B02.DTD", "scheduledata"}, {"MEET_B02.DTD", "meetdata"},
        {"MTRL_B02.DTD", "materialdata"}, {"PROC_B02.DTD", "processdata"},  {"INSP_B02.DTD", "inspectdata"},
        {"SLVG_B02.DTD", "salvagedata"},  {"MNT_B02.DTD", "maintdata"},     {"OTHR_B02.DTD", "othrsdata"}};
    for (const auto &[dtd, root] : kinds)
        out.push_back(documents(QString::fromLatin1(dtd), QString::fromLatin1(root)));
    return out;
}

/// What a refused file differs in from a written one: one element left out, or an
/// element of another name added to one group (the root included).
struct Change {
    // Both pointers are compared by address, so they must point into the very tree that is written
    // and not into a copy. That way one of two equal entries, such as the 予備 leaves, can be meant.
    // With both null the file is written unchanged.
    const Node *removed = nullptr;
    const Node *intruded = nullptr;
};

// Writes the children of a node, going down into groups, and applies the change on the way. The
// parent's own tags are the caller's work.
void write(FrameWriter &writer, const Node &parent, const Change &change)
{
    for (std::size_t i = 0; i < parent.children.size(); ++i) {
        const Node &node = parent.children[i];
        // A group that is left out takes everything below it along.
        if (&node != change.removed) {
            if (node.group) {
                writer.startTag(node.name);
                write(writer, node, change);
                writer.endTag(node.name);
            } else {
                // The text comes first and the element's name second.
                writer.element(node.value, node.name);
            }
        }
        // The unknown element goes in behind the first child, so a group without children would
        // get none. The groups of the fixtures all have some.
        if (i == 0 && &parent == change.intruded)
            writer.element(QStringLiteral("改修"), QStringLiteral("工事件名"));
    }
}

/// The file written from the root with its children, changed as said.
QByteArray fileOf(const Fixture &fixture, const Node &root, const Change &change = {})
{
    // The writer gets the root's name and sees to the root element itself, so write() is called
    // for the children alone.
    FrameWriter writer(fixture.root, fixture.dtd);
    write(writer, root, change);
    return writer.bytes();
}

/// Every element below the node with its path, in document order.
void collect(const Node &node, const QString &path, std::vector<std::pair<const Node *, QString>> &out)
{
    // A parent comes before its children. The pointers kept are those of the tree passed in, so it
    // must outlive the list and stay unchanged.
    for (const Node &child : node.children) {
        // Gives paths such as gyomudata/業務情報/業務番号 for the failure messages. Repeated elements
        // share one path.
        const QString at = path + QLatin1Char('/') + child.name;
        out.emplace_back(&child, at);
        collect(child, at, out);
    }
}

} // namespace

class TestDtds : public QObject
{
    Q_OBJECT
private slots:
    void shipsTheThirteenDtds();
    void acceptsWrittenFiles_data();
    void acceptsWrittenFiles();
    void refusesAChangedFile_data();
    void refusesAChangedFile();
    void requiresTheVersionAttribute_data();
    void requiresTheVersionAttribute();

private:
    void fixtureRows();
    Fixture fetchFixture();
    /// Writes the bytes as the fixture's file in a folder of its own and checks it.
    bool check(const Fixture &fixture, const QByteArray &bytes, QString *messages = nullptr);

    // Shared by the rows of all tests and removed from the disk with the test object.
    QTemporaryDir m_dir;
    // Counts on over the rows and tests, so the files are F1.XML, F2.XML and so on, and none is
    // written over.
    int m_files = 0;
};

// One row for each fixture, named after its DTD. Just the index is stored, so Fixture need not be
// a metatype.
void TestDtds::fixtureRows()
{
    QTest::addColumn<int>("index");
    const std::vector<Fixture> all = fixtures();
    for (int i = 0; i < int(all.size()); ++i)
        QTest::newRow(qPrintable(all[std::size_t(i)].dtd)) << i;
}

// Reads the index of the current row, so it may be called only from a test whose data has that
// column. The fixture comes back as a copy of its own.
Fixture TestDtds::fetchFixture()
{
    QFETCH(int, index);
    return fixtures()[std::size_t(index)];
}

bool TestDtds::check(const Fixture &fixture, const QByteArray &bytes, QString *messages)
{
    // One folder for each DTD, so that each file gets the DTD that it names.
    const QString folder = m_dir.filePath(fixture.dtd.section(QLatin1Char('.'), 0, 0));
    // PLAN_B02.DTD gives the folder PLAN_B02. mkpath also succeeds when an earlier file has
    // already made it.
    QDir().mkpath(folder);
    const QString path = QDir(folder).filePath(QStringLiteral("F%1.XML").arg(++m_files));
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size())
        return false;
    // Closing brings the bytes to the disk before passesDtd() opens the file by its path.
    file.close();
    return passesDtd(path, messages);
}

void TestDtds::shipsTheThirteenDtds()
{
    QStringList expected;
    for (const Fixture &fixture : fixtures())
        expected << fixture.dtd;
    // The folder is listed by name while the fixtures come in an order of their own.
    expected.sort();
    // Works both ways: a DTD that is not shipped fails, and so does a file in the folder that no
    // fixture covers.
    QCOMPARE(QDir(shippedDtdFolder()).entryList(QDir::Files, QDir::Name), expected);
}

void TestDtds::acceptsWrittenFiles_data()
{
    fixtureRows();
}

void TestDtds::acceptsWrittenFiles()
{
    const Fixture fixture = fetchFixture();
    QString messages;
    QVERIFY2(check(fixture, fileOf(fixture, group(fixture.root, fixture.minimal)), &messages),
             qPrintable(messages));
    // Optional elements and repeated ones must be accepted as well, not just the bare minimum.
    QVERIFY2(check(fixture, fileOf(fixture, group(fixture.root, fixture.full)), &messages),
             qPrintable(messages));
}

void TestDtds::refusesAChangedFile_data()
{
    QTest::addColumn<int>("index");
    QTest::addColumn<bool>("intrude");
    const std::vector<Fixture> all = fixtures();
    // Two rows for each fixture, 26 for the thirteen.
    for (int i = 0; i < int(all.size()); ++i) {
        QTest::addRow("%s without an element", qPrintable(all[std::size_t(i)].dtd)) << i << false;
        QTest::addRow("%s with an unknown element", qPrintable(all[std::size_t(i)].dtd)) << i << true;
    }
}

void TestDtds::refusesAChangedFile()
{
    // The minimal file holds only what the DTD requires: without any one element of it,
    // leaf or group, the file is refused. The full file with an element of another name
    // added under the root or to any group is refused too.
    const Fixture fixture = fetchFixture();
    QFETCH(bool, intrude);
    // Elements are left out of the minimal file, because the full one stays valid without an
    // optional element or one of two repeated ones. The unknown element goes into the full file,
    // as it also has the groups that are optional. The list below points into this tree, so it has
    // to live until the loop ends.
    const Node root = group(fixture.root, intrude ? fixture.full : fixture.minimal);
    // The root is put in by hand, since collect() lists only what is below it.
    std::vector<std::pair<const Node *, QString>> elements{{&root, fixture.root}};
    collect(root, fixture.root, elements);
    for (const auto &[node, path] : elements) {
        // An unknown element can go only into a group, so leaves are passed over. For leaving out,
        // the root is passed over: write() compares only children, so the file would come out
        // unchanged and be accepted.
        if (intrude ? !node->group : node == &root)
            continue;
        // The pointer that is not named stays null, so each file differs from a valid one in a
        // single way.
        const Change change = intrude ? Change{.intruded = node} : Change{.removed = node};
        QVERIFY2(!check(fixture, fileOf(fixture, root, change)),
                 qPrintable((intrude ? QStringLiteral("accepted an unknown element in ")
                                     : QStringLiteral("accepted without ")) +
                            path));
    }
}

void TestDtds::requiresTheVersionAttribute_data()
{
    fixtureRows();
}

void TestDtds::requiresTheVersionAttribute()
{
    // Readers take files of any version alike, so the DTD asks for the attribute, not
    // for its value.
    const Fixture fixture = fetchFixture();
    const QByteArray written = fileOf(fixture, group(fixture.root, fixture.minimal));
    // The blank in front belongs to the attribute, so taking it out leaves a well-formed start
    // tag.
    const QByteArray attribute = QByteArrayLiteral(" DTD_version=\"02\"");
    // Were the text not there, the replacements below would do nothing and the next check would
    // pass on an unchanged file.
    QVERIFY(written.contains(attribute));
    QString messages;
    // replace() works in place, so it gets a copy and the written bytes stay whole for the second
    // case.
    QVERIFY2(check(fixture, QByteArray(written).replace(attribute, " DTD_version=\"01\""), &messages),
             qPrintable(messages));
    QVERIFY(!check(fixture, QByteArray(written).replace(attribute, QByteArray())));
}

// Only files are written and checked here, so the tests run without a screen.
QTEST_GUILESS_MAIN(TestDtds)
#include "test_dtds.moc"
