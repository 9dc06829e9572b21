/*
 * Checks the helpers for numeric and text input and the question asked before unsaved data is
 * dropped. The larger tests are table-driven: a slot ending in _data fills rows, and the slot of
 * the same name runs once per row, fetching the columns by the names given there. The globals are
 * reset before every run, so a start mode set by one row does not reach the next. Expected message
 * boxes are listed in an ExpectBoxes object, which has to exist before the call that may ask.
 */
#include "common/confirmdiscard.h"
#include "common/globals.h"
#include "common/inputhelpers.h"
#include "support/boxes.h"

#include <QTest>

class TestInputHelpers : public QObject
{
    Q_OBJECT
private slots:
    void init() { resetGlobals(); }

    void numbersBecomeHalfWidth_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("narrow");
        QTest::newRow("half-width") << QStringLiteral("35.123456") << QStringLiteral("35.123456");
        QTest::newRow("full-width with period")
            << QStringLiteral("３５．１２３４５６") << QStringLiteral("35.123456");
        QTest::newRow("full-width sign") << QStringLiteral("－１３９．５") << QStringLiteral("-139.5");
        QTest::newRow("digit groups") << QStringLiteral("1,234") << QStringLiteral("1,234");
        QTest::newRow("exponent") << QStringLiteral("1e5") << QStringLiteral("1e5");
        // Blanks are converted but not trimmed: U+3000, two wide digits and a space become " 12 ",
        // still four characters.
        QTest::newRow("blanks around") << QStringLiteral("\u3000１２ ") << QStringLiteral(" 12 ");
        // From here on an empty result means refusal. One bad character refuses the whole text, so
        // "35.1a" does not yield "35.1".
        QTest::newRow("letters") << QStringLiteral("35.1a") << QString();
        QTest::newRow("full-width letters") << QStringLiteral("ＮＡ") << QString();
        QTest::newRow("point alone") << QStringLiteral(".") << QString();
        QTest::newRow("empty") << QString() << QString();
    }
    void numbersBecomeHalfWidth()
    {
        QFETCH(QString, text);
        QFETCH(QString, narrow);
        QString argument = text;
        QCOMPARE(fToNarrowNumber(argument), narrow);
        // The helper also rewrites its argument in place. On refusal the argument must keep what
        // was typed, hence the comparison with text when narrow is empty.
        QCOMPARE(argument, narrow.isEmpty() ? text : narrow);
    }

    void keyFilters_data()
    {
        QTest::addColumn<int>("code");
        QTest::addColumn<bool>("num");
        QTest::addColumn<bool>("ascii");
        QTest::newRow("backspace") << 8 << true << true;
        QTest::newRow("0") << int('0') << true << true;
        QTest::newRow("9") << int('9') << true << true;
        QTest::newRow("letter") << int('a') << false << true;
        QTest::newRow("space") << 32 << false << true;
        QTest::newRow("tilde") << 126 << false << true;
        QTest::newRow("delete") << 127 << false << false;
        // Ctrl+V arrives as control code 22 and is rejected by both filters, unlike backspace,
        // code 8, which both accept.
        QTest::newRow("Ctrl+V") << 22 << false << false;
        QTest::newRow("wide character") << int(u'設') << false << false;
        // The key test rejects the wide digit although fToNarrowNumber would convert the same
        // character inside a text.
        QTest::newRow("full-width digit") << int(u'１') << false << false;
    }
    void keyFilters()
    {
        QFETCH(int, code);
        QFETCH(bool, num);
        QFETCH(bool, ascii);
        QCOMPARE(fIsNumKey(code), num);
        QCOMPARE(fIsAsciiKey(code), ascii);
    }

    void listHasDataBeyondBlanks()
    {
        QVERIFY(!fArrayHasData({}));
        QVERIFY(!fArrayHasData({QStringLiteral(" "), QStringLiteral("\u3000"), QString()}));
        QVERIFY(fArrayHasData({QString(), QStringLiteral(" x ")}));
    }

    void discardAsksOutsideInspection_data()
    {
        QTest::addColumn<int>("mode");
        QTest::addColumn<int>("answer");
        QTest::newRow("new, yes") << int(kModeNew) << int(controls::AnswerYes);
        QTest::newRow("edit, no") << int(kModeEdit) << int(controls::AnswerNo);
    }
    void discardAsksOutsideInspection()
    {
        QFETCH(int, mode);
        QFETCH(int, answer);
        g_nStartMode = mode;
        // The second member is the answer the box gives back, so fConfirmDiscard has to return the
        // user's choice unchanged.
        ExpectBoxes boxes{{QStringLiteral("保存されていないデータは破棄されます。\nよろしいですか？"), answer,
                           QStringLiteral("確認")}};
        QCOMPARE(fConfirmDiscard(), answer);
        QVERIFY(boxes.verify());
        QCOMPARE(boxes.shown()[0].buttons, controls::Buttons::YesNo);
        QCOMPARE(boxes.shown()[0].icon, controls::Icon::Question);
        // The index counts from 0, so pressing Enter alone does not discard the edits.
        QCOMPARE(boxes.shown()[0].defaultButton, 1); // No
    }

    void discardIsNotAskedInInspection()
    {
        g_nStartMode = kModeInspect;
        ExpectBoxes boxes;
        // Inspection returns 0 without asking; the empty list of expected boxes makes verify cover
        // that.
        QCOMPARE(fConfirmDiscard(), 0);
        QVERIFY(boxes.verify());
    }
};

QTEST_GUILESS_MAIN(TestInputHelpers)
#include "test_inputhelpers.moc"
