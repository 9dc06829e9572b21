/*
 * Checks reading and writing single values of an INI file stored in Shift_JIS. A value that is
 * read gets cut to 254 bytes and then trimmed of blanks, while a default takes the place of a
 * value that cannot be found. Writes are checked by reading the value back, and refused writes by
 * comparing the bytes of the file. Every run works in a fresh temporary directory, so no file is
 * carried over from one row to the next.
 */
#include "common/settings.h"
#include "platform/codepage.h"
#include "support/scratch.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

using namespace Qt::StringLiterals;

class TestSettings : public QObject
{
    Q_OBJECT
private slots:
    void init();
    void readsTrimmedAndCut_data();
    void readsTrimmedAndCut();
    void givesTheDefaultOnFailure();
    void writesValues();

private:
    std::unique_ptr<QTemporaryDir> m_dir;
    QString m_file;
};

void TestSettings::init()
{
    // Assigning a new directory destroys the previous QTemporaryDir, which removes its files. That
    // is why it is held by pointer.
    m_dir = std::make_unique<QTemporaryDir>();
    m_file = m_dir->filePath(u"TovraEC.ini"_s);
}

void TestSettings::readsTrimmedAndCut_data()
{
    QTest::addColumn<QString>("value"); // as written in the file, after "Key="
    QTest::addColumn<QString>("defaultValue");
    QTest::addColumn<QString>("result");
    QTest::newRow("plain") << u"C:\\new\\table\\"_s << u"d"_s << u"C:\\new\\table\\"_s;
    // A key that is present but blank gives an empty result; the default "d" is only for values
    // that cannot be found.
    QTest::newRow("blanks only") << u"    "_s << u"d"_s << QString();
    QTest::newRow("empty") << QString() << u"d"_s << QString();
    QTest::newRow("ideographic blanks") << u"\u3000値\u3000 "_s << u"d"_s << u"値"_s;
    // The quotes come off before trimming, so they do not protect the blanks inside them.
    QTest::newRow("blanks inside quotes") << u"\"  x  \""_s << u"d"_s << u"x"_s;
    QTest::newRow("254 bytes whole") << QString(254, u'a') << u"d"_s << QString(254, u'a');
    QTest::newRow("cut at 254 bytes") << QString(300, u'a') << u"d"_s << QString(254, u'a');
    // 253 bytes plus a two-byte character would be 255, so that character is left out whole and
    // 253 bytes remain.
    QTest::newRow("no half character") << QString(253, u'a') + u"あい"_s << u"d"_s << QString(253, u'a');
    QTest::newRow("double-byte cut") << QString(130, u'あ') << u"d"_s << QString(127, u'あ');
    // 250 letters and four blanks fill the 254 bytes, so b is lost and the blanks are trimmed
    // afterwards. Trimming before the cut would leave those four blanks in the result.
    QTest::newRow("cut, then trimmed") << QString(250, u'a') + u"    b"_s << u"d"_s << QString(250, u'a');
}

void TestSettings::readsTrimmedAndCut()
{
    QFETCH(QString, value);
    QFETCH(QString, defaultValue);
    QFETCH(QString, result);
    // Section and key are written in another case than they are asked for, so the lookup has to
    // ignore case. The line with Next shows that the value ends at the line break.
    writeFile(m_file, "[Path]\r\nKey=" + platform::toSjis(value) + "\r\nNext=1\r\n");
    QCOMPARE(fGetIniString(u"path"_s, u"KEY"_s, defaultValue, m_file), result);
}

void TestSettings::givesTheDefaultOnFailure()
{
    writeFile(m_file, "[Path]\r\nDTD=DTD\r\n");
    // A default used for a missing key is trimmed like a value that was read.
    QCOMPARE(fGetIniString(u"Path"_s, u"Missing"_s, u"  default  "_s, m_file), u"default"_s);
    QCOMPARE(fGetIniString(u"Param"_s, u"DTD"_s, QString(), m_file), QString());
    QCOMPARE(fGetIniString(u"Path"_s, u"DTD"_s, u"d"_s, m_dir->filePath(u"none.ini"_s)), u"d"_s);
    // A file that cannot be read gives the default untouched.
    QVERIFY(QDir().mkdir(m_dir->filePath(u"folder.ini"_s)));
    // A directory in place of the file makes reading fail whatever rights the user running the
    // test has.
    QCOMPARE(fGetIniString(u"Path"_s, u"DTD"_s, u" d "_s, m_dir->filePath(u"folder.ini"_s)), u" d "_s);
}

void TestSettings::writesValues()
{
    QVERIFY(fPutIniString(u"Path"_s, u"LastOpen"_s, u"/home/user/納品/"_s, m_file));
    QVERIFY(fPutIniString(u"Param"_s, u"OrderName"_s, u"株式会社①"_s, m_file));
    QCOMPARE(fGetIniString(u"Path"_s, u"LastOpen"_s, QString(), m_file), u"/home/user/納品/"_s);
    QCOMPARE(fGetIniString(u"Param"_s, u"OrderName"_s, QString(), m_file), u"株式会社①"_s);
    // Taken after the successful writes, so the comparison at the end shows that the refused ones
    // changed no byte.
    const QByteArray before = fileContent(m_file);

    // Code page 932 has no é, so the write is refused rather than storing a substitute character.
    QVERIFY(!fPutIniString(u"Path"_s, u"LastOpen"_s, u"/home/café"_s, m_file));
    QVERIFY(!fPutIniString(u"Path"_s, u"LastOpen"_s, u"/x"_s, m_dir->filePath(u"no/such.ini"_s)));
    setMode(m_file, 0444);
    QVERIFY(!fPutIniString(u"Path"_s, u"LastOpen"_s, u"/x"_s, m_file));
    QCOMPARE(fileContent(m_file), before);
}

QTEST_GUILESS_MAIN(TestSettings)
#include "test_settings.moc"
