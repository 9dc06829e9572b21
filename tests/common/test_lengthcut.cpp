/*
 * Checks how typed text is cut to a length counted in Shift_JIS bytes, first on the plain function
 * cutToSjisLength and then through a text box that is shown on screen. CutBox runs fLimitTextInput
 * on every change of its box with a fixed limit of ten bytes, and ExpectBoxes counts the beeps
 * that accompany it. The outcome also depends on the box index, the agency flag and the delivery
 * kind; the last two are globals that have to be set before text is typed and are reset before
 * every run.
 */
#include "common/globals.h"
#include "common/itemlimits.h"
#include "common/lengthcut.h"
#include "controls/textbox.h"
#include "support/boxes.h"
#include "support/windows.h"

#include <QApplication>
#include <QInputMethodEvent>
#include <QTest>

namespace {

// Ignores the item number, so the index given to CutBox matters only for the exemption of the
// orderer code.
struct TenBytes : ItemLimits {
    int maxLength(int) const override { return 10; }
};

/// A text box wired as the editors wire theirs: every change goes through the cut.
struct CutBox {
    controls::TextBox box;
    TenBytes limits;

    explicit CutBox(int index = 17)
    {
        box.setIndex(index);
        // The handler captures this, so a CutBox must stay at its address for as long as its box
        // can report changes.
        box.onChanged(&box, [this] { fLimitTextInput(box, limits); });
        showActive(box);
    }
    // Delivers the text as an input method does on confirmation: all characters arrive in one
    // change. sendEvent is synchronous, so the text has already been through the limit when this
    // returns.
    void typeConfirmed(const QString &text)
    {
        QInputMethodEvent event;
        event.setCommitString(text);
        QApplication::sendEvent(&box, &event);
    }
};

} // namespace

class TestLengthCut : public QObject
{
    Q_OBJECT
private slots:
    void init() { resetGlobals(); }

    void cutKeepsWhatFollowsTheCaret_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("caret");
        QTest::addColumn<QString>("cut");
        QTest::addColumn<int>("cutCaret");
        QTest::newRow("sixth wide character at the end")
            << QStringLiteral("設計積算監理") << 6 << QStringLiteral("設計積算監") << 5;
        // Eleven bytes with the caret behind X: the character before the caret goes, not the j at
        // the end, and the caret steps back from 5 to 4.
        QTest::newRow("letter typed after the fourth of ten")
            << QStringLiteral("abcdXefghij") << 5 << QStringLiteral("abcdefghij") << 4;
        QTest::newRow("paste at the end keeps its start")
            << QStringLiteral("12345678abc") << 11 << QStringLiteral("12345678ab") << 10;
        // Nine bytes plus two make eleven. A wide character is removed whole, so the result has
        // nine bytes and leaves one unused.
        QTest::newRow("wide character does not fit in the last byte")
            << QStringLiteral("123456789設") << 10 << QStringLiteral("123456789") << 9;
        // Nothing stands before the caret, so nothing can be removed and twelve bytes remain. The
        // function still returns a result here, because the text is over the limit.
        QTest::newRow("caret at the start keeps the text whole")
            << QStringLiteral("abcdefghijkl") << 0 << QStringLiteral("abcdefghijkl") << 0;
        // The four pairs count two bytes each: 2 + 8 + 1 = 11. Removing one pair gives nine bytes
        // and moves the caret by two UTF-16 units, from 10 to 8.
        QTest::newRow("characters without a code count two, pairs stay whole")
            << QStringLiteral("ab𠮷𠮷𠮷𠮷x") << 10 << QStringLiteral("ab𠮷𠮷𠮷x") << 8;
    }
    void cutKeepsWhatFollowsTheCaret()
    {
        QFETCH(QString, text);
        QFETCH(int, caret);
        QFETCH(QString, cut);
        QFETCH(int, cutCaret);
        const std::optional<LengthCut> result = cutToSjisLength(text, caret, 10);
        QVERIFY(result);
        QCOMPARE(result->text, cut);
        QCOMPARE(result->caret, cutCaret);
    }

    void textThatFitsIsLeft()
    {
        // No result means that the text fits. Five wide characters fill the ten bytes exactly, so
        // the limit itself is allowed.
        QVERIFY(!cutToSjisLength(QStringLiteral("設計積算監"), 5, 10));
        QVERIFY(!cutToSjisLength(QString(), 0, 0));
    }

    void typingStopsAtTheLimitWithOneBeep()
    {
        CutBox w;
        ExpectBoxes boxes;
        // Characters are confirmed one by one, so the limit is applied at 2, 4, 6, 8 and 10 bytes
        // without a beep.
        for (const QChar c : QStringLiteral("設計積算監"))
            w.typeConfirmed(c);
        QCOMPARE(boxes.beeps(), 0);
        w.typeConfirmed(QStringLiteral("理"));
        QCOMPARE(w.box.text(), QStringLiteral("設計積算監"));
        QCOMPARE(w.box.caretPosition(), 5);
        QCOMPARE(boxes.beeps(), 1);

        // Ten letters fit, so setting them adds no beep. The x typed at caret 4 is the eleventh
        // byte and is taken out again, which brings the running count to two.
        w.box.setText(QStringLiteral("abcdefghij"));
        w.box.setCursorPosition(4);
        QTest::keyClick(&w.box, Qt::Key_X);
        QCOMPARE(w.box.text(), QStringLiteral("abcdefghij"));
        QCOMPARE(w.box.caretPosition(), 4);
        QCOMPARE(boxes.beeps(), 2);
        QVERIFY(boxes.verify());
    }

    void valueSetByTheProgramStaysWhole()
    {
        CutBox w;
        ExpectBoxes boxes;
        const QString fromFile = QStringLiteral("ファイルから読んだ長い名称");
        w.box.setText(fromFile);
        QCOMPARE(w.box.text(), fromFile);
        // Thirteen wide characters take 26 bytes and still stay whole, but the excess is signalled
        // by one beep.
        QCOMPARE(boxes.beeps(), 1);
        QVERIFY(boxes.verify());
    }

    void ordererCodeIsSparedForOtherAgencies_data()
    {
        QTest::addColumn<QString>("agency");
        QTest::addColumn<int>("kind");
        QTest::addColumn<int>("index");
        QTest::addColumn<bool>("cut");
        // The exempt box is 24 for design and 43 for construction, and only with agency flag "1".
        // The rows change one condition at a time, so index or flag alone must not spare the text.
        QTest::newRow("design, other agency, orderer code") << "1" << int(kDesignServices) << 24 << false;
        QTest::newRow("design, own projects, orderer code") << "0" << int(kDesignServices) << 24 << true;
        QTest::newRow("design, other agency, box 43") << "1" << int(kDesignServices) << 43 << true;
        QTest::newRow("construction, other agency, orderer code")
            << "1" << int(kConstructionWorks) << 43 << false;
        QTest::newRow("construction, own projects, orderer code")
            << "0" << int(kConstructionWorks) << 43 << true;
        QTest::newRow("construction, other agency, box 24") << "1" << int(kConstructionWorks) << 24 << true;
    }
    void ordererCodeIsSparedForOtherAgencies()
    {
        QFETCH(QString, agency);
        QFETCH(int, kind);
        QFETCH(int, index);
        QFETCH(bool, cut);
        g_strAgencyFlag = agency;
        g_nDeliveryKind = kind;
        CutBox w(index);
        ExpectBoxes boxes;
        // Twelve bytes arrive in a single change, so the two surplus digits cost one beep, not
        // two.
        w.typeConfirmed(QStringLiteral("123456789012"));
        QCOMPARE(w.box.text(), cut ? QStringLiteral("1234567890") : QStringLiteral("123456789012"));
        QCOMPARE(boxes.beeps(), cut ? 1 : 0);
    }
};

QTEST_MAIN(TestLengthCut)
#include "test_lengthcut.moc"
