/*
 * Checks blank trimming and pattern matching over a whole text. One table serves both trimBlanks
 * and hasNonBlank, because a text has a non-blank character exactly when something is left after
 * trimming. Blanks here are the space and the ideographic space U+3000.
 */
#include "common/text.h"

#include <QTest>

class TestText : public QObject
{
    Q_OBJECT
private slots:
    void trimsBlanks_data();
    void trimsBlanks();
    void matchesTheWholeText();
};

void TestText::trimsBlanks_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("trimmed");
    QTest::newRow("empty") << QString() << QString();
    QTest::newRow("blanks only") << QStringLiteral(" \u3000 ") << QString();
    QTest::newRow("both kinds at both ends")
        << QStringLiteral("\u3000 設計 A\u3000 ") << QStringLiteral("設計 A");
    QTest::newRow("inner blanks stay") << QStringLiteral("a \u3000b") << QStringLiteral("a \u3000b");
    // QString::trimmed would remove both of these characters, so it cannot replace trimBlanks.
    QTest::newRow("tab and line break are data") << QStringLiteral("\ta\n") << QStringLiteral("\ta\n");
}

void TestText::trimsBlanks()
{
    QFETCH(QString, text);
    QFETCH(QString, trimmed);
    QCOMPARE(trimBlanks(text), trimmed);
    QCOMPARE(hasNonBlank(text), !trimmed.isEmpty());
}

void TestText::matchesTheWholeText()
{
    const QString latitude = QStringLiteral("[0-9]{2}\\.[0-9]{6}");
    QVERIFY(matchesWhole(latitude, QStringLiteral("35.123456")));
    QVERIFY(!matchesWhole(latitude, QStringLiteral("35.123456\n"))); // what $ would let pass
    // The part from the second character on, "35.123456", fits the pattern, so an unanchored
    // search would accept this text.
    QVERIFY(!matchesWhole(latitude, QStringLiteral("135.123456")));
    QVERIFY(!matchesWhole(QStringLiteral("a|b"), QStringLiteral("ab"))); // the alternation is anchored whole
}

QTEST_GUILESS_MAIN(TestText)
#include "test_text.moc"
