/*
 * Operates a DateBox by keyboard and mouse in shown windows, because much of its behaviour hangs
 * on the focus. Text set by the program stays as written, while text the user edited is turned
 * into a ten-character date, the prompt or nothing when the focus leaves. DateWindow supplies the
 * box with the focus already in it and a second field to move to.
 */
#include "controls/datebox.h"
#include "controls/textbox.h"
#include "support/windows.h"

#include <QApplication>
#include <QCalendarWidget>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QSignalSpy>
#include <QTableView>
#include <QTest>
#include <QToolButton>
#include <QVBoxLayout>

using controls::DateBox;

namespace {

/// A window with a date box and a second control to take the focus.
struct DateWindow {
    QWidget window;
    // Both fields start without a parent; the layout hands them to window, which deletes them with
    // itself.
    DateBox *box = new DateBox;
    QLineEdit *other = new QLineEdit;

    DateWindow()
    {
        auto *layout = new QVBoxLayout(&window);
        layout->addWidget(box);
        layout->addWidget(other);
        showActive(window);
        // The box has to hold the focus first, otherwise leave would take nothing away from it.
        box->setFocus();
    }
    void leave() { other->setFocus(Qt::TabFocusReason); }
};

} // namespace

class TestDateBox : public QObject
{
    Q_OBJECT
private slots:
    void showsAWholeDateWhenSqueezed()
    {
        QWidget window;
        auto *layout = new QHBoxLayout(&window);
        auto *box = new DateBox(&window);
        layout->addWidget(box);
        box->setText(QStringLiteral("2026-12-29"));
        window.resize(20, 40); // a layout never gives less than the least width
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        const QLineEdit *edit = box->editor();
        // horizontalAdvance measures the text alone, so the field must be strictly wider to leave
        // some room around it.
        QVERIFY(edit->width() > edit->fontMetrics().horizontalAdvance(box->text()));
    }

    void textReadFromAFileStaysUntilEdited()
    {
        DateWindow w;
        QSignalSpy left(w.box, &DateBox::committed);
        w.box->setText(QStringLiteral("2012/4/1"));
        w.leave();
        QCOMPARE(w.box->text(), QStringLiteral("2012/4/1"));
        // The signal marks the leaving and not a change: it comes once although the text is
        // untouched.
        QCOMPARE(left.count(), 1);

        w.box->setFocus();
        // The keys turn 2012/4/1 into 2012/4/ and then 2012/4/2, and this edit is what allows the
        // box to rewrite it as 2012-04-02.
        QTest::keyClick(w.box->editor(), Qt::Key_End);
        QTest::keyClick(w.box->editor(), Qt::Key_Backspace);
        QTest::keyClicks(w.box->editor(), QStringLiteral("2"));
        w.leave();
        QCOMPARE(w.box->text(), QStringLiteral("2012-04-02"));
    }

    void userEntryIsSettled_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("settled");
        QTest::newRow("separated") << QStringLiteral("2012-4-1") << QStringLiteral("2012-04-01");
        QTest::newRow("slashes") << QStringLiteral("2012/12/31") << QStringLiteral("2012-12-31");
        QTest::newRow("packed") << QStringLiteral("20120401") << QStringLiteral("2012-04-01");
        // A missing day and a day that does not exist end alike in the prompt; 2013 is no leap
        // year, so February stops at 28.
        QTest::newRow("incomplete") << QStringLiteral("2012-04") << DateBox::promptText();
        QTest::newRow("impossible") << QStringLiteral("2013-02-29") << DateBox::promptText();
        // The letter never enters the field, which leaves 20120401 to be settled like the packed
        // row.
        QTest::newRow("letters refused while typing")
            << QStringLiteral("2012a0401") << QStringLiteral("2012-04-01");
        // An emptied box stays empty and does not fall back to the prompt.
        QTest::newRow("emptied") << QString() << QString();
    }
    void userEntryIsSettled()
    {
        QFETCH(QString, typed);
        QFETCH(QString, settled);
        DateWindow w;
        // A valid date is deleted by key first, so even the row that types nothing counts as an
        // edit by the user.
        w.box->setText(QStringLiteral("2000-01-01"));
        w.box->editor()->selectAll();
        QTest::keyClick(w.box->editor(), Qt::Key_Delete);
        QTest::keyClicks(w.box->editor(), typed);
        w.leave();
        QCOMPARE(w.box->text(), settled);
        // Holds the table itself to the three possible outcomes: empty, the prompt with its
        // leading underscore, or ten characters as in 2012-04-01.
        QVERIFY(settled.isEmpty() || settled.startsWith(u'_') || settled.size() == 10);
    }

    void settledAcceptsFullWidthDigits()
    {
        QCOMPARE(DateBox::settled(QStringLiteral("２０１２／４／１")), QStringLiteral("2012-04-01"));
    }

    void calendarPickWritesTheDate()
    {
        DateWindow w;
        QSignalSpy left(w.box, &DateBox::committed);
        w.box->setText(QStringLiteral("2012/4/1"));
        QTest::mouseClick(w.box->dropButton(), Qt::LeftButton);
        QCalendarWidget *calendar = w.box->calendar();
        QVERIFY(calendar);
        QCOMPARE(calendar->selectedDate(), QDate(2012, 4, 1)); // opens on the date shown
        QCOMPARE(left.count(), 0);                             // the calendar is part of the box

        // This only moves the selection; the Return key sent to the calendar's inner table is what
        // confirms the pick and closes it.
        calendar->setSelectedDate(QDate(2012, 5, 20));
        QTest::keyClick(calendar->findChild<QTableView *>(), Qt::Key_Return);
        QVERIFY(!w.box->calendar());
        QCOMPARE(w.box->text(), QStringLiteral("2012-05-20"));
        QVERIFY(w.box->editor()->hasFocus());
    }

    void faultColourShowsWhileDisabled()
    {
        DateWindow w;
        w.box->setBackColor(QColor(0, 0, 255));
        w.box->setEnabled(false);
        QCOMPARE(w.box->backColor(), QColor(0, 0, 255));
        // backColor could be right while the style paints a disabled field in grey, so the painted
        // pixel is checked as well.
        const QImage image = w.box->editor()->grab().toImage();
        QCOMPARE(image.pixelColor(image.width() / 2, image.height() / 2), QColor(0, 0, 255));
    }
};

QTEST_MAIN(TestDateBox)
#include "test_datebox.moc"
