/*
 * Exercises the file layer on real files: saving, copying, deleting, listing, measuring and
 * finding entries whatever the case of their names. Each test works in a fresh temporary folder
 * made by init, brings it into a known state with the scratch helpers, calls the platform function
 * and then looks at the disk through Qt or the helpers. Failures are expected as an Error with a
 * certain number or text, and the folder is often compared with a listing taken beforehand to show
 * that nothing was left behind. What lies behind a link must survive whatever is done to the link.
 */
#include "platform/files.h"
#include "support/scratch.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

#include <functional>

using namespace platform;

namespace {

// Hidden and system entries are included, because a leftover temporary file such as
// ".vm0123456789abcdef.tmp" has a leading dot and would be missed on POSIX otherwise. Sorting by
// name makes two listings comparable.
QStringList entries(const QString &folder)
{
    return QDir(folder).entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot,
                                  QDir::Name);
}

} // namespace

class TestFiles : public QObject
{
    Q_OBJECT
private slots:
    void init();
    void replacesAndKeepsPermissions();
    void refusesReadOnlyAndLinks_data();
    void refusesReadOnlyAndLinks();
    void leavesNoStrayFileOnFailure();
    void removesWhatAnAbandonedSaveLeft();
    void writesOverAnotherSpelling();
    void findsNamesWithoutCase();
    void tellsKindsOfEntries();
    void listsByKind();
    void sizesAbove2GbWithoutFollowingLinks();
    void deletesTreeButNotWhatLinksPointTo_data();
    void deletesTreeButNotWhatLinksPointTo();
    void walksNoJunction();
    void keepsAFileThatAnotherProgramHolds();
    void handlesJapaneseNamesAndBlanks();
    void removesFilesOnly();
    void makesFolders();
    void copiesFiles();
    void keepsPrivateFoldersPrivate();
    void resolvesRealPaths();

private:
    // Replaced by init before every test function and every data row; destroying the old object
    // removes its folder, so no test sees the files of another.
    std::unique_ptr<QTemporaryDir> m_dir;
    /// A path below the test's folder, with the system's separator.
    QString path(const QString &name) const { return QDir::toNativeSeparators(m_dir->filePath(name)); }
    QString root() const { return QDir::toNativeSeparators(m_dir->path()); }
};

void TestFiles::init()
{
    // The assignment destroys the previous folder, so a test must release whatever it holds open
    // in there before it ends.
    m_dir = std::make_unique<QTemporaryDir>();
    QVERIFY(m_dir->isValid());
}

void TestFiles::replacesAndKeepsPermissions()
{
    const QString file = path(QStringLiteral("a.xml"));
    replaceFile(file, "new file");
    QCOMPARE(fileContent(file), QByteArray("new file"));
    const QString fresh = permissionsOf(file);
    restrictPermissions(file);
    const QString restricted = permissionsOf(file);
    // Without this difference the later comparison would pass even if replaceFile gave the file
    // default permissions.
    QVERIFY(restricted != fresh);
    replaceFile(file, QByteArray("second\r\n\x82\xa0"));
    QCOMPARE(fileContent(file), QByteArray("second\r\n\x82\xa0"));
    QCOMPARE(permissionsOf(file), restricted);
    // Empty content must leave an existing empty file, not the old bytes and not a missing file.
    replaceFile(file, "");
    QCOMPARE(fileContent(file), QByteArray());
    QCOMPARE(readFile(file), QByteArray());
    // The listing includes hidden names, so a temporary file left by any of the three saves would
    // show up here.
    QCOMPARE(entries(m_dir->path()), QStringList{QStringLiteral("a.xml")});
}

// The rows differ in the message expected; the error number is the same for all of them and stands
// in the test itself. A dangling link must be refused as a link, not treated as a free name.
void TestFiles::refusesReadOnlyAndLinks_data()
{
    QTest::addColumn<QString>("kind");
    QTest::addColumn<QString>("description");
    QTest::newRow("read-only") << QStringLiteral("readonly")
                               << QStringLiteral("読み取り専用ファイルには保存できません。");
    QTest::newRow("link") << QStringLiteral("link")
                          << QStringLiteral("シンボリックリンクには保存できません。");
    QTest::newRow("dangling link") << QStringLiteral("dangling")
                                   << QStringLiteral("シンボリックリンクには保存できません。");
    QTest::newRow("folder") << QStringLiteral("folder") << QStringLiteral("パス名が無効です。");
}

void TestFiles::refusesReadOnlyAndLinks()
{
    QFETCH(QString, kind);
    QFETCH(QString, description);
    const QString outside = path(QStringLiteral("outside.xml"));
    const QString target = path(QStringLiteral("target.xml"));
    // Made for every row, though just the "link" row points to it, so that the content check at
    // the end holds without a special case.
    writeFile(outside, "outside");
    if (kind == u"readonly") {
        writeFile(target, "old");
        setMode(target, 0444);
    } else if (kind == u"link") {
        REQUIRE_LINK(outside, target);
    } else if (kind == u"dangling") {
        REQUIRE_LINK(path(QStringLiteral("nowhere.xml")), target);
    } else {
        QVERIFY(QDir().mkdir(target));
    }
    // Taken after the target is set up, so that any difference later comes from the refused save
    // alone.
    const QStringList before = entries(m_dir->path());
    try {
        replaceFile(target, "new");
        // QFAIL returns from the test function, so a save that wrongly succeeds ends here and the
        // checks below are not reached.
        QFAIL("written");
    } catch (const Error &e) {
        QCOMPARE(e.description(), description);
        QCOMPARE(e.number(), int(kErrPathAccess));
    }
    QCOMPARE(entries(m_dir->path()), before);
    QCOMPARE(fileContent(outside), QByteArray("outside"));
    if (kind == u"readonly")
        QCOMPARE(fileContent(target), QByteArray("old"));
    // Following the dangling link would have created the file it names, so the absence of that
    // file shows that the link was not written through.
    if (kind == u"dangling")
        QVERIFY(!QFile::exists(path(QStringLiteral("nowhere.xml"))));
}

void TestFiles::leavesNoStrayFileOnFailure()
{
    const QString file = path(QStringLiteral("a.xml"));
    writeFile(file, "old content");
    const QStringList before = entries(m_dir->path());
    try {
        // The source is missing, so neither "b.xml" nor a temporary file may appear; the
        // comparison with the earlier listing covers both.
        copyFile(file + QStringLiteral("-missing"), path(QStringLiteral("b.xml")));
        QFAIL("copied a missing file");
    } catch (const Error &e) {
        QCOMPARE(e.number(), int(kErrFileNotFound));
    }
    try {
        replaceFile(path(QStringLiteral("no/such/folder/a.xml")), "x");
        QFAIL("written into a missing folder");
    } catch (const Error &e) {
        QCOMPARE(e.number(), int(kErrPathNotFound));
    }
    QCOMPARE(entries(m_dir->path()), before);

    {
        // Lives for this block alone. The save of 5000 bytes goes beyond the 100 allowed and has
        // to be reported as a full disk, with the old file untouched.
        const WriteLimit limit(100);
        if (!limit.whyNotLimited().isEmpty())
            QSKIP(qPrintable(limit.whyNotLimited()));
        try {
            replaceFile(file, QByteArray(5000, 'x'));
            QFAIL("written beyond the limit");
        } catch (const Error &e) {
            QCOMPARE(e.number(), int(kErrDiskFull));
        }
    }
    QCOMPARE(entries(m_dir->path()), before);
    QCOMPARE(fileContent(file), QByteArray("old content"));
}

void TestFiles::removesWhatAnAbandonedSaveLeft()
{
    // What a save cut short leaves goes with the next save into the folder; files that only
    // look alike stay, and so does the file of a save still in progress.
    const QString file = path(QStringLiteral("a.xml"));
    writeFile(file, "old");
    // The pattern recognised as a leftover is ".vm", 16 hexadecimal digits and ".tmp".
    const QString abandoned = path(QStringLiteral(".vm0123456789abcdef.tmp"));
    const QString inProgress = path(QStringLiteral(".vmfedcba9876543210.tmp"));
    // Near misses of that pattern: the first has 4 digits instead of 16, the second has 16
    // characters but ends in "g", which is no hexadecimal digit, and the third lacks the prefix.
    const QStringList alike = {QStringLiteral(".vm0123.tmp"), QStringLiteral(".vm0123456789abcdeg.tmp"),
                               QStringLiteral("x.tmp")};
    for (const QString &name : alike)
        writeFile(path(name), "mine");
    writeFile(abandoned, "cut short");
    writeFile(inProgress, "being written");
    {
        const HeldOpen held(inProgress);
        replaceFile(file, "new");
        QVERIFY(!QFile::exists(abandoned));
        // Where the file cannot be held open, nothing marks it as in use and it has to go like the
        // abandoned one; so it is expected to exist exactly when the hold succeeded.
        QCOMPARE(QFile::exists(inProgress), held.whyNotHeld().isEmpty());
    }
    QCOMPARE(fileContent(file), QByteArray("new"));
    for (const QString &name : alike)
        QCOMPARE(fileContent(path(name)), QByteArray("mine"));
}

void TestFiles::writesOverAnotherSpelling()
{
    QVERIFY(QDir().mkdir(path(QStringLiteral("Report"))));
    writeFile(path(QStringLiteral("Report/report.xml")), "old");
    // Both the folder and the file are spelled differently from the disk. On a disk that tells
    // case apart, a save that took the path literally would fail or make a second file; the
    // listing below must still show the one old name.
    replaceFile(path(QStringLiteral("REPORT/REPORT.XML")), "new");
    QCOMPARE(entries(path(QStringLiteral("Report"))), QStringList{QStringLiteral("report.xml")});
    QCOMPARE(fileContent(path(QStringLiteral("Report/report.xml"))), QByteArray("new"));
    QCOMPARE(readFile(path(QStringLiteral("report/Report.Xml"))), QByteArray("new"));
}

void TestFiles::findsNamesWithoutCase()
{
    QVERIFY(QDir().mkpath(path(QStringLiteral("Drawing/ORG"))));
    writeFile(path(QStringLiteral("Drawing/ORG/Plan.pdf")), "");
    // On a disk that ignores case this opens "Plan.pdf" again, so the folder holds two entries
    // instead of three.
    writeFile(path(QStringLiteral("Drawing/ORG/plan.PDF")), "");
    writeFile(path(QStringLiteral("Drawing/ORG/Only.txt")), "");
    QCOMPARE(resolveCase(path(QStringLiteral("DRAWING/org/ONLY.TXT"))),
             path(QStringLiteral("Drawing/ORG/Only.txt")));
    // An exact spelling wins over the first of the others (where a disk holds both).
    if (entries(path(QStringLiteral("Drawing/ORG"))).size() == 3)
        QCOMPARE(resolveCase(path(QStringLiteral("drawing/org/plan.PDF"))),
                 path(QStringLiteral("Drawing/ORG/plan.PDF")));
    // A trailing separator is kept in the result.
    QCOMPARE(resolveCase(path(QStringLiteral("drawing/org/"))), path(QStringLiteral("Drawing/ORG/")));
    // One part that cannot be found, here the middle one, makes the whole result empty; the parts
    // that were found are not returned.
    QCOMPARE(resolveCase(path(QStringLiteral("drawing/none/plan.pdf"))), QString());
    QCOMPARE(findEntry(path(QStringLiteral("drawing")), QStringLiteral("Org")), QStringLiteral("ORG"));
    QCOMPARE(findEntry(path(QStringLiteral("drawing")), QStringLiteral("ORX")), QString());
    // A missing folder gives the same empty answer as a missing name, not an exception.
    QCOMPARE(findEntry(path(QStringLiteral("missing")), QStringLiteral("ORG")), QString());
}

void TestFiles::tellsKindsOfEntries()
{
    writeFile(path(QStringLiteral("File.txt")), "x");
    writeFile(path(QStringLiteral(".hidden")), "x");
    makeHidden(path(QStringLiteral(".hidden")));
    QVERIFY(QDir().mkdir(path(QStringLiteral("Sub"))));

    QCOMPARE(entryKind(path(QStringLiteral("file.TXT"))), EntryKind::File);
    QCOMPARE(entryKind(path(QStringLiteral("sub"))), EntryKind::Folder);
    QCOMPARE(entryKind(path(QStringLiteral("none"))), EntryKind::Missing);
    QVERIFY(isNormalFile(path(QStringLiteral("FILE.txt"))));
    // A hidden file is still a file to entryKind and listFolder, but not a normal one.
    QVERIFY(!isNormalFile(path(QStringLiteral(".hidden"))));
    QVERIFY(isHidden(path(QStringLiteral(".hidden"))));
    QVERIFY(!isHidden(path(QStringLiteral("File.txt"))));
    QVERIFY(!isNormalFile(path(QStringLiteral("Sub"))));
    QVERIFY(isFolder(path(QStringLiteral("SUB/"))));

    setMode(path(QStringLiteral("File.txt")), 0444);
    QCOMPARE(readOnlyAttribute(path(QStringLiteral("file.txt"))), std::optional<bool>(true));
    // Mode 0200 allows writing but not reading: the write permission decides, so the file is not
    // read-only although its content cannot be read.
    setMode(path(QStringLiteral("File.txt")), 0200);
    QCOMPARE(readOnlyAttribute(path(QStringLiteral("File.txt"))), std::optional<bool>(false));
    // A missing entry gives no value, which callers must keep apart from false.
    QCOMPARE(readOnlyAttribute(path(QStringLiteral("none"))), std::nullopt);

    REQUIRE_LINK(path(QStringLiteral("File.txt")), path(QStringLiteral("link.txt")));
    REQUIRE_LINK(path(QStringLiteral("Sub")), path(QStringLiteral("linkdir")));
    // entryKind reports the link itself and not its target, and it finds the link under another
    // spelling too.
    QCOMPARE(entryKind(path(QStringLiteral("LINK.txt"))), EntryKind::Link);
    QVERIFY(!isNormalFile(path(QStringLiteral("link.txt"))));
    QVERIFY(!isFolder(path(QStringLiteral("linkdir"))));
    // The attribute of a link is that of what it leads to.
    setMode(path(QStringLiteral("File.txt")), 0444);
    QCOMPARE(readOnlyAttribute(path(QStringLiteral("link.txt"))), std::optional<bool>(true));
}

void TestFiles::listsByKind()
{
    writeFile(path(QStringLiteral("a.txt")), "x");
    writeFile(path(QStringLiteral(".b")), "x");
    makeHidden(path(QStringLiteral(".b")));
    QVERIFY(QDir().mkdir(path(QStringLiteral("Sub"))));
    REQUIRE_LINK(path(QStringLiteral("Sub")), path(QStringLiteral("link")));
    // Results with several names are sorted before comparing, so the tests demand no particular
    // order from listFolder.
    auto sorted = [](QStringList names) {
        names.sort();
        return names;
    };
    QCOMPARE(sorted(listFolder(root(), ListFilter::Files)),
             (QStringList{QStringLiteral(".b"), QStringLiteral("a.txt")}));
    // The link to "Sub" is absent here and from the files above; it appears in the unfiltered list
    // alone. Code that walks folders through this filter therefore does not enter links.
    QCOMPARE(listFolder(root() + separator(), ListFilter::Folders), QStringList{QStringLiteral("Sub")});
    // The sort goes by character code, which puts "." before capitals and capitals before small
    // letters: ".b", "Sub", "a.txt", "link".
    QCOMPARE(sorted(listFolder(root())), (QStringList{QStringLiteral(".b"), QStringLiteral("Sub"),
                                                      QStringLiteral("a.txt"), QStringLiteral("link")}));
    QVERIFY_THROWS_EXCEPTION(Error, listFolder(path(QStringLiteral("none"))));
}

void TestFiles::sizesAbove2GbWithoutFollowingLinks()
{
    // A second temporary folder, so that what the links lead to lies outside the tree being
    // measured.
    QTemporaryDir outside;
    writeFile(outside.filePath(QStringLiteral("big")), QByteArray(1000, 'x'));
    QVERIFY(QDir().mkpath(path(QStringLiteral("tree/sub"))));
    QFile sparse(path(QStringLiteral("tree/sub/sparse.bin")));
    QVERIFY(sparse.open(QIODevice::WriteOnly));
    // Sets a length of 3,221,225,472 bytes, above the 2,147,483,647 that a signed 32-bit number
    // can hold, without writing data. The LL suffix matters: 3 << 30 would overflow an int.
    QVERIFY(sparse.resize(3LL << 30));
    sparse.close();
    writeFile(path(QStringLiteral("tree/.hidden")), "12345");
    makeHidden(path(QStringLiteral("tree/.hidden")));
    // The 5 extra bytes are the hidden file, so hidden entries count.
    QCOMPARE(folderSize(path(QStringLiteral("TREE/"))), (3LL << 30) + 5);
    QVERIFY_THROWS_EXCEPTION(Error, folderSize(path(QStringLiteral("none"))));
    REQUIRE_LINK(QDir::toNativeSeparators(outside.path()), path(QStringLiteral("tree/out")));
    REQUIRE_LINK(QDir::toNativeSeparators(outside.filePath(QStringLiteral("big"))),
                 path(QStringLiteral("tree/big")));
    // The same sum as before the links were added: the 1000 bytes of "big", reachable through both
    // links, must not be counted.
    QCOMPARE(folderSize(path(QStringLiteral("TREE/"))), (3LL << 30) + 5);
}

void TestFiles::deletesTreeButNotWhatLinksPointTo_data()
{
    QTest::addColumn<bool>("linked");
    QTest::addColumn<LinkKind>("kind");
    // The kind is not used in this row; the column just needs some value.
    QTest::newRow("no link") << false << LinkKind::Symbolic;
    QTest::newRow("symbolic links") << true << LinkKind::Symbolic;
    QTest::newRow("junction") << true << LinkKind::Junction;
}

void TestFiles::deletesTreeButNotWhatLinksPointTo()
{
    QFETCH(bool, linked);
    QFETCH(LinkKind, kind);
    QTemporaryDir outside;
    const QString outsideFolder = QDir::toNativeSeparators(outside.path());
    writeFile(outside.filePath(QStringLiteral("keep.txt")), "keep");
    QVERIFY(QDir().mkpath(path(QStringLiteral("Tree/sub/deep"))));
    writeFile(path(QStringLiteral("Tree/sub/deep/ro.txt")), "x");
    setMode(path(QStringLiteral("Tree/sub/deep/ro.txt")), 0444);
    // On POSIX a name can be removed only from a folder with write permission, so this mode stops
    // a plain removal of "ro.txt". The read-only file itself is the obstacle on Windows.
    // deleteTree has to overcome both.
    setMode(path(QStringLiteral("Tree/sub/deep")), 0555);
    if (linked) {
        REQUIRE_LINK(outsideFolder, path(QStringLiteral("Tree/sub/out")), kind);
        // A junction can lead to a folder but not to a file, so the link to "keep.txt" is made for
        // symbolic links alone.
        if (kind == LinkKind::Symbolic)
            REQUIRE_LINK(QDir::toNativeSeparators(outside.filePath(QStringLiteral("keep.txt"))),
                         path(QStringLiteral("Tree/keep")));
    }

    // Another spelling and a trailing separator, both of which deleteTree must accept.
    deleteTree(path(QStringLiteral("tree/")));
    QCOMPARE(entries(m_dir->path()), QStringList());
    // Shows that the links inside the tree were removed as links: descending into "out" would have
    // deleted this file.
    QCOMPARE(fileContent(outside.filePath(QStringLiteral("keep.txt"))), QByteArray("keep"));

    if (linked) {
        // A link given as the folder goes, and only the link.
        REQUIRE_LINK(outsideFolder, path(QStringLiteral("linked")), kind);
        deleteTree(path(QStringLiteral("linked")));
        QCOMPARE(entries(m_dir->path()), QStringList());
        QCOMPARE(entries(outside.path()), QStringList{QStringLiteral("keep.txt")});
    }

    try {
        deleteTree(path(QStringLiteral("none")));
        QFAIL("deleted a missing folder");
    } catch (const Error &e) {
        QCOMPARE(e.number(), int(kErrPathNotFound));
    }
}

void TestFiles::walksNoJunction()
{
    QTemporaryDir outside;
    writeFile(outside.filePath(QStringLiteral("big")), QByteArray(1000, 'x'));
    // The folder "tree" does not exist yet; the test relies on writeFile to make it.
    writeFile(path(QStringLiteral("tree/a.txt")), "12345");
    REQUIRE_LINK(QDir::toNativeSeparators(outside.path()), path(QStringLiteral("tree/out")),
                 LinkKind::Junction);
    QCOMPARE(entryKind(path(QStringLiteral("tree/OUT"))), EntryKind::Link);
    QVERIFY(!isFolder(path(QStringLiteral("tree/out"))));
    // The junction is neither a folder nor a file to the filters, although the system lets
    // programs enter it like a folder.
    QCOMPARE(listFolder(path(QStringLiteral("tree")), ListFilter::Folders), QStringList());
    QCOMPARE(listFolder(path(QStringLiteral("tree")), ListFilter::Files),
             QStringList{QStringLiteral("a.txt")});
    // Just the 5 bytes of "a.txt"; walking through the junction would give 1005.
    QCOMPARE(folderSize(path(QStringLiteral("tree"))), 5);
    QVERIFY_THROWS_EXCEPTION(Error, requirePrivateFolder(path(QStringLiteral("tree/out"))));
}

void TestFiles::keepsAFileThatAnotherProgramHolds()
{
    const QString file = path(QStringLiteral("Tree/INDEX_D.XML"));
    writeFile(file, "old");
    const QStringList before = entries(path(QStringLiteral("Tree")));
    {
        const HeldOpen held(file);
        if (!held.whyNotHeld().isEmpty())
            QSKIP(qPrintable(held.whyNotHeld()));
        // Each lambda has a type of its own, so both are wrapped in std::function to go through
        // one loop and meet the same checks.
        for (const auto &attempt :
             {std::function<void()>([&] { replaceFile(file, "new"); }),
              std::function<void()>([&] { deleteTree(path(QStringLiteral("Tree"))); })}) {
            try {
                attempt();
                QFAIL("the held file was changed");
            } catch (const Error &e) {
                QCOMPARE(e.boxText(), QStringLiteral("ファイルは他のプログラムが使用中です。( 70)"));
            }
            // After a failed save no temporary file may remain, and after a failed deletion the
            // held file must still be there under its name.
            QCOMPARE(entries(path(QStringLiteral("Tree"))).join(u','), before.join(u','));
            QCOMPARE(fileContent(file), QByteArray("old"));
        }
    }
    // The same save succeeds once the hold has ended, which shows that the open file was the sole
    // obstacle and that the failed attempts left nothing in the way.
    replaceFile(file, "new");
    QCOMPARE(fileContent(file), QByteArray("new"));
}

void TestFiles::handlesJapaneseNamesAndBlanks()
{
    const QString folder = path(QStringLiteral("電子 成果品"));
    makeFolder(folder);
    // Has to follow the folder above it, because makeFolder makes one level at a time.
    makeFolder(path(QStringLiteral("電子 成果品/報告 書")));
    const QString file = path(QStringLiteral("電子 成果品/報告 書/図面 一覧.xml"));
    replaceFile(file, "\x82\xa0");
    copyFile(file, path(QStringLiteral("電子 成果品/写し ①.xml")));
    QCOMPARE(readFile(path(QStringLiteral("電子 成果品/写し ①.XML"))), QByteArray("\x82\xa0"));
    QCOMPARE(resolveCase(path(QStringLiteral("電子 成果品/報告 書/図面 一覧.XML"))), file);
    QVERIFY(isNormalFile(file));
    QCOMPARE(listFolder(folder, ListFilter::Folders), QStringList{QStringLiteral("報告 書")});
    // The original and its copy hold 2 bytes each, one in the subfolder and one beside it, so the
    // sum is 4.
    QCOMPARE(folderSize(folder), 4);
    // The result carries no trailing separator even though the argument does.
    QCOMPARE(realPath(path(QStringLiteral("電子 成果品/報告 書/"))),
             QDir::toNativeSeparators(QDir(path(QStringLiteral("電子 成果品/報告 書"))).canonicalPath()));
    deleteTree(folder);
    QCOMPARE(entries(m_dir->path()), QStringList());
}

void TestFiles::removesFilesOnly()
{
    const QString readOnly = path(QStringLiteral("Doc/INDEX_D.XML"));
    const QString folder = path(QStringLiteral("Doc/IN"));
    writeFile(readOnly, "x");
    setMode(readOnly, 0444);
    QVERIFY(QDir().mkpath(folder));
    removeFile(path(QStringLiteral("doc/index_d.xml"))); // any spelling, read-only or not
    QVERIFY(!QFile::exists(readOnly));
    // A file already gone and a folder get the same error number, so a caller cannot tell the two
    // apart by it.
    for (const QString &missing : {readOnly, folder}) {
        try {
            removeFile(missing);
            QFAIL("removed what is no file");
        } catch (const Error &e) {
            QCOMPARE(e.number(), int(kErrFileNotFound));
        }
    }
    QVERIFY(QFileInfo(folder).isDir());

    const QString target = path(QStringLiteral("target.xml"));
    writeFile(target, "kept");
    REQUIRE_LINK(target, path(QStringLiteral("Doc/link.xml")));
    // Removes the link alone; its target keeps its content, as the last check shows.
    removeFile(path(QStringLiteral("Doc/link.xml")));
    QCOMPARE(entryKind(path(QStringLiteral("Doc/link.xml"))), EntryKind::Missing);
    QCOMPARE(fileContent(target), QByteArray("kept"));
}

void TestFiles::makesFolders()
{
    makeFolder(path(QStringLiteral("Report")));
    QVERIFY(isFolder(path(QStringLiteral("Report"))));
    // The parent is given in another spelling and must be found as "Report"; on a disk that tells
    // case apart, a second folder "report" would be wrong.
    makeFolder(path(QStringLiteral("report/ORG/")));
    QVERIFY(isFolder(path(QStringLiteral("Report/ORG"))));
    // An existing folder is an error, even under another spelling, so callers that accept one have
    // to check first.
    QVERIFY_THROWS_EXCEPTION(Error, makeFolder(path(QStringLiteral("REPORT"))));
    // Missing parents are not made along the way.
    QVERIFY_THROWS_EXCEPTION(Error, makeFolder(path(QStringLiteral("none/sub"))));
}

void TestFiles::copiesFiles()
{
    writeFile(path(QStringLiteral("a.dtd")), "<!ELEMENT a>");
    writeFile(path(QStringLiteral("B.DTD")), "old");
    // Restricts the old target before the copy, so that the last check can tell its permissions
    // from those of the source, which was written with the defaults.
    restrictPermissions(path(QStringLiteral("B.DTD")));
    const QString restricted = permissionsOf(path(QStringLiteral("B.DTD")));
    // Source and target both differ in case from the disk: "a.dtd" is read and "B.DTD" is
    // overwritten.
    copyFile(path(QStringLiteral("A.DTD")), path(QStringLiteral("b.dtd")));
    QCOMPARE(fileContent(path(QStringLiteral("B.DTD"))), QByteArray("<!ELEMENT a>"));
    QCOMPARE(permissionsOf(path(QStringLiteral("B.DTD"))), restricted);
}

// Covers two functions with different duties: makePrivateFolder creates a folder and refuses an
// existing one, while requirePrivateFolder accepts an existing folder of the user, closes it to
// others if needed, and creates nothing.
void TestFiles::keepsPrivateFoldersPrivate()
{
    const QString own = path(QStringLiteral("own"));
    makePrivateFolder(own);
    QVERIFY2(isPrivateToUser(own), qPrintable(permissionsOf(own)));
    requirePrivateFolder(own);
    QVERIFY2(isPrivateToUser(own), qPrintable(permissionsOf(own)));
    QVERIFY_THROWS_EXCEPTION(Error, makePrivateFolder(own));

    // An own folder that others may enter is closed to them.
    const QString open = path(QStringLiteral("open"));
    makeFolder(open);
    openToEveryone(open);
    // Confirms that the folder really is open now; otherwise the check after requirePrivateFolder
    // would prove nothing.
    QVERIFY(!isPrivateToUser(open));
    requirePrivateFolder(open + separator());
    QVERIFY2(isPrivateToUser(open), qPrintable(permissionsOf(open)));

    writeFile(path(QStringLiteral("file")), "x");
    for (const char *name : {"file", "missing"}) {
        const QString target = path(QString::fromLatin1(name));
        QVERIFY_THROWS_EXCEPTION(Error, requirePrivateFolder(target));
    }

    // A folder of another user: the system's own, or one given away.
    QString whyNot;
    const QString foreign = foreignFolder(root(), whyNot);
    if (foreign.isEmpty()) {
        // A note instead of QSKIP, because skipping would leave the function and drop the link
        // checks below.
        qInfo("%s", qPrintable(whyNot));
    } else {
        try {
            requirePrivateFolder(foreign);
            QFAIL("another user's folder was taken");
        } catch (const Error &e) {
            // Another user's folder has an error number of its own to expect, whereas the file,
            // the missing path and the link are just required to throw.
            QCOMPARE(e.number(), int(kErrPermission));
        }
    }

    const QString other = path(QStringLiteral("other"));
    makeFolder(other);
    openToEveryone(other);
    REQUIRE_LINK(other, path(QStringLiteral("link")));
    QVERIFY_THROWS_EXCEPTION(Error, requirePrivateFolder(path(QStringLiteral("link"))));
    QVERIFY(!isPrivateToUser(other)); // the link's target was left alone
}

void TestFiles::resolvesRealPaths()
{
    makeFolder(path(QStringLiteral("Real")));
    makeFolder(path(QStringLiteral("Real/Sub")));
    // The expected path comes from canonicalPath and not from the test's own path, since the
    // temporary folder may itself lie behind a link.
    const QString real = QDir::toNativeSeparators(QDir(path(QStringLiteral("Real/Sub"))).canonicalPath());
    QCOMPARE(realPath(path(QStringLiteral("REAL/sub/"))), real);
    REQUIRE_LINK(path(QStringLiteral("Real")), path(QStringLiteral("via")));
    QCOMPARE(realPath(path(QStringLiteral("VIA/sub/"))), real);
    // "via" leads to "Real", whose parent is the test's folder. Going up after following the link
    // or simply striking out "via/.." therefore ends at the same place.
    QCOMPARE(realPath(path(QStringLiteral("via/../Real/Sub"))), real);
    // A path that does not exist gives an empty string and no exception, so callers have to test
    // for it.
    QVERIFY(realPath(path(QStringLiteral("via/none"))).isEmpty());
}

QTEST_GUILESS_MAIN(TestFiles)
#include "test_files.moc"
