/*
 * Exercises DeliveryServices against real files: a scratch deliverable and a TEMP folder inside
 * one temporary folder that each test gets anew. Delivery kind, file code and document kind
 * together select a file, its folder and its DTD, and the tests follow these from the tables
 * through creating, copying and checking to reading. The pressed button and g_nConstDocKind are
 * shared state that a test must set before the calls that depend on them. ExpectBoxes holds the
 * message boxes a step should raise, so an empty one demands silence.
 */
#include "common/deliverytables.h"
#include "common/globals.h"
#include "construction_docs/filekinds.h"
#include "platform/environment.h"
#include "platform/error.h"
#include "platform/files.h"
#include "shell/deliveryservices.h"
#include "support/boxes.h"
#include "support/dtdcheck.h"
#include "support/environment.h"
#include "support/programdtds.h"
#include "support/scratch.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>

using namespace Qt::StringLiterals;

namespace {

// The save error box continues this text with the file's path, a line break and the reason with
// its number.
const QString kSaveFailure = u"ファイルの保存中にエラーが発生しました。\n"_s;
const QString kDisplayTitle = u"エラー:frmMain/OptHachu_Click"_s;

/// The DTD that the file's DOCTYPE names.
QString doctypeOf(const QString &file)
{
    // Only the first 200 bytes are searched. Latin-1 maps every byte to one character, so bytes of
    // another encoding cannot upset the match; without a DOCTYPE the result is an empty string.
    static const QRegularExpression doctype(QStringLiteral("<!DOCTYPE \\S+ SYSTEM \"([^\"]+)\""));
    return doctype.match(QString::fromLatin1(fileContent(file).left(200))).captured(1);
}

QStringList entriesOf(const QString &folder)
{
    // Hidden and system entries count too, so that a check for an empty folder overlooks nothing.
    // Sorting by name lets the list be compared with a literal one.
    return QDir(folder).entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot,
                                  QDir::Name);
}

} // namespace

class TestDeliveryServices : public QObject
{
    Q_OBJECT
private slots:
    void init();
    void cleanup();

    void tablesAgreeWithTheDocumentKinds();
    void createsEmptyFiles_data();
    void createsEmptyFiles();
    void createFailsWhenTheWriteFails();
    void writesNothingThroughALinkOutOfTheRoot();
    void testsFilesAndDtds();
    void copiesDtds();
    void makesSubfolders_data();
    void makesSubfolders();
    void preparesTheDisplayFolder();
    void displayFolderWithoutTemp();
    void refusesAStrangeDisplayFolder_data();
    void refusesAStrangeDisplayFolder();
    void preReads_data();
    void preReads();

private:
    /// A path below the root, and below the test's folder, with the system's separator.
    QString path(const QString &relative) const { return QDir::toNativeSeparators(m_root + relative); }
    QString temp(const QString &relative) const
    {
        return QDir::toNativeSeparators(m_temp->filePath(relative));
    }

    std::unique_ptr<QTemporaryDir> m_temp;
    // Ends with a separator: path() appends the relative name directly, and makesSubfolders cuts
    // this length off a full path to get "REPORT".
    QString m_root;
    // One object serves all the tests, so init has to set its root folder and pressed button again
    // each time.
    DeliveryServices m_services;
};

void TestDeliveryServices::init()
{
    resetGlobals();
    // Has to come before any call of temp(), which builds its paths from this folder.
    m_temp = std::make_unique<QTemporaryDir>();
    m_root = useScratchDeliverable(m_temp->path());
    m_services.setRootFolder(m_root);
    m_services.setPressedButton(kDesignServices);
    // SetTMPXMLDirectory puts its display folder below TEMP; pointing that into the test's folder
    // keeps the user's own temporary files out of it.
    qputenv("TEMP", QFile::encodeName(temp(u"temp"_s)));
    QVERIFY(QDir().mkpath(temp(u"temp"_s)));
}

void TestDeliveryServices::cleanup()
{
    // The program folder setting is process-wide and would outlast the test, so it is cleared
    // along with the temporary folder.
    platform::setProgramFolder(QString());
    m_temp.reset();
}

void TestDeliveryServices::tablesAgreeWithTheDocumentKinds()
{
    // Position of each document kind's folder in g_strConstFolders, where a folder is followed by
    // its ORG subfolder. The step is two except after kind 6: that one is at 12, DRAWINGF takes 14
    // and 15 without being a document kind, and kind 7 is at 16.
    const int folderEntries[kConstDocKindCount] = {0, 2, 4, 6, 8, 10, 12, 16, 18};
    for (int kind = 0; kind < kConstDocKindCount; ++kind) {
        const FileKindDef &def = fileKindDef(kind);
        const DeliveryPlace &place = constDocPlace(kind);
        QCOMPARE(place.folderName(), QString::fromUtf16(def.folderName));
        QCOMPARE(place.xmlFile(), QString::fromUtf16(def.xmlName));
        QCOMPARE(place.dtdFile(), QString::fromUtf16(def.dtdName));
        QCOMPARE(constFolderIndex(kind), folderEntries[kind]);
        QCOMPARE(g_strConstFolders[folderEntries[kind] + 1],
                 place.folderName() + platform::separator() + u"ORG"_s);
    }
    QCOMPARE(g_strConstFolders[14], u"DRAWINGF"_s);
    QCOMPARE(g_strDesignFolders, (QStringList{u"REPORT"_s, QDir::toNativeSeparators(u"REPORT/ORG"_s),
                                              u"DRAWING"_s, QDir::toNativeSeparators(u"DRAWING/ORG"_s)}));
    // The kinds run from 0 to 8, so 9 is the first one outside; it must throw and not read past
    // the table.
    QVERIFY_THROWS_EXCEPTION(platform::Error, constDocPlace(9));
    QCOMPARE(knownDtdNames().size(), 13);
}

void TestDeliveryServices::createsEmptyFiles_data()
{
    QTest::addColumn<int>("kind");
    QTest::addColumn<int>("code");
    QTest::addColumn<int>("docKind");
    QTest::addColumn<QString>("file");

    QTest::newRow("design index") << 0 << 0 << 0 << u"INDEX_D.XML"_s;
    QTest::newRow("design report") << 0 << 1 << 0 << u"REPORT/REPORT.XML"_s;
    QTest::newRow("design drawings") << 0 << 2 << 0 << u"DRAWING/DRAWING.XML"_s;
    QTest::newRow("construction index") << 1 << 0 << 0 << u"INDEX_C.XML"_s;
    QTest::newRow("construction drawings") << 1 << 2 << 0 << u"DRAWINGF/DRAWINGF.XML"_s;
    // Code 1 of a construction delivery stands for nine files, told apart by the document kind
    // alone. The rows come from the table, so their names and paths follow it.
    for (int docKind = 0; docKind < kConstDocKindCount; ++docKind) {
        const DeliveryPlace &place = constDocPlace(docKind);
        QTest::addRow("construction %s", qPrintable(place.folderName()))
            << 1 << 1 << docKind << place.folderName() + u'/' + place.xmlFile();
    }
}

void TestDeliveryServices::createsEmptyFiles()
{
    QFETCH(int, kind);
    QFETCH(int, code);
    QFETCH(int, docKind);
    QFETCH(QString, file);
    m_services.setPressedButton(kind);
    g_nConstDocKind = docKind;
    // The index files lie in the root itself, which an empty folder name marks from here on.
    const QString folder = file.contains(u'/') ? file.section(u'/', 0, 0) : QString();
    // fncCreateXML does not make the folder it writes to. The index passed here is the folder's
    // position in the table of its delivery kind, for example 14 for DRAWINGF.
    if (!folder.isEmpty())
        QVERIFY(m_services.fncMkUnderDir(path(folder), kind,
                                         kind == 0 ? g_strDesignFolders.indexOf(folder)
                                                   : g_strConstFolders.indexOf(folder)));
    ExpectBoxes boxes;
    QVERIFY(m_services.fncCreateXML(m_root, code));
    QVERIFY(boxes.verify());

    // Its DTD is the one that the table puts beside it, and the file passes it.
    const DeliveryPlace &place = folder.isEmpty() ? indexPlace(kind) : *placeOfFolder(folder);
    QCOMPARE(doctypeOf(path(file)), place.dtdFile());
    // The XML file alone is not enough: its DTD has not been copied yet.
    QVERIFY(!m_services.fncChkcmdOk2(code));
    // An index file has no folder name to give to fncCopyDTDFile, so its DTD is copied by full
    // path.
    if (folder.isEmpty())
        QVERIFY(
            m_services.fncCopyFile(DeliveryServices::dtdFolder() + place.dtdFile(), place.dtdPath(m_root)));
    else
        QVERIFY(m_services.fncCopyDTDFile(m_root, folder));
    QVERIFY(!folder.isEmpty() || m_services.fncChkcmdOk2(code));
    QVERIFY(folder.isEmpty() || m_services.fncChkDTDFile(m_root, folder));
    // With file and DTD in place the code passes, except for the construction documents: code 1
    // does not say which of the nine folders is meant, and fncChkDTDFile answers for them.
    QCOMPARE(m_services.fncChkcmdOk2(code), !(kind == 1 && code == 1));
    QString report;
    QVERIFY2(passesDtd(path(file), &report), qPrintable(report));
}

void TestDeliveryServices::createFailsWhenTheWriteFails()
{
    // One box for each failed write, in the order of the calls: 76 for the missing folder, 75 for
    // the folder that stands in the file's place.
    ExpectBoxes boxes{
        {kSaveFailure + path(u"REPORT/REPORT.XML"_s) + u"\nパスが見つかりません。( 76)"_s, controls::AnswerOk,
         u"エラー"_s},
        {kSaveFailure + path(u"INDEX_D.XML"_s) + u"\nパス名が無効です。( 75)"_s, controls::AnswerOk,
         u"エラー"_s},
    };
    // The folder is not there; a folder stands in the file's place; codes that name no file.
    QVERIFY(!m_services.fncCreateXML(m_root, 1));
    QVERIFY(QDir().mkpath(path(u"INDEX_D.XML"_s)));
    QVERIFY(!m_services.fncCreateXML(m_root, 0));
    // A code or a kind without a file writes nothing and is no failure.
    QVERIFY(m_services.fncCreateXML(m_root, 3));
    m_services.setPressedButton(2);
    QVERIFY(m_services.fncCreateXML(m_root, 0));
    QVERIFY(boxes.verify());
    // The one entry left is the folder made above, so neither the failed writes nor the calls
    // without a file created anything.
    QCOMPARE(entriesOf(m_root), QStringList{u"INDEX_D.XML"_s});
}

void TestDeliveryServices::writesNothingThroughALinkOutOfTheRoot()
{
    // A deliverable from outside: REPORT leads out of the root, DRAWING to a folder in it.
    const QString outside = temp(u"outside"_s);
    QVERIFY(QDir().mkpath(outside));
    QVERIFY(QDir().mkpath(path(u"real"_s)));
    REQUIRE_LINK(outside, path(u"REPORT"_s));
    REQUIRE_LINK(path(u"real"_s), path(u"DRAWING"_s));
    const QString dtd = DeliveryServices::dtdFolder() + u"REP_B02.DTD"_s;

    // Five calls are refused below, but only fncCreateXML shows a box; the copies and the folder
    // making just return false.
    ExpectBoxes boxes{{kSaveFailure + path(u"REPORT/REPORT.XML"_s) +
                           u"\n成果品フォルダの外へ通じるリンクには保存できません。( 75)"_s,
                       controls::AnswerOk, u"エラー"_s}};
    QVERIFY(!m_services.fncCreateXML(m_root, 1));
    QVERIFY(!m_services.fncCopyDTDFile(m_root, u"REPORT"_s));
    QVERIFY(!m_services.fncCopyFile(dtd, path(u"REPORT/ORG/X.DTD"_s)));
    // This path begins with the root's text and still leads out of it, so comparing prefixes would
    // not be enough to refuse it.
    QVERIFY(!m_services.fncCopyFile(dtd, path(u"../escaped.DTD"_s)));
    QVERIFY(!m_services.fncMkUnderDir(path(u"REPORT/ORG"_s), 0, 0));
    QVERIFY(boxes.verify());
    QVERIFY(entriesOf(outside).isEmpty());
    QVERIFY(!QFileInfo::exists(temp(u"escaped.DTD"_s)));

    // A link that stays in the root is the user's own arrangement.
    QVERIFY(m_services.fncCreateXML(m_root, 2));
    // The files must arrive in the link's target, real, under their usual names.
    QVERIFY(m_services.fncCopyDTDFile(m_root, u"DRAWING"_s));
    QVERIFY(QFileInfo::exists(path(u"real/DRAWING.XML"_s)));
    QVERIFY(QFileInfo::exists(path(u"real/DRAW_B02.DTD"_s)));
    // Outside the deliverable a copy goes where it is told.
    QVERIFY(m_services.fncCopyFile(dtd, QDir::toNativeSeparators(outside + u"/REP_B02.DTD"_s)));
}

void TestDeliveryServices::testsFilesAndDtds()
{
    writeFile(path(u"INDEX_D.XML"_s), "x");
    QVERIFY(!m_services.fncChkcmdOk2(0));
    writeFile(path(u"idxd_b02.dtd"_s), "x"); // names are found without regard to case
    QVERIFY(m_services.fncChkcmdOk2(0));
    // The same code 0 now means the construction index, which is not there, although the design
    // index is complete.
    m_services.setPressedButton(kConstructionWorks);
    QVERIFY(!m_services.fncChkcmdOk2(0));

    writeFile(path(u"MAINT/MAINT.XML"_s), "x");
    QVERIFY(!m_services.fncChkDTDFile(m_root, u"MAINT"_s));
    writeFile(path(u"MAINT/MNT_B02.DTD"_s), "x");
    QVERIFY(m_services.fncChkDTDFile(m_root, u"MAINT"_s));
    g_nConstDocKind = kMaint;
    QVERIFY(!m_services.fncChkcmdOk2(1)); // the document files are tested by folder
    // A folder name without a file and DTD of its own passes (names compare case included).
    QVERIFY(m_services.fncChkDTDFile(m_root, u"maint"_s));
    QVERIFY(m_services.fncChkDTDFile(m_root, u"ELSE"_s));
    QVERIFY(m_services.fncChkDTDFile(m_root, QString()));

    writeFile(path(u"DRAWINGF/DRAWINGF.XML"_s), "x");
    writeFile(path(u"DRAWINGF/DRAW_B02.DTD"_s), "x");
    QVERIFY(m_services.fncChkcmdOk2(2));
    // A code without a file fails this test, while fncCreateXML counts such a code as success.
    QVERIFY(!m_services.fncChkcmdOk2(7));
}

void TestDeliveryServices::copiesDtds()
{
    QVERIFY(QDir().mkpath(path(u"PLAN"_s)));
    // Old content in the target shows that the copy replaces an existing file, which QFile::copy
    // by itself would refuse to do.
    writeFile(path(u"PLAN/PLAN_B02.DTD"_s), "old");
    ExpectBoxes boxes;
    QVERIFY(m_services.fncCopyDTDFile(m_root, u"PLAN"_s));
    QCOMPARE(fileContent(path(u"PLAN/PLAN_B02.DTD"_s)), fileContent(shippedDtdFolder() + u"/PLAN_B02.DTD"_s));
    QVERIFY(m_services.fncCopyDTDFile(m_root, u"plan"_s));  // no DTD of its own: nothing to copy
    QVERIFY(!m_services.fncCopyDTDFile(m_root, u"MEET"_s)); // its folder is not there
    // Now the source is missing while the target still exists from the copy above; the copy must
    // fail, and again without a box.
    QVERIFY(QFile::remove(DeliveryServices::dtdFolder() + u"PLAN_B02.DTD"_s));
    QVERIFY(!m_services.fncCopyDTDFile(m_root, u"PLAN"_s));
    QVERIFY(boxes.verify());
}

void TestDeliveryServices::makesSubfolders_data()
{
    QTest::addColumn<QString>("dir"); ///< relative to the root
    QTest::addColumn<int>("kind");
    QTest::addColumn<int>("idx");
    QTest::addColumn<QStringList>("made");

    QTest::newRow("REPORT") << u"REPORT"_s << 0 << 0 << QStringList{u"REPORT"_s, u"REPORT/ORG"_s};
    QTest::newRow("DRAWINGF") << u"DRAWINGF"_s << 1 << 14 << QStringList{u"DRAWINGF"_s, u"DRAWINGF/ORG"_s};
    QTest::newRow("MAINT") << u"MAINT"_s << 1 << 16 << QStringList{u"MAINT"_s, u"MAINT/ORG"_s};
    // Index -1 makes every folder of the kind's table, here below the root itself because the
    // relative path is empty.
    QTest::newRow("whole design table")
        << QString() << 0 << -1 << QStringList{u"REPORT"_s, u"REPORT/ORG"_s, u"DRAWING"_s, u"DRAWING/ORG"_s};
    QTest::newRow("another kind") << u"REPORT"_s << 2 << 0 << QStringList();
    // OTHRS is entry 18 and its ORG folder 19, so no ORG entry follows index 19. The call reports
    // failure, yet the folder itself has been made and stays.
    QTest::newRow("an index past the table") << u"OTHRS"_s << 1 << 19 << QStringList{u"OTHRS"_s};
}

void TestDeliveryServices::makesSubfolders()
{
    QFETCH(QString, dir);
    QFETCH(int, kind);
    QFETCH(int, idx);
    QFETCH(QStringList, made);
    // Of the rows, only the one with kind 2 and the one with index 19 must fail; -1 counts as a
    // success.
    const bool succeeds = kind < 2 && idx < 19;
    QCOMPARE(m_services.fncMkUnderDir(path(dir), kind, idx), succeeds);
    for (const QString &folder : made)
        QVERIFY2(QFileInfo(path(folder)).isDir(), qPrintable(folder));
    QStringList all;
    // Collects every folder below the root, so one made in excess fails the comparison as much as
    // a missing one.
    QDirIterator it(m_root, QDir::Dirs | QDir::NoDotAndDotDot, QDirIterator::Subdirectories);
    while (it.hasNext())
        all << it.next().mid(m_root.size());
    all.sort();
    made.sort();
    QCOMPARE(all, made);
    // Once there, the folder is not made again and its ORG folder is left alone.
    if (succeeds && idx >= 0) {
        // After the sort the last name is the ORG folder, since "REPORT" comes before
        // "REPORT/ORG". With it gone, a second call that wrongly made it again would show.
        QVERIFY(QDir(path(made.last())).removeRecursively());
        QVERIFY(!m_services.fncMkUnderDir(path(dir), kind, idx));
        QVERIFY(!QFileInfo::exists(path(made.last())));
    }
}

void TestDeliveryServices::preparesTheDisplayFolder()
{
    const QString folder = temp(u"temp/tovraectemp"_s);
    ExpectBoxes boxes;
    QCOMPARE(m_services.SetTMPXMLDirectory(true), QDir::toNativeSeparators(folder + u"/temporary.xml"_s));
    // A text here gives the reason why privacy cannot be checked in this place. The other checks
    // still run, and the skip is left to the end of the test.
    const QString whyNotPrivate = whyNoPrivateFolder(m_temp->path());
    if (whyNotPrivate.isEmpty())
        QVERIFY2(isPrivateToUser(folder), qPrintable(permissionsOf(folder)));
    // Just the 13 DTDs: the returned temporary.xml is only a path, and the call does not create
    // that file.
    QCOMPARE(entriesOf(folder).size(), 13);
    for (const QString &dtd : knownDtdNames())
        QCOMPARE(fileContent(folder + u'/' + dtd), fileContent(shippedDtdFolder() + u'/' + dtd));
    // Each display replaces the copies.
    writeFile(folder + u"/REP_B02.DTD"_s, "changed");
    QCOMPARE(m_services.SetTMPXMLDirectory(true), QDir::toNativeSeparators(folder + u"/temporary.xml"_s));
    QCOMPARE(fileContent(folder + u"/REP_B02.DTD"_s), fileContent(shippedDtdFolder() + u"/REP_B02.DTD"_s));
    QVERIFY(boxes.verify());

    // A DTD missing from the program: one error box, and the display goes on.
    QVERIFY(QFile::remove(DeliveryServices::dtdFolder() + u"MEET_B02.DTD"_s));
    ExpectBoxes missing{{u"ファイルが見つかりません。( 53)"_s, controls::AnswerOk, kDisplayTitle}};
    QCOMPARE(m_services.SetTMPXMLDirectory(true), QDir::toNativeSeparators(folder + u"/temporary.xml"_s));
    QVERIFY(missing.verify());
    if (!whyNotPrivate.isEmpty())
        QSKIP(qPrintable(u"the folder's privacy was not checked: "_s + whyNotPrivate));
}

void TestDeliveryServices::displayFolderWithoutTemp()
{
    EnvironmentChange environment;
    // init has set TEMP, so it must go before the fallback can be seen.
    environment.unset("TEMP");
    // The user's own folder for temporary files, by every name that a system gives it: a
    // desktop session's runtime folder comes first where there is one.
    const QByteArray system = QFile::encodeName(temp(u"system"_s));
    // All three names lead to the same folder, so the expected path holds whichever of them the
    // system consults first.
    for (const char *name : {"XDG_RUNTIME_DIR", "TMPDIR", "TMP"})
        environment.set(name, system);
    QVERIFY(QDir().mkpath(temp(u"system"_s)));
    ExpectBoxes boxes;
    QCOMPARE(m_services.SetTMPXMLDirectory(true), temp(u"system/tovraectemp/temporary.xml"_s));
    QVERIFY(QFileInfo::exists(temp(u"system/tovraectemp/IDXD_B02.DTD"_s)));
    QVERIFY(boxes.verify());
}

void TestDeliveryServices::refusesAStrangeDisplayFolder_data()
{
    QTest::addColumn<QString>("what");
    QTest::addColumn<QString>("error");

    QTest::newRow("a link") << u"link"_s << u"シンボリックリンクのフォルダは使用できません。( 75)"_s;
    QTest::newRow("another user's") << u"foreign"_s << u"他のユーザーのフォルダは使用できません。( 70)"_s;
}

void TestDeliveryServices::refusesAStrangeDisplayFolder()
{
    QFETCH(QString, what);
    QFETCH(QString, error);
    const QString folder = temp(u"temp/tovraectemp"_s);
    const QString elsewhere = temp(u"elsewhere"_s);
    QVERIFY(QDir().mkpath(elsewhere));
    if (what == u"link") {
        REQUIRE_LINK(elsewhere, folder);
    } else {
        QVERIFY(QDir().mkpath(folder));
        // Giving a folder to another user usually needs special rights; the returned text says why
        // it did not work, and the row is then skipped.
        const QString whyNot = giveAway(folder);
        if (!whyNot.isEmpty())
            QSKIP(qPrintable(whyNot));
    }
    ExpectBoxes boxes{{error, controls::AnswerOk, kDisplayTitle}};
    // The path comes back in spite of the refusal, so the result alone does not tell a caller that
    // the folder was rejected.
    QCOMPARE(m_services.SetTMPXMLDirectory(true), QDir::toNativeSeparators(folder + u"/temporary.xml"_s));
    QVERIFY(boxes.verify());
    // No DTD may have been copied, neither through the link into its target nor into the other
    // user's folder.
    QVERIFY(entriesOf(elsewhere).isEmpty());
    QVERIFY(entriesOf(folder).isEmpty());
}

void TestDeliveryServices::preReads_data()
{
    // xmlKind is the numbering of ChkXmlAll; deliveryKind and code are what fncCreateXML needs for
    // the same file. The design index, for instance, is 4 for the one and 0 with 0 for the other.
    QTest::addColumn<int>("xmlKind");
    QTest::addColumn<int>("docKind");
    QTest::addColumn<int>("deliveryKind"); ///< of the empty file written first
    QTest::addColumn<int>("code");
    QTest::addColumn<QString>("file");

    QTest::newRow("construction index") << 1 << 0 << 1 << 0 << u"INDEX_C.XML"_s;
    QTest::newRow("report") << 2 << 0 << 0 << 1 << u"REPORT/REPORT.XML"_s;
    QTest::newRow("drawings") << 3 << 0 << 0 << 2 << u"DRAWING/DRAWING.XML"_s;
    QTest::newRow("design index") << 4 << 0 << 0 << 0 << u"INDEX_D.XML"_s;
    QTest::newRow("construction document") << 5 << 8 << 1 << 1 << u"OTHRS/OTHRS.XML"_s;
    QTest::newRow("as-built drawings") << 6 << 0 << 1 << 2 << u"DRAWINGF/DRAWINGF.XML"_s;
}

void TestDeliveryServices::preReads()
{
    QFETCH(int, xmlKind);
    QFETCH(int, docKind);
    QFETCH(int, deliveryKind);
    QFETCH(int, code);
    QFETCH(QString, file);

    // Missing: the reader says so.
    {
        ExpectBoxes boxes{
            {u"指定したファイルの読込みができません。\n"_s + path(file) + u"\nファイルが見つかりません。"_s,
             controls::AnswerOk, u"ファイルの読込み"_s}};
        // The button is still the design one from init, and the construction rows expect their own
        // file in the message all the same: ChkXmlAll goes by its arguments, not by the button.
        QVERIFY(!m_services.ChkXmlAll(xmlKind, docKind));
        QVERIFY(boxes.verify());
        // The flag must be down again after a failed read as well, or it would go on reporting a
        // check in progress.
        QVERIFY(!g_bInChkXmlAll);
    }
    // fncCreateXML, unlike the reader, takes its file from the pressed button and g_nConstDocKind,
    // so both are set first.
    m_services.setPressedButton(deliveryKind);
    g_nConstDocKind = docKind;
    if (file.contains(u'/'))
        QVERIFY(QDir().mkpath(path(file.section(u'/', 0, 0))));
    QVERIFY(m_services.fncCreateXML(m_root, code));
    {
        ExpectBoxes boxes;
        QVERIFY(m_services.ChkXmlAll(xmlKind, docKind));
        QVERIFY(boxes.verify());
    }
    const QByteArray content = fileContent(path(file));
    // A read-only file is still read with success; the only difference is the notice.
    setMode(path(file), 0444);
    {
        ExpectBoxes boxes{{u"読み取り専用ファイルです。"_s, controls::AnswerOk, u"確認"_s}};
        QVERIFY(m_services.ChkXmlAll(xmlKind, docKind));
        QVERIFY(boxes.verify());
    }
    QCOMPARE(fileContent(path(file)), content);
    // The kinds in the rows end at 6; 7 names no file and gives false.
    QVERIFY(!m_services.ChkXmlAll(7, 0));
}

QTEST_MAIN(TestDeliveryServices)
#include "test_deliveryservices.moc"
