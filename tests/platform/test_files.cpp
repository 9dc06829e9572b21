#include "platform/files.h"
#include "support/scratch.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

#include <csignal>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

using namespace platform;

namespace {

mode_t modeOf(const QString &path)
{
    struct stat st {
    };
    ::lstat(QFile::encodeName(path).constData(), &st);
    return st.st_mode & 07777;
}

QStringList entries(const QString &folder)
{
    return QDir(folder).entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot,
                                  QDir::Name);
}

/// Makes every write beyond a few bytes fail as on a full disk, for its lifetime.
class FileSizeLimit
{
public:
    explicit FileSizeLimit(rlim_t bytes)
    {
        ::getrlimit(RLIMIT_FSIZE, &m_old);
        m_oldHandler = std::signal(SIGXFSZ, SIG_IGN);
        rlimit limit = m_old;
        limit.rlim_cur = bytes;
        ::setrlimit(RLIMIT_FSIZE, &limit);
    }
    ~FileSizeLimit()
    {
        ::setrlimit(RLIMIT_FSIZE, &m_old);
        std::signal(SIGXFSZ, m_oldHandler);
    }
    FileSizeLimit(const FileSizeLimit &) = delete;
    FileSizeLimit &operator=(const FileSizeLimit &) = delete;

private:
    rlimit m_old{};
    void (*m_oldHandler)(int) = nullptr;
};

} // namespace

class TestFiles : public QObject
{
    Q_OBJECT
private slots:
    void init();
    void replacesAndKeepsMode();
    void refusesReadOnlyAndLinks_data();
    void refusesReadOnlyAndLinks();
    void leavesNoStrayFileOnFailure();
    void writesOverAnotherSpelling();
    void findsNamesWithoutCase();
    void tellsKindsOfEntries();
    void listsByKind();
    void sizesAbove2GbWithoutFollowingLinks();
    void deletesTreeButNotWhatLinksPointTo();
    void makesFolders();
    void copiesFiles();
    void keepsPrivateFoldersPrivate();
    void resolvesRealPaths();

private:
    std::unique_ptr<QTemporaryDir> m_dir;
    QString path(const QString &name) const { return m_dir->filePath(name); }
};

void TestFiles::init()
{
    m_dir = std::make_unique<QTemporaryDir>();
    QVERIFY(m_dir->isValid());
}

void TestFiles::replacesAndKeepsMode()
{
    const QString file = path(QStringLiteral("a.xml"));
    replaceFile(file, "new file");
    QCOMPARE(fileContent(file), QByteArray("new file"));
    setMode(file, 0640);
    replaceFile(file, QByteArray("second\r\n\x82\xa0"));
    QCOMPARE(fileContent(file), QByteArray("second\r\n\x82\xa0"));
    QCOMPARE(modeOf(file), mode_t(0640));
    replaceFile(file, "");
    QCOMPARE(fileContent(file), QByteArray());
    QCOMPARE(readFile(file), QByteArray());
    QCOMPARE(entries(m_dir->path()), QStringList{QStringLiteral("a.xml")});
}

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
    writeFile(outside, "outside");
    if (kind == u"readonly") {
        writeFile(target, "old");
        setMode(target, 0444);
    } else if (kind == u"link") {
        QVERIFY(QFile::link(outside, target));
    } else if (kind == u"dangling") {
        QVERIFY(QFile::link(path(QStringLiteral("nowhere.xml")), target));
    } else {
        QVERIFY(QDir().mkdir(target));
    }
    const QStringList before = entries(m_dir->path());
    try {
        replaceFile(target, "new");
        QFAIL("written");
    } catch (const Error &e) {
        QCOMPARE(e.description(), description);
        QCOMPARE(e.number(), int(kErrPathAccess));
    }
    QCOMPARE(entries(m_dir->path()), before);
    QCOMPARE(fileContent(outside), QByteArray("outside"));
    if (kind == u"readonly")
        QCOMPARE(fileContent(target), QByteArray("old"));
    if (kind == u"dangling")
        QVERIFY(!QFile::exists(path(QStringLiteral("nowhere.xml"))));
}

void TestFiles::leavesNoStrayFileOnFailure()
{
    const QString file = path(QStringLiteral("a.xml"));
    writeFile(file, "old content");
    const QStringList before = entries(m_dir->path());
    {
        const FileSizeLimit limit(100);
        try {
            replaceFile(file, QByteArray(5000, 'x'));
            QFAIL("written beyond the limit");
        } catch (const Error &e) {
            QCOMPARE(e.number(), int(kErrDiskFull));
        }
        try {
            copyFile(file + QStringLiteral("-missing"), path(QStringLiteral("b.xml")));
            QFAIL("copied a missing file");
        } catch (const Error &e) {
            QCOMPARE(e.number(), int(kErrFileNotFound));
        }
    }
    QCOMPARE(entries(m_dir->path()), before);
    QCOMPARE(fileContent(file), QByteArray("old content"));

    try {
        replaceFile(path(QStringLiteral("no/such/folder/a.xml")), "x");
        QFAIL("written into a missing folder");
    } catch (const Error &e) {
        QCOMPARE(e.number(), int(kErrPathNotFound));
    }
}

void TestFiles::writesOverAnotherSpelling()
{
    QVERIFY(QDir().mkdir(path(QStringLiteral("Report"))));
    writeFile(path(QStringLiteral("Report/report.xml")), "old");
    replaceFile(path(QStringLiteral("REPORT/REPORT.XML")), "new");
    QCOMPARE(entries(path(QStringLiteral("Report"))), QStringList{QStringLiteral("report.xml")});
    QCOMPARE(fileContent(path(QStringLiteral("Report/report.xml"))), QByteArray("new"));
    QCOMPARE(readFile(path(QStringLiteral("report/Report.Xml"))), QByteArray("new"));
}

void TestFiles::findsNamesWithoutCase()
{
    QVERIFY(QDir().mkpath(path(QStringLiteral("Drawing/ORG"))));
    writeFile(path(QStringLiteral("Drawing/ORG/Plan.pdf")), "");
    writeFile(path(QStringLiteral("Drawing/ORG/plan.PDF")), "");
    writeFile(path(QStringLiteral("Drawing/ORG/Only.txt")), "");
    const QString root = m_dir->path();
    QCOMPARE(resolveCase(root + QStringLiteral("/DRAWING/org/ONLY.TXT")),
             root + QStringLiteral("/Drawing/ORG/Only.txt"));
    // An exact spelling wins over the first of the others.
    QCOMPARE(resolveCase(root + QStringLiteral("/drawing/org/plan.PDF")),
             root + QStringLiteral("/Drawing/ORG/plan.PDF"));
    QCOMPARE(resolveCase(root + QStringLiteral("/drawing/org/")), root + QStringLiteral("/Drawing/ORG/"));
    QCOMPARE(resolveCase(root + QStringLiteral("/drawing/none/plan.pdf")), QString());
    QCOMPARE(findEntry(root + QStringLiteral("/drawing"), QStringLiteral("Org")), QStringLiteral("ORG"));
    QCOMPARE(findEntry(root + QStringLiteral("/drawing"), QStringLiteral("ORX")), QString());
    QCOMPARE(findEntry(root + QStringLiteral("/missing"), QStringLiteral("ORG")), QString());
}

void TestFiles::tellsKindsOfEntries()
{
    writeFile(path(QStringLiteral("File.txt")), "x");
    writeFile(path(QStringLiteral(".hidden")), "x");
    QVERIFY(QDir().mkdir(path(QStringLiteral("Sub"))));
    QVERIFY(QFile::link(path(QStringLiteral("File.txt")), path(QStringLiteral("link.txt"))));
    QVERIFY(QFile::link(path(QStringLiteral("Sub")), path(QStringLiteral("linkdir"))));

    QCOMPARE(entryKind(path(QStringLiteral("file.TXT"))), EntryKind::File);
    QCOMPARE(entryKind(path(QStringLiteral("sub"))), EntryKind::Folder);
    QCOMPARE(entryKind(path(QStringLiteral("LINK.txt"))), EntryKind::Link);
    QCOMPARE(entryKind(path(QStringLiteral("none"))), EntryKind::Missing);
    QVERIFY(isNormalFile(path(QStringLiteral("FILE.txt"))));
    QVERIFY(!isNormalFile(path(QStringLiteral(".hidden"))));
    QVERIFY(!isNormalFile(path(QStringLiteral("link.txt"))));
    QVERIFY(!isNormalFile(path(QStringLiteral("Sub"))));
    QVERIFY(isFolder(path(QStringLiteral("SUB/"))));
    QVERIFY(!isFolder(path(QStringLiteral("linkdir"))));

    setMode(path(QStringLiteral("File.txt")), 0444);
    QCOMPARE(readOnlyAttribute(path(QStringLiteral("file.txt"))), std::optional<bool>(true));
    setMode(path(QStringLiteral("File.txt")), 0200);
    QCOMPARE(readOnlyAttribute(path(QStringLiteral("File.txt"))), std::optional<bool>(false));
    QCOMPARE(readOnlyAttribute(path(QStringLiteral("none"))), std::nullopt);
}

void TestFiles::listsByKind()
{
    writeFile(path(QStringLiteral("a.txt")), "x");
    writeFile(path(QStringLiteral(".b")), "x");
    QVERIFY(QDir().mkdir(path(QStringLiteral("Sub"))));
    QVERIFY(QFile::link(path(QStringLiteral("Sub")), path(QStringLiteral("link"))));
    auto sorted = [](QStringList names) {
        names.sort();
        return names;
    };
    QCOMPARE(sorted(listFolder(m_dir->path(), ListFilter::Files)),
             (QStringList{QStringLiteral(".b"), QStringLiteral("a.txt")}));
    QCOMPARE(listFolder(m_dir->path() + QStringLiteral("/"), ListFilter::Folders),
             QStringList{QStringLiteral("Sub")});
    QCOMPARE(sorted(listFolder(m_dir->path())),
             (QStringList{QStringLiteral(".b"), QStringLiteral("Sub"), QStringLiteral("a.txt"),
                          QStringLiteral("link")}));
    QVERIFY_THROWS_EXCEPTION(Error, listFolder(path(QStringLiteral("none"))));
}

void TestFiles::sizesAbove2GbWithoutFollowingLinks()
{
    QTemporaryDir outside;
    writeFile(outside.filePath(QStringLiteral("big")), QByteArray(1000, 'x'));
    QVERIFY(QDir().mkpath(path(QStringLiteral("tree/sub"))));
    QFile sparse(path(QStringLiteral("tree/sub/sparse.bin")));
    QVERIFY(sparse.open(QIODevice::WriteOnly));
    QVERIFY(sparse.resize(3LL << 30));
    sparse.close();
    writeFile(path(QStringLiteral("tree/.hidden")), "12345");
    QVERIFY(QFile::link(outside.path(), path(QStringLiteral("tree/out"))));
    QVERIFY(QFile::link(outside.filePath(QStringLiteral("big")), path(QStringLiteral("tree/big"))));
    QCOMPARE(folderSize(path(QStringLiteral("TREE/"))), (3LL << 30) + 5);
    QVERIFY_THROWS_EXCEPTION(Error, folderSize(path(QStringLiteral("none"))));
}

void TestFiles::deletesTreeButNotWhatLinksPointTo()
{
    QTemporaryDir outside;
    writeFile(outside.filePath(QStringLiteral("keep.txt")), "keep");
    QVERIFY(QDir().mkpath(path(QStringLiteral("Tree/sub/deep"))));
    writeFile(path(QStringLiteral("Tree/sub/deep/ro.txt")), "x");
    setMode(path(QStringLiteral("Tree/sub/deep/ro.txt")), 0444);
    setMode(path(QStringLiteral("Tree/sub/deep")), 0555);
    QVERIFY(QFile::link(outside.path(), path(QStringLiteral("Tree/sub/out"))));
    QVERIFY(QFile::link(outside.filePath(QStringLiteral("keep.txt")), path(QStringLiteral("Tree/keep"))));

    deleteTree(path(QStringLiteral("tree/")));
    QCOMPARE(entries(m_dir->path()), QStringList());
    QCOMPARE(fileContent(outside.filePath(QStringLiteral("keep.txt"))), QByteArray("keep"));

    // A link given as the folder goes, and only the link.
    QVERIFY(QFile::link(outside.path(), path(QStringLiteral("linked"))));
    deleteTree(path(QStringLiteral("linked")));
    QCOMPARE(entries(m_dir->path()), QStringList());
    QCOMPARE(entries(outside.path()), QStringList{QStringLiteral("keep.txt")});

    try {
        deleteTree(path(QStringLiteral("none")));
        QFAIL("deleted a missing folder");
    } catch (const Error &e) {
        QCOMPARE(e.number(), int(kErrPathNotFound));
    }
}

void TestFiles::makesFolders()
{
    makeFolder(path(QStringLiteral("Report")));
    QVERIFY(isFolder(path(QStringLiteral("Report"))));
    makeFolder(path(QStringLiteral("report/ORG/")));
    QVERIFY(isFolder(path(QStringLiteral("Report/ORG"))));
    QVERIFY_THROWS_EXCEPTION(Error, makeFolder(path(QStringLiteral("REPORT"))));
    QVERIFY_THROWS_EXCEPTION(Error, makeFolder(path(QStringLiteral("none/sub"))));
}

void TestFiles::copiesFiles()
{
    writeFile(path(QStringLiteral("a.dtd")), "<!ELEMENT a>");
    writeFile(path(QStringLiteral("B.DTD")), "old");
    setMode(path(QStringLiteral("B.DTD")), 0600);
    copyFile(path(QStringLiteral("A.DTD")), path(QStringLiteral("b.dtd")));
    QCOMPARE(fileContent(path(QStringLiteral("B.DTD"))), QByteArray("<!ELEMENT a>"));
    QCOMPARE(modeOf(path(QStringLiteral("B.DTD"))), mode_t(0600));
}

void TestFiles::keepsPrivateFoldersPrivate()
{
    const QString own = path(QStringLiteral("own"));
    makePrivateFolder(own);
    QCOMPARE(modeOf(own), mode_t(0700));
    requirePrivateFolder(own);
    QVERIFY_THROWS_EXCEPTION(Error, makePrivateFolder(own));

    // An own folder that others may enter is closed to them.
    const QString open = path(QStringLiteral("open"));
    makeFolder(open);
    setMode(open, 0777);
    requirePrivateFolder(open + u'/');
    QCOMPARE(modeOf(open), mode_t(0700));

    QVERIFY(QFile::link(own, path(QStringLiteral("link"))));
    writeFile(path(QStringLiteral("file")), "x");
    for (const char *name : {"link", "file", "missing"}) {
        const QString target = path(QString::fromLatin1(name));
        QVERIFY_THROWS_EXCEPTION(Error, requirePrivateFolder(target));
    }
    QCOMPARE(modeOf(own), mode_t(0700)); // the link's target was left alone

    // A folder of another user: the system's root folder, or one given away.
    QString foreign = QStringLiteral("/");
    if (::getuid() == 0) {
        foreign = path(QStringLiteral("foreign"));
        makeFolder(foreign);
        QCOMPARE(::chown(QFile::encodeName(foreign).constData(), 65534, 65534), 0);
    }
    try {
        requirePrivateFolder(foreign);
        QFAIL("another user's folder was taken");
    } catch (const Error &e) {
        QCOMPARE(e.number(), int(kErrPermission));
    }
}

void TestFiles::resolvesRealPaths()
{
    makeFolder(path(QStringLiteral("Real")));
    makeFolder(path(QStringLiteral("Real/Sub")));
    QVERIFY(QFile::link(path(QStringLiteral("Real")), path(QStringLiteral("via"))));
    const QString real = QDir(path(QStringLiteral("Real/Sub"))).canonicalPath();
    QCOMPARE(realPath(path(QStringLiteral("VIA/sub/"))), real);
    QCOMPARE(realPath(path(QStringLiteral("via/../Real/Sub"))), real);
    QVERIFY(realPath(path(QStringLiteral("via/none"))).isEmpty());
}

QTEST_GUILESS_MAIN(TestFiles)
#include "test_files.moc"
