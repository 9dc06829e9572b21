#include "common/gridroutines.h"
#include "common/itemlimits.h"
#include "common/lengthcut.h"
#include "controls/grid.h"
#include "controls/vbcolor.h"
#include "platform/error.h"
#include "support/boxes.h"

#include <QApplication>
#include <QInputMethodEvent>
#include <QTest>

using namespace controls;

namespace {

constexpr int kNameItem = 7;

/// Item 7 takes 10 bytes; any other item is unknown.
class Limits : public ItemLimits
{
public:
    int maxLength(int index) const override
    {
        if (index != kNameItem)
            throw platform::Error(QStringLiteral("インデックスが有効範囲にありません。"),
                                  platform::kErrSubscript);
        return 10;
    }
};

void send(QEvent &&event)
{
    QApplication::sendEvent(QApplication::focusObject(), &event);
}

void type(const QString &text)
{
    for (QChar c : text)
        send(QKeyEvent(QEvent::KeyPress, 0, Qt::NoModifier, QString(c)));
}

} // namespace

class TestGridRoutines : public QObject
{
    Q_OBJECT
private slots:
    void cutsToSjisLength_data();
    void cutsToSjisLength();
    void limitsTheCellBeingTyped();
    void trimsGridRows_data();
    void trimsGridRows();
    void findsRowsWithData();
    void clearsColoursOfNonFixedCells();
};

void TestGridRoutines::cutsToSjisLength_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("cursor");
    QTest::addColumn<int>("maxBytes");
    QTest::addColumn<QString>("kept"); // empty: no cut
    QTest::addColumn<int>("keptCursor");
    QTest::newRow("fits") << QStringLiteral("あいうえお") << 5 << 10 << QString() << 0;
    QTest::newRow("sixth double-byte character at the end")
        << QStringLiteral("あいうえおか") << 6 << 10 << QStringLiteral("あいうえお") << 5;
    QTest::newRow("typed into ten letters after the fourth")
        << QStringLiteral("abcdXefghij") << 5 << 10 << QStringLiteral("abcdefghij") << 4;
    QTest::newRow("paste shortened to fit before the cursor")
        << QStringLiteral("abcdXYZefgh") << 7 << 10 << QStringLiteral("abcdXYefgh") << 6;
    QTest::newRow("a character without a code counts two")
        << QStringLiteral("éé") << 2 << 3 << QStringLiteral("é") << 1;
    QTest::newRow("a surrogate pair stays whole")
        << QStringLiteral("a𠮷") << 3 << 2 << QStringLiteral("a") << 1;
    QTest::newRow("a long value after the cursor stays")
        << QStringLiteral("Xabcdefghijk") << 1 << 10 << QStringLiteral("abcdefghijk") << 0;
}

void TestGridRoutines::cutsToSjisLength()
{
    QFETCH(QString, text);
    QFETCH(int, cursor);
    QFETCH(int, maxBytes);
    QFETCH(QString, kept);
    QFETCH(int, keptCursor);
    const auto cut = cutToSjisLength(text, cursor, maxBytes);
    QCOMPARE(cut.has_value(), !kept.isEmpty());
    if (cut) {
        QCOMPARE(cut->text, kept);
        QCOMPARE(cut->caret, keptCursor);
    }
}

void TestGridRoutines::limitsTheCellBeingTyped()
{
    Grid grid;
    grid.setRows(3);
    grid.setCols(3);
    grid.setFixedRows(1);
    grid.setFixedCols(1);
    grid.setColumnData(1, kNameItem);
    grid.setColumnData(2, 99);
    Limits limits;
    connect(&grid, &Grid::editTextChanged, this, [&] { fLimitGridEdit(grid, limits); });
    grid.show();
    QVERIFY(QTest::qWaitForWindowActive(&grid));
    grid.setFocus();
    grid.setText(1, 1, QStringLiteral("a value longer than ten"));
    grid.setCurrentCell(1, 1);

    ExpectBoxes boxes{{QStringLiteral("インデックスが有効範囲にありません。( 9)"), AnswerOk,
                       QStringLiteral("エラー:fFrmStyle")}};
    grid.startEdit();
    QCOMPARE(grid.editText(), QStringLiteral("a value longer than ten")); // opening cuts nothing
    grid.commitEdit();

    grid.setCurrentCell(2, 1);
    type(QStringLiteral("あいうえおか"));
    QCOMPARE(grid.editText(), QStringLiteral("あいうえお"));
    QCOMPARE(boxes.beeps(), 1);
    grid.commitEdit();

    // Text being composed is not cut; once confirmed it is.
    grid.setCurrentCell(1, 1);
    send(QInputMethodEvent(QStringLiteral("せっけいしょるい"), {}));
    QCOMPARE(boxes.beeps(), 1);
    QInputMethodEvent commit;
    commit.setCommitString(QStringLiteral("設計書類一式です"));
    send(std::move(commit));
    QCOMPARE(grid.editText(), QStringLiteral("設計書類一"));
    QCOMPARE(grid.editCursor(), 5);
    QCOMPARE(boxes.beeps(), 2);
    grid.commitEdit();
    QCOMPARE(grid.text(1, 1), QStringLiteral("設計書類一"));

    // A column whose item the model does not know: the standard error box.
    grid.setCurrentCell(1, 2);
    type(QStringLiteral("x"));
    QVERIFY(boxes.verify());
}

void TestGridRoutines::trimsGridRows_data()
{
    QTest::addColumn<int>("rows");
    QTest::addColumn<int>("minimum");
    QTest::addColumn<int>("lastIndex");
    QTest::addColumn<int>("left");
    QTest::newRow("every record shows") << 1000 << 31 << 45 << 47;
    QTest::newRow("the default rows show") << 1000 << 31 << 10 << 31;
    QTest::newRow("no record") << 1000 << 31 << -1 << 31;
    QTest::newRow("never adds rows") << 20 << 31 << 10 << 20;
}

void TestGridRoutines::trimsGridRows()
{
    QFETCH(int, rows);
    QFETCH(int, minimum);
    QFETCH(int, lastIndex);
    QFETCH(int, left);
    Grid grid;
    grid.setRows(rows);
    grid.setCols(2);
    grid.setFixedRows(1);
    grid.setText(left - 1, 1, QStringLiteral("kept"));
    fTrimGridRows(grid, minimum, lastIndex);
    QCOMPARE(grid.rows(), left);
    QCOMPARE(grid.text(left - 1, 1), QStringLiteral("kept"));
}

void TestGridRoutines::findsRowsWithData()
{
    Grid grid;
    grid.setRows(6);
    grid.setCols(3);
    grid.setFixedRows(1);
    grid.setFixedCols(1);
    for (int r = 1; r < 6; ++r)
        grid.setText(r, 0, QString::number(r)); // row numbers are no data
    grid.setText(2, 1, QStringLiteral(" \u3000 "));
    grid.setText(3, 2, QStringLiteral("\u3000x"));
    QVERIFY(!fRowHasData(grid, 1));
    QVERIFY(!fRowHasData(grid, 2));
    QVERIFY(fRowHasData(grid, 3));
    QCOMPARE(fFirstDataRow(grid), 3);
    QVERIFY_THROWS_EXCEPTION(platform::Error, fRowHasData(grid, 6));

    grid.setText(3, 2, QString());
    QCOMPARE(fFirstDataRow(grid), -1);
}

void TestGridRoutines::clearsColoursOfNonFixedCells()
{
    // A reserve-entry grid: no fixed row, so its row 0 is a data row.
    Grid grid;
    grid.setRows(3);
    grid.setCols(2);
    grid.setFixedCols(1);
    grid.setBackColor(0, 0, 2, 1, vbColor(255));
    fClearGridColor(grid);
    QCOMPARE(grid.cellBackColor(0, 1), vbColor(kWindowColor));
    QCOMPARE(grid.cellBackColor(2, 1), vbColor(kWindowColor));
    QCOMPARE(grid.cellBackColor(0, 0), vbColor(255));
}

QTEST_MAIN(TestGridRoutines)
#include "test_gridroutines.moc"
