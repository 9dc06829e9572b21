// The data shipped in the program folder: every code list reads whole, and each entry
// passes the check of the item it is written into, so that picking from a list never
// gives the user a fault to mend. The files keep the bytes the program expects.

#include "common/codefile.h"
#include "common/programfolder.h"
#include "common/settings.h"
#include "construction_docs/clsconstruct.h"
#include "construction_index/constructionindex.h"
#include "design_index/designindex.h"
#include "design_report/clsreport.h"
#include "drawing/clsdraw.h"
#include "platform/codepage.h"
#include "platform/environment.h"
#include "support/boxes.h"

#include <QDir>
#include <QFile>
#include <QSet>
#include <QTest>

#include <vector>

using namespace Qt::StringLiterals;

namespace {

const QString kDataFolder = QStringLiteral(VELMORA_DATA_FOLDER);

/// A list entry written into a comma-separated item is one piece of it; each piece is
/// checked against this many bytes instead of the item's whole length.
constexpr int kPieceLength = 128;

/// One item that a field of a list's records fills.
struct Target {
    const ItemTable *items;
    QString element;
    bool piece = false; ///< the entry becomes one piece of a comma-separated value
};

/// One code list and where the program writes its records.
struct CodeList {
    QString file;
    std::vector<Target> name;
    std::vector<Target> key; ///< empty: the key is only a link, not written anywhere
};

/// The models whose item tables the lists fill.
struct Models {
    clsIndexD design;
    clsIndexC construction;
    clsReport report;
    clsDraw drawing;
    clsConstruct documents;
};

std::vector<CodeList> codeLists()
{
    static const Models m;
    const ItemTable *design = &m.design.items();
    const ItemTable *construction = &m.construction.items();
    std::vector<CodeList> lists = {
        {u"業務種別.txt"_s, {{design, u"業務種別"_s, true}}, {}},
        {u"発注機関コード.txt"_s,
         {{design, u"発注者名称"_s}, {construction, u"発注者名称"_s}},
         {{design, u"発注者コード"_s}, {construction, u"発注者コード"_s}}},
        {u"工事業種.txt"_s, {{construction, u"工事業種"_s}}, {}},
        {u"工事種別.txt"_s, {{construction, u"工種"_s, true}}, {}},
        {u"工法型式.txt"_s, {{construction, u"工法型式"_s, true}}, {}},
        {u"設計_報告書_大分類.txt"_s, {{&m.report.items(), u"資料大分類"_s}}, {}},
        {u"設計_報告書_小分類.txt"_s, {{&m.report.items(), u"資料小分類"_s}}, {}},
        {u"図面種類.txt"_s, {{&m.drawing.items(), u"図面種類"_s}}, {}},
        {u"図面尺度.txt"_s, {{&m.drawing.items(), u"図面尺度"_s}}, {}},
        {u"工事種別※2.txt"_s, {{&m.drawing.items(), u"工事種別"_s, true}}, {}},
    };
    for (int kind = 0; kind < kConstDocKindCount; ++kind)
        lists.push_back(
            {u"工事_報告書_大分類_%1.txt"_s.arg(kind), {{&m.documents.items(), u"資料大分類"_s}}, {}});
    return lists;
}

/// The records of a list; a list that cannot be read shows the error box, which fails
/// the test.
QList<CodeRecord> readList(const QString &file)
{
    ExpectBoxes boxes;
    QList<CodeRecord> table;
    fReadCodeFile(u"code/"_s + file, table);
    boxes.verify();
    return table;
}

/// Why the text fails the item, or an empty text when it passes.
QString fault(const QString &text, const Target &target)
{
    int index = 0;
    while (index < target.items->size() && target.items->item(index).elementName() != target.element)
        ++index;
    if (index == target.items->size())
        return u"no item "_s + target.element;
    const ItemDef &item = target.items->item(index);
    const int limit = target.piece ? kPieceLength : target.items->maxLength(index);
    if (text.trimmed().isEmpty())
        return u"empty"_s;
    if (const int at = fChkCharKind(text, item.kind))
        return u"character %1 not allowed in %2"_s.arg(at).arg(target.element);
    if (platform::sjisLength(text) > limit)
        return u"%1 bytes, more than the %2 of %3"_s.arg(platform::sjisLength(text))
            .arg(limit)
            .arg(target.element);
    // A comma would split the entry into two pieces when the choices are joined.
    if (target.piece && text.contains(u','))
        return u"a comma in a piece of "_s + target.element;
    return {};
}

} // namespace

class TestCodeLists : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase() { platform::setProgramFolder(kDataFolder); }
    void cleanupTestCase() { platform::setProgramFolder({}); }

    void everyEntryFitsItsItem_data()
    {
        QTest::addColumn<int>("list");
        const std::vector<CodeList> lists = codeLists();
        for (std::size_t i = 0; i < lists.size(); ++i)
            QTest::newRow(lists[i].file.toUtf8().constData()) << int(i);
    }
    void everyEntryFitsItsItem()
    {
        QFETCH(int, list);
        const CodeList use = codeLists()[std::size_t(list)];
        const QList<CodeRecord> table = readList(use.file);
        QVERIFY(!table.isEmpty());
        QSet<QString> names;
        for (const CodeRecord &record : table) {
            const QString where = record.codeNo + u": "_s + record.codeName;
            // The editors' drop-down lists leave out records without a key.
            QVERIFY2(!record.codeKey.isEmpty(), qPrintable(where));
            QVERIFY2(!names.contains(record.codeName), qPrintable(where + u" twice"_s));
            names.insert(record.codeName);
            for (const auto &[targets, text] :
                 {std::pair{&use.name, record.codeName}, std::pair{&use.key, record.codeKey}}) {
                for (const Target &target : *targets) {
                    const QString why = fault(text, target);
                    QVERIFY2(why.isEmpty(), qPrintable(where + u": "_s + why));
                }
            }
            // The picker shows key "：" name and splits the choice there again.
            if (!use.key.empty())
                QVERIFY2(!(record.codeKey + record.codeName).contains(u'：'), qPrintable(where));
        }
    }

    void everyListIsKnown()
    {
        QStringList known;
        for (const CodeList &use : codeLists())
            known.append(use.file);
        QStringList shipped = QDir(kDataFolder + u"/code"_s).entryList(QDir::Files);
        known.sort();
        shipped.sort();
        QCOMPARE(shipped, known);
    }

    void subcategoriesBelongToCategories()
    {
        QSet<QString> categories;
        for (const CodeRecord &record : readList(u"設計_報告書_大分類.txt"_s))
            categories.insert(record.codeKey);
        QSet<QString> used;
        for (const CodeRecord &record : readList(u"設計_報告書_小分類.txt"_s)) {
            QVERIFY2(categories.contains(record.codeKey), qPrintable(record.codeName));
            used.insert(record.codeKey);
        }
        QCOMPARE(used, categories);
    }

    void eachDocumentKindHasOneCategory()
    {
        // A blank row is filled with the list's whole text, which only works for one entry.
        for (int kind = 0; kind < kConstDocKindCount; ++kind)
            QCOMPARE(readList(u"工事_報告書_大分類_%1.txt"_s.arg(kind)).size(), 1);
    }

    void settingsNameTheShippedDtdFolder()
    {
        const QString dtd = fGetIniString(u"Path"_s, u"DTD"_s, {}, settingsFilePath());
        QCOMPARE(dtd, u"DTD"_s);
        QVERIFY(!QDir(kDataFolder + u'/' + dtd).entryList({u"*.DTD"_s}, QDir::Files).isEmpty());
        for (const QString &key : {u"LastOpen"_s, u"LastFileOpen"_s})
            QCOMPARE(fGetIniString(u"Path"_s, key, u"absent"_s, settingsFilePath()), QString());
        for (const QString &key : {u"OrderCode"_s, u"OrderName"_s, u"ContractorCode"_s, u"ContractorName"_s})
            QCOMPARE(fGetIniString(u"Param"_s, key, u"absent"_s, settingsFilePath()), QString());
    }

    void filesAreShiftJisWithCrLf_data()
    {
        QTest::addColumn<QString>("path");
        QTest::newRow("TovraEC.ini") << kDataFolder + u"/TovraEC.ini"_s;
        const QDir code(kDataFolder + u"/code"_s);
        for (const QString &file : code.entryList(QDir::Files))
            QTest::newRow(file.toUtf8().constData()) << code.filePath(file);
    }
    void filesAreShiftJisWithCrLf()
    {
        QFETCH(QString, path);
        QFile file(path);
        QVERIFY(file.open(QIODevice::ReadOnly));
        const QByteArray bytes = file.readAll();
        QVERIFY(platform::fromSjis(bytes).has_value());
        QVERIFY(bytes.endsWith("\r\n"));
        QCOMPARE(bytes.count('\n'), bytes.count("\r\n"));
        QCOMPARE(bytes.count('\r'), bytes.count("\r\n"));
    }
};

QTEST_GUILESS_MAIN(TestCodeLists)
#include "test_codelists.moc"
