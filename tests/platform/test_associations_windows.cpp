/*
 * Checks which program the Windows registry gives for a file type, which version that program
 * carries, and which commands open a PDF at a page or a file in the browser. initTestCase()
 * registers made-up extensions, one for each form of command line, and the data rows name them
 * again with the expected result. init() clears the remembered associations before every test and
 * data row. The helper objects for classes and browser choice live from initTestCase() to
 * cleanupTestCase(), and tests in between change the registrations through them.
 */
#include "platform/associations.h"
#include "platform/launch.h"
#include "support/classes_windows.h"

#include <QCoreApplication>
#include <QDir>
#include <QTest>

using namespace platform;
using namespace Qt::StringLiterals;

namespace {

// Qt gives the folder with forward slashes, but the expected values are compared as text with
// paths that use backslashes.
QString programFolder()
{
    return QDir::toNativeSeparators(QCoreApplication::applicationDirPath());
}

// The helper program has to lie beside the test program under exactly this name, which the
// registrations in initTestCase() repeat.
QString childProgram()
{
    return programFolder() + u"\\platform_childprogram.exe"_s;
}

} // namespace

// Lets Command be the type of a test data column. It has to stand outside any namespace and ahead
// of the first use of the type in addColumn() or QFETCH.
Q_DECLARE_METATYPE(platform::Command)

/// The programs of file types in the registry, their versions, and the commands that open
/// a guide at its page and a file in the browser.
class TestAssociations : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void cleanupTestCase();
    void init();
    void findsTheAssociatedProgram_data();
    void findsTheAssociatedProgram();
    void looksUpEachExtensionOnce();
    void readsFileVersions();
    void buildsPdfCommands_data();
    void buildsPdfCommands();
    void buildsBrowserCommands_data();
    void buildsBrowserCommands();
    void fallsBackToTheProgramOfWebPages();

private:
    std::unique_ptr<TestClasses> m_classes;
    std::unique_ptr<TestBrowserChoice> m_browser;
};

void TestAssociations::initTestCase()
{
    m_classes = std::make_unique<TestClasses>();
    TestClasses &c = *m_classes;
    m_browser = std::make_unique<TestBrowserChoice>();
    // Has to be set before a lookup expands a command that refers to it, here for .vlmexpand and
    // later for a browser row.
    qputenv("VELMORA_TEST_PROGRAMS", programFolder().toLocal8Bit());

    // A quoted path followed by switches and a quoted placeholder, with a FriendlyCache.
    QVERIFY(c.set(u".vlmquoted"_s, {}, u"Velmora.Quoted"_s));
    // Both arguments go in with one call, which replaces the markers in a single pass. The "%1"
    // put in for %2 therefore stays in the registered command as its placeholder; chained calls of
    // arg() would replace it.
    QVERIFY(c.set(u"Velmora.Quoted\\shell\\open\\command"_s, {},
                  u"\"%1\" /n /s \"%2\""_s.arg(childProgram(), u"%1"_s)));
    // The entry is keyed by the file name of the program, so .vlmquoted and .vlmexpand, which open
    // the same program, share this display name.
    QVERIFY(c.set(u"Applications\\platform_childprogram.exe\\shell"_s, u"FriendlyCache"_s,
                  u"テスト ビューアー"_s));
    // A path that begins with an environment reference.
    QVERIFY(c.set(u".vlmexpand"_s, {}, u"Velmora.Expand"_s));
    // Stored as REG_EXPAND_SZ with the reference still in it, so the lookup has to expand it to
    // arrive at the path of childProgram().
    QVERIFY(c.set(u"Velmora.Expand\\shell\\open\\command"_s, {},
                  u"%VELMORA_TEST_PROGRAMS%\\platform_childprogram.exe %1"_s, REG_EXPAND_SZ));
    // Blanks in an unquoted path, and no Applications entry.
    QVERIFY(c.set(u".vlmnoapp"_s, {}, u"Velmora.NoApp"_s));
    // Without quotes the path can only be told from the switches by its ending: it runs up to and
    // including ".Exe", in whatever capitals, and "/p %1" is left over.
    QVERIFY(
        c.set(u"Velmora.NoApp\\shell\\open\\command"_s, {}, u"C:\\Program Files\\Viewer\\View.Exe /p %1"_s));
    // An Applications entry without a FriendlyCache: the file name up to its first ".".
    QVERIFY(c.set(u".vlmdotted"_s, {}, u"Velmora.Dotted"_s));
    QVERIFY(c.set(u"Velmora.Dotted\\shell\\open\\command"_s, {}, u"\"D:\\Tools\\My.Viewer.exe\" \"%1\""_s));
    // The key alone, with no FriendlyCache, is enough for a name: My.Viewer.exe gives "My".
    // Without any Applications entry the name is not found, as for .vlmnoapp.
    QVERIFY(c.set(u"Applications\\My.Viewer.exe\\shell\\open"_s, {}, QString()));
    // No ".EXE" at all: the first word of the command line.
    QVERIFY(c.set(u".vlmnoexe"_s, {}, u"Velmora.NoExe"_s));
    QVERIFY(c.set(u"Velmora.NoExe\\shell\\open\\command"_s, {}, u"\"C:\\Tools\\viewer.com\" /v \"%1\""_s));
    // No type under the extension; a type without a command.
    QVERIFY(c.set(u".vlmnotype"_s, u"Content Type"_s, u"application/x-velmora"_s));
    QVERIFY(c.set(u".vlmnocommand"_s, {}, u"Velmora.NoCommand"_s));
    // The type has a command for edit but none for open, and only open counts.
    QVERIFY(c.set(u"Velmora.NoCommand\\shell\\edit\\command"_s, {}, u"edit.exe %1"_s));
}

void TestAssociations::cleanupTestCase()
{
    // Released in the reverse order of their creation.
    m_browser.reset();
    m_classes.reset();
}

void TestAssociations::init()
{
    forgetAssociations();
}

void TestAssociations::findsTheAssociatedProgram_data()
{
    QTest::addColumn<QString>("extension");
    // Program and name have separate codes because a program can be found while its name is not.
    // The 2 is the Windows code for a file or key that is not found.
    QTest::addColumn<int>("programCode");
    QTest::addColumn<QString>("program");
    QTest::addColumn<int>("nameCode");
    QTest::addColumn<QString>("name");
    QTest::newRow("quoted, switches, FriendlyCache")
        << u".vlmquoted"_s << 0 << childProgram() << 0 << u"テスト ビューアー"_s;
    QTest::newRow("extension in capitals")
        << u".VLMQUOTED"_s << 0 << childProgram() << 0 << u"テスト ビューアー"_s;
    QTest::newRow("environment reference")
        << u".vlmexpand"_s << 0 << childProgram() << 0 << u"テスト ビューアー"_s;
    QTest::newRow("blanks up to .Exe, no Applications entry")
        << u".vlmnoapp"_s << 0 << u"C:\\Program Files\\Viewer\\View.Exe"_s << 2 << QString();
    QTest::newRow("no FriendlyCache")
        << u".vlmdotted"_s << 0 << u"D:\\Tools\\My.Viewer.exe"_s << 0 << u"My"_s;
    QTest::newRow("no .EXE") << u".vlmnoexe"_s << 0 << u"C:\\Tools\\viewer.com"_s << 2 << QString();
    QTest::newRow("no type") << u".vlmnotype"_s << 2 << QString() << 2 << QString();
    QTest::newRow("no open command") << u".vlmnocommand"_s << 2 << QString() << 2 << QString();
    QTest::newRow("not registered") << u".vlmnothing"_s << 2 << QString() << 2 << QString();
    // A backslash separates keys in the registry, so text like this could reach into a subkey if
    // it were used as a key name. It has to count as not found.
    QTest::newRow("part of a folder name") << u".d\\vlmquoted"_s << 2 << QString() << 2 << QString();
}

void TestAssociations::findsTheAssociatedProgram()
{
    QFETCH(QString, extension);
    QFETCH(int, programCode);
    QFETCH(QString, program);
    QFETCH(int, nameCode);
    QFETCH(QString, name);
    // A value that no row expects, so that a failed lookup that writes to its output is noticed.
    QString foundProgram = u"unchanged"_s;
    QString foundName = u"unchanged"_s;
    QCOMPARE(associatedProgram(extension, foundProgram), programCode);
    QCOMPARE(associatedProgramName(extension, foundName), nameCode);
    QCOMPARE(foundProgram, programCode == 0 ? program : u"unchanged"_s);
    QCOMPARE(foundName, nameCode == 0 ? name : u"unchanged"_s);
}

void TestAssociations::looksUpEachExtensionOnce()
{
    QString program;
    QCOMPARE(associatedProgram(u".vlmdotted"_s, program), 0);
    m_classes->remove(u".vlmdotted"_s);
    // The extension is no longer registered, so only a remembered answer can give 0, and the
    // different capitals must not matter. After forgetAssociations() the registry is read again
    // and the result is 2.
    QCOMPARE(associatedProgram(u".VlmDotted"_s, program), 0);
    forgetAssociations();
    QCOMPARE(associatedProgram(u".vlmdotted"_s, program), 2);
    // Registered again for whatever test runs later.
    QVERIFY(m_classes->set(u".vlmdotted"_s, {}, u"Velmora.Dotted"_s));
}

void TestAssociations::readsFileVersions()
{
    // Must agree with the file version in the resources of the child program.
    QCOMPARE(fileVersion(childProgram()), u"9.4.0.195"_s);
    // A program without a version resource, and no program at all.
    QCOMPARE(fileVersion(QDir::toNativeSeparators(QCoreApplication::applicationFilePath())), QString());
    // A missing file gives the same empty text as a program without a version, so callers cannot
    // tell the two apart by the result.
    QCOMPARE(fileVersion(u"C:\\velmora\\missing.exe"_s), QString());
}

void TestAssociations::buildsPdfCommands_data()
{
    QTest::addColumn<QString>("viewer");
    QTest::addColumn<QString>("page");
    QTest::addColumn<QStringList>("arguments");
    const QString pdf = u"C:\\プログラム\\PDFFile\\要領 1.pdf"_s;
    // The address of the same file as pdf above: forward slashes, three of them before the drive,
    // and the UTF-8 bytes of the name percent-encoded.
    const QString url =
        u"file:///C:/%E3%83%97%E3%83%AD%E3%82%B0%E3%83%A9%E3%83%A0/PDFFile/%E8%A6%81%E9%A0%98%201.pdf"_s;
    // The switches and the page come before the file, and the path stays one argument in spite of
    // its blank.
    QTest::newRow("Reader") << u"C:\\Program Files (x86)\\Adobe\\Reader 11.0\\Reader\\AcroRd32.exe"_s
                            << u"12"_s << QStringList{u"/n"_s, u"/a"_s, u"page=12"_s, pdf};
    QTest::newRow("Acrobat") << u"C:\\Program Files\\Adobe\\Acrobat DC\\Acrobat\\Acrobat.exe"_s << u"3"_s
                             << QStringList{u"/n"_s, u"/a"_s, u"page=3"_s, pdf};
    QTest::newRow("Edge") << u"C:\\Program Files (x86)\\Microsoft\\Edge\\Application\\msedge.exe"_s << u"12"_s
                          << QStringList{url + u"#page=12"_s};
    QTest::newRow("Chrome") << u"C:\\Program Files\\Google\\Chrome\\Application\\chrome.exe"_s << u"2"_s
                            << QStringList{url + u"#page=2"_s};
    // The file name is in capitals, so the viewer must be recognised whatever their use.
    QTest::newRow("Firefox") << u"C:\\Program Files\\Mozilla Firefox\\FIREFOX.EXE"_s << u"2"_s
                             << QStringList{url + u"#page=2"_s};
    QTest::newRow("SumatraPDF") << u"C:\\Tools\\SumatraPDF.exe"_s << u"7"_s
                                << QStringList{u"-page"_s, u"7"_s, pdf};
    QTest::newRow("unknown viewer") << u"C:\\Tools\\viewer.exe"_s << u"12"_s << QStringList{pdf};
    QTest::newRow("no page") << u"C:\\Reader\\AcroRd32.exe"_s << QString() << QStringList{pdf};
    // Only a plain number is accepted as a page. With "1 /s" the page is dropped, so the extra
    // switch never reaches the viewer.
    QTest::newRow("page with a switch") << u"C:\\Reader\\AcroRd32.exe"_s << u"1 /s"_s << QStringList{pdf};
}

void TestAssociations::buildsPdfCommands()
{
    QFETCH(QString, viewer);
    QFETCH(QString, page);
    QFETCH(QStringList, arguments);
    QCOMPARE(pdfCommand(viewer, u"C:\\プログラム\\PDFFile\\要領 1.pdf"_s, page),
             (Command{viewer, arguments}));
}

void TestAssociations::buildsBrowserCommands_data()
{
    QTest::addColumn<QString>("registered");
    QTest::addColumn<QString>("file");
    QTest::addColumn<Command>("command");
    const QString file = u"C:\\Temp\\tovraectemp\\temporary.xml"_s;
    QTest::newRow("quoted, with a switch")
        << u"\"C:\\Web Browsers\\browser.exe\" --single-argument %1"_s << file
        << Command{u"C:\\Web Browsers\\browser.exe"_s, {u"--single-argument"_s, file}};
    QTest::newRow("unquoted blanks up to .exe")
        << u"C:\\Program Files\\Web\\web.exe -url \"%1\""_s << file
        << Command{u"C:\\Program Files\\Web\\web.exe"_s, {u"-url"_s, file}};
    // A command without a placeholder gets the file as its last argument. The environment
    // reference is expanded too, although this value is set without asking for REG_EXPAND_SZ.
    QTest::newRow("no placeholder, environment")
        << u"\"%VELMORA_TEST_PROGRAMS%\\old.exe\" -nohome"_s << file
        << Command{programFolder() + u"\\old.exe"_s, {u"-nohome"_s, file}};
    // The file takes the place of "%1" and "%*" disappears. The %1 and %L inside the file name
    // must survive, so inserted text may not be searched for placeholders again.
    QTest::newRow("a file name with a placeholder and blanks")
        << u"\"C:\\b.exe\" \"%1\" %*"_s << u"C:\\一時 %1 %L\\a&b.xml"_s
        << Command{u"C:\\b.exe"_s, {u"C:\\一時 %1 %L\\a&b.xml"_s}};
    // %L stands for the file just as %1 does, and the forward slashes of the path become
    // backslashes.
    QTest::newRow("forward slashes") << u"\"C:\\b.exe\" \"%L\""_s << u"C:/Temp/a.xml"_s
                                     << Command{u"C:\\b.exe"_s, {u"C:\\Temp\\a.xml"_s}};
}

void TestAssociations::buildsBrowserCommands()
{
    QFETCH(QString, registered);
    QFETCH(QString, file);
    QFETCH(Command, command);
    QVERIFY(m_browser->choose(u"Velmora.TestBrowser"_s));
    // Every row overwrites the command of the same type, so the browser choice stays the same and
    // only the registered text differs.
    QVERIFY(m_classes->set(u"Velmora.TestBrowser\\shell\\open\\command"_s, {}, registered));
    QCOMPARE(browserCommand(file), command);
}

void TestAssociations::fallsBackToTheProgramOfWebPages()
{
    QVERIFY(m_classes->set(u"Velmora.Page\\shell\\open\\command"_s, {}, u"\"C:\\page.exe\" \"%1\""_s));
    // The fallback goes by the type registered for .htm, so that type is pointed at a command
    // known to the test.
    QVERIFY(m_classes->replaceDefault(u".htm"_s, u"Velmora.Page"_s));
    // A choice whose type opens nothing, and no choice at all.
    QVERIFY(m_browser->choose(u"Velmora.Gone"_s));
    // Velmora.Gone has no command in the registry, so the choice leads nowhere and the program of
    // web pages steps in. The result must be the same once the choice is cleared.
    QCOMPARE(browserCommand(u"C:\\a.xml"_s), (Command{u"C:\\page.exe"_s, {u"C:\\a.xml"_s}}));
    m_browser->clear();
    QCOMPARE(browserCommand(u"C:\\a.xml"_s), (Command{u"C:\\page.exe"_s, {u"C:\\a.xml"_s}}));
}

QTEST_GUILESS_MAIN(TestAssociations)
#include "test_associations_windows.moc"
