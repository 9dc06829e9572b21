/*
 * Checks how file types lead to programs on a freedesktop system, and which commands then open a
 * PDF at a page or a file in the browser. initTestCase() writes one tree of mimeapps.list files, a
 * MIME cache and desktop entries, and the lookup tests read their answers from it. Found
 * associations are remembered by the platform code, so init() clears them before every test and
 * data row. A test that alters the tree puts it back before it ends, because the later ones share
 * it.
 */
#include "platform/associations.h"
#include "platform/launch.h"
#include "support/scratch.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

using namespace platform;
using namespace Qt::StringLiterals;

namespace {

// The text of a desktop entry with the given Exec line. Passing an empty second argument leaves
// out Name altogether, which the entry for GIF files relies on.
QByteArray entry(const QByteArray &exec, const QByteArray &more = "Name=Program\n")
{
    return "[Desktop Entry]\nType=Application\nExec=" + exec + "\n" + more;
}

} // namespace

/// A desktop of our own: every XDG folder lies in a temporary tree, with the system's
/// shared MIME database linked in so that extensions still have their types.
class TestAssociations : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void init();
    void findsTheDefaultProgram_data();
    void findsTheDefaultProgram();
    void looksUpEachExtensionOnce();
    void buildsBrowserCommands();
    void buildsPdfCommands_data();
    void buildsPdfCommands();
    void refusesToStartWhatIsNotThere();

private:
    QTemporaryDir m_root;
    QString at(const QString &path) const { return m_root.filePath(path); }
};

void TestAssociations::initTestCase()
{
    useFakeDesktop(m_root.path(), "Test:Other");
    // The XDG rules have relative folders ignored, so this addition must not change any answer
    // below.
    qputenv("XDG_DATA_DIRS", qgetenv("XDG_DATA_DIRS") + ":relative/ignored");

    // Defaults: the desktop's own list before the common one, a missing entry passed over.
    writeFile(at(u"config/test-mimeapps.list"_s), "[Default Applications]\ntext/html=deskbrowser.desktop\n");
    // No entry file is written for missing.desktop, so PDF falls through to viewer.desktop. The
    // text/html line must lose to the one in test-mimeapps.list, whose name comes from the first
    // desktop in "Test:Other".
    writeFile(at(u"config/mimeapps.list"_s), "[Default Applications]\n"
                                             "application/pdf=missing.desktop;viewer.desktop;\n"
                                             "text/html=browser.desktop\n"
                                             "[Removed Associations]\n"
                                             "image/png=removed.desktop\n");
    // Added associations when no default names an installed program.
    writeFile(at(u"data/applications/mimeapps.list"_s), "[Added Associations]\ntext/plain=editor.desktop\n");
    // What installed programs declare.
    writeFile(at(u"share/applications/mimeinfo.cache"_s), "[MIME Cache]\n"
                                                          "image/png=removed.desktop;vendor-paint.desktop;\n"
                                                          "image/bmp=masked.desktop;\n"
                                                          "image/gif=noname.desktop\n");

    // The lookup should give "evince" without the field code %U, and the Japanese name instead of
    // the plain or the German one.
    writeFile(
        at(u"share/applications/viewer.desktop"_s),
        entry("evince %U",
              "Name=Document Viewer\nName[ja]=ドキュメントビューアー\nName[de]=Dokumentenbetrachter\n"));
    // The raw string keeps the backslashes, so the Exec line has a quoted program with escaped
    // quotes inside. Unquoted, it reads /opt/my browser/bin/run "it", with the blank and the inner
    // quotes as part of the path.
    writeFile(at(u"share/applications/deskbrowser.desktop"_s),
              entry(R"("/opt/my browser/bin/run \"it\"" --new-window %u)", "Name=Desk browser\n"));
    writeFile(at(u"share/applications/browser.desktop"_s), entry("firefox-esr %u"));
    writeFile(at(u"share/applications/editor.desktop"_s), entry("mousepad %F", "Name=Editor\n"));
    writeFile(at(u"share/applications/removed.desktop"_s), entry("removed"));
    // An entry in a subfolder is known by its path with "-" in place of "/", so this file is the
    // vendor-paint.desktop that the cache names for PNG.
    writeFile(at(u"share/applications/vendor/paint.desktop"_s),
              entry("/usr/bin/paint", "Name[ja_JP]=ペイント\nName=Paint\n"));
    // The same entry exists twice: this one is usable, but the user's own copy below has
    // Hidden=true and takes precedence, which leaves BMP files without a program.
    writeFile(at(u"share/applications/masked.desktop"_s), entry("masked"));
    writeFile(at(u"data/applications/masked.desktop"_s), entry("masked", "Hidden=true\n"));
    writeFile(at(u"share/applications/noname.desktop"_s), entry("/usr/lib/gifview.bin.real %f", ""));
}

void TestAssociations::init()
{
    // Without this, an answer remembered from an earlier row or test would be returned in place of
    // a fresh lookup.
    forgetAssociations();
}

void TestAssociations::findsTheDefaultProgram_data()
{
    QTest::addColumn<QString>("extension");
    QTest::addColumn<int>("code");
    QTest::addColumn<QString>("program");
    QTest::addColumn<QString>("name");
    QTest::newRow("default, Japanese name") << u".pdf"_s << 0 << u"evince"_s << u"ドキュメントビューアー"_s;
    QTest::newRow("extension in capitals") << u".PDF"_s << 0 << u"evince"_s << u"ドキュメントビューアー"_s;
    QTest::newRow("desktop's own list, quoted program")
        << u".html"_s << 0 << u"/opt/my browser/bin/run \"it\""_s << u"Desk browser"_s;
    QTest::newRow("added association") << u".txt"_s << 0 << u"mousepad"_s << u"Editor"_s;
    // No list in the tree names the type of C sources. The shared MIME database makes it a
    // subclass of text/plain, and the added association of that type supplies the editor.
    QTest::newRow("broader type") << u".c"_s << 0 << u"mousepad"_s << u"Editor"_s;
    QTest::newRow("cache, removed one passed over, vendor folder")
        << u".png"_s << 0 << u"/usr/bin/paint"_s << u"ペイント"_s;
    // The entry has no Name, so the name comes from the program: the file name gifview.bin.real is
    // cut at its first dot, giving "gifview".
    QTest::newRow("no name: the program's")
        << u".gif"_s << 0 << u"/usr/lib/gifview.bin.real"_s << u"gifview"_s;
    QTest::newRow("hidden by the user") << u".bmp"_s << kAssociationNotFound << QString() << QString();
    QTest::newRow("unknown extension") << u".zzqq"_s << kAssociationNotFound << QString() << QString();
    QTest::newRow("dot alone") << u"."_s << kAssociationNotFound << QString() << QString();
}

void TestAssociations::findsTheDefaultProgram()
{
    QFETCH(QString, extension);
    QFETCH(int, code);
    QFETCH(QString, program);
    QFETCH(QString, name);
    // A marker that no lookup returns, to show that a failed lookup leaves the caller's strings as
    // they were.
    QString foundProgram = u"unchanged"_s;
    QString foundName = u"unchanged"_s;
    QCOMPARE(associatedProgram(extension, foundProgram), code);
    QCOMPARE(associatedProgramName(extension, foundName), code);
    QCOMPARE(foundProgram, code == 0 ? program : u"unchanged"_s);
    QCOMPARE(foundName, code == 0 ? name : u"unchanged"_s);
    // No version is expected for a program here, whether it was found or the string still holds
    // the marker.
    QCOMPARE(fileVersion(foundProgram), QString());
}

void TestAssociations::looksUpEachExtensionOnce()
{
    QString program;
    QCOMPARE(associatedProgram(u".pdf"_s, program), 0);
    const QString list = at(u"config/mimeapps.list"_s);
    QFile::rename(list, list + u".off"_s);
    // The list is out of reach by now, so the answer can only be the remembered one, and it is
    // found although the capitals differ. Once forgotten, the same extension has no program, since
    // no other list names one for PDF.
    QCOMPARE(associatedProgram(u".Pdf"_s, program), 0);
    forgetAssociations();
    QCOMPARE(associatedProgram(u".pdf"_s, program), kAssociationNotFound);
    // Renamed back so that the tests that follow find the tree as initTestCase() left it.
    QFile::rename(list + u".off"_s, list);
}

void TestAssociations::buildsBrowserCommands()
{
    // Written here and not in initTestCase(), because the second half of this test needs a desktop
    // without a handler for http.
    writeFile(at(u"etc/mimeapps.list"_s), "[Default Applications]\nx-scheme-handler/http=browser.desktop\n");
    QCOMPARE(browserCommand(u"/tmp/表示 用/temporary.xml"_s),
             (Command{u"firefox-esr"_s, {u"file:///tmp/%E8%A1%A8%E7%A4%BA%20%E7%94%A8/temporary.xml"_s}}));
    // Without a handler of web addresses, the program of web pages.
    QFile::remove(at(u"etc/mimeapps.list"_s));
    // The file is gone but nothing was forgotten in between, so browserCommand() has to notice the
    // change by itself. The address takes the place of %u, after the program's own switch.
    QCOMPARE(browserCommand(u"/a.xml"_s),
             (Command{u"/opt/my browser/bin/run \"it\""_s, {u"--new-window"_s, u"file:///a.xml"_s}}));
}

void TestAssociations::buildsPdfCommands_data()
{
    QTest::addColumn<QString>("viewer");
    QTest::addColumn<QString>("page");
    QTest::addColumn<QStringList>("arguments");
    // buildsPdfCommands() passes the same path as a literal of its own; the two must be changed
    // together. The blank in it shows that the path stays one argument.
    const QString pdf = u"/prog/PDFFile/要領 1.pdf"_s;
    QTest::newRow("evince") << u"/usr/bin/evince"_s << u"12"_s << QStringList{u"-i"_s, u"12"_s, pdf};
    QTest::newRow("atril") << u"atril"_s << u"3"_s << QStringList{u"-i"_s, u"3"_s, pdf};
    QTest::newRow("xreader") << u"xreader"_s << u"3"_s << QStringList{u"-i"_s, u"3"_s, pdf};
    QTest::newRow("okular") << u"okular"_s << u"12"_s << QStringList{u"-p"_s, u"12"_s, pdf};
    QTest::newRow("zathura") << u"zathura"_s << u"12"_s << QStringList{u"-P"_s, u"12"_s, pdf};
    // The page is joined to the path as "#12" in a single argument here, whereas mupdf and xpdf
    // take it as a second argument after the file.
    QTest::newRow("qpdfview") << u"qpdfview"_s << u"12"_s << QStringList{pdf + u"#12"_s};
    QTest::newRow("mupdf") << u"mupdf"_s << u"12"_s << QStringList{pdf, u"12"_s};
    QTest::newRow("xpdf") << u"/usr/bin/xpdf"_s << u"12"_s << QStringList{pdf, u"12"_s};
    // Browsers get a file address with the path percent-encoded, while the "#" before page=12
    // stays plain so that it still begins the fragment.
    QTest::newRow("firefox") << u"firefox"_s << u"12"_s
                             << QStringList{u"file:///prog/PDFFile/%E8%A6%81%E9%A0%98%201.pdf#page=12"_s};
    QTest::newRow("chromium") << u"chromium"_s << u"2"_s
                              << QStringList{u"file:///prog/PDFFile/%E8%A6%81%E9%A0%98%201.pdf#page=2"_s};
    QTest::newRow("unknown viewer") << u"/opt/pdfview"_s << u"12"_s << QStringList{pdf};
    QTest::newRow("no page") << u"okular"_s << QString() << QStringList{pdf};
    // A page that is not a positive number is dropped and the document opens without one.
    // Otherwise text such as "-x 1" would reach the viewer's command line.
    QTest::newRow("page not a number") << u"okular"_s << u"-x 1"_s << QStringList{pdf};
    QTest::newRow("page zero") << u"evince"_s << u"0"_s << QStringList{pdf};
}

void TestAssociations::buildsPdfCommands()
{
    QFETCH(QString, viewer);
    QFETCH(QString, page);
    QFETCH(QStringList, arguments);
    QCOMPARE(pdfCommand(viewer, u"/prog/PDFFile/要領 1.pdf"_s, page), (Command{viewer, arguments}));
}

void TestAssociations::refusesToStartWhatIsNotThere()
{
    // An empty command and a path that does not exist must fail alike, with the same text and the
    // number 53. If either one starts, QFAIL leaves the test at once.
    for (const Command &command : {Command{}, Command{at(u"no-such-program"_s), {}}}) {
        try {
            startProgram(command);
            QFAIL("started");
        } catch (const Error &e) {
            QCOMPARE(e.boxText(), u"ファイルが見つかりません。( 53)"_s);
        }
    }
}

QTEST_GUILESS_MAIN(TestAssociations)
#include "test_associations_posix.moc"
