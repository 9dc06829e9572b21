// The row commands through their real box and buttons, on a grid that shows a list of
// texts (entry i in row i + first data row).

#include "controls/grid.h"
#include "editor/rowcommands.h"
#include "support/boxes.h"
#include "support/windows.h"

#include <QCheckBox>
#include <QPushButton>
#include <QSignalSpy>
#include <QTableView>
#include <QTest>
#include <QVBoxLayout>

#include <memory>

using namespace controls;
using editor::RowCommands;
using namespace Qt::StringLiterals;

namespace {

// kFull is handed to the commands by Bench. kNone and kOnlyOne are not, so these two have to match
// the wording that the commands bring themselves.
const QString kNone = QStringLiteral("行が選択されていません。");
const QString kOnlyOne = QStringLiteral("一行だけを選択してください。");
const QString kFull = QStringLiteral("挿入できる行数は最大99行です。");

/// A click on the box's indicator, where a user clicks.
void click(QCheckBox *box)
{
    // Without a position QTest clicks the middle of the widget. The layout can stretch the box far
    // beyond its label, and a click out there would not toggle it.
    QTest::mouseClick(box, Qt::LeftButton, Qt::NoModifier, QPoint(6, box->height() / 2));
}

/// A window with a grid, its box and buttons, and the list that the grid shows.
struct Bench {
    // Owns the widgets below, which are its children, so the plain pointers need no delete. It is
    // declared first and therefore destroyed last, after the commands that refer to those widgets.
    QWidget window;
    Grid *grid;
    QCheckBox *rowSelect;
    QPushButton *deleteButton;
    QPushButton *insertButton;
    QStringList list;
    // Counts the calls of the after-change callback: one per command that did something, however
    // many rows it touched, and none for a refused one.
    int afterChanges = 0;
    // Declared last so that it is destroyed first: it holds references to the grid, the box and
    // the buttons, and callbacks that reach into list and afterChanges.
    std::unique_ptr<RowCommands> commands;

    /// rows grid rows (the header row counted when first is 1), the list's entries
    /// shown from row first on, numbered as a user sees them.
    Bench(int rows, int first, const QStringList &entries, int limit = 100, bool toLastRow = false)
        : grid(new Grid(&window)), rowSelect(new QCheckBox(QStringLiteral("行選択"), &window)),
          deleteButton(new QPushButton(QStringLiteral("行削除"), &window)),
          insertButton(new QPushButton(QStringLiteral("行挿入"), &window)), list(entries)
    {
        auto *layout = new QVBoxLayout(&window);
        for (QWidget *widget : std::initializer_list<QWidget *>{grid, rowSelect, deleteButton, insertButton})
            layout->addWidget(widget);
        grid->setRows(rows);
        grid->setCols(2);
        grid->setFixedRows(first);
        grid->setFixedCols(1);
        // Every data row gets a number, but only those with an entry get a text. With 7 rows,
        // first 1 and three entries, rows 1 to 6 are numbered 1 to 6 and rows 4 to 6 stay empty in
        // column 1.
        for (int r = first; r < rows; ++r) {
            grid->setText(r, 0, QString::number(r - first + 1));
            if (r - first < list.size())
                grid->setText(r, 1, list[r - first]);
        }
        // The limit counts grid rows, header included: the default of 100 with first 1 leaves room
        // for the 99 data rows that kFull speaks of. The first callback returns the last valid
        // index, not the size, so an empty list gives -1.
        commands = std::make_unique<RowCommands>(
            *grid, *rowSelect, *deleteButton, *insertButton,
            editor::RowCommandSetup{limit, first, kFull, QStringLiteral("エラー:chk"),
                                    QStringLiteral("エラー:cmd"), toLastRow},
            editor::RowList{[this] { return int(list.size()) - 1; },
                            [this](int i) { list.insert(i, QString()); },
                            [this](int i) {
                                // The last entry is emptied in place, so deleting never leaves the
                                // list without an entry. This mirrors the grid, which keeps one
                                // data row.
                                if (list.size() == 1)
                                    list[0].clear();
                                else
                                    list.removeAt(i);
                            }});
        commands->setAfterChange([this] { ++afterChanges; });
        window.resize(400, 600);
        // The clicks aim at positions taken from the laid-out widgets, so the window has to be on
        // screen before a test uses them.
        showActive(window);
    }

    /// Ticks 行選択 and picks the rows, the first by a click, the others with Ctrl.
    void select(const QList<int> &rows)
    {
        // A click toggles, so a second call of select() must not click again or it would leave row
        // selection. With an empty list of rows this step is all that happens: the box is ticked
        // and nothing is picked.
        if (!rowSelect->isChecked())
            click(rowSelect);
        for (int i = 0; i < rows.size(); ++i) {
            // The model does not count the fixed rows: with one header row, grid row 4 is model
            // row 3. Scrolling comes first because cellRect() must describe a visible place for
            // the click to hit.
            grid->view()->scrollTo(grid->view()->model()->index(rows[i] - grid->fixedRows(), 0));
            // The order of the rows matters to the caller, since the last one clicked becomes the
            // current row.
            QTest::mouseClick(grid->cellWidget(rows[i], 1), Qt::LeftButton,
                              i == 0 ? Qt::NoModifier : Qt::ControlModifier,
                              grid->cellRect(rows[i], 1).center());
        }
    }

    // The texts of one column without the header, empty cells included, so the result also tells
    // the number of data rows.
    QStringList column(int col) const
    {
        QStringList texts;
        for (int r = grid->fixedRows(); r < grid->rows(); ++r)
            texts << grid->text(r, col);
        return texts;
    }
};

// The expected number column for count data rows: numbers(3) is "1", "2", "3".
QStringList numbers(int count)
{
    QStringList texts;
    for (int i = 1; i <= count; ++i)
        texts << QString::number(i);
    return texts;
}

} // namespace

// QTest pairs each slot with the _data slot of the same name and runs it once per data row. Each
// run builds its own Bench, so no state passes from one case to the next.
class TestRowCommands : public QObject
{
    Q_OBJECT
private slots:
    void buttonsFollowTheBoxAndTheLimit_data();
    void buttonsFollowTheBoxAndTheLimit();
    void refusesWithoutAProperSelection_data();
    void refusesWithoutAProperSelection();
    void insertsIntoGridAndList_data();
    void insertsIntoGridAndList();
    void deletesFromTheBottomUp_data();
    void deletesFromTheBottomUp();
    void deletingEveryRowLeavesOne();
    void unavailableListTakesNoCommand();
    void growsWithNumberedRows();
    void renumbersWhatChangedInOneBatch();
};

void TestRowCommands::buttonsFollowTheBoxAndTheLimit_data()
{
    QTest::addColumn<int>("rows");
    QTest::addColumn<int>("first");
    QTest::addColumn<int>("limit");
    QTest::addColumn<bool>("insertEnabled");
    // Insertion is open while rows < limit, the header counting as a row: 999 < 1000 enables the
    // button, 1000 does not.
    QTest::newRow("header, below the limit") << 999 << 1 << 1000 << true;
    QTest::newRow("header, at the limit") << 1000 << 1 << 1000 << false;
    QTest::newRow("no header, one below") << 98 << 0 << 99 << true;
    QTest::newRow("no header, at the limit") << 99 << 0 << 99 << false;
}

void TestRowCommands::buttonsFollowTheBoxAndTheLimit()
{
    QFETCH(int, rows);
    QFETCH(int, first);
    QFETCH(int, limit);
    QFETCH(bool, insertEnabled);
    Bench bench(rows, first, {QStringLiteral("a")}, limit);
    // With the box unticked both buttons are off, even where the limit would allow an insertion.
    QVERIFY(!bench.deleteButton->isEnabled());
    QVERIFY(!bench.insertButton->isEnabled());

    click(bench.rowSelect);
    QCOMPARE(bench.grid->selectionMode(), SelectionMode::Rows);
    QVERIFY(bench.deleteButton->isEnabled());
    QCOMPARE(bench.insertButton->isEnabled(), insertEnabled);

    // Each enabled case starts one below its limit. From 999 rows the insertion leads to 1000, and
    // 1000 < 1000 is false, so the button must switch itself off without another click on the box.
    if (insertEnabled) { // one insertion reaches the limit
        bench.select({first});
        QTest::mouseClick(bench.insertButton, Qt::LeftButton);
        QCOMPARE(bench.grid->rows(), rows + 1);
        QCOMPARE(bench.insertButton->isEnabled(), rows + 1 < limit);
    }

    click(bench.rowSelect);
    QCOMPARE(bench.grid->selectionMode(), SelectionMode::Cells);
    QVERIFY(!bench.deleteButton->isEnabled());
    QVERIFY(!bench.insertButton->isEnabled());
}

void TestRowCommands::refusesWithoutAProperSelection_data()
{
    QTest::addColumn<bool>("insert");
    QTest::addColumn<QList<int>>("selected");
    QTest::addColumn<int>("rows");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("title");
    QTest::newRow("insert, nothing selected") << true << QList<int>{} << 10 << kNone << u"行挿入"_s;
    QTest::newRow("insert, two rows") << true << QList<int>{2, 4} << 10 << kOnlyOne << u"行挿入"_s;
    // The selection is a proper single row here, so only the limit can be the reason for the
    // refusal: 100 rows meet the default limit of 100.
    QTest::newRow("insert, full") << true << QList<int>{2} << 100 << kFull << u"行挿入"_s;
    QTest::newRow("delete, nothing selected") << false << QList<int>{} << 10 << kNone << u"行削除"_s;
}

void TestRowCommands::refusesWithoutAProperSelection()
{
    QFETCH(bool, insert);
    QFETCH(QList<int>, selected);
    QFETCH(int, rows);
    QFETCH(QString, text);
    QFETCH(QString, title);
    Bench bench(rows, 1, {u"a"_s, u"b"_s, u"c"_s});
    bench.select(selected);
    const QStringList before = bench.column(1);
    {
        // The expectation has to stand before the command runs, because the box is answered while
        // the command is still busy. The title is the caption of the button concerned.
        ExpectBoxes boxes{{text, AnswerOk, title}};
        // At the limit the button is disabled: the command itself still refuses.
        if (insert)
            bench.commands->insertRow();
        else
            QTest::mouseClick(bench.deleteButton, Qt::LeftButton);
        QVERIFY(boxes.verify());
        QCOMPARE(boxes.shown().front().icon, Icon::Stop);
    }
    QCOMPARE(bench.grid->rows(), rows);
    QCOMPARE(bench.column(1), before);
    QCOMPARE(bench.list, QStringList({u"a"_s, u"b"_s, u"c"_s}));
    QCOMPARE(bench.afterChanges, 0);
}

void TestRowCommands::insertsIntoGridAndList_data()
{
    QTest::addColumn<int>("first");
    QTest::addColumn<int>("row");
    QTest::addColumn<QStringList>("list");
    QTest::addColumn<bool>("toLastRow");
    // Runs each of the three positions under both cursor rules, six cases in all. With first 1,
    // row 3 is entry 2, so the blank lands between b and c; row 8 would be entry 7, past the last
    // index 4, so the list stays as it was.
    for (const bool toLastRow : {false, true}) {
        const QByteArray rule = toLastRow ? ", current cell to the last row" : ", current cell stays";
        QTest::newRow("header, among the entries" + rule)
            << 1 << 3 << QStringList{u"a"_s, u"b"_s, u""_s, u"c"_s, u"d"_s, u"e"_s} << toLastRow;
        QTest::newRow("header, below the entries" + rule)
            << 1 << 8 << QStringList{u"a"_s, u"b"_s, u"c"_s, u"d"_s, u"e"_s} << toLastRow;
        QTest::newRow("no header, first row" + rule)
            << 0 << 0 << QStringList{u""_s, u"a"_s, u"b"_s, u"c"_s, u"d"_s, u"e"_s} << toLastRow;
    }
}

void TestRowCommands::insertsIntoGridAndList()
{
    QFETCH(int, first);
    QFETCH(int, row);
    QFETCH(QStringList, list);
    QFETCH(bool, toLastRow);
    const QStringList entries{u"a"_s, u"b"_s, u"c"_s, u"d"_s, u"e"_s};
    // Ten data rows with or without a header, hence eleven after the insertion in every case.
    Bench bench(10 + first, first, entries, 100, toLastRow);
    bench.select({row});
    // No box is expected: a valid insertion goes through without a message.
    ExpectBoxes boxes;
    QTest::mouseClick(bench.insertButton, Qt::LeftButton);
    QVERIFY(boxes.verify());

    QCOMPARE(bench.list, list);
    QCOMPARE(bench.grid->rows(), 11 + first);
    // The new row takes the place of the selected one, which moves down by one.
    QCOMPARE(bench.grid->text(row, 1), QString());
    QCOMPARE(bench.column(0), numbers(11));
    QStringList shown = bench.column(1).mid(0, int(bench.list.size()));
    if (row - first >= entries.size()) // an empty row below the list: only the grid changed
        shown = bench.column(1).mid(0, int(entries.size()));
    QCOMPARE(shown, bench.list);
    // The current cell ends on the last row, or stays on the row inserted.
    QCOMPARE(bench.grid->row(), toLastRow ? bench.grid->rows() - 1 : row);
    QCOMPARE(bench.grid->col(), 1);
    QCOMPARE(bench.afterChanges, 1);
}

void TestRowCommands::deletesFromTheBottomUp_data()
{
    QTest::addColumn<QStringList>("entries");
    QTest::addColumn<QList<int>>("selected");
    QTest::addColumn<QStringList>("list");
    QTest::addColumn<QStringList>("texts");
    const QStringList four{u"a"_s, u"b"_s, u"c"_s, u"d"_s};
    // Rows 2 and 4 are entries 1 and 3: the lower goes first, so that 1 is still entry 1.
    QTest::newRow("two entries") << four << QList<int>{4, 2} << QStringList{u"a"_s, u"c"_s}
                                 << QStringList{u"a"_s, u"c"_s, u""_s, u""_s};
    // Row 5 lies below the three entries: it goes from the grid alone.
    QTest::newRow("an entry and an empty row")
        << four.mid(0, 3) << QList<int>{2, 5} << QStringList{u"a"_s, u"c"_s}
        << QStringList{u"a"_s, u"c"_s, u""_s, u""_s};
}

void TestRowCommands::deletesFromTheBottomUp()
{
    QFETCH(QStringList, entries);
    QFETCH(QList<int>, selected);
    QFETCH(QStringList, list);
    QFETCH(QStringList, texts);
    // Six data rows, of which each case deletes two, so four remain to be numbered 1 to 4.
    Bench bench(7, 1, entries);
    bench.select(selected);
    ExpectBoxes boxes;
    QTest::mouseClick(bench.deleteButton, Qt::LeftButton);
    QVERIFY(boxes.verify());

    QCOMPARE(bench.list, list);
    QCOMPARE(bench.column(1), texts);
    QCOMPARE(bench.column(0), numbers(4));
    QCOMPARE(bench.afterChanges, 1);
    // Where the last click left it, or the last row when that row is gone.
    QCOMPARE(bench.grid->row(), std::min(selected.back(), bench.grid->rows() - 1));
}

void TestRowCommands::deletingEveryRowLeavesOne()
{
    Bench bench(3, 1, {u"a"_s, u"b"_s});
    // Row 2 goes first and removes b. Row 1 then holds the only entry, which is cleared while its
    // grid row stays.
    bench.select({1, 2});
    QTest::mouseClick(bench.deleteButton, Qt::LeftButton);
    QCOMPARE(bench.grid->rows(), 2); // the header and one empty data row
    QCOMPARE(bench.column(0), numbers(1));
    QCOMPARE(bench.column(1), QStringList{QString()});
    QCOMPARE(bench.list, QStringList{QString()}); // the only entry is emptied, not removed

    // And the row is still there to take the next insertion.
    bench.select({1});
    QTest::mouseClick(bench.insertButton, Qt::LeftButton);
    QCOMPARE(bench.column(0), numbers(2));
}

void TestRowCommands::unavailableListTakesNoCommand()
{
    Bench bench(5, 1, {u"a"_s});
    click(bench.rowSelect);
    bench.commands->setAvailable(false);
    QVERIFY(!bench.deleteButton->isEnabled());
    QVERIFY(!bench.insertButton->isEnabled());
    // The box stayed ticked throughout, so the buttons come back from its state and the limit (5
    // rows of 100) without a new click.
    bench.commands->setAvailable(true);
    QVERIFY(bench.deleteButton->isEnabled());
    QVERIFY(bench.insertButton->isEnabled());
}

void TestRowCommands::growsWithNumberedRows()
{
    Bench bench(3, 0, {u"a"_s}, 99);
    bench.grid->setText(0, 0, u" 1"_s); // a number as the set-up writes it stays
    // Only the added rows 3 to 5 are given numbers, 4 to 6; the rows already there keep their text
    // as it is.
    bench.commands->growTo(6);
    QCOMPARE(bench.column(0), QStringList({u" 1"_s, u"2"_s, u"3"_s, u"4"_s, u"5"_s, u"6"_s}));
    bench.commands->growTo(4); // never shrinks
    QCOMPARE(bench.grid->rows(), 6);
}

void TestRowCommands::renumbersWhatChangedInOneBatch()
{
    Bench bench(11, 1, {u"a"_s, u"b"_s, u"c"_s});
    bench.select({4});
    // Column 0 is the model's vertical header, so new numbers are announced by headerDataChanged.
    // The spy starts after the set-up and the selection, to count only what the insertion sends.
    QSignalSpy numbers(bench.grid->view()->model(), &QAbstractItemModel::headerDataChanged);
    QTest::mouseClick(bench.insertButton, Qt::LeftButton);
    // One announcement, from the inserted row down: the numbers above it stayed.
    QCOMPARE(numbers.size(), 1);
    QCOMPARE(numbers[0][0].value<Qt::Orientation>(), Qt::Vertical);
    // Sections count from 0 at the first data row: grid row 4 is section 3. The insertion makes 12
    // grid rows, so the last is row 11, section 10.
    QCOMPARE(numbers[0][1].toInt(), 4 - 1);
    QCOMPARE(numbers[0][2].toInt(), 11 - 1);
}

QTEST_MAIN(TestRowCommands)
#include "test_rowcommands.moc"
