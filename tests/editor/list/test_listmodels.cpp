// The behaviour that the report, drawing and construction document models share: the
// bytes they write, what they read back, their limits, their row operations and their
// failures, run over every kind.

#include "common/product.h"
#include "common/xmlframe.h"
#include "listkinds.h"
#include "platform/codepage.h"
#include "support/boxes.h"
#include "support/dtdcheck.h"
#include "support/scratch.h"

#include <QTemporaryDir>
#include <QTest>

// Runs the same checks over list kinds through the AnyList model that kind.make() returns. A _data
// method streams kinds and expectations into rows; the test method of the same name fetches them,
// builds a fresh model and compares its bytes, records or message boxes with fixed text. The
// fixtures belong together: fillFull() sets the records that kDocumentFull and kDrawingFull spell
// out, so a change to one needs the others changed too. Except in the DTD check, files go into one
// shared temporary folder under fixed names, so a later row writes over an earlier one's. The
// macro lets ListFileKind be a test column.
Q_DECLARE_METATYPE(ListFileKind)

namespace {

// The three values go in with one arg() call, which substitutes them together, so a percent sign
// in the contact text cannot be taken for another placeholder. The root element is left open here;
// file() closes it.
QString header(const ListFileKind &kind)
{
    return u"<?xml version=\"1.0\" encoding=\"Shift_JIS\" ?>\r\n"
           u"<!DOCTYPE %1 SYSTEM \"%2\">\r\n"
           u"<%1 DTD_version=\"02\">\r\n"
           u"\r\n"
           u"<ソフトウェア情報>\r\n"
           u"<ソフトウェア名>電子成果品Quenlatシステム</ソフトウェア名>\r\n"
           u"<バージョン情報>3.0</バージョン情報>\r\n"
           u"<メーカ名>Solvane</メーカ名>\r\n"
           u"<メーカ連絡先>%3</メーカ連絡先>\r\n"
           u"<ソフトメーカ用TAG></ソフトメーカ用TAG>\r\n"
           u"</ソフトウェア情報>\r\n"_s.arg(kind.root, kind.dtd, escapeXmlValue(product::makerContact()));
}

// The parts are joined as Unicode and converted to Shift_JIS once, so a body must bring its own CR
// LF line ends. The result is compared byte for byte, down to the empty line after the closing
// root tag.
QByteArray file(const ListFileKind &kind, const QString &body)
{
    return platform::toSjis(header(kind) + body + u"</%1>\r\n\r\n"_s.arg(kind.root));
}

// 資料副題 is absent here but present in kDocumentFull: an empty subtitle is left out, while the other
// empty leaves keep their tags. A fresh record has one empty original file and one empty 予備 entry,
// and neither yields a block.
const QString kDocumentSkeleton = u"<資料情報>\r\n"
                                  u"<資料大分類></資料大分類>\r\n"
                                  u"<資料小分類></資料小分類>\r\n"
                                  u"<資料名称></資料名称>\r\n"
                                  u"<資料作成日></資料作成日>\r\n"
                                  u"<資料ファイル名></資料ファイル名>\r\n"
                                  u"<資料ファイル作成ソフトウェア名></資料ファイル作成ソフトウェア名>\r\n"
                                  u"</資料情報>\r\n"_s;

// The empty 階数 and 工事種別 lists still give one empty tag apiece. 図面ファイル名 is missing from this
// untouched record, although the second record of kDrawingFull carries it as an empty tag.
const QString kDrawingSkeleton = u"<図面情報>\r\n"
                                 u"<図面名称></図面名称>\r\n"
                                 u"<図面種類></図面種類>\r\n"
                                 u"<階数></階数>\r\n"
                                 u"<図面総数></図面総数>\r\n"
                                 u"<図面番号></図面番号>\r\n"
                                 u"<図面尺度></図面尺度>\r\n"
                                 u"<施設識別コード></施設識別コード>\r\n"
                                 u"<建築物識別コード></建築物識別コード>\r\n"
                                 u"<工事種別></工事種別>\r\n"
                                 u"<電子成果品の有無></電子成果品の有無>\r\n"
                                 u"</図面情報>\r\n"_s;

// What the full fixture writes after the leaves of its first record, and its third record
// after its leaves.
const QString kFirstRecordTail =
    u"<%1オリジナルファイル情報>\r\n"
    u"<%1オリジナルファイル名>A.JWW</%1オリジナルファイル名>\r\n"
    u"<%1オリジナルファイル作成ソフトウェア名>ソフト</%1オリジナルファイル作成ソフトウェア名>\r\n"
    u"</%1オリジナルファイル情報>\r\n"
    u"<%1オリジナルファイル情報>\r\n"
    u"<%1オリジナルファイル名></%1オリジナルファイル名>\r\n"
    u"<%1オリジナルファイル作成ソフトウェア名>S</%1オリジナルファイル作成ソフトウェア名>\r\n"
    u"</%1オリジナルファイル情報>\r\n"
    u"<その他>\r\n"
    u"<受注者説明文>説明</受注者説明文>\r\n"
    u"<予備> 前後 </予備>\r\n"
    u"<予備>x</予備>\r\n"
    u"</その他>\r\n"_s;
// There is no original file block, because the third record's one original is empty. The empty
// remark tag is still written, as the entry y brings the whole その他 block with it.
const QString kThirdRecordTail = u"<その他>\r\n"
                                 u"<受注者説明文></受注者説明文>\r\n"
                                 u"<予備>y</予備>\r\n"
                                 u"</その他>\r\n"_s;

// The number in a value is its slot in ListRecord::values, so 値4 is the subtitle here and slot 0
// holds the text with the escaped characters. Objects at namespace scope in one file are
// initialised from top to bottom, so the two tails have to stand above this string.
const QString kDocumentFull = u"<資料情報>\r\n"
                              u"<資料大分類>A&amp;B &quot;q&quot; &apos;a&apos; &lt;x&gt;</資料大分類>\r\n"
                              u"<資料小分類>値1</資料小分類>\r\n"
                              u"<資料名称>値2</資料名称>\r\n"
                              u"<資料作成日>値3</資料作成日>\r\n"
                              u"<資料副題>値4</資料副題>\r\n"
                              u"<資料ファイル名>値5</資料ファイル名>\r\n"
                              u"<資料ファイル作成ソフトウェア名>値6</資料ファイル作成ソフトウェア名>\r\n"_s +
                              kFirstRecordTail.arg(u"資料"_s) +
                              u"</資料情報>\r\n"
                              u"<資料情報>\r\n"
                              u"<資料大分類></資料大分類>\r\n"
                              u"<資料小分類></資料小分類>\r\n"
                              u"<資料名称></資料名称>\r\n"
                              u"<資料作成日></資料作成日>\r\n"
                              u"<資料副題>値4</資料副題>\r\n"
                              u"<資料ファイル名></資料ファイル名>\r\n"
                              u"<資料ファイル作成ソフトウェア名></資料ファイル作成ソフトウェア名>\r\n"_s +
                              kThirdRecordTail + u"</資料情報>\r\n"_s;

// The 階数 and 工事種別 lists take no slot in the values, so the numbering runs past them: 値1, the
// floors, then 値2. Of the floors 1F, empty and 2F the empty one is dropped, but the later record's
// list with nothing but an empty entry still writes one empty tag.
const QString kDrawingFull = u"<図面情報>\r\n"
                             u"<図面名称>A&amp;B &quot;q&quot; &apos;a&apos; &lt;x&gt;</図面名称>\r\n"
                             u"<図面種類>値1</図面種類>\r\n"
                             u"<階数>1F</階数>\r\n"
                             u"<階数>2F</階数>\r\n"
                             u"<図面総数>値2</図面総数>\r\n"
                             u"<図面番号>値3</図面番号>\r\n"
                             u"<図面尺度>値4</図面尺度>\r\n"
                             u"<施設識別コード>値5</施設識別コード>\r\n"
                             u"<建築物識別コード>値6</建築物識別コード>\r\n"
                             u"<工事種別>建築</工事種別>\r\n"
                             u"<電子成果品の有無>値7</電子成果品の有無>\r\n"
                             u"<図面ファイル名>値8</図面ファイル名>\r\n"_s +
                             kFirstRecordTail.arg(u"図面"_s) +
                             u"</図面情報>\r\n"
                             u"<図面情報>\r\n"
                             u"<図面名称></図面名称>\r\n"
                             u"<図面種類></図面種類>\r\n"
                             u"<階数></階数>\r\n"
                             u"<図面総数></図面総数>\r\n"
                             u"<図面番号></図面番号>\r\n"
                             u"<図面尺度>値4</図面尺度>\r\n"
                             u"<施設識別コード></施設識別コード>\r\n"
                             u"<建築物識別コード></建築物識別コード>\r\n"
                             u"<工事種別></工事種別>\r\n"
                             u"<電子成果品の有無></電子成果品の有無>\r\n"
                             u"<図面ファイル名></図面ファイル名>\r\n"_s +
                             kThirdRecordTail + u"</図面情報>\r\n"_s;

/// Three records: one with every part (some left out by the writer), one with nothing but
/// its nested lists (left out whole), one with a single leaf and one 予備 entry.
void fillFull(AnyList &list)
{
    // The model must already hold a record, as a fresh one does, and that record needs at least
    // five values because slot 4 is set below.
    std::vector<ListRecord> &records = list.records();
    // This reference points into the vector, so it must not be used after the push_back calls at
    // the end, which may move the records.
    ListRecord &first = records[0];
    first.values[0] = u"A&B \"q\" 'a' <x>"_s;
    // Numbering the slots makes a swapped leaf visible: a value written under the wrong tag shows
    // up as 値3 where 値2 is expected.
    for (std::size_t slot = 1; slot < first.values.size(); ++slot)
        first.values[slot] = u"値%1"_s.arg(slot);
    // Kinds without nested lists keep the vector empty. For the drawing, list 0 holds the floors
    // and list 1 the work kinds, and the empty floor in the middle checks that the writer drops
    // it.
    if (!first.lists.empty())
        first.lists = {{u"1F"_s, QString(), u"2F"_s}, {u"建築"_s}};
    // Three cases in one list: a complete entry, an empty one that is left out, and one with a
    // software name but no file name, which is written with an empty name tag. The colour 255 has
    // no place in the file and comes back as 0.
    first.originals = {{u"A.JWW"_s, u"ソフト"_s, 255, 0}, {}, {QString(), u"S"_s, 0, 0}};
    first.remark = u"説明"_s;
    // The spaces around 前後 must survive the round trip, while the entry made of an ideographic
    // space and a plain space counts as empty and is left out. Three entries therefore become two
    // in the file.
    first.reserves = {u" 前後 "_s, u"\u3000 "_s, u"x"_s};
    // Colours run parallel to the entries, one for one, so both lists have to be changed together.
    first.reserveColours = {0, 255, 0};

    // The copy keeps the original files, the remark and the 予備 entries of the first record. With
    // its leaves and list entries emptied it is still left out of the file, so those parts alone
    // do not make the writer keep a record.
    ListRecord nested = records[0];
    nested.values.assign(nested.values.size(), QString());
    for (auto &entries : nested.lists)
        entries = {QString()};
    // Starts from the emptied copy and gets one leaf back, which is enough for the record to be
    // written, along with empty tags for the leaves around it.
    ListRecord third = nested;
    third.originals = {{}};
    third.remark.clear();
    third.values[4] = u"値4"_s;
    third.reserves = {u"y"_s};
    third.reserveColours = {0};
    records.push_back(nested);
    records.push_back(third);
}

// Joins the first leaf of the records, so an empty record shows as an empty piece: inserting at 1
// into a, b, c gives "a||b|c". One empty record and no record at both give an empty string, so the
// caller has to tell these apart itself.
QString listLabels(const std::vector<ListRecord> &records)
{
    QStringList labels;
    for (const ListRecord &record : records)
        labels << record.values[0];
    return labels.join(u'|');
}

// An entry reads name:name colour:software colour, for example "b:2:20". The software name is not
// part of it and needs its own check.
QString originalLabels(const ListRecord &record)
{
    QStringList labels;
    for (const OriginalFileInfo &original : record.originals)
        labels
            << u"%1:%2:%3"_s.arg(original.fileName).arg(original.fileNameColour).arg(original.softwareColour);
    return labels.join(u'|');
}

QString reserveLabels(const ListRecord &record)
{
    QStringList labels;
    // at() throws if there are fewer colours than entries, so a colour list that fell behind its
    // texts cannot pass unnoticed as a label.
    for (std::size_t i = 0; i < record.reserves.size(); ++i)
        labels << u"%1:%2"_s.arg(record.reserves[i]).arg(record.reserveColours.at(i));
    return labels.join(u'|');
}

/// A file of the kind: its first record with original files and 予備 entries by the counts
/// given, and the records after it with one of each and a remark of their own.
QByteArray countedFile(const ListFileKind &kind, int records, int originals, int reserves)
{
    // The record tag and the original file tags are built from this one prefix, which is what sets
    // a drawing file apart from a document file besides its root.
    const QString prefix = kind.drawing ? u"図面"_s : u"資料"_s;
    const QString record = prefix + u"情報"_s;
    const QString original =
        u"<%1オリジナルファイル情報><%1オリジナルファイル名>O.TXT</%1オリジナルファイル名></"
        u"%1オリジナルファイル情報>"_s.arg(prefix);
    QString text = u"<?xml version=\"1.0\" encoding=\"Shift_JIS\" ?>\r\n<%1>"_s.arg(kind.root);
    for (int i = 0; i < records; ++i) {
        // Just the first record carries the counts under test. The later ones stay small and have
        // the remark 後, so limits() can see from the last record what the reader still takes once
        // a list before it was over.
        const bool first = i == 0;
        text += u"<%1>"_s.arg(record) + original.repeated(first ? originals : 1);
        text += u"<その他><受注者説明文>%1</受注者説明文>"_s.arg(first ? QString() : u"後"_s);
        text += u"<予備>p</予備>"_s.repeated(first ? reserves : 1) + u"</その他></%1>"_s.arg(record);
    }
    return platform::toSjis(text + u"</%1>"_s.arg(kind.root));
}

} // namespace

// QTest runs the private slots as tests and calls the slot of the same name with _data first to
// fill the rows. A test method therefore has to keep its name in step with its _data partner.
class TestListModels : public QObject
{
    Q_OBJECT
private slots:
    // QTest calls init() before every data row, so a folder that could not be created fails the
    // row here, before a test tries to write into it.
    void init() { QVERIFY(m_dir.isValid()); }

    void writesTheSkeleton_data();
    void writesTheSkeleton();
    void writesAndReadsAFullFile_data();
    void writesAndReadsAFullFile();
    void passesItsDtd_data();
    void passesItsDtd();
    void readsIntoAFilledModel_data();
    void readsIntoAFilledModel();
    void refusesAnotherRoot_data();
    void refusesAnotherRoot();
    void limits_data();
    void limits();
    void rowOperations_data();
    void rowOperations();
    void rowIndexOutside_data();
    void rowIndexOutside();
    void listSizes_data();
    void listSizes();
    void itemTables_data();
    void itemTables();
    void failedSave_data();
    void failedSave();

private:
    QString path(const QString &name) const { return m_dir.filePath(name); }
    // Lives as long as the test object and removes the folder when destroyed. The rows share it,
    // so a test that changes a file's mode has to put it back for the next row.
    QTemporaryDir m_dir;
};

void TestListModels::writesTheSkeleton_data()
{
    QTest::addColumn<ListFileKind>("kind");
    for (const ListFileKind &kind : allListKinds())
        QTest::newRow(qPrintable(kind.name)) << kind;
}

// A fresh model writes one skeleton record; reading it back gives one empty record.
void TestListModels::writesTheSkeleton()
{
    QFETCH(ListFileKind, kind);
    // Declared before the model works and given no expected box, so that verify() at the end also
    // covers the making, saving and reading in between.
    ExpectBoxes boxes;
    auto list = kind.make();
    const QByteArray expected = file(kind, kind.drawing ? kDrawingSkeleton : kDocumentSkeleton);
    QCOMPARE(list->bytes(), expected);
    const QString target = path(u"fresh.xml"_s);
    QVERIFY(list->saveXml(target));
    QCOMPARE(fileContent(target), expected);

    // Reads into a second model, since reading back into the one that wrote the file would hide a
    // value that the reader fails to set.
    auto read = kind.make();
    QVERIFY(read->readXml(target));
    QCOMPARE(read->records().size(), 1u);
    QVERIFY(read->records() == list->records());
    QVERIFY(boxes.verify());
}

void TestListModels::writesAndReadsAFullFile_data()
{
    // Needs the same rows, one for each kind, so the column and row set-up is shared and not
    // written twice.
    writesTheSkeleton_data();
}

// Every part of a record in its order, what the writer leaves out, and a round trip that
// gives the same bytes again.
void TestListModels::writesAndReadsAFullFile()
{
    QFETCH(ListFileKind, kind);
    ExpectBoxes boxes;
    auto list = kind.make();
    fillFull(*list);
    const QByteArray expected = file(kind, kind.drawing ? kDrawingFull : kDocumentFull);
    const QString target = path(u"full.xml"_s);
    QVERIFY(list->saveXml(target));
    QCOMPARE(fileContent(target), expected);

    auto read = kind.make();
    QVERIFY(read->readXml(target));
    // Writing the read model again must give the same bytes. That alone would miss something both
    // sides lose, so the single fields are compared below as well.
    QCOMPARE(read->bytes(), expected);
    // Three records went in; the one without leaves was not written and so does not come back.
    QCOMPARE(read->records().size(), 2u);
    const ListRecord &first = read->records()[0];
    QCOMPARE(first.values, list->records()[0].values);
    QCOMPARE(originalLabels(first), u"A.JWW:0:0|:0:0"_s);
    // The label of the second original shows an empty name and two colours, so the software name
    // that kept this entry in the file is checked on its own.
    QCOMPARE(first.originals[1].software, u"S"_s);
    QCOMPARE(first.remark, u"説明"_s);
    QCOMPARE(reserveLabels(first), u" 前後 :0|x:0"_s);
    QVERIFY(boxes.verify());
}

void TestListModels::passesItsDtd_data()
{
    QTest::addColumn<ListFileKind>("kind");
    QTest::addColumn<bool>("full");
    for (const ListFileKind &kind : allListKinds()) {
        QTest::addRow("%s empty", qPrintable(kind.name)) << kind << false;
        QTest::addRow("%s full", qPrintable(kind.name)) << kind << true;
    }
}

// What the writer produces, empty or full, is valid against the DTD that its file names.
void TestListModels::passesItsDtd()
{
    QFETCH(ListFileKind, kind);
    QFETCH(bool, full);
    auto list = kind.make();
    if (full)
        fillFull(*list);
    // A folder of its own, so the file being checked lies apart from what the other tests have
    // written. It has to outlive the call to passesDtd().
    QTemporaryDir dir;
    const QString target = dir.filePath(u"file.xml"_s);
    QVERIFY(list->saveXml(target));
    QString messages;
    QVERIFY2(passesDtd(target, &messages), qPrintable(messages));
}

void TestListModels::readsIntoAFilledModel_data()
{
    QTest::addColumn<ListFileKind>("kind");
    QTest::addColumn<bool>("withRecord");
    for (const ListFileKind &kind : threeListModels()) {
        QTest::addRow("%s without records", qPrintable(kind.name)) << kind << false;
        QTest::addRow("%s one record without その他", qPrintable(kind.name)) << kind << true;
    }
}

// The reader overwrites the records from the first on and cuts the list to those read; a
// file without records leaves them, and a record without その他 keeps its remark.
void TestListModels::readsIntoAFilledModel()
{
    QFETCH(ListFileKind, kind);
    QFETCH(bool, withRecord);
    const QString record = kind.drawing ? u"図面情報"_s : u"資料情報"_s;
    const QString source = path(u"into.xml"_s);
    // The file has no DOCTYPE and no software information, so the read also shows that the reader
    // does without them. The record tag is filled in first and the result goes in as %2.
    writeFile(source, platform::toSjis(u"<?xml version=\"1.0\" encoding=\"Shift_JIS\" ?><%1>%2</%1>"_s.arg(
                          kind.root, withRecord ? u"<%1></%1>"_s.arg(record) : QString())));
    ExpectBoxes boxes;
    auto list = kind.make();
    fillFull(*list);
    // A colour is not stored in the file, so a value other than 0 shows whether the remark's
    // colour stays along with its text.
    list->records()[0].remarkColour = 255;
    // A copy, because readXml() changes the records of this model in place and the old state is
    // needed afterwards.
    const std::vector<ListRecord> before = list->records();
    QVERIFY(list->readXml(source));
    QVERIFY(boxes.verify());
    if (!withRecord) {
        QVERIFY(list->records() == before);
        return;
    }
    // The expected record is a fresh one with the old remark and its colour put in. So the leaves,
    // nested lists, original files and 予備 entries are reset even though the file has no tags for
    // them, and the three records are cut to one.
    ListRecord expected = kind.make()->records()[0];
    expected.remark = before[0].remark;
    expected.remarkColour = 255;
    QCOMPARE(list->records().size(), 1u);
    QVERIFY(list->records()[0] == expected);
}

void TestListModels::refusesAnotherRoot_data()
{
    QTest::addColumn<ListFileKind>("kind");
    QTest::addColumn<QString>("otherRoot");
    const QList<ListFileKind> kinds = allListKinds();
    // Pairs a kind with the root of the next one, and the remainder takes the last kind back to
    // the first. The test relies on neighbours having different roots, since a file with the
    // kind's own root would be accepted.
    for (qsizetype i = 0; i < kinds.size(); ++i)
        QTest::newRow(qPrintable(kinds[i].name)) << kinds[i] << kinds[(i + 1) % kinds.size()].root;
}

void TestListModels::refusesAnotherRoot()
{
    QFETCH(ListFileKind, kind);
    QFETCH(QString, otherRoot);
    auto other = kind.make();
    fillFull(*other);
    const QString source = path(u"other.xml"_s);
    // Replaces every occurrence of the root name in an otherwise well-formed full file, so the
    // opening tag, the closing tag and the DOCTYPE change together and the foreign root is what
    // the reader stumbles on.
    writeFile(source, other->bytes().replace(kind.root.toLatin1(), otherRoot.toLatin1()));

    ExpectBoxes boxes{
        {u"予期しないファイル形式です。\n%1: <%2> タグは存在しません。"_s.arg(source, kind.root),
         controls::AnswerOk, product::kTitle}};
    auto list = kind.make();
    QVERIFY(!list->readXml(source));
    // The model must still equal a fresh one, which shows that the root is refused before the
    // reader takes over a record.
    QVERIFY(list->records() == kind.make()->records());
    QVERIFY(boxes.verify());
}

void TestListModels::limits_data()
{
    QTest::addColumn<ListFileKind>("kind");
    QTest::addColumn<int>("records");
    QTest::addColumn<int>("originals");
    QTest::addColumn<int>("reserves");
    QTest::addColumn<QString>("flagged"); ///< empty: read within the limits
    for (const ListFileKind &kind : threeListModels()) {
        const QString record = kind.drawing ? u"<図面情報> "_s : u"<資料情報> "_s;
        const QString original =
            kind.drawing ? u"<図面オリジナルファイル情報> "_s : u"<資料オリジナルファイル情報> "_s;
        // Returning a reference lets the caller stream the remaining columns into the row just
        // added. The kind is already in it, so the calls below start with the second column.
        const auto row = [&](const char *name) -> QTestData & {
            return QTest::addRow("%s %s", qPrintable(kind.name), name) << kind;
        };
        row("at the limits") << 999 << 99 << 99 << QString();
        row("record over") << 1000 << 1 << 1 << record;
        // Two records are needed where a nested list is over: the first raises the flag and the
        // second shows what is still taken after it.
        row("original over") << 2 << 100 << 1 << original;
        row("reserve over") << 2 << 1 << 100 << u"<予備>"_s;
        // The message lists the tags in a fixed order: record, original file, 予備. The trailing
        // blanks of the first two belong to the expected text.
        row("all over") << 1000 << 100 << 100 << record + original + u"<予備>"_s;
    }
}

// The limit message names what was over, in its order; the read goes on to the last
// record, and what it still takes of the records after a flag differs by kind.
void TestListModels::limits()
{
    QFETCH(ListFileKind, kind);
    QFETCH(int, records);
    QFETCH(int, originals);
    QFETCH(int, reserves);
    QFETCH(QString, flagged);
    const QString source = path(u"counted.xml"_s);
    writeFile(source, countedFile(kind, records, originals, reserves));

    ExpectBoxes boxes;
    // The box has to be announced before the read, because readXml() shows it while it runs.
    if (!flagged.isEmpty())
        boxes.expect({u"以下の項目の要素数が制限を超えました。\n%1\n処理を中止します。"_s.arg(flagged),
                      controls::AnswerOk, u"エラー"_s});
    auto list = kind.make();
    QCOMPARE(list->readXml(source), flagged.isEmpty());
    QVERIFY(boxes.verify());

    const std::vector<ListRecord> &read = list->records();
    // Even over the limit the records are stored and not cut off: with 1000 in the file, 1000 are
    // in the model although the read answers false. The same holds for 100 original files or 100
    // 予備 entries in the first record.
    QCOMPARE(int(read.size()), records);
    QCOMPARE(int(read[0].originals.size()), originals);
    QCOMPARE(int(read[0].reserves.size()), reserves);
    QCOMPARE(read[0].reserveColours.size(), read[0].reserves.size());
    const ListRecord &last = read.back();
    const bool originalsOver = originals > 99;
    const bool reservesOver = reserves > 99;
    // After the flag the last record still has one entry, but it is the empty one of a blank
    // record: the element in the file was passed over. A list that is over affects its own kind of
    // entry, so originals over leaves the 予備 text p in place.
    QCOMPARE(last.originals[0].fileName, originalsOver ? QString() : u"O.TXT"_s);
    QCOMPARE(last.reserves[0], reservesOver ? QString() : u"p"_s);
    // The drawing passes over the whole その他 once a 予備 list was over; the documents
    // still take the remark.
    QCOMPARE(last.remark, reservesOver && kind.drawing ? QString() : u"後"_s);
}

void TestListModels::rowOperations_data()
{
    QTest::addColumn<ListFileKind>("kind");
    QTest::addColumn<QString>("list"); ///< records, originals or reserves
    QTest::addColumn<bool>("insert");
    QTest::addColumn<int>("index");
    QTest::addColumn<int>("size");
    QTest::addColumn<QString>("after");
    for (const ListFileKind &kind : threeListModels()) {
        // A fixture never has more than three entries, as the test names them a, b and c. An
        // insert index equal to the size appends.
        const auto row = [&](const char *name) -> QTestData & {
            return QTest::addRow("%s %s", qPrintable(kind.name), name) << kind;
        };
        row("record delete first") << u"records"_s << false << 0 << 3 << u"b|c"_s;
        row("record delete middle") << u"records"_s << false << 1 << 3 << u"a|c"_s;
        row("record delete last") << u"records"_s << false << 2 << 3 << u"a|b"_s;
        row("record delete only") << u"records"_s << false << 0 << 1 << QString();
        row("record insert first") << u"records"_s << true << 0 << 3 << u"|a|b|c"_s;
        row("record insert middle") << u"records"_s << true << 1 << 3 << u"a||b|c"_s;
        row("record append") << u"records"_s << true << 3 << 3 << u"a|b|c|"_s;
        // The colours grow with the entry, 1:10, 2:20, 3:30, so a colour that stays behind when
        // its row moves shows up in the label: deleting the first must leave b:2:20 and not
        // b:1:10.
        row("original delete first") << u"originals"_s << false << 0 << 3 << u"b:2:20|c:3:30"_s;
        row("original delete middle") << u"originals"_s << false << 1 << 3 << u"a:1:10|c:3:30"_s;
        // Deleting the single entry empties it, colours included, and the list keeps its length of
        // one.
        row("original delete only") << u"originals"_s << false << 0 << 1 << u":0:0"_s;
        row("original insert first") << u"originals"_s << true << 0 << 2 << u":0:0|a:1:10|b:2:20"_s;
        row("original append") << u"originals"_s << true << 2 << 2 << u"a:1:10|b:2:20|:0:0"_s;
        row("reserve delete first") << u"reserves"_s << false << 0 << 3 << u"b:2|c:3"_s;
        row("reserve delete middle") << u"reserves"_s << false << 1 << 3 << u"a:1|c:3"_s;
        row("reserve delete last") << u"reserves"_s << false << 2 << 3 << u"a:1|b:2"_s;
        // The only 予備 entry is emptied; its colour stays until the next check sets it.
        row("reserve delete only") << u"reserves"_s << false << 0 << 1 << u":1"_s;
        row("reserve insert first") << u"reserves"_s << true << 0 << 2 << u":0|a:1|b:2"_s;
        row("reserve insert middle") << u"reserves"_s << true << 1 << 3 << u"a:1|:0|b:2|c:3"_s;
        row("reserve append") << u"reserves"_s << true << 2 << 2 << u"a:1|b:2|:0"_s;
    }
}

// Records move whole with their nested lists; originals move with their colours; a 予備
// entry's colour moves with its text.
void TestListModels::rowOperations()
{
    QFETCH(ListFileKind, kind);
    QFETCH(QString, list);
    QFETCH(bool, insert);
    QFETCH(int, index);
    QFETCH(int, size);
    QFETCH(QString, after);
    ExpectBoxes boxes;
    auto model = kind.make();
    std::vector<ListRecord> &records = model->records();
    const QStringList names{u"a"_s, u"b"_s, u"c"_s};
    if (list == u"records") {
        records.assign(std::size_t(size), records[0]);
        // Gives the nested parts of a record contents of their own, so that comparing whole
        // records notices when a row operation moves the leaves but leaves a nested list behind.
        for (int i = 0; i < size; ++i) {
            ListRecord &record = records[std::size_t(i)];
            record.values[0] = names[i];
            record.originals = {{names[i] + u".JWW"_s, {}, CellColour(i + 1), 0}};
            record.remark = names[i];
            record.reserves = {names[i], names[i]};
            record.reserveColours = {CellColour(i), 0};
            // List 1 exists for the drawing kind only, so the kinds without nested lists skip
            // this.
            if (!record.lists.empty())
                record.lists[1] = {names[i]};
        }
        // Copied before the operation. In the rows whose result ends in c the old last record is
        // still last and must have arrived complete; the labels compare no more than its first
        // leaf.
        const ListRecord moved = records.back();
        insert ? model->insertRecord(index) : model->deleteRecord(index);
        QCOMPARE(listLabels(records), after);
        if (after.endsWith(u'c')) {
            QVERIFY(records.back() == moved);
        } else if (after.isEmpty()) {
            // The empty label would also fit a list with no records, so this checks that deleting
            // the single record leaves one blank record in its place.
            QVERIFY(records == kind.make()->records());
        }
        const std::size_t inserted = std::size_t(index);
        // The new row must be blank in all its parts and not a copy of its neighbour, which the
        // empty label alone would not prove.
        if (insert)
            QVERIFY(records[inserted] == kind.make()->records()[0]);
    } else if (list == u"originals") {
        // The fresh model has one record, so this adds a second. The operation then works on
        // record 1, and record 0 stays as a witness that the record index was respected.
        records.resize(2, records[0]);
        // Taken after the resize, which may move the records to new memory.
        ListRecord &record = records[1];
        record.originals.clear();
        for (int i = 0; i < size; ++i)
            record.originals.push_back({names[i], names[i], CellColour(i + 1), CellColour(10 * (i + 1))});
        insert ? model->insertOriginal(1, index) : model->deleteOriginal(1, index);
        QCOMPARE(originalLabels(record), after);
        QCOMPARE(originalLabels(records[0]), u":0:0"_s);
    } else {
        records.resize(2, records[0]);
        ListRecord &record = records[1];
        record.reserves.clear();
        record.reserveColours.clear();
        for (int i = 0; i < size; ++i) {
            record.reserves.push_back(names[i]);
            record.reserveColours.push_back(CellColour(i + 1));
        }
        insert ? model->insertReserve(1, index) : model->deleteReserve(1, index);
        QCOMPARE(reserveLabels(record), after);
        QCOMPARE(reserveLabels(records[0]), u":0"_s);
    }
    QVERIFY(boxes.verify());
}

void TestListModels::rowIndexOutside_data()
{
    QTest::addColumn<ListFileKind>("kind");
    QTest::addColumn<QString>("operation");
    QTest::addColumn<QString>("title");
    for (const ListFileKind &kind : threeListModels()) {
        const bool drawing = kind.drawing;
        const auto row = [&](const char *name, const QString &title) {
            // The name serves twice, as part of the row's label and as the operation that the test
            // compares to pick its call, so the two must be changed together.
            QTest::addRow("%s %s", qPrintable(kind.name), name) << kind << QString::fromLatin1(name) << title;
        };
        row("delete record -1", drawing ? u"delDrawData"_s : u"delShiryoData"_s);
        row("delete record 1 of 1", drawing ? u"delDrawData"_s : u"delShiryoData"_s);
        row("delete original 1 of 1", u"delOriginalData"_s);
        // With one record the insert accepts 0 and 1, the latter to append, which makes 2 the
        // first index outside. For a delete it is already 1.
        row("insert record 2 of 1", drawing ? u"addDrawData"_s : u"addShiryoData"_s);
        row("delete original of record 1", u"delOriginalData"_s);
        row("insert original 2 of 1", u"addOriginalData"_s);
        row("delete reserve -1", u"delReservedData"_s);
        // The report spells this title with a small r. The box text is compared exactly, so the
        // difference has to stay in the expectation.
        row("insert reserve of record 1",
            kind.className == u"clsReport" ? u"addreservedData"_s : u"addReservedData"_s);
    }
}

// An index outside its list shows the error box under the operation's title and changes
// nothing; the size queries answer 0 for a record that does not exist.
void TestListModels::rowIndexOutside()
{
    QFETCH(ListFileKind, kind);
    QFETCH(QString, operation);
    QFETCH(QString, title);
    ExpectBoxes boxes{{u"インデックスが有効範囲にありません。( 9)"_s, controls::AnswerOk,
                       u"エラー:%1/%2"_s.arg(kind.className, title)}};
    auto model = kind.make();
    // Sets the record apart from a blank one; otherwise an operation that wrongly reset it would
    // leave the records equal to the copy.
    model->records()[0].values[0] = u"a"_s;
    const std::vector<ListRecord> before = model->records();
    if (operation == u"delete record -1")
        model->deleteRecord(-1);
    else if (operation == u"delete record 1 of 1")
        model->deleteRecord(1);
    else if (operation == u"insert record 2 of 1")
        model->insertRecord(2);
    else if (operation == u"delete original 1 of 1")
        model->deleteOriginal(0, 1);
    else if (operation == u"delete original of record 1")
        model->deleteOriginal(1, 0);
    else if (operation == u"insert original 2 of 1")
        model->insertOriginal(0, 2);
    else if (operation == u"delete reserve -1")
        model->deleteReserve(0, -1);
    else
        model->insertReserve(1, 0);
    // Row names without a branch of their own end in the last else, so a new row needs a new
    // branch above to run its own operation.
    QVERIFY(model->records() == before);
    QVERIFY(boxes.verify());
    // For a missing record the answer is 0, the same as for a list with one entry, so callers
    // cannot tell the two apart by this value.
    QCOMPARE(model->lastOriginal(1), 0);
    QCOMPARE(model->lastReserve(-1), 0);
}

void TestListModels::listSizes_data()
{
    QTest::addColumn<ListFileKind>("kind");
    QTest::addColumn<QList<int>>("sizes");
    QTest::addColumn<int>("max");
    // The report answers the largest count; the drawing and the construction documents
    // answer a bound that rises only past the last one.
    for (const ListFileKind &kind : threeListModels()) {
        // The expected values of the other two kinds fit this rule: the bound starts at 0 and
        // takes a count when that count less one exceeds it. For 1, 2, 3 the bound goes 0, then 2,
        // and stays at 2 because 3 less one is not above it. For 1, 1 it stays at 0.
        const bool largest = kind.className == u"clsReport";
        const auto row = [&](const char *name) -> QTestData & {
            return QTest::addRow("%s %s", qPrintable(kind.name), name) << kind;
        };
        row("2 1 4") << QList<int>{2, 1, 4} << 4;
        row("2 3") << QList<int>{2, 3} << (largest ? 3 : 2);
        row("1 2 3") << QList<int>{1, 2, 3} << (largest ? 3 : 2);
        row("3 1") << QList<int>{3, 1} << 3;
        row("1 1") << QList<int>{1, 1} << (largest ? 1 : 0);
    }
}

void TestListModels::listSizes()
{
    QFETCH(ListFileKind, kind);
    QFETCH(QList<int>, sizes);
    QFETCH(int, max);
    auto model = kind.make();
    std::vector<ListRecord> &records = model->records();
    records.assign(std::size_t(sizes.size()), records[0]);
    for (qsizetype i = 0; i < sizes.size(); ++i) {
        // Sizes all three lists alike, so one set of numbers serves both queries and the colours
        // stay as long as the 予備 entries.
        records[std::size_t(i)].originals.resize(std::size_t(sizes[i]));
        records[std::size_t(i)].reserves.resize(std::size_t(sizes[i]));
        records[std::size_t(i)].reserveColours.resize(std::size_t(sizes[i]));
    }
    QCOMPARE(model->getMaxOriginal(), max);
    QCOMPARE(model->getMaxReserved(), max);
    // These two answer the last index and not the count, hence the one less. A row needs at least
    // two sizes, because record 1 is asked as well.
    QCOMPARE(model->lastOriginal(0), sizes[0] - 1);
    QCOMPARE(model->lastReserve(1), sizes[1] - 1);
}

void TestListModels::itemTables_data()
{
    QTest::addColumn<ListFileKind>("kind");
    QTest::addColumn<int>("index");
    QTest::addColumn<int>("length"); ///< -1: the subscript error
    QTest::addColumn<int>("charKind");
    QTest::addColumn<int>("need");
    QTest::addColumn<int>("parent");
    // Held in a variable because the three references below point into it. Their names rely on the
    // order report, drawing, construction.
    const QList<ListFileKind> kinds = threeListModels();
    const ListFileKind &report = kinds[0];
    const ListFileKind &drawing = kinds[1];
    const ListFileKind &construct = kinds[2];
    // A parent is the index of the enclosing group in the same table, and -1 marks an entry at the
    // top. The original name at 15, for example, belongs to the group at 14.
    QTest::newRow("report group") << report << 0 << 0 << 0 << 1 << -1;
    QTest::newRow("report maker") << report << 3 << 128 << 1 << 1 << 0;
    QTest::newRow("report subcategory") << report << 8 << 128 << 5 << 0 << 6;
    QTest::newRow("report date") << report << 10 << 10 << 4 << 1 << 6;
    QTest::newRow("report file name") << report << 12 << 12 << 5 << 0 << 6;
    QTest::newRow("report original name") << report << 15 << 12 << 5 << 1 << 14;
    QTest::newRow("report remark") << report << 18 << 254 << 5 << 2 << 17;
    // The entries run from 0 to 19, so 20 is the first index outside; for the drawing it is 24.
    // The three zeros after the length are fillers that the test does not compare.
    QTest::newRow("report past the end") << report << 20 << -1 << 0 << 0 << 0;
    QTest::newRow("report negative") << report << -1 << -1 << 0 << 0 << 0;
    QTest::newRow("drawing group") << drawing << 6 << 0 << 0 << 0 << -1;
    QTest::newRow("drawing type") << drawing << 8 << 20 << 1 << 0 << 6;
    QTest::newRow("drawing work kinds") << drawing << 15 << 16384 << 1 << 0 << 6;
    QTest::newRow("drawing file name") << drawing << 17 << 12 << 8 << 1 << 6;
    QTest::newRow("drawing original software") << drawing << 20 << 128 << 5 << 1 << 18;
    QTest::newRow("drawing 予備") << drawing << 23 << 254 << 5 << 2 << 21;
    QTest::newRow("drawing past the end") << drawing << 24 << -1 << 0 << 0 << 0;
    QTest::newRow("construction maker") << construct << 3 << 128 << 5 << 1 << 0;
    QTest::newRow("construction subcategory") << construct << 8 << 128 << 5 << 2 << 6;
    QTest::newRow("construction date") << construct << 10 << 10 << 4 << 0 << 6;
    QTest::newRow("construction subtitle") << construct << 11 << 128 << 5 << 0 << 6;
    QTest::newRow("construction 予備") << construct << 19 << 254 << 5 << 2 << 17;
    QTest::newRow("construction past the end") << construct << 20 << -1 << 0 << 0 << 0;
}

// A few entries where the tables differ, and the subscript error outside them.
void TestListModels::itemTables()
{
    QFETCH(ListFileKind, kind);
    QFETCH(int, index);
    QFETCH(int, length);
    QFETCH(int, charKind);
    QFETCH(int, need);
    QFETCH(int, parent);
    auto model = kind.make();
    if (length < 0) {
        try {
            model->maxLength(index);
            // Reached only when maxLength() did not throw. QFAIL records the failure and leaves
            // the method.
            QFAIL("no error");
        } catch (const platform::Error &error) {
            QCOMPARE(error.number(), 9);
        }
        // An error row ends here, since there is no entry to compare the remaining columns with.
        return;
    }
    QCOMPARE(model->maxLength(index), length);
    const ItemDef &item = model->items().item(index);
    QCOMPARE(int(item.kind), charKind);
    QCOMPARE(int(item.need), need);
    QCOMPARE(item.parent, parent);
}

void TestListModels::failedSave_data()
{
    QTest::addColumn<ListFileKind>("kind");
    QTest::addColumn<bool>("readOnly"); ///< a read-only file; a missing folder otherwise
    for (const ListFileKind &kind : threeListModels()) {
        QTest::addRow("%s missing folder", qPrintable(kind.name)) << kind << false;
        QTest::addRow("%s read-only file", qPrintable(kind.name)) << kind << true;
    }
}

// A save that fails shows its message, answers false and leaves the old file as it was.
void TestListModels::failedSave()
{
    QFETCH(ListFileKind, kind);
    QFETCH(bool, readOnly);
    // Nothing creates the folder named missing, so the second path cannot be opened for writing.
    const QString target = readOnly ? path(u"old.xml"_s) : path(u"missing/new.xml"_s);
    const QByteArray old = "old content\r\n";
    if (readOnly) {
        writeFile(target, old);
        // Set after the old content is written, since the mode would block that write too.
        setMode(target, 0444);
    }
    const QString reason =
        readOnly ? u"読み取り専用ファイルには保存できません。( 75)"_s : u"パスが見つかりません。( 76)"_s;
    ExpectBoxes boxes{{u"ファイルの保存中にエラーが発生しました。\n%1\n%2"_s.arg(target, reason),
                       controls::AnswerOk, u"エラー"_s}};
    auto model = kind.make();
    fillFull(*model);
    QVERIFY(!model->saveXml(target));
    QVERIFY(boxes.verify());
    // A save into the missing folder must not leave a file or create the folder, so reading the
    // target gives the helper's mark for a file that is not there.
    QCOMPARE(fileContent(target), readOnly ? old : QByteArray("<missing>"));
    // The next kind's row writes old.xml again under the same path and needs it writable.
    if (readOnly)
        setMode(target, 0644);
}

// Starts the tests with a core application and no GUI, so nothing here may open a real window. The
// moc file included after it is needed because the Q_OBJECT class is defined in this source file
// and not in a header.
QTEST_GUILESS_MAIN(TestListModels)
#include "test_listmodels.moc"
