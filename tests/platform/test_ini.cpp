/*
 * Checks readIniValue and writeIniValue against small Shift_JIS files: which value a section and
 * key give, and that a write changes a single line and leaves the other bytes alone. The _data
 * methods supply rows to the tests they are named after, which fetch them by column name. QTest
 * calls init() before each test and again before each row, so every case starts in a new folder
 * without an ini file. A test that needs earlier content writes it first; the others show what a
 * write makes of a missing file.
 */
#include "platform/ini.h"
#include "support/scratch.h"

#include <QFile>
#include <QTemporaryDir>
#include <QTest>

using namespace platform;
using namespace Qt::StringLiterals;

using MaybeText = std::optional<QString>;
// The metatype lets the optional be a test column. An optional without a value means that the key
// was not found, while an empty string means that it is there with nothing after the equals sign.
Q_DECLARE_METATYPE(MaybeText)

namespace {

// The rows of readsValues_data lean on the exact blanks, quotes and order here, and
// writesBackWhatItReads compares the whole text, so a changed line needs its expectations changed
// too.
const QByteArray kSettings = "; settings\r\n"
                             "[Path]\r\n"
                             "DTD=DTD\r\n"
                             "LastOpen=C:\\new\\table\\\r\n"
                             "LastFileOpen=\r\n"
                             "\r\n"
                             "[Param]\r\n"
                             "  OrderCode =  \" 12 \"  \r\n"
                             "OrderName=\x8a\x94\x8e\xae\x89\xef\x8e\xd0\x83\x5c\r\n"
                             "Blank=   \r\n"
                             "Single= 'C:\\a b' \r\n"
                             "Mixed='x\"\r\n"
                             ";Comment=1\r\n"
                             "NoEquals\r\n"
                             "[path]\r\n"
                             "Second=1\r\n";

} // namespace

class TestIni : public QObject
{
    Q_OBJECT
private slots:
    void init();
    void readsValues_data();
    void readsValues();
    void writesKeepingOtherLines_data();
    void writesKeepingOtherLines();
    void writesBackWhatItReads();
    void readsBackEveryValueWritten_data();
    void readsBackEveryValueWritten();
    void refusesTextWithoutShiftJis();

private:
    std::unique_ptr<QTemporaryDir> m_dir;
    QString m_file;
};

void TestIni::init()
{
    // The new folder is made before the old one is let go; the old QTemporaryDir then deletes its
    // folder with the last case's file.
    m_dir = std::make_unique<QTemporaryDir>();
    m_file = m_dir->filePath(QStringLiteral("TovraEC.ini"));
}

void TestIni::readsValues_data()
{
    QTest::addColumn<QString>("section");
    QTest::addColumn<QString>("key");
    QTest::addColumn<MaybeText>("value");
    QTest::newRow("backslashes stay") << u"Path"_s << u"LastOpen"_s << MaybeText(u"C:\\new\\table\\"_s);
    // The line before ends in a backslash. A reader that took this for a line continuation or an
    // escape would swallow this key.
    QTest::newRow("line after it") << u"Path"_s << u"LastFileOpen"_s << MaybeText(u""_s);
    QTest::newRow("first line") << u"PATH"_s << u"dtd"_s << MaybeText(u"DTD"_s);
    // Blanks around the quotes go, blanks inside them stay: the raw value in kSettings gives a
    // blank, 12 and a blank. Section and key match whatever their case.
    QTest::newRow("blanks and quotes") << u"param"_s << u"ORDERCODE"_s << MaybeText(u" 12 "_s);
    // The last character ends in byte 0x5C, which alone would be a backslash. The bytes must be
    // decoded as pairs, or the end of the name breaks.
    QTest::newRow("shift_jis with 5c trail") << u"Param"_s << u"OrderName"_s << MaybeText(u"株式会社ソ"_s);
    QTest::newRow("blanks only") << u"Param"_s << u"Blank"_s << MaybeText(u""_s);
    QTest::newRow("single quotes") << u"Param"_s << u"Single"_s << MaybeText(u"C:\\a b"_s);
    // Quotes are dropped only as a matching pair; a single quote closed by a double one stays part
    // of the value.
    QTest::newRow("quotes that do not pair") << u"Param"_s << u"Mixed"_s << MaybeText(u"'x\""_s);
    QTest::newRow("comment") << u"Param"_s << u";Comment"_s << MaybeText();
    QTest::newRow("no equals") << u"Param"_s << u"NoEquals"_s << MaybeText();
    QTest::newRow("other section") << u"Path"_s << u"OrderCode"_s << MaybeText();
    // Names match without regard to case, so [path] repeats [Path]. Only the first section of a
    // name is searched, and Second stands in the later one.
    QTest::newRow("second section of a name") << u"Path"_s << u"Second"_s << MaybeText();
    QTest::newRow("missing section") << u"None"_s << u"DTD"_s << MaybeText();
}

void TestIni::readsValues()
{
    QFETCH(QString, section);
    QFETCH(QString, key);
    QFETCH(MaybeText, value);
    writeFile(m_file, kSettings);
    QCOMPARE(readIniValue(m_file, section, key), value);
}

void TestIni::writesKeepingOtherLines_data()
{
    QTest::addColumn<QByteArray>("before");
    QTest::addColumn<QString>("section");
    QTest::addColumn<QString>("key");
    QTest::addColumn<QString>("value");
    QTest::addColumn<QByteArray>("after");
    // The replaced line takes the key as the caller spells it and loses its indent and the blanks
    // around the equals sign. The other lines keep their blanks, their mixed line ends and the
    // missing break at the end, and the same key in [Param] stays.
    QTest::newRow("replace in place")
        << QByteArray("; c\r\n[Path]\r\nDTD = DTD \r\n LastOpen = old\r\n\tLast=x\n[Param]\r\nLastOpen=keep")
        << u"path"_s << u"lastopen"_s << u"C:\\new\\table\\"_s
        << QByteArray("; c\r\n[Path]\r\nDTD = DTD "
                      "\r\nlastopen=C:\\new\\table\\\r\n\tLast=x\n[Param]\r\nLastOpen=keep");
    QTest::newRow("last line without break") << QByteArray("[Path]\r\nDTD=old") << u"Path"_s << u"DTD"_s
                                             << u"new"_s << QByteArray("[Path]\r\nDTD=new");
    // The new line goes after the last line of the section that is not blank, here the comment, so
    // the blank lines before [Param] still separate the two.
    QTest::newRow("add at the end of its section")
        << QByteArray("[Path]\r\nDTD=DTD\r\n;note\r\n\r\n\r\n[Param]\r\nA=1\r\n") << u"Path"_s
        << u"LastOpen"_s << u"/x/"_s
        << QByteArray("[Path]\r\nDTD=DTD\r\n;note\r\nLastOpen=/x/\r\n\r\n\r\n[Param]\r\nA=1\r\n");
    // The file's own line end is followed, here a bare LF. The header had no break, so one is
    // added before the new line as well as after it.
    QTest::newRow("add to an empty last section")
        << QByteArray("[A]\n[Param]") << u"param"_s << u"K"_s << u"v"_s << QByteArray("[A]\n[Param]\nK=v\n");
    QTest::newRow("add a section") << QByteArray("[Path]\nDTD=DTD") << u"Param"_s << u"OrderName"_s
                                   << u"日本"_s
                                   << QByteArray("[Path]\nDTD=DTD\n[Param]\nOrderName=\x93\xfa\x96\x7b\n");
    QTest::newRow("make the file") << QByteArray() << u"Path"_s << u"LastOpen"_s << u""_s
                                   << QByteArray("[Path]\r\nLastOpen=\r\n");
}

void TestIni::writesKeepingOtherLines()
{
    QFETCH(QByteArray, before);
    QFETCH(QString, section);
    QFETCH(QString, key);
    QFETCH(QString, value);
    QFETCH(QByteArray, after);
    // An empty text stands for no file at all, so that the write has to create it; the result then
    // has CRLF line ends.
    if (!before.isEmpty())
        writeFile(m_file, before);
    writeIniValue(m_file, section, key, value);
    QCOMPARE(fileContent(m_file), after);
}

void TestIni::writesBackWhatItReads()
{
    writeFile(m_file, kSettings);
    // Two of these characters, 髙 and ①, are vendor extensions of code page 932 that plain JIS X
    // 0208 lacks. The path also ends in a backslash, right before the line break.
    const QString path = u"C:\\new\\table\\髙橋 ①\\"_s;
    writeIniValue(m_file, u"Path"_s, u"LastOpen"_s, path);
    QCOMPARE(readIniValue(m_file, u"Path"_s, u"LastOpen"_s), MaybeText(path));
    QCOMPARE(readIniValue(m_file, u"Path"_s, u"LastFileOpen"_s), MaybeText(u""_s));
    QByteArray expected = kSettings;
    expected.replace("LastOpen=C:\\new\\table\\\r\n",
                     "LastOpen=C:\\new\\table\\\xfb\xfc\x8b\xb4 \x87\x40\\\r\n");
    QCOMPARE(fileContent(m_file), expected);
}

// Reading strips the outer blanks and one pair of enclosing quotes. Writing therefore adds a pair
// of double quotes wherever that stripping would change the value, and leaves other values bare.
void TestIni::readsBackEveryValueWritten_data()
{
    QTest::addColumn<QString>("value");
    QTest::addColumn<QByteArray>("line");
    QTest::newRow("plain") << u"C:\\a b\\"_s << QByteArray("LastOpen=C:\\a b\\");
    // Written with a second pair around it, the value loses only the outer pair when read, and its
    // own quotes come back.
    QTest::newRow("enclosing quotes") << u"\"x\""_s << QByteArray("LastOpen=\"\"x\"\"");
    QTest::newRow("two quotes") << u"\"\""_s << QByteArray("LastOpen=\"\"\"\"");
    // A lone quote has no partner to be stripped with, so it needs no pair around it.
    QTest::newRow("one quote") << u"\"x"_s << QByteArray("LastOpen=\"x");
    QTest::newRow("enclosing single quotes") << u"'x'"_s << QByteArray("LastOpen=\"'x'\"");
    QTest::newRow("blanks at the ends") << u" /x/ \t"_s << QByteArray("LastOpen=\" /x/ \t\"");
}

void TestIni::readsBackEveryValueWritten()
{
    QFETCH(QString, value);
    QFETCH(QByteArray, line);
    writeIniValue(m_file, u"Path"_s, u"LastOpen"_s, value);
    QCOMPARE(fileContent(m_file), QByteArray("[Path]\r\n") + line + "\r\n");
    QCOMPARE(readIniValue(m_file, u"Path"_s, u"LastOpen"_s), MaybeText(value));
}

void TestIni::refusesTextWithoutShiftJis()
{
    writeFile(m_file, kSettings);
    QVERIFY_THROWS_EXCEPTION(Error, writeIniValue(m_file, u"Path"_s, u"LastOpen"_s, u"/home/é"_s));
    // Written as it is, this value would end its line early and add a line of its own that sets
    // DTD.
    QVERIFY_THROWS_EXCEPTION(Error, writeIniValue(m_file, u"Path"_s, u"LastOpen"_s, u"a\r\nDTD=x"_s));
    // Both refusals must leave the file byte for byte as it was, not cut short or half written.
    QCOMPARE(fileContent(m_file), kSettings);
}

QTEST_GUILESS_MAIN(TestIni)
#include "test_ini.moc"
