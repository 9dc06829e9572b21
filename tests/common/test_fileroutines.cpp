#include "common/fileroutines.h"
#include "platform/error.h"
#include "support/boxes.h"
#include "support/fixtures.h"
#include "support/scratch.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

using namespace Qt::StringLiterals;

namespace {

void sparseFile(const QString &path, qint64 size = 1)
{
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    QVERIFY(file.resize(size)); // sparse: no disk space taken
}

/// A file whose name holds the wildcards * and ?; false where the system forbids such names.
bool makeWildcardFile(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::WriteOnly);
}

} // namespace

class TestFileRoutines : public QObject
{
    Q_OBJECT
private slots:
    void init();
    void findsNormalFilesOnly_data();
    void findsNormalFilesOnly();
    void testsReadOnly();
    void takesFileNames_data();
    void takesFileNames();
    void sizesFolders_data();
    void sizesFolders();
    void deletesFoldersButNotLinkedOnes();
    void reportsAFailedDelete();
    void comparesEnds();

private:
    std::unique_ptr<QTemporaryDir> m_dir;
    QString at(const QString &name) const { return m_dir->filePath(name); }
    bool m_wildcardFile = false;
    QString m_whyNoLink;
};

void TestFileRoutines::init()
{
    m_dir = std::make_unique<QTemporaryDir>();
    QVERIFY(QDir().mkpath(at(u"REPORT/ORG"_s)));
    sparseFile(at(u"REPORT/Report.pdf"_s));
    m_wildcardFile = makeWildcardFile(at(u"REPORT/a*b?.pdf"_s));
    sparseFile(at(u"REPORT/.hidden.pdf"_s));
    sparseFile(at(u"REPORT/ro.pdf"_s));
    setMode(at(u"REPORT/ro.pdf"_s), 0444);
    m_whyNoLink = makeLink(at(u"REPORT/Report.pdf"_s), at(u"REPORT/link.pdf"_s));
}

void TestFileRoutines::findsNormalFilesOnly_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<bool>("exists");
    QTest::newRow("as spelled") << u"REPORT/Report.pdf"_s << true;
    QTest::newRow("other case") << u"report/REPORT.PDF"_s << true;
    QTest::newRow("read-only") << u"REPORT/ro.pdf"_s << true;
    QTest::newRow("star taken literally") << u"REPORT/*.pdf"_s << false;
    QTest::newRow("question mark taken literally") << u"REPORT/Report.pd?"_s << false;
    QTest::newRow("name holding star and question mark") << u"REPORT/A*B?.PDF"_s << true;
    QTest::newRow("folder") << u"REPORT/ORG"_s << false;
    QTest::newRow("hidden") << u"REPORT/.hidden.pdf"_s << false;
    QTest::newRow("link") << u"REPORT/link.pdf"_s << false;
    QTest::newRow("ends with dot") << u"REPORT/."_s << false;
    QTest::newRow("missing") << u"REPORT/none.pdf"_s << false;
    QTest::newRow("empty name") << u"REPORT/"_s << false;
}

void TestFileRoutines::findsNormalFilesOnly()
{
    QFETCH(QString, name);
    QFETCH(bool, exists);
    if (name.contains(u'*') && exists && !m_wildcardFile)
        QSKIP("the system forbids * and ? in file names");
    if (name.contains(u"link"_s) && !m_whyNoLink.isEmpty())
        QSKIP(qPrintable(m_whyNoLink));
    QCOMPARE(fFileExists(at(name)), exists);
}

void TestFileRoutines::testsReadOnly()
{
    ExpectBoxes boxes{{u"読み取り専用ファイルです。"_s, controls::AnswerOk, u"確認"_s},
                      {u"読み取り専用ファイルです。"_s, controls::AnswerOk, u"確認"_s}};
    QVERIFY(fIsWritable(at(u"report/report.pdf"_s)));
    QVERIFY(fChkReadOnly(at(u"REPORT/Report.pdf"_s)));
    QVERIFY(!fIsWritable(at(u"REPORT/RO.pdf"_s)));
    QVERIFY(!fChkReadOnly(at(u"REPORT/ro.pdf"_s)));
    QVERIFY(!fIsWritable(at(u"REPORT/none.pdf"_s)));
    QVERIFY(!fChkReadOnly(at(u"REPORT/none.pdf"_s)));
    QVERIFY(boxes.verify());
    QVERIFY(fIsDriveReady(u"/"_s));
}

void TestFileRoutines::takesFileNames_data()
{
    QTest::addColumn<QString>("path");
    QTest::addColumn<QString>("name");
    QTest::newRow("file") << u"/root/REPORT/ORG/DRAW01.DWG"_s << u"DRAW01.DWG"_s;
    QTest::newRow("folder with separator") << u"/root/REPORT/"_s << u"REPORT/"_s;
    QTest::newRow("no separator") << u"REPORT.XML"_s << u"REPORT.XML"_s;
    QTest::newRow("root") << u"/"_s << u"/"_s;
}

void TestFileRoutines::takesFileNames()
{
    QFETCH(QString, path);
    QFETCH(QString, name);
    // Written with "/" here, as the system writes paths there.
    QCOMPARE(fGetFileName(QDir::toNativeSeparators(path)), QDir::toNativeSeparators(name));
}

void TestFileRoutines::sizesFolders_data()
{
    QTest::addColumn<qint64>("bytes");
    QTest::addColumn<QString>("megabytes");
    QTest::newRow("empty") << qint64(0) << u"0.00"_s;
    QTest::newRow("rounded") << qint64(1048576 * 3 / 2 + 5243) << u"1.51"_s;
    QTest::newRow("thousand") << qint64(1048576) * 1234 + 1048576 / 2 << u"1,234.50"_s;
    QTest::newRow("above 2 GB") << (qint64(3) << 30) << u"3,072.00"_s;
    QTest::newRow("above 4 GB") << qint64(1048576) * 12345 + 1048576 * 67 / 100 + 1 << u"12,345.67"_s;
}

void TestFileRoutines::sizesFolders()
{
    QFETCH(qint64, bytes);
    QFETCH(QString, megabytes);
    const QString folder = at(u"sized"_s);
    QVERIFY(QDir().mkpath(folder + u"/sub/.deep"_s));
    sparseFile(folder + u"/sub/.deep/big.bin"_s, bytes);
    // Where the system makes no links the size is checked without one.
    const QString whyNoLink = makeLink(at(u"REPORT"_s), folder + u"/linked"_s);
    if (!whyNoLink.isEmpty())
        qInfo("%s", qPrintable(whyNoLink));
    QCOMPARE(fFolderSize(folder), bytes);
    QCOMPARE(fFolderSizeMB(folder + u"/"_s), megabytes);
    QCOMPARE(fFolderSizeMB(at(u"missing"_s)), QString());
    QVERIFY_THROWS_EXCEPTION(platform::Error, fFolderSize(at(u"missing"_s)));
}

void TestFileRoutines::deletesFoldersButNotLinkedOnes()
{
    ExpectBoxes boxes;
    QTemporaryDir outside;
    sparseFile(outside.filePath(u"keep.pdf"_s));
    REQUIRE_LINK(outside.path(), at(u"REPORT/ORG/outside"_s));
    setMode(at(u"REPORT/ORG"_s), 0555);
    fDeleteFolder(at(u"report/"_s));
    QVERIFY(!QFileInfo::exists(at(u"REPORT"_s)));
    QVERIFY(QFileInfo::exists(outside.filePath(u"keep.pdf"_s)));
    QVERIFY(boxes.verify());
}

void TestFileRoutines::reportsAFailedDelete()
{
    ExpectBoxes boxes{{u"パスが見つかりません。"_s, controls::AnswerOk, u"フォルダ削除失敗！"_s}};
    fDeleteFolder(at(u"missing"_s));
    QVERIFY(boxes.verify());
    QCOMPARE(boxes.shown().first().icon, controls::Icon::None);
    QCOMPARE(boxes.shown().first().buttons, controls::Buttons::Ok);
}

void TestFileRoutines::comparesEnds()
{
    QVERIFY(fEndsWith(u"INDEX_D.XML"_s, u".XML"_s));
    QVERIFY(!fEndsWith(u"INDEX_D.XML"_s, u".xml"_s));
    QVERIFY(fEndsWith(u"x"_s, QString()));
    QVERIFY(!fEndsWith(u"ML"_s, u"XML"_s));
}

QTEST_GUILESS_MAIN(TestFileRoutines)
#include "test_fileroutines.moc"
