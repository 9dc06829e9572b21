/*
 * Writes small Shift_JIS files, reads them with readCodeFile and compares the records, the return
 * value and the error box. When a read fails, the records completed before the fault stay in the
 * table; what the table held before the call is gone in either case.
 */
#include "common/codefile.h"
#include "platform/codepage.h"
#include "support/boxes.h"

#include <QFile>
#include <QTemporaryDir>
#include <QTest>

using namespace Qt::StringLiterals;

class TestCodeFile : public QObject
{
    Q_OBJECT
private slots:
    void readsRecords_data()
    {
        QTest::addColumn<QString>("content");
        QTest::addColumn<QStringList>("records"); // "number|name|key" each
        QTest::addColumn<QString>("box");         // "" when the whole file is read
        // Quotes keep the comma inside a name, blanks around a plain field are dropped, and
        // nothing after the last comma gives an empty key.
        QTest::newRow("three lines") << QStringLiteral(
                                            "1,設計,A\r\n2,\"積算, 見積\",B\r\n  3 ,  工事監理  ,\r\n")
                                     << QStringList{u"1|設計|A"_s, u"2|積算, 見積|B"_s, u"3|工事監理|"_s}
                                     << QString();
        // A record is three fields and not one line: the first three lines make record 1, whose
        // number 01 is stored as 1.
        QTest::newRow("fields across line ends, no final line end")
            << QStringLiteral("01\n①髙～\n\"K\"  \n2,b,c") << QStringList{u"1|①髙～|K"_s, u"2|b|c"_s}
            << QString();
        QTest::newRow("empty file") << QString() << QStringList{} << QString();
        QTest::newRow("number that is none")
            << QStringLiteral("1,a,b\r\nx,c,d\r\n") << QStringList{u"1|a|b"_s}
            << QStringLiteral("型が一致しません。( 13)");
        // Record 2 has no third field, so it is not kept, while record 1 is.
        QTest::newRow("record cut short")
            << QStringLiteral("1,a,b\r\n2,c") << QStringList{u"1|a|b"_s}
            << QStringLiteral("ファイルの終わりを越えて入力しようとしました。( 62)");
    }
    void readsRecords()
    {
        QFETCH(QString, content);
        QFETCH(QStringList, records);
        QFETCH(QString, box);
        QTemporaryDir folder;
        const QString path = folder.filePath(QStringLiteral("業務種別.txt"));
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(platform::toSjis(content));
        file.close();

        ExpectBoxes boxes;
        if (!box.isEmpty())
            boxes.expect({box, controls::AnswerOk, QStringLiteral("エラー:fFrmStyle")});
        // The old record shows whether the table is replaced or only added to.
        QList<CodeRecord> table{{u"old"_s, u"old"_s, u"old"_s}};
        QCOMPARE(readCodeFile(path, table), box.isEmpty());
        QVERIFY(boxes.verify());
        QStringList read;
        for (const CodeRecord &r : table)
            read.append(r.codeNo + u'|' + r.codeName + u'|' + r.codeKey);
        QCOMPARE(read, records);
    }

    void missingFileGivesTheErrorBox()
    {
        QTemporaryDir folder;
        ExpectBoxes boxes{{QStringLiteral("ファイルが見つかりません。( 53)"), controls::AnswerOk,
                           QStringLiteral("エラー:fFrmStyle")}};
        // No record can be read here, and the old one must be gone all the same.
        QList<CodeRecord> table{{u"old"_s, u"old"_s, u"old"_s}};
        QVERIFY(!readCodeFile(folder.filePath(QStringLiteral("code/none.txt")), table));
        QVERIFY(table.isEmpty());
        QVERIFY(boxes.verify());
    }
};

QTEST_GUILESS_MAIN(TestCodeFile)
#include "test_codefile.moc"
