/*
 * Runs the same behaviour checks on the one-line and the multi-line text box through their common
 * TextInput interface. Most tests take a multiLine row, build a BoxWindow around the matching
 * control, then drive it with key clicks, the clipboard or input method events and read back text,
 * caret and palette. Typed, pasted and composed text arrive by different routes, so each route is
 * checked for what it lets in. The last test needs no box and covers only the tool tip text.
 */
#include "controls/colorvalue.h"
#include "controls/multilinetextbox.h"
#include "controls/plaintext.h"
#include "controls/textbox.h"
#include "support/windows.h"

#include <QApplication>
#include <QClipboard>
#include <QInputMethodEvent>
#include <QLineEdit>
#include <QSignalSpy>
#include <QTest>
#include <QTextDocument>
#include <QVBoxLayout>

#include <memory>

using controls::TextInput;

namespace {

/// A window with the box under test and a second control to take the focus.
struct BoxWindow {
    QWidget window;
    TextInput *box = nullptr;
    QLineEdit *other = nullptr;

    // Builds the chosen control above the second field. The layout hands both to the window, which
    // deletes them, so box and other are plain pointers valid only as long as this struct. Focus
    // is set last, after the window is shown, because the tests type into the box at once.
    explicit BoxWindow(bool multiLine)
    {
        auto *layout = new QVBoxLayout(&window);
        if (multiLine) {
            auto *b = new controls::MultiLineTextBox;
            layout->addWidget(b);
            box = b;
        } else {
            auto *b = new controls::TextBox;
            layout->addWidget(b);
            box = b;
        }
        other = new QLineEdit;
        layout->addWidget(other);
        showActive(window);
        box->widget()->setFocus();
    }
    QWidget *widget() const { return box->widget(); }

    // Sends one input method event straight to the box. Text in preedit is still being composed;
    // text in commit is confirmed. sendEvent returns after the event is handled, so a test can
    // check the result on the next line.
    void compose(const QString &preedit, const QString &commit = {})
    {
        QInputMethodEvent event(preedit, {});
        event.setCommitString(commit);
        QApplication::sendEvent(widget(), &event);
    }
};

// Accepts the digits and code 8, which Backspace sends; without the 8 this filter would also block
// deleting.
bool isDigitKey(int code)
{
    return code == 8 || (code >= '0' && code <= '9');
}

void addKinds()
{
    QTest::addColumn<bool>("multiLine");
    QTest::newRow("one line") << false;
    QTest::newRow("multi-line") << true;
}

} // namespace

class TestTextBox : public QObject
{
    Q_OBJECT
private slots:
    void programTextStandsWholeWithTheCaretAtTheStart_data() { addKinds(); }
    void programTextStandsWholeWithTheCaretAtTheStart()
    {
        QFETCH(bool, multiLine);
        BoxWindow w(multiLine);
        QList<int> caretsSeen;
        w.box->onChanged(&w.window, [&] { caretsSeen.append(w.box->caretPosition()); });

        const QString value = QStringLiteral("ファイルから読んだ長い値");
        w.box->setText(value);
        QCOMPARE(w.box->text(), value);
        QCOMPARE(w.box->caretPosition(), 0);
        // The change handler (the length cut) already sees the caret at the start.
        QCOMPARE(caretsSeen, QList<int>{0});

        // The count stays at 1, so setting equal text must not call the change handler again.
        w.box->setText(value); // the same text again: no change
        QCOMPARE(caretsSeen.size(), 1);
        w.box->setTextAndCaret(QStringLiteral("abc"), 2);
        QCOMPARE(w.box->caretPosition(), 2);
    }

    void keyFilterJudgesEveryTypedCharacter_data() { addKinds(); }
    void keyFilterJudgesEveryTypedCharacter()
    {
        QFETCH(bool, multiLine);
        BoxWindow w(multiLine);
        QList<int> heard;
        // Records each code before judging it, so refused characters show up in the list as well.
        w.box->setKeyFilter([&](int code) {
            heard.append(code);
            return isDigitKey(code);
        });
        QTest::keyClicks(w.widget(), QStringLiteral("1a2"));
        QCOMPARE(w.box->text(), QStringLiteral("12"));
        QTest::keyClick(w.widget(), Qt::Key_Backspace);
        QTest::keyClick(w.widget(), Qt::Key_Return);
        QGuiApplication::clipboard()->setText(QStringLiteral("345"));
        QTest::keyClick(w.widget(), Qt::Key_V, Qt::ControlModifier);
        QCOMPARE(w.box->text(), QStringLiteral("1")); // Ctrl+V refused like any other character
        QTest::keyClick(w.widget(), Qt::Key_Home);
        // With the caret moved to the start, Delete removes the remaining "1", which is why the
        // box ends up empty although the filter heard nothing.
        QTest::keyClick(w.widget(), Qt::Key_Delete); // types nothing: not judged
        QTest::keyClick(w.widget(), Qt::Key_Escape);
        // Backspace arrives as 8 and turns "12" into "1"; Return arrives as 13 and Ctrl+V as 22,
        // and both are refused. Home, Delete and Escape leave no entry.
        QCOMPARE(heard, (QList<int>{'1', 'a', '2', 8, 13, 22}));
        QCOMPARE(w.box->text(), QString());

        // Confirmed input method text is judged character by character.
        w.compose({}, QStringLiteral("９9x"));
        // The full-width digit lies outside '0' to '9' and is refused like the x, so one character
        // of three remains.
        QCOMPARE(w.box->text(), QStringLiteral("9"));
    }

    void noTypedKeyMakesALineBreak_data() { addKinds(); }
    void noTypedKeyMakesALineBreak()
    {
        QFETCH(bool, multiLine);
        BoxWindow w(multiLine);
        QTest::keyClicks(w.widget(), QStringLiteral("ab"));
        QTest::keyClick(w.widget(), Qt::Key_Return);
        QTest::keyClick(w.widget(), Qt::Key_Enter);
        // Shift+Return is tried separately because Qt's multi-line editors insert a line separator
        // for it.
        QTest::keyClick(w.widget(), Qt::Key_Return, Qt::ShiftModifier);
        // The line feed inside confirmed text is dropped while its neighbours stay, giving "cd"
        // after "ab".
        w.compose({}, QStringLiteral("c\nd"));
        QCOMPARE(w.box->text(), QStringLiteral("abcd"));
    }

    void compositionCountsOnlyOnceConfirmed_data() { addKinds(); }
    void compositionCountsOnlyOnceConfirmed()
    {
        QFETCH(bool, multiLine);
        BoxWindow w(multiLine);
        int changes = 0;
        w.box->onChanged(&w.window, [&] { ++changes; });
        // This filter lets everything through, so the control character in the confirmed text
        // below has to be dropped by the box itself.
        w.box->setKeyFilter([](int) { return true; });

        w.compose(QStringLiteral("かんじ"));
        QCOMPARE(w.box->text(), QString());
        QCOMPARE(changes, 0);
        w.compose({}, QStringLiteral("漢字\x01"));
        QCOMPARE(w.box->text(), QStringLiteral("漢字"));
        // Two characters confirmed together count as one change, and the composing step before
        // them as none.
        QCOMPARE(changes, 1);
    }

    void leavingTheBoxConfirmsTheComposition_data() { addKinds(); }
    void leavingTheBoxConfirmsTheComposition()
    {
        QFETCH(bool, multiLine);
        BoxWindow w(multiLine);
        int commits = 0;
        // The handler compares the text itself, so the composition must already be part of the
        // text when the commit is reported, not just afterwards.
        w.box->onCommitted(&w.window, [&] {
            ++commits;
            QCOMPARE(w.box->text(), QStringLiteral("あい"));
        });
        w.compose(QStringLiteral("あい"));
        w.other->setFocus(Qt::TabFocusReason);
        QCOMPARE(w.box->text(), QStringLiteral("あい"));
        QCOMPARE(commits, 1);
    }

    void pastedTextLosesWhatXmlCannotHold_data()
    {
        QTest::addColumn<bool>("multiLine");
        QTest::addColumn<QString>("expected");
        // Both rows lose the control character, U+FFFE and the lone surrogate but keep the tab and
        // the character outside the basic plane. The one-line box also drops the line breaks,
        // while the multi-line box turns CR LF and a single CR into one line feed each.
        QTest::newRow("one line") << false << QStringLiteral("ab\tcd𠮷e");
        QTest::newRow("multi-line") << true << QStringLiteral("ab\tc\nd𠮷\ne");
    }
    void pastedTextLosesWhatXmlCannotHold()
    {
        QFETCH(bool, multiLine);
        QFETCH(QString, expected);
        BoxWindow w(multiLine);
        // The literal is split after \x01 because a hex escape takes in every hex digit that
        // follows, and the b would become part of it.
        QString pasted = QStringLiteral("a\x01"
                                        "b\tc\r\nd\uFFFE𠮷\re");
        pasted += QChar(0xD800); // a lone surrogate
        QGuiApplication::clipboard()->setText(pasted);
        QTest::keyClick(w.widget(), Qt::Key_V, Qt::ControlModifier);
        QCOMPARE(w.box->text(), expected);
        // The caret counts UTF-16 units, so 𠮷 takes two: 8 for the one-line row and 10 for the
        // multi-line row.
        QCOMPARE(w.box->caretPosition(), int(expected.size()));
    }

    void faultColourShowsOnADisabledOrReadOnlyBox_data()
    {
        QTest::addColumn<bool>("multiLine");
        QTest::addColumn<bool>("readOnly");
        QTest::newRow("one line disabled") << false << false;
        QTest::newRow("one line read-only") << false << true;
        QTest::newRow("multi-line disabled") << true << false;
        QTest::newRow("multi-line read-only") << true << true;
    }
    void faultColourShowsOnADisabledOrReadOnlyBox()
    {
        QFETCH(bool, multiLine);
        QFETCH(bool, readOnly);
        BoxWindow w(multiLine);
        const QColor blue(0, 0, 255);
        w.box->setText(QStringLiteral("x"));
        w.box->setBackColor(blue);
        // Setting the property by name works for either control without knowing its class.
        if (readOnly)
            w.widget()->setProperty("readOnly", true);
        else
            w.widget()->setEnabled(false);
        // The single short letter sits away from the middle, so the centre pixel shows the
        // background.
        const QImage image = w.widget()->grab().toImage();
        QCOMPARE(image.pixelColor(image.width() / 2, image.height() / 2), blue);
        // A read-only box is still enabled and paints with the Active colours; a disabled one uses
        // the Disabled group.
        const QPalette::ColorGroup group = readOnly ? QPalette::Active : QPalette::Disabled;
        QCOMPARE(w.widget()->palette().color(group, QPalette::Text), QColor(Qt::white));

        w.box->setBackColor(QColor(255, 255, 0));
        // The text colour follows the background: white on blue, black on yellow.
        QCOMPARE(w.widget()->palette().color(QPalette::Disabled, QPalette::Text), QColor(Qt::black));
        // Without a colour of its own, or in the window colour, a disabled box looks disabled.
        for (const QColor &plain : {QColor(), controls::colorValue(controls::kWindowColor)}) {
            // Yellow is set again on each pass so that the plain colour has something to undo.
            w.box->setBackColor(QColor(255, 255, 0));
            w.box->setBackColor(plain);
            QCOMPARE(w.widget()->palette().color(QPalette::Disabled, QPalette::Base),
                     QApplication::palette().color(QPalette::Disabled, QPalette::Base));
        }
    }

    void toolTipShowsMarkupAsTyped()
    {
        const QString typed = QStringLiteral("<b>太字</b> & <img src=x>");
        QTextDocument shown;
        shown.setHtml(controls::plainToolTip(typed));
        // Reading the tip back as rich text must give the typed characters; unescaped tags would
        // vanish from it.
        QCOMPARE(shown.toPlainText(), typed);
        // Empty input must stay empty rather than become bare markup, since Qt shows no tip for an
        // empty text.
        QCOMPARE(controls::plainToolTip(QString()), QString());
    }
};

QTEST_MAIN(TestTextBox)
#include "test_textbox.moc"
