#include "common/text.h"

#include <QTest>

class TestText : public QObject
{
    Q_OBJECT
private slots:
    void trimsBlanks_data();
    void trimsBlanks();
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
    QTest::newRow("tab and line break are data") << QStringLiteral("\ta\n") << QStringLiteral("\ta\n");
}

void TestText::trimsBlanks()
{
    QFETCH(QString, text);
    QFETCH(QString, trimmed);
    QCOMPARE(trimBlanks(text), trimmed);
    QCOMPARE(hasNonBlank(text), !trimmed.isEmpty());
}

QTEST_GUILESS_MAIN(TestText)
#include "test_text.moc"
