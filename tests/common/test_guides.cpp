#include "common/associatedprogram.h"
#include "common/fileroutines.h"
#include "common/guides.h"
#include "common/programfolder.h"
#include "platform/associations.h"
#include "platform/environment.h"
#include "support/boxes.h"
#include "support/scratch.h"
#include "support/testdesktop.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

#include <optional>

using namespace Qt::StringLiterals;

/// A program folder with its settings file and guide index, and a desktop whose PDF
/// viewer and web browser are scripts that write down how they were started.
class TestGuides : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void init();
    void opensTheGuideAtItsPage();
    void reportsAViewerThatCannotStart();
    void doesNothingWithoutTheSettingsFile();
    void namesTheAssociatedProgram();
    void showsFilesInTheBrowser();
    void expandsEnvironmentReferences_data();
    void expandsEnvironmentReferences();
    void givesTheProgramFolder();

private:
    QTemporaryDir m_root;
    QString at(const QString &path) const { return m_root.filePath(path); }
    std::optional<TestDesktop> m_desktop;
};

void TestGuides::initTestCase()
{
    m_desktop.emplace(m_root.path());

    writeFile(at(u"prog/PDFFile/PdfSearch.ini"_s), "[DESIGN_GYOMU]\r\n"
                                                   "POINT_FILE1=YOURYOU 1.PDF\r\n"
                                                   "POINT_PAGE1= 12 \r\n"
                                                   "GUIDE_FILE1=guide.pdf\r\n"
                                                   "GUIDE_PAGE1=\r\n"
                                                   "[NO_VIEWER]\r\n"
                                                   "POINT_FILE1=guide.zzqq\r\n"
                                                   "POINT_PAGE1=3\r\n");
    writeFile(at(u"prog/PDFFile/youryou 1.pdf"_s), "%PDF-1.4\n");
    writeFile(at(u"prog/PDFFile/guide.pdf"_s), "%PDF-1.4\n");
    platform::setProgramFolder(QDir::toNativeSeparators(at(u"prog"_s)));
}

void TestGuides::init()
{
    m_desktop->chooseBrowser(true);
    writeFile(at(u"prog/TovraEC.ini"_s), "[Path]\r\nDTD=DTD\r\n");
}

void TestGuides::opensTheGuideAtItsPage()
{
    ExpectBoxes boxes;
    fOpenPdfManual(u"DESIGN_GYOMU"_s, u"POINT_FILE1"_s, u"POINT_PAGE1"_s);
    QCOMPARE(m_desktop->viewerStartedWith(),
             m_desktop->viewerArguments(at(u"prog/PDFFile/youryou 1.pdf"_s), u"12"_s));
    // Without a page, at the guide's start.
    fOpenPdfManual(u"design_gyomu"_s, u"GUIDE_FILE1"_s, u"GUIDE_PAGE1"_s);
    QCOMPARE(m_desktop->viewerStartedWith(), m_desktop->viewerArguments(at(u"prog/PDFFile/guide.pdf"_s), {}));
    QVERIFY(boxes.verify());
}

void TestGuides::reportsAViewerThatCannotStart()
{
    ExpectBoxes boxes{{u"ファイルが見つかりません。"_s, controls::AnswerOk, u"PDFオーペン失敗！"_s}};
    fOpenPdfManual(u"NO_VIEWER"_s, u"POINT_FILE1"_s, u"POINT_PAGE1"_s);
    QVERIFY(boxes.verify());
    QCOMPARE(boxes.shown().first().icon, controls::Icon::None);
}

void TestGuides::doesNothingWithoutTheSettingsFile()
{
    QVERIFY(QFile::remove(at(u"prog/TovraEC.ini"_s)));
    ExpectBoxes boxes; // the viewer lookup would fail with a box
    fOpenPdfManual(u"NO_VIEWER"_s, u"POINT_FILE1"_s, u"POINT_PAGE1"_s);
    QVERIFY(boxes.verify());
}

void TestGuides::namesTheAssociatedProgram()
{
    ExpectBoxes boxes;
    QString name;
    QCOMPARE(GetApplicationName(u"/data/REPORT/ORG/PLAN01.PDF"_s, name, true), 0);
    QCOMPARE(name, m_desktop->viewerName()); // " [version]" where the system keeps one
    QString path;
    QCOMPARE(GetAplicationPath(u"a.b/PLAN01.pdf"_s, path), 0);
    QCOMPARE(path, m_desktop->viewer());

    name = path = u"unchanged"_s;
    QCOMPARE(GetApplicationName(u"/data/REPORT/README"_s, name, true), 0);
    QCOMPARE(GetAplicationPath(u"README"_s, path), 0);
    QCOMPARE(GetApplicationName(u"PLAN01.zzqq"_s, name, true), platform::kAssociationNotFound);
    QCOMPARE(GetAplicationPath(u"PLAN01.zzqq"_s, path), platform::kAssociationNotFound);
    QCOMPARE(name, u"unchanged"_s);
    QCOMPARE(path, u"unchanged"_s);
    QCOMPARE(GetFileVersionString(m_desktop->viewer()), m_desktop->viewerVersion());
    QVERIFY(boxes.verify());
}

void TestGuides::showsFilesInTheBrowser()
{
    writeFile(at(u"temp/tovraectemp/temporary.xml"_s), "<a/>");
    QVERIFY(fDisplayXml(QDir::toNativeSeparators(at(u"TEMP/TovraECtemp/temporary.xml"_s))));
    QCOMPARE(m_desktop->browserStartedWith(),
             m_desktop->browserArguments(at(u"temp/tovraectemp/temporary.xml"_s)));
    m_desktop->chooseBrowser(false);
    QVERIFY(!fShowInBrowser(at(u"temp/tovraectemp/temporary.xml"_s)));
}

void TestGuides::expandsEnvironmentReferences_data()
{
    qputenv("VELMORA_A", "/opt/a");
    qputenv("VELMORA_B", "b b");
    qunsetenv("VELMORA_UNSET");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("expanded");
    QTest::newRow("at the start") << u"%VELMORA_A%/bin/view"_s << u"/opt/a/bin/view"_s;
    QTest::newRow("two, side by side") << u"%VELMORA_A%%VELMORA_B%!"_s << u"/opt/ab b!"_s;
    QTest::newRow("unset is empty") << u"x%VELMORA_UNSET%y"_s << u"xy"_s;
    QTest::newRow("no closing sign") << u"%VELMORA_A%/x %VELMORA_A"_s << u"/opt/a/x %VELMORA_A"_s;
    QTest::newRow("lone sign stays") << u"100%"_s << u"100%"_s;
    QTest::newRow("no reference") << u"/usr/bin/okular"_s << u"/usr/bin/okular"_s;
}

void TestGuides::expandsEnvironmentReferences()
{
    QFETCH(QString, text);
    QFETCH(QString, expanded);
    QCOMPARE(ExpandEnvString(text), expanded);
}

void TestGuides::givesTheProgramFolder()
{
    QCOMPARE(fAppPath(), QDir::toNativeSeparators(at(u"prog/"_s)));
    QCOMPARE(settingsFilePath(), QDir::toNativeSeparators(at(u"prog/TovraEC.ini"_s)));
    QVERIFY(settingsFileExists());
    const QString root = QDir::toNativeSeparators(QDir::rootPath());
    platform::setProgramFolder(root);
    QCOMPARE(fAppPath(), root);
    platform::setProgramFolder(QDir::toNativeSeparators(at(u"prog/"_s)));
    QCOMPARE(fAppPath(), QDir::toNativeSeparators(at(u"prog/"_s)));
}

QTEST_GUILESS_MAIN(TestGuides)
#include "test_guides.moc"
