/*
 * Checks conversion between QString and code page 932 bytes, and the byte count of a text. A table
 * of short texts goes through toSjis, hand-made byte strings go through the strict and the
 * replacing decoder, and Qt Test calls encodesCp932 once for each row of its data function.
 * Encoding turns a character without a code into a hexadecimal character reference, while strict
 * decoding returns no value for bad bytes.
 */
#include "platform/codepage.h"

#include <QTest>

using namespace platform;

class TestCodepage : public QObject
{
    Q_OBJECT
private slots:
    void encodesCp932();
    void encodesCp932_data();
    void decodesStrictly();
    void countsBytes();
};

void TestCodepage::encodesCp932_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QByteArray>("bytes");
    QTest::newRow("ascii") << QStringLiteral("A1.") << QByteArray("A1.");
    QTest::newRow("hiragana") << QStringLiteral("あ") << QByteArray("\x82\xa0");
    QTest::newRow("backslash stays") << QStringLiteral("\\") << QByteArray("\x5c");
    QTest::newRow("circled one") << QStringLiteral("①") << QByteArray("\x87\x40");
    QTest::newRow("taka") << QStringLiteral("髙") << QByteArray("\xfb\xfc");
    QTest::newRow("fullwidth tilde") << QStringLiteral("～") << QByteArray("\x81\x60");
    // Shares its bytes with the row above, so the mapping is many to one: both tildes become 81
    // 60, and decoding can give back just one of them, the fullwidth tilde.
    QTest::newRow("wave dash") << QStringLiteral("〜") << QByteArray("\x81\x60");
    QTest::newRow("minus sign") << QStringLiteral("−") << QByteArray("\x81\x7c");
    QTest::newRow("double bar") << QStringLiteral("‖") << QByteArray("\x81\x61");
    QTest::newRow("em dash") << QStringLiteral("—") << QByteArray("\x81\x5c");
    QTest::newRow("cent pound not") << QStringLiteral("¢£¬") << QByteArray("\x81\x91\x81\x92\x81\xca");
    QTest::newRow("yen overline") << QStringLiteral("¥‾") << QByteArray("\x81\x8f\x81\x50");
    QTest::newRow("roman numeral NEC") << QStringLiteral("Ⅰ") << QByteArray("\x87\x54");
    QTest::newRow("small roman IBM") << QStringLiteral("ⅰ") << QByteArray("\xfa\x40");
    // Code page 932 holds this sign twice, also among the NEC characters at 87 9A; the encoder has
    // to pick the row 2 code.
    QTest::newRow("because row 2") << QStringLiteral("∵") << QByteArray("\x81\xe6");
    // The character is a surrogate pair in UTF-16, yet must give one reference with the whole code
    // point, not one for each half.
    QTest::newRow("no code: astral") << QStringLiteral("𠮷") << QByteArray("&#x20BB7;");
    QTest::newRow("no code: e acute") << QStringLiteral("é") << QByteArray("&#xE9;");
    QTest::newRow("halfwidth katakana") << QStringLiteral("ｱ") << QByteArray("\xb1");
}

void TestCodepage::encodesCp932()
{
    QFETCH(QString, text);
    QFETCH(QByteArray, bytes);
    QCOMPARE(toSjis(text), bytes);
}

void TestCodepage::decodesStrictly()
{
    QCOMPARE(fromSjis(QByteArray("\x82\xa0\x81\x60\xfb\xfc")).value(), QStringLiteral("あ～髙"));
    QVERIFY(!fromSjis(QByteArray("\x82")));                            // lead byte without trail
    // A trail byte starts at 0x40, so 0x20 cannot complete the pair.
    QVERIFY(!fromSjis(QByteArray("\x82\x20")));                        // invalid trail
    for (const char single : {'\x80', '\xa0', '\xfd', '\xfe', '\xff'}) // no character
        QVERIFY2(!fromSjis(QByteArray(1, single)), qPrintable(QString::number(uchar(single), 16)));
    QVERIFY(!fromSjis(QByteArray("\x85\x40"))); // unassigned pair
    // Empty input is a valid empty text and must stay distinct from the empty optional that
    // reports bad bytes.
    QVERIFY(fromSjis(QByteArray()).has_value());
    // The lenient form marks each bad byte and reads the byte after a lone lead anew.
    QCOMPARE(fromSjisReplacing(QByteArray("a\x82 \xa0\x83\x5c\x82")),
             QStringLiteral("a\uFFFD \uFFFDソ\uFFFD"));
    // Every written character reads back, the look-alikes as their twins.
    QCOMPARE(fromSjis(toSjis(QStringLiteral("〜−"))).value(), QStringLiteral("～－"));
}

void TestCodepage::countsBytes()
{
    QCOMPARE(sjisLength(QStringLiteral("abc")), 3);
    QCOMPARE(sjisLength(QStringLiteral("日本")), 4);
    QCOMPARE(sjisLength(QStringLiteral("ｱｲ")), 2);
    // Not the length of what toSjis writes: the references take 9 + 6 = 15 bytes, while the count
    // expected here is 4.
    QCOMPARE(sjisLength(QStringLiteral("𠮷é")), 4);
    QCOMPARE(sjisLength(QStringLiteral("〜")), 2);
}

QTEST_GUILESS_MAIN(TestCodepage)
#include "test_codepage.moc"
