/*
 * Runs the character checks over tables of texts and compares the position they return: 0 when the
 * whole text passes, otherwise the place, counted from 1, of the first character refused. Data
 * functions fill the tables, and the test of the same name takes them row by row. The calendar
 * check answers with a bool instead, and the Shift_JIS conversion rewrites its two bytes in place,
 * giving two zeros for a pair it does not take.
 */
#include "common/charcheck.h"
#include "support/boxes.h"

#include <QTest>

class TestCharCheck : public QObject
{
    Q_OBJECT
private slots:
    void checksCharKind_data();
    void checksCharKind();
    void checksNameAndReserved_data();
    void checksNameAndReserved();
    void checksCalendarInput();
    void convertsSjisToJis_data();
    void convertsSjisToJis();
};

void TestCharCheck::checksCharKind_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("kind");
    QTest::addColumn<int>("position");
    // The rows in the loop have one answer for all six kinds; what depends on the kind follows
    // after it.
    const int kinds[] = {ckGroup, ckWide, ckDigit, ckAscii, ckWideAscii, ckUpper};
    for (const int kind : kinds) {
        const QByteArray k = QByteArray::number(kind);
        QTest::newRow("empty, kind " + k) << QString() << kind << 0;
        // The halfwidth period passes even the kind for double-byte text. The next rows put it
        // first, so that their answer 2 shows the check going past it to the refused character.
        QTest::newRow("period, kind " + k) << QStringLiteral(".") << kind << 0;
        QTest::newRow("tab, kind " + k) << QStringLiteral(".\t") << kind << 2;
        QTest::newRow("line break, kind " + k) << QStringLiteral(".\n") << kind << 2;
        QTest::newRow("halfwidth katakana, kind " + k) << QStringLiteral(".ｱ") << kind << 2;
        QTest::newRow("circled number, kind " + k) << QStringLiteral("①") << kind << 1;
        QTest::newRow("roman numeral, kind " + k) << QStringLiteral("Ⅳ") << kind << 1;
        QTest::newRow("IBM extension, kind " + k) << QStringLiteral("髙") << kind << 1;
        // This character lies outside the basic plane and takes two UTF-16 units; the answer
        // points at the first of them.
        QTest::newRow("no Shift_JIS code, kind " + k) << QStringLiteral("𠮷") << kind << 1;
        QTest::newRow("e acute, kind " + k) << QStringLiteral("é") << kind << 1;
    }
    // The cast is needed because the column is declared as int, and a bare enumerator would be
    // streamed as its own type.
    QTest::newRow("fullwidth period, kind 1") << QStringLiteral("．") << int(ckWide) << 0;
    QTest::newRow("fullwidth period, kind 5") << QStringLiteral("．") << int(ckWideAscii) << 0;
    QTest::newRow("fullwidth period, kind 4") << QStringLiteral("．") << int(ckAscii) << 1;
    QTest::newRow("fullwidth period, kind 0") << QStringLiteral("．") << int(ckGroup) << 1;
    QTest::newRow("capitals, kind 1") << QStringLiteral("ABC") << int(ckWide) << 1;
    QTest::newRow("letter, kind 0") << QStringLiteral("A") << int(ckGroup) << 1;
    QTest::newRow("upper passes") << QStringLiteral("AB-12 .Z/@") << int(ckUpper) << 0;
    QTest::newRow("lower case, kind 8") << QStringLiteral("ABc") << int(ckUpper) << 3;
    // Together with the row that passes @ and Z, this sets the upper end of kind 8: Z is 0x5A, and
    // the bracket right after it, 0x5B, is refused.
    QTest::newRow("bracket, kind 8") << QStringLiteral("A[") << int(ckUpper) << 2;
    QTest::newRow("tilde, kind 8") << QStringLiteral("~") << int(ckUpper) << 1;
    QTest::newRow("ascii passes") << QStringLiteral(" azAZ09[`{~!") << int(ckAscii) << 0;
    // The tilde, 0x7E, passes in the row above, and 0x7F, one further, does not.
    QTest::newRow("delete, kind 4") << QStringLiteral("a\x7f") << int(ckAscii) << 2;
    QTest::newRow("digits") << QStringLiteral("2012.5") << int(ckDigit) << 0;
    QTest::newRow("blank, kind 2") << QStringLiteral("1 2") << int(ckDigit) << 2;
    // A period may stand among the digits but a sign may not, so a negative number fails at its
    // first character.
    QTest::newRow("minus, kind 2") << QStringLiteral("-1") << int(ckDigit) << 1;
    QTest::newRow("double-byte, kind 4") << QStringLiteral("aあ") << int(ckAscii) << 2;
    // The kanji are the ends of the two JIS levels, 亜 and 腕 for level 1, 弌 and 熙 for level 2, so a
    // range that is off by one shows here.
    QTest::newRow("wide passes") << QStringLiteral("あア亜腕弌熙～∵Αж─") << int(ckWide) << 0;
    // Unicode has two characters for the Shift_JIS code 0x8160, the wave dash here and the
    // fullwidth tilde in the row above. Both must pass, whichever one a text was typed or decoded
    // with.
    QTest::newRow("wave dash as its twin") << QStringLiteral("〜") << int(ckWide) << 0;
    QTest::newRow("fullwidth digit, kind 1") << QStringLiteral("あ１") << int(ckWide) << 2;
    // Kind 5 mixes ASCII with double-byte text, yet a letter must be halfwidth: a passes and the
    // fullwidth A at position 2 is refused.
    QTest::newRow("fullwidth letter, kind 5") << QStringLiteral("aＡ") << int(ckWideAscii) << 2;
    QTest::newRow("mixed passes, kind 5") << QStringLiteral("第1回 会議") << int(ckWideAscii) << 0;
    QTest::newRow("NEC-selected extension") << QStringLiteral("纊") << int(ckWideAscii) << 1;
    QTest::newRow("position after a pair") << QStringLiteral("あ𠮷") << int(ckWide) << 2;
}

void TestCharCheck::checksCharKind()
{
    QFETCH(QString, text);
    QFETCH(int, kind);
    QFETCH(int, position);
    QCOMPARE(fChkCharKind(text, kind), position);
}

// The two tests that take no character kind: the kind passed must not matter.
using Check = int (*)(const QString &, int);
// Lets a function pointer be a column, so that two checks share one table and one test.
Q_DECLARE_METATYPE(Check)

void TestCharCheck::checksNameAndReserved_data()
{
    QTest::addColumn<Check>("check");
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("position");
    // Streamed through a variable of type Check, since the bare function name would be deduced as
    // a function and not as the pointer type of the column.
    const Check name = fChkFileName;
    QTest::newRow("name: empty") << name << QString() << 0;
    QTest::newRow("name: upper case") << name << QStringLiteral("REP_0001.PDF") << 0;
    QTest::newRow("name: lower case") << name << QStringLiteral("rep.pdf") << 1;
    // R, E, P and the period pass, so the small p is the fifth character.
    QTest::newRow("name: lower case extension") << name << QStringLiteral("REP.pdf") << 5;
    QTest::newRow("name: blank") << name << QStringLiteral("A B") << 2;
    QTest::newRow("name: hyphen") << name << QStringLiteral("A-B") << 2;
    QTest::newRow("name: double-byte") << name << QStringLiteral("ABＣ") << 3;
    QTest::newRow("name: no Shift_JIS code") << name << QStringLiteral("A𠮷") << 2;
    const Check reserved = fChkXmlReserved;
    QTest::newRow("reserved: empty") << reserved << QString() << 0;
    QTest::newRow("reserved: plain") << reserved << QStringLiteral("A-B/c_d 会議") << 0;
    QTest::newRow("reserved: ampersand") << reserved << QStringLiteral("A&B") << 2;
    QTest::newRow("reserved: quote") << reserved << QStringLiteral("\"") << 1;
    QTest::newRow("reserved: apostrophe") << reserved << QStringLiteral("あ'") << 2;
    QTest::newRow("reserved: first of several") << reserved << QStringLiteral("x<>") << 2;
    QTest::newRow("reserved: greater-than") << reserved << QStringLiteral("a>") << 2;
    QTest::newRow("reserved: fullwidth") << reserved << QStringLiteral("＆＜") << 0;
    // Positions count UTF-16 units: the first character takes 1 and 2, the é takes 3, and the
    // reserved sign is at 4.
    QTest::newRow("reserved: after a pair") << reserved << QStringLiteral("𠮷é<") << 4;
}

void TestCharCheck::checksNameAndReserved()
{
    QFETCH(Check, check);
    QFETCH(QString, text);
    QFETCH(int, position);
    for (const int kind : {int(ckGroup), int(ckWideAscii), int(ckUpper)})
        QCOMPARE(check(text, kind), position);
}

void TestCharCheck::checksCalendarInput()
{
    ExpectBoxes boxes;
    QVERIFY(!fChkCalendarInput(QString()));
    QVERIFY(fChkCalendarInput(QStringLiteral("_")));
    // An underscore at the start gives true. The same mark further on, as in the next text, gives
    // false, and so does an empty text.
    QVERIFY(fChkCalendarInput(QStringLiteral("____-04-01")));
    QVERIFY(!fChkCalendarInput(QStringLiteral("2012-__-01")));
    QVERIFY(boxes.verify());
}

void TestCharCheck::convertsSjisToJis_data()
{
    QTest::addColumn<int>("lead");
    QTest::addColumn<int>("trail");
    QTest::addColumn<int>("row");
    QTest::addColumn<int>("cell");
    // A lead byte covers two rows: 0x82 gives (0x82 - 0x81) * 2 + 0x21 = 0x23. A trail from 0x9F
    // up means the second of them, 0x24, with the cell 0xA0 - 0x7E = 0x22.
    QTest::newRow("hiragana a") << 0x82 << 0xA0 << 0x24 << 0x22;
    QTest::newRow("first level-1 kanji") << 0x88 << 0x9F << 0x30 << 0x21;
    QTest::newRow("first of row 1") << 0x81 << 0x40 << 0x21 << 0x21;
    QTest::newRow("last of 9F") << 0x9F << 0xFC << 0x5E << 0x7E;
    // Lead bytes jump from 0x9F to 0xE0 while the rows run on without a gap, from 0x5E to 0x5F.
    QTest::newRow("first of E0") << 0xE0 << 0x40 << 0x5F << 0x21;
    QTest::newRow("last of EF") << 0xEF << 0xFC << 0x7E << 0x7E;
    // From here on a byte is out of range: leads run from 0x81 to 0x9F and 0xE0 to 0xEF, trails
    // from 0x40 to 0x7E and 0x80 to 0xFC.
    QTest::newRow("lead F0") << 0xF0 << 0x40 << 0 << 0;
    QTest::newRow("lead FA") << 0xFA << 0x40 << 0 << 0;
    QTest::newRow("lead 80") << 0x80 << 0x40 << 0 << 0;
    QTest::newRow("trail 7F") << 0x81 << 0x7F << 0 << 0;
    QTest::newRow("trail 3F") << 0x81 << 0x3F << 0 << 0;
    QTest::newRow("trail FD") << 0x81 << 0xFD << 0 << 0;
}

void TestCharCheck::convertsSjisToJis()
{
    QFETCH(int, lead);
    QFETCH(int, trail);
    QFETCH(int, row);
    QFETCH(int, cell);
    std::uint8_t l = std::uint8_t(lead), t = std::uint8_t(trail);
    fSjisToJis(l, t);
    // Compared as int, so that a failure prints numbers and not characters.
    QCOMPARE(int(l), row);
    QCOMPARE(int(t), cell);
}

QTEST_GUILESS_MAIN(TestCharCheck)
#include "test_charcheck.moc"
