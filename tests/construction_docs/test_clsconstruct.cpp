// What only the construction document model does: its table of nine kinds, a kind
// outside the table, and the save of every kind at once.

#include "construction_docs/clsconstruct.h"
#include "platform/files.h"
#include "support/boxes.h"
#include "support/scratch.h"

#include <QDir>
#include <QTemporaryDir>
#include <QTest>

using namespace Qt::StringLiterals;

// Drives clsConstruct models without any window: the starting kind or one chosen beforehand
// decides the names, the bytes and the success of a read or save. Files go to a temporary folder
// made for the case, and the message boxes a case should see are listed in ExpectBoxes before the
// call and settled with verify after it. A kind's number is also its place in the rows and folder
// lists, so their order matters.
class TestClsConstruct : public QObject
{
    Q_OBJECT
private slots:
    void kindTable_data();
    void kindTable();
    void kindOutside_data();
    void kindOutside();
    void startsAsPlan();
    void savesEveryKind_data();
    void savesEveryKind();
    void savesEveryKindIntoMissingFolders();
};

void TestClsConstruct::kindTable_data()
{
    QTest::addColumn<int>("kind");
    QTest::addColumn<QString>("xmlName");
    QTest::addColumn<QString>("folderName");
    QTest::addColumn<QString>("dtdName");
    // In each row the folder is the XML name without its extension, but the DTD stem follows no
    // such rule: MATERIAL gives MTRL and MAINT gives MNT, while PLAN and MEET stay whole. The DTD
    // names therefore have to be spelled out.
    QTest::newRow("plan") << 0 << u"PLAN.XML"_s << u"PLAN"_s << u"PLAN_B02.DTD"_s;
    QTest::newRow("schedule") << 1 << u"SCHEDULE.XML"_s << u"SCHEDULE"_s << u"SCHD_B02.DTD"_s;
    QTest::newRow("meet") << 2 << u"MEET.XML"_s << u"MEET"_s << u"MEET_B02.DTD"_s;
    QTest::newRow("material") << 3 << u"MATERIAL.XML"_s << u"MATERIAL"_s << u"MTRL_B02.DTD"_s;
    QTest::newRow("process") << 4 << u"PROCESS.XML"_s << u"PROCESS"_s << u"PROC_B02.DTD"_s;
    QTest::newRow("inspect") << 5 << u"INSPECT.XML"_s << u"INSPECT"_s << u"INSP_B02.DTD"_s;
    QTest::newRow("salvage") << 6 << u"SALVAGE.XML"_s << u"SALVAGE"_s << u"SLVG_B02.DTD"_s;
    QTest::newRow("maint") << 7 << u"MAINT.XML"_s << u"MAINT"_s << u"MNT_B02.DTD"_s;
    QTest::newRow("othrs") << 8 << u"OTHRS.XML"_s << u"OTHRS"_s << u"OTHR_B02.DTD"_s;
}

void TestClsConstruct::kindTable()
{
    QFETCH(int, kind);
    QFETCH(QString, xmlName);
    QFETCH(QString, folderName);
    QFETCH(QString, dtdName);
    clsConstruct model;
    // The kind is set through saveXmlKind here, while the other cases use fileKind; the names read
    // back show that this way selects the table row too.
    model.saveXmlKind(kind);
    QCOMPARE(model.xmlName(), xmlName);
    QCOMPARE(model.folderName(), folderName);
    QCOMPARE(model.dtdName(), dtdName);
    QVERIFY(model.existOrg());
}

void TestClsConstruct::kindOutside_data()
{
    QTest::addColumn<int>("kind");
    // The numbers next to both ends of the table, whose rows run from 0 to 8.
    QTest::newRow("9") << 9;
    QTest::newRow("-1") << -1;
}

// The kind's properties throw error 9, the read fails without a word and the save shows
// its failure; the documents stay.
void TestClsConstruct::kindOutside()
{
    QFETCH(int, kind);
    QTemporaryDir dir;
    const QString path = dir.filePath(u"PLAN.XML"_s);
    clsConstruct model;
    // Saved while the model still has its starting kind, so that a good file exists which the
    // failing calls below could damage.
    QVERIFY(model.saveXml(path));
    // Changed only after the save, so memory and file now differ: a read that replaced the
    // documents would lose this title, and a save that wrote anyway would change the bytes.
    model.documents()[0].values[kTitle] = u"資料"_s;
    model.fileKind(kind);
    for (const auto &property : {&clsConstruct::xmlName, &clsConstruct::folderName, &clsConstruct::dtdName}) {
        try {
            (model.*property)();
            // QFAIL leaves the test function, so a property that returns normally never gets as
            // far as the read and the save.
            QFAIL("no error");
        } catch (const platform::Error &error) {
            QCOMPARE(error.number(), 9);
        }
    }
    const QByteArray old = fileContent(path);
    // One entry covers the two failing calls below. %1 takes the path just as saveXml receives it,
    // and the number in the brackets is the one the properties throw.
    ExpectBoxes boxes{
        {u"ファイルの保存中にエラーが発生しました。\n%1\nインデックスが有効範囲にありません。( 9)"_s.arg(
             path),
         controls::AnswerOk, u"エラー"_s}};
    QVERIFY(!model.readXml(path));
    QVERIFY(!model.saveXml(path));
    QVERIFY(boxes.verify());
    QCOMPARE(fileContent(path), old);
    QCOMPARE(model.documents()[0].values[kTitle], u"資料"_s);
}

void TestClsConstruct::startsAsPlan()
{
    clsConstruct model;
    // No kind is chosen first, so the plandata root and its DTD name come from the starting kind.
    const QByteArray bytes = model.xmlBytes();
    QVERIFY(
        bytes.contains("<!DOCTYPE plandata SYSTEM \"PLAN_B02.DTD\">\r\n<plandata DTD_version=\"02\">\r\n"));
    // The text closes with an empty line: one CR LF ends the closing tag's line and a second
    // follows it.
    QVERIFY(bytes.endsWith("</plandata>\r\n\r\n"));
}

void TestClsConstruct::savesEveryKind_data()
{
    QTest::addColumn<QString>("suffix");
    // The suffix goes behind the root, and the test puts two blanks in front of it in each row.
    // With a slash as separator, the last row turns /tmp/x into two blanks, /tmp/x/ and two more
    // blanks, which must still lead to the folders under /tmp/x.
    QTest::newRow("without separator") << QString();
    QTest::newRow("with separator") << QString(platform::separator());
    QTest::newRow("between blanks") << platform::separator() + u"  "_s;
}

// Every kind's file in its folder under the root, with the same documents; the current
// kind stays.
void TestClsConstruct::savesEveryKind()
{
    QFETCH(QString, suffix);
    QTemporaryDir dir;
    // In the order of the kinds, because the loop below looks up folders[kind].
    const QStringList folders{u"PLAN"_s,    u"SCHEDULE"_s, u"MEET"_s,  u"MATERIAL"_s, u"PROCESS"_s,
                              u"INSPECT"_s, u"SALVAGE"_s,  u"MAINT"_s, u"OTHRS"_s};
    for (const QString &folder : folders)
        QVERIFY(QDir(dir.path()).mkdir(folder));
    ExpectBoxes boxes;
    clsConstruct model;
    // Not the starting kind, so a save that ended by going back to kind 0 would show up as
    // PLAN.XML below.
    model.fileKind(kMeet);
    model.documents()[0].values[kTitle] = u"資料"_s;
    QVERIFY(model.saveAllXml(u"  "_s + QDir::toNativeSeparators(dir.path()) + suffix));
    QCOMPARE(model.xmlName(), u"MEET.XML"_s);
    for (int kind = 0; kind < kConstDocKindCount; ++kind) {
        // A new model for each file, so the title can only have come from the disk.
        clsConstruct each;
        each.fileKind(kind);
        const QString path = dir.filePath(folders[kind] + u"/"_s + each.xmlName());
        QVERIFY2(each.readXml(path), qPrintable(path));
        QCOMPARE(each.documents()[0].values[kTitle], u"資料"_s);
    }
    QVERIFY(boxes.verify());
}

void TestClsConstruct::savesEveryKindIntoMissingFolders()
{
    QTemporaryDir dir;
    // MAINT is kind 7, with missing folders before and after it in the table. Its file shows that
    // one failure does not end the whole save.
    QVERIFY(QDir(dir.path()).mkdir(u"MAINT"_s));
    ExpectBoxes boxes;
    // The eight other kinds in table order, one box each; a single failure is enough to make the
    // whole save return false.
    for (const QString &folder :
         {u"PLAN/PLAN.XML"_s, u"SCHEDULE/SCHEDULE.XML"_s, u"MEET/MEET.XML"_s, u"MATERIAL/MATERIAL.XML"_s,
          u"PROCESS/PROCESS.XML"_s, u"INSPECT/INSPECT.XML"_s, u"SALVAGE/SALVAGE.XML"_s, u"OTHRS/OTHRS.XML"_s})
        boxes.expect({u"ファイルの保存中にエラーが発生しました。\n%1\nパスが見つかりません。( 76)"_s.arg(
                          QDir::toNativeSeparators(dir.filePath(folder))),
                      controls::AnswerOk, u"エラー"_s});
    clsConstruct model;
    // The root as the system writes it, as the folder dialog gives it.
    QVERIFY(!model.saveAllXml(QDir::toNativeSeparators(dir.path())));
    QVERIFY(boxes.verify());
    QVERIFY(QFile::exists(dir.filePath(u"MAINT/MAINT.XML"_s)));
}

QTEST_GUILESS_MAIN(TestClsConstruct)
#include "test_clsconstruct.moc"
