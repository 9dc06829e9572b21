#include "controls/colorvalue.h"
#include "controls/grid.h"
#include "platform/error.h"
#include "support/gridlook.h"

#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QDir>
#include <QHeaderView>
#include <QInputMethod>
#include <QInputMethodEvent>
#include <QLineEdit>
#include <QMimeData>
#include <QScrollBar>
#include <QSignalSpy>
#include <QStyle>
#include <QStyleFactory>
#include <QTableView>
#include <QTest>
#include <QTextDocument>
#include <QToolTip>
#include <QUrl>

#include <cmath>
#include <cstdlib>
#include <memory>

using namespace controls;
using namespace Qt::StringLiterals;

namespace {

/// A shown grid with a header row and a row-number column, the focus on it.
std::unique_ptr<Grid> makeGrid(int rows = 6, int cols = 4)
{
    auto grid = std::make_unique<Grid>();
    grid->setRows(rows);
    grid->setCols(cols);
    grid->setFixedRows(1);
    grid->setFixedCols(1);
    for (int c = 1; c < cols; ++c)
        grid->setColumnWidth(c, 1200);
    grid->resize(500, 300);
    grid->show();
    grid->activateWindow();
    if (!QTest::qWaitForWindowActive(grid.get()))
        qWarning("grid window not active");
    grid->setFocus();
    grid->setCurrentCell(1, 1);
    return grid;
}

/// Sends typed text, one character at a time, to the focus widget, as a keyboard does.
void type(const QString &text)
{
    for (QChar c : text) {
        QKeyEvent press(QEvent::KeyPress, 0, Qt::NoModifier, QString(c));
        QApplication::sendEvent(QApplication::focusWidget(), &press);
        QKeyEvent release(QEvent::KeyRelease, 0, Qt::NoModifier, QString(c));
        QApplication::sendEvent(QApplication::focusWidget(), &release);
    }
}

void press(int key, Qt::KeyboardModifiers modifiers = Qt::NoModifier)
{
    QTest::keyClick(QApplication::focusWidget(), Qt::Key(key), modifiers);
    QApplication::processEvents(); // Enter ends an edit through a queued call
}

void compose(const QString &preedit, const QString &commit = {})
{
    QInputMethodEvent event(preedit, {});
    if (!commit.isEmpty())
        event.setCommitString(commit);
    QApplication::sendEvent(QApplication::focusObject(), &event);
}

void click(Grid &grid, int row, int col, Qt::KeyboardModifiers modifiers = Qt::NoModifier)
{
    QTest::mouseClick(grid.cellWidget(row, col), Qt::LeftButton, modifiers, grid.cellRect(row, col).center());
}

/// The shown editor of a plain cell.
QLineEdit *openEditor(const Grid &grid)
{
    for (QLineEdit *editor : grid.view()->viewport()->findChildren<QLineEdit *>()) {
        if (editor->isVisible())
            return editor;
    }
    return nullptr;
}

/// The caret as the input method sees it, in the viewport's coordinates.
QRect caretSeen(const Grid &grid)
{
    const QRect inWindow = QGuiApplication::inputMethod()->cursorRectangle().toAlignedRect();
    const QWidget *viewport = grid.view()->viewport();
    return {viewport->mapFrom(viewport->window(), inWindow.topLeft()), inWindow.size()};
}

QString shown(const QRect &rect)
{
    return QStringLiteral("%1,%2 %3x%4").arg(rect.x()).arg(rect.y()).arg(rect.width()).arg(rect.height());
}

/// Why the open editor of a cell does not show the whole of a text with the caret at its
/// end, empty when it does. It (or the combo box that it is the line of) lies inside the
/// viewport and covers the cell; the caret is inside it, as many lines below its top as the
/// text needs at least at the editor's width.
QString hidesText(const Grid &grid, int row, int col, const QString &text)
{
    const QLineEdit *editor = openEditor(grid);
    if (!editor)
        return QStringLiteral("no editor");
    const auto *combo = qobject_cast<const QComboBox *>(editor->parentWidget());
    const QWidget &cover = combo ? *combo : *static_cast<const QWidget *>(editor);
    const QRect viewport = grid.view()->viewport()->rect();
    const QRect box = cover.geometry();
    const QRect cell = grid.cellRect(row, col) & viewport;
    const QRect caret = caretSeen(grid);
    const QFontMetrics metrics(editor->font());
    const int lines = int(std::ceil(double(metrics.horizontalAdvance(text)) / editor->width()));
    if (!viewport.contains(box))
        return QStringLiteral("the editor %1 leaves the viewport %2").arg(shown(box), shown(viewport));
    if (!box.contains(cell.adjusted(2, 2, -2, -2)))
        return QStringLiteral("the editor %1 leaves the cell %2 uncovered").arg(shown(box), shown(cell));
    if (!box.contains(caret))
        return QStringLiteral("the caret %1 is outside the editor %2").arg(shown(caret), shown(box));
    if (caret.top() - box.top() < (lines - 1) * (metrics.height() - 1))
        return QStringLiteral("the caret %1 is not on line %2 of the editor %3")
            .arg(shown(caret))
            .arg(lines)
            .arg(shown(box));
    return {};
}

/// Why the open editor (or its combo box), grown for a long value, does not go back to its
/// cell with a short one and leave the long value to the cell as Enter ends the edit; empty
/// when it does.
QString staysGrown(Grid &grid, const QWidget &box, const QRect &cell, const QString &value)
{
    const int row = grid.editRow();
    const int col = grid.editCol();
    press(Qt::Key_A, Qt::ControlModifier);
    type(QStringLiteral("ab"));
    if (box.geometry() != cell)
        return QStringLiteral("with a short value the editor is %1, not its cell %2")
            .arg(shown(box.geometry()), shown(cell));
    press(Qt::Key_A, Qt::ControlModifier);
    type(value);
    press(Qt::Key_Return);
    if (grid.isEditing() || openEditor(grid))
        return QStringLiteral("the edit did not end");
    if (grid.text(row, col) != value)
        return QStringLiteral("the cell holds %1").arg(grid.text(row, col));
    return {};
}

} // namespace

class TestGrid : public QObject
{
    Q_OBJECT
private slots:
    void numbersFixedCells();
    void insertsAndRemovesRows();
    void refreshesOnceInABatch();
    void readsVbColors_data();
    void readsVbColors();
    void keepsTextLegibleOnFaultColours();
    void readOnlyGridScrolls();
    void startsEditsByMode_data();
    void startsEditsByMode();
    void reportsTheEditInOrder();
    void escapeEndsNoEdit();
    void offersListAndTakesFreeText();
    void listShowsWholeEntriesOverANarrowColumn();
    void dropsCharactersThatCellsCannotHold();
    void keepsProgramTextWhole();
    void composesIntoAnIdleCell();
    void keepsCompositionWhenTheEditEnds();
    void showsTheWholeValueWhileEditing();
    void growsOnlyWithinTheViewport_data();
    void growsOnlyWithinTheViewport();
    void growsDownWhereRowsFitTheirText();
    void followsTheCellWhenTheViewScrolls();
    void keepsWithinAColumnWiderThanTheGrid();
    void growsTheListEditorToo();
    void offersAndTakesDroppedFiles();
    void selectsBlocksAndRows();
    void currentCellShowsItsOwnColour_data();
    void currentCellShowsItsOwnColour();
    void fitsWidthsNeverBelowSetUp();
    void fitsWrappedHeights();
    void wrapsHeadersOnlyWhenFittingHeights();
    void widthsHoldWhatTheyWereMadeFor_data();
    void widthsHoldWhatTheyWereMadeFor();
    void scalesAllWidthsByOneFactor();
    void followsTheMouseAndShowsPlainTooltip();
    void endsEditBeforeTheNextGridGetsFocus();
    void reportsKeysAndUserResize();
};

void TestGrid::numbersFixedCells()
{
    auto grid = makeGrid(5, 3);
    grid->setText(0, 1, QStringLiteral("施設名称"));
    grid->setText(2, 0, QStringLiteral("2"));
    grid->setText(1, 1, QStringLiteral("a"));
    QAbstractItemModel *model = grid->view()->model();
    QCOMPARE(model->rowCount(), 4);
    QCOMPARE(model->columnCount(), 2);
    QCOMPARE(model->headerData(0, Qt::Horizontal).toString(), QStringLiteral("施設名称"));
    QCOMPARE(model->headerData(1, Qt::Vertical).toString(), QStringLiteral("2"));
    QCOMPARE(model->index(0, 0).data().toString(), QStringLiteral("a"));
    QVERIFY(grid->view()->horizontalHeader()->isVisible());

    // Without a fixed row, row 0 is a data row and the header is hidden.
    grid->setFixedRows(0);
    QCOMPARE(model->rowCount(), 5);
    QCOMPARE(grid->text(1, 1), QStringLiteral("a"));
    QCOMPARE(model->index(1, 0).data().toString(), QStringLiteral("a"));
    QVERIFY(grid->view()->horizontalHeader()->isHidden());

    QVERIFY_THROWS_EXCEPTION(platform::Error, grid->text(5, 0));
    QVERIFY_THROWS_EXCEPTION(platform::Error, grid->setText(0, 3, QString()));
}

void TestGrid::insertsAndRemovesRows()
{
    auto grid = makeGrid(5, 2);
    for (int r = 1; r < 5; ++r)
        grid->setText(r, 1, QString::number(r));
    grid->setCellBackColor(3, 1, Qt::red);
    grid->insertRow(2);
    QCOMPARE(grid->rows(), 6);
    QCOMPARE(grid->text(2, 1), QString());
    QCOMPARE(grid->text(3, 1), QStringLiteral("2"));
    QCOMPARE(grid->cellBackColor(4, 1), QColor(Qt::red)); // a cell's colour moves with it
    grid->insertRow(6);                                   // after the last row
    QCOMPARE(grid->rows(), 7);
    grid->removeRow(3);
    QCOMPARE(grid->text(3, 1), QStringLiteral("3"));
    QCOMPARE(grid->rows(), 6);
    QVERIFY_THROWS_EXCEPTION(platform::Error, grid->removeRow(0)); // the fixed row stays
    QVERIFY_THROWS_EXCEPTION(platform::Error, grid->insertRow(0));

    grid->setText(0, 1, QStringLiteral("header"));
    grid->setText(3, 0, QStringLiteral("3"));
    grid->clear();
    QCOMPARE(grid->text(3, 1), QString());
    QCOMPARE(grid->text(0, 1), QStringLiteral("header")); // fixed cells are not cleared
    QCOMPARE(grid->text(3, 0), QStringLiteral("3"));
    QCOMPARE(grid->cellBackColor(3, 1), QColor(Qt::red));

    // The row of the open editor goes: so does the edit, without storing anything.
    QSignalSpy ended(grid.get(), &Grid::editEnded);
    grid->setCurrentCell(2, 1);
    type(QStringLiteral("x"));
    grid->removeRow(2);
    QVERIFY(!grid->isEditing());
    grid->startEdit();
    QVERIFY(grid->isEditing());
    press(Qt::Key_Escape);
    QCOMPARE(ended.count(), 0);
}

void TestGrid::refreshesOnceInABatch()
{
    auto grid = makeGrid(1000, 3);
    QSignalSpy data(grid->view()->model(), &QAbstractItemModel::dataChanged);
    QSignalSpy headers(grid->view()->model(), &QAbstractItemModel::headerDataChanged);
    {
        Grid::UpdateBatch batch(*grid);
        for (int r = 1; r < 1000; ++r) {
            grid->setText(r, 0, QString::number(r));
            grid->setText(r, 2, QStringLiteral("x"));
        }
        QCOMPARE(data.count() + headers.count(), 0);
    }
    QCOMPARE(data.count(), 1);
    QCOMPARE(headers.count(), 1);
    QCOMPARE(grid->view()->model()->headerData(998, Qt::Vertical).toString(), QStringLiteral("999"));
}

void TestGrid::readsVbColors_data()
{
    QTest::addColumn<quint32>("value");
    QTest::addColumn<QColor>("color");
    const QPalette palette = QApplication::palette();
    QTest::newRow("red") << quint32(255) << QColor(255, 0, 0);
    QTest::newRow("blue") << quint32(0xFF0000) << QColor(0, 0, 255);
    QTest::newRow("orange") << quint32(26367) << QColor(255, 102, 0);
    QTest::newRow("green") << quint32(0x00A000) << QColor(0, 160, 0);
    QTest::newRow("window") << quint32(0x80000005) << palette.color(QPalette::Base);
    QTest::newRow("window text") << quint32(0x80000008) << palette.color(QPalette::Text);
}

void TestGrid::readsVbColors()
{
    QFETCH(quint32, value);
    QFETCH(QColor, color);
    QCOMPARE(colorValue(value), color);
}

void TestGrid::keepsTextLegibleOnFaultColours()
{
    auto grid = makeGrid(4, 2);
    grid->setEditMode(EditMode::None);
    const QColor grey(0x6D, 0x6D, 0x6D); // the system's grey text, as read-only grids show it
    grid->setForeColor(grey);
    grid->setCellBackColor(1, 1, colorValue(0xFF0000));
    grid->setCellBackColor(2, 1, colorValue(255));
    grid->setCellBackColor(3, 1, colorValue(kWindowColor));
    QAbstractItemModel *model = grid->view()->model();
    auto fore = [&](int row) { return model->index(row - 1, 0).data(Qt::ForegroundRole).value<QColor>(); };
    QCOMPARE(model->index(0, 0).data(Qt::BackgroundRole).value<QColor>(), QColor(0, 0, 255));
    QCOMPARE(fore(1), QColor(Qt::white)); // white on blue
    QCOMPARE(fore(2), QColor(Qt::black)); // grey would vanish on red
    QCOMPARE(fore(3), grey);              // read-only grey stays on the window colour

    grid->setForeColor(colorValue(kWindowTextColor));
    QCOMPARE(fore(1), QColor(Qt::white));
    QCOMPARE(fore(2), colorValue(kWindowTextColor));
}

void TestGrid::readOnlyGridScrolls()
{
    auto grid = makeGrid(1000, 2);
    grid->setEditMode(EditMode::None);
    QVERIFY(grid->view()->isEnabled());
    press(Qt::Key_PageDown);
    press(Qt::Key_PageDown);
    QVERIFY(grid->row() > 10);
    QVERIFY(grid->view()->verticalScrollBar()->value() > 0);
    type(QStringLiteral("a"));
    QVERIFY(!grid->isEditing());
}

void TestGrid::startsEditsByMode_data()
{
    QTest::addColumn<EditMode>("mode");
    QTest::addColumn<QString>("action");
    QTest::addColumn<bool>("edits");
    QTest::addColumn<bool>("doubleClick");
    QTest::newRow("mouse mode: click") << EditMode::KeyboardMouse << "click" << true << false;
    QTest::newRow("mouse mode: typing") << EditMode::KeyboardMouse << "type" << true << false;
    QTest::newRow("keyboard mode: click") << EditMode::Keyboard << "click" << false << false;
    QTest::newRow("keyboard mode: typing") << EditMode::Keyboard << "type" << true << false;
    QTest::newRow("keyboard mode: F2") << EditMode::Keyboard << "F2" << true << false;
    QTest::newRow("keyboard mode: double click") << EditMode::Keyboard << "double" << false << true;
    QTest::newRow("none: typing") << EditMode::None << "type" << false << false;
    QTest::newRow("none: double click") << EditMode::None << "double" << false << true;
    QTest::newRow("none: start on request") << EditMode::None << "start" << false << false;
    QTest::newRow("keyboard mode: start on request") << EditMode::Keyboard << "start" << true << false;
}

void TestGrid::startsEditsByMode()
{
    QFETCH(EditMode, mode);
    QFETCH(QString, action);
    QFETCH(bool, edits);
    QFETCH(bool, doubleClick);
    auto grid = makeGrid();
    grid->setEditMode(mode);
    grid->setCurrentCell(2, 2);
    QSignalSpy doubled(grid.get(), &Grid::doubleClicked);
    if (action == u"click") {
        click(*grid, 2, 2);
    } else if (action == u"type") {
        type(QStringLiteral("x"));
    } else if (action == u"F2") {
        press(Qt::Key_F2);
    } else if (action == u"start") {
        grid->startEdit();
    } else {
        QWidget *viewport = grid->cellWidget(2, 2);
        const QPoint at = grid->cellRect(2, 2).center();
        QTest::mouseClick(viewport, Qt::LeftButton, {}, at);
        QTest::mouseDClick(viewport, Qt::LeftButton, {}, at);
    }
    QCOMPARE(grid->isEditing(), edits);
    QCOMPARE(doubled.count(), doubleClick ? 1 : 0);
    if (edits) {
        QCOMPARE(grid->editRow(), 2);
        QCOMPARE(grid->editCol(), 2);
    }
}

void TestGrid::reportsTheEditInOrder()
{
    QStringList events;
    auto grid = makeGrid();
    grid->setText(2, 3, QStringLiteral("old"));
    grid->setCurrentCell(2, 3);
    connect(grid.get(), &Grid::editStarted, this, [&](int row, int col) {
        events << QStringLiteral("start %1,%2").arg(row).arg(col);
        // A handler may preset the cell; the editor then shows the preset.
        grid->setText(row, col, QStringLiteral("preset"));
    });
    connect(grid.get(), &Grid::editTextChanged, this,
            [&] { events << QStringLiteral("change %1").arg(grid->editText()); });
    connect(grid.get(), &Grid::editEnded, this, [&](int row, int col) {
        events << QStringLiteral("end %1,%2 %3 editing=%4")
                      .arg(row)
                      .arg(col)
                      .arg(grid->text(row, col))
                      .arg(grid->isEditing());
    });
    connect(grid.get(), &Grid::currentCellChanged, this,
            [&](int row, int col) { events << QStringLiteral("current %1,%2").arg(row).arg(col); });
    press(Qt::Key_F2);
    QCOMPARE(grid->editText(), QStringLiteral("preset"));
    press(Qt::Key_End);
    type(QStringLiteral("ab"));
    grid->setCellBackColor(2, 3, Qt::red); // repainting the cell keeps what is typed
    press(Qt::Key_Return);
    QCOMPARE(events,
             QStringList({QStringLiteral("start 2,3"), QStringLiteral("change preseta"),
                          QStringLiteral("change presetab"), QStringLiteral("end 2,3 presetab editing=0")}));

    // Tab ends the edit, then moves on without opening the next cell.
    events.clear();
    grid->setCurrentCell(3, 2);
    events.clear();
    type(QStringLiteral("z"));
    press(Qt::Key_Tab);
    QCOMPARE(events, QStringList({QStringLiteral("start 3,2"), QStringLiteral("change z"),
                                  QStringLiteral("end 3,2 z editing=0"), QStringLiteral("current 3,3")}));
    QVERIFY(!grid->isEditing());

    // Clicking another cell ends the edit before the current cell changes.
    events.clear();
    type(QStringLiteral("q"));
    click(*grid, 4, 1);
    QCOMPARE(events.mid(2, 2),
             QStringList({QStringLiteral("end 3,3 q editing=0"), QStringLiteral("current 4,1")}));
}

void TestGrid::escapeEndsNoEdit()
{
    auto grid = makeGrid();
    grid->setText(1, 1, QStringLiteral("kept"));
    QSignalSpy ended(grid.get(), &Grid::editEnded);
    type(QStringLiteral("lost"));
    press(Qt::Key_Escape);
    QVERIFY(!grid->isEditing());
    QCOMPARE(ended.count(), 0);
    QCOMPARE(grid->text(1, 1), QStringLiteral("kept"));
}

void TestGrid::offersListAndTakesFreeText()
{
    auto grid = makeGrid();
    grid->setColumnList(2, QStringLiteral("|0|1"));
    QCOMPARE(grid->columnList(2).split(u'|').at(2), QStringLiteral("1"));
    grid->setCurrentCell(1, 2);
    QSignalSpy changed(grid.get(), &Grid::editTextChanged);
    grid->startEdit();
    auto *combo = qobject_cast<QComboBox *>(QApplication::focusWidget());
    QVERIFY(combo);
    QVERIFY(combo->isEditable());
    QCOMPARE(combo->count(), 2);
    QCOMPARE(combo->itemText(1), QStringLiteral("1"));
    combo->setCurrentIndex(1);
    emit combo->activated(1); // chosen from the list
    QCOMPARE(changed.count(), 1);
    QCOMPARE(grid->editText(), QStringLiteral("1"));
    press(Qt::Key_End);
    type(QStringLiteral("2 free"));
    press(Qt::Key_Return);
    QCOMPARE(grid->text(1, 2), QStringLiteral("12 free"));
    QCOMPARE(combo->count(), 2);

    // An empty list gives a plain editor.
    grid->setColumnList(2, QString());
    grid->setCurrentCell(2, 2);
    grid->startEdit();
    QVERIFY(qobject_cast<QLineEdit *>(QApplication::focusWidget()));
}

void TestGrid::listShowsWholeEntriesOverANarrowColumn()
{
    // The Windows style, unlike others, keeps the list as narrow as the column it drops from.
    const QString styleName = QApplication::style()->name();
    QApplication::setStyle(QStyleFactory::create(QStringLiteral("Windows")));
    auto grid = makeGrid();
    grid->setColumnWidth(2, 450);
    grid->setColumnList(2, QStringLiteral("|短い|申請・届出書類の長い名前"));
    grid->setCurrentCell(1, 2);
    grid->startEdit();
    auto *combo = qobject_cast<QComboBox *>(QApplication::focusWidget());
    QVERIFY(combo);
    combo->showPopup();
    QAbstractItemView &list = *combo->view();
    const int needed = list.sizeHintForColumn(0);
    const int shown = list.viewport()->width();
    combo->hidePopup();
    QApplication::setStyle(QStyleFactory::create(styleName));
    QVERIFY2(shown >= needed, qPrintable(QStringLiteral("%1 < %2").arg(shown).arg(needed)));
    QCOMPARE(list.textElideMode(), Qt::ElideNone);
}

void TestGrid::dropsCharactersThatCellsCannotHold()
{
    auto grid = makeGrid();
    type(QStringLiteral("ab"));
    press(Qt::Key_Left);
    QApplication::clipboard()->setText(QStringLiteral("x\ty\u0001\n\uFFFEz𠮷"));
    press(Qt::Key_V, Qt::ControlModifier);
    QCOMPARE(grid->editText(), QStringLiteral("axyz𠮷b"));
    QCOMPARE(grid->editCursor(), 6);
}

void TestGrid::keepsProgramTextWhole()
{
    auto grid = makeGrid();
    const QString value = QStringLiteral("a value read from a file, longer than the cell is wide");
    grid->setText(1, 1, value);
    QSignalSpy changed(grid.get(), &Grid::editTextChanged);
    grid->startEdit();
    QCOMPARE(grid->editText(), value);
    QCOMPARE(grid->editCursor(), 0);
    grid->setEditText(QStringLiteral("set"));
    QCOMPARE(grid->editCursor(), 0);
    QCOMPARE(changed.count(), 0); // text set by the program is no edit
}

void TestGrid::composesIntoAnIdleCell()
{
    auto grid = makeGrid();
    QSignalSpy changed(grid.get(), &Grid::editTextChanged);
    QSignalSpy ended(grid.get(), &Grid::editEnded);
    compose(QStringLiteral("せっ"));
    QVERIFY(grid->isEditing());
    QInputMethodQueryEvent query(Qt::ImEnabled);
    QApplication::sendEvent(QApplication::focusObject(), &query);
    QVERIFY(query.value(Qt::ImEnabled).toBool());
    compose(QStringLiteral("せっけい"));
    QCOMPARE(changed.count(), 0); // nothing is confirmed yet
    press(Qt::Key_Return);        // confirms the composition in the input method
    press(Qt::Key_Tab);
    QVERIFY(grid->isEditing());
    compose(QStringLiteral("か"), QStringLiteral("設計")); // confirmed, and the next word started
    QCOMPARE(grid->editText(), QStringLiteral("設計"));
    QCOMPARE(changed.count(), 0);
    QVERIFY(QApplication::focusWidget() != grid->view()); // the editor has the focus now
    press(Qt::Key_Return);
    QVERIFY(grid->isEditing());
    compose(QString(), QStringLiteral("書"));
    QCOMPARE(grid->editText(), QStringLiteral("設計書"));
    QCOMPARE(changed.count(), 1);
    QCOMPARE(ended.count(), 0);
    press(Qt::Key_Return);
    QCOMPARE(ended.count(), 1);
    QCOMPARE(grid->text(1, 1), QStringLiteral("設計書"));
}

void TestGrid::keepsCompositionWhenTheEditEnds()
{
    auto grid = makeGrid();
    type(QStringLiteral("A"));
    compose(QStringLiteral("あい"));
    QSignalSpy ended(grid.get(), &Grid::editEnded);
    grid->commitEdit();
    QVERIFY(!grid->isEditing());
    QCOMPARE(ended.count(), 1);
    QCOMPARE(grid->text(1, 1), QStringLiteral("Aあい"));

    // A click on another cell while the first word is still being composed.
    grid->setCurrentCell(2, 1);
    compose(QStringLiteral("う"));
    click(*grid, 3, 2);
    QCOMPARE(grid->text(2, 1), QStringLiteral("う"));
}

void TestGrid::showsTheWholeValueWhileEditing()
{
    // In a narrow cell, a line edit showed only the end of a long value: the part that the
    // input method was converting scrolled out of sight.
    auto grid = makeGrid();
    grid->setColumnWidth(2, 450);
    grid->setCurrentCell(1, 2);
    grid->startEdit();
    QVERIFY(openEditor(*grid));
    const QRect cell = openEditor(*grid)->geometry();
    press(Qt::Key_Escape);
    const int rowHeight = grid->rowHeight(1);

    // The first word composed into the idle cell, while the view keeps the focus.
    const QString word = QStringLiteral("ほゆうすいへいたいりょくけいさんしょ");
    compose(word);
    QVERIFY2(hidesText(*grid, 1, 2, word).isEmpty(), qPrintable(hidesText(*grid, 1, 2, word)));
    compose(QString(), QStringLiteral("保有水平耐力計算書"));
    const QString typed =
        QStringLiteral(" for the main structure of the second building, revised in the spring of 2012");
    type(typed);
    const QString value = QStringLiteral("保有水平耐力計算書") + typed;
    QCOMPARE(grid->editText(), value);
    QVERIFY2(hidesText(*grid, 1, 2, value).isEmpty(), qPrintable(hidesText(*grid, 1, 2, value)));
    QCOMPARE(openEditor(*grid)->x(), cell.x()); // the value starts at its cell, with room on the right
    // And a composition after it.
    compose(word);
    QVERIFY2(hidesText(*grid, 1, 2, value + word).isEmpty(),
             qPrintable(hidesText(*grid, 1, 2, value + word)));
    compose(QString());

    // A click lands on the wrapped text where it shows: the start of its last line.
    QLineEdit *editor = openEditor(*grid);
    const QRect end = caretSeen(*grid);
    grid->setEditCursor(0);
    const QRect start = caretSeen(*grid);
    QVERIFY(end.top() > start.bottom());
    QTest::mouseClick(editor, Qt::LeftButton, {},
                      editor->mapFrom(grid->view()->viewport(), QPoint(start.left(), end.center().y())));
    QVERIFY(grid->editCursor() > 0 && grid->editCursor() < value.size());
    QCOMPARE(caretSeen(*grid).top(), end.top());
    QVERIFY(std::abs(caretSeen(*grid).left() - start.left()) <= 1);
    QTest::mouseClick(editor, Qt::LeftButton, {}, editor->mapFrom(grid->view()->viewport(), end.center()));
    QCOMPARE(grid->editCursor(), value.size());

    // It shrinks back to the cell with a short value, and the cell keeps the value on one line.
    const QString grown = staysGrown(*grid, *editor, cell, value);
    QVERIFY2(grown.isEmpty(), qPrintable(grown));
    QCOMPARE(grid->rowHeight(1), rowHeight);

    // A value read from a file shows whole as the edit opens.
    grid->startEdit();
    const QRect opened = openEditor(*grid)->geometry();
    press(Qt::Key_End);
    QCOMPARE(openEditor(*grid)->geometry(), opened);
    QVERIFY2(hidesText(*grid, 1, 2, value).isEmpty(), qPrintable(hidesText(*grid, 1, 2, value)));
}

void TestGrid::growsOnlyWithinTheViewport_data()
{
    QTest::addColumn<QSize>("size");
    QTest::addColumn<int>("repeat");
    QTest::addColumn<bool>("fits");
    QTest::newRow("at the far corner: it grows back to the left and up") << QSize(300, 160) << 2 << true;
    QTest::newRow("more than the viewport holds: it scrolls inside") << QSize(250, 100) << 12 << false;
}

void TestGrid::growsOnlyWithinTheViewport()
{
    QFETCH(QSize, size);
    QFETCH(int, repeat);
    QFETCH(bool, fits);
    auto grid = makeGrid(4, 4);
    grid->resize(size);
    QApplication::processEvents();
    grid->setCurrentCell(3, 3);
    const QString text = QStringLiteral("保有水平耐力計算書 second revision, ").repeated(repeat).trimmed();
    type(text);
    QCOMPARE(grid->editText(), text);
    const QRect viewport = grid->view()->viewport()->rect();
    if (fits) {
        QVERIFY2(hidesText(*grid, 3, 3, text).isEmpty(), qPrintable(hidesText(*grid, 3, 3, text)));
        return;
    }
    QLineEdit *editor = openEditor(*grid);
    QCOMPARE(editor->geometry(), viewport);
    QVERIFY(editor->geometry().contains(caretSeen(*grid)));
    press(Qt::Key_Home);
    QVERIFY(editor->geometry().contains(caretSeen(*grid)));
}

void TestGrid::growsDownWhereRowsFitTheirText()
{
    // As the cell will show the value: wrapped at the column's width.
    auto grid = makeGrid();
    grid->setFitMode(FitMode::Heights);
    grid->setCurrentCell(1, 2);
    const QString text = QStringLiteral("保有水平耐力計算書 of the main structure");
    type(text);
    const QRect cell = grid->cellRect(1, 2);
    QLineEdit *editor = openEditor(*grid);
    QCOMPARE(editor->x(), cell.x());
    QCOMPARE(editor->width(), cell.width());
    QVERIFY2(hidesText(*grid, 1, 2, text).isEmpty(), qPrintable(hidesText(*grid, 1, 2, text)));
    // The row fits the value after the edit, and the next edit keeps to it.
    press(Qt::Key_Return);
    grid->fitToContents();
    grid->startEdit();
    QCOMPARE(openEditor(*grid)->geometry().height(), grid->cellRect(1, 2).height());
}

void TestGrid::followsTheCellWhenTheViewScrolls()
{
    // The current cell sticks out past the grid's right edge; typing into it scrolls the
    // view sideways to show it, and the editor goes with the cell.
    auto grid = makeGrid(6, 4);
    grid->resize(260, 200);
    QApplication::processEvents();
    grid->setCurrentCell(2, 3);
    grid->view()->horizontalScrollBar()->setValue(0);
    QApplication::processEvents();
    QVERIFY(grid->cellRect(2, 3).right() > grid->view()->viewport()->width());
    const QString text = QStringLiteral("A 保有水平耐力計算書 of the main structure");
    for (const QString &typed : {text.first(1), text}) {
        type(typed.sliced(typed.size() == 1 ? 0 : 1));
        QApplication::processEvents();
        QVERIFY2(hidesText(*grid, 2, 3, typed).isEmpty(), qPrintable(hidesText(*grid, 2, 3, typed)));
    }
}

void TestGrid::keepsWithinAColumnWiderThanTheGrid()
{
    // As the one column of a 予備 grid that its frame cannot show whole.
    auto grid = makeGrid(6, 3);
    grid->setColumnWidth(2, 9830);
    grid->resize(400, 200);
    QApplication::processEvents();
    grid->setCurrentCell(2, 2);
    const QString text = QStringLiteral("保有水平耐力計算書 of the main structure, ").repeated(3).trimmed();
    type(text);
    QVERIFY2(hidesText(*grid, 2, 2, text).isEmpty(), qPrintable(hidesText(*grid, 2, 2, text)));
}

void TestGrid::growsTheListEditorToo()
{
    // A column with a list of choices takes free text too; its editor kept to the cell, and a
    // long value or composition scrolled out of sight.
    auto grid = makeGrid();
    grid->setColumnList(2, QStringLiteral("|報告書|申請・届出書類"));
    grid->setCurrentCell(1, 2);
    grid->startEdit();
    auto *combo = qobject_cast<QComboBox *>(QApplication::focusWidget());
    QVERIFY(combo);
    const QRect cell = combo->geometry();
    press(Qt::Key_Escape);

    // The first word composed into the idle cell, then confirmed; Enter confirming it keeps the edit.
    const QString word = QStringLiteral("ほゆうすいへいたいりょくけいさんしょ");
    compose(word);
    QVERIFY2(hidesText(*grid, 1, 2, word).isEmpty(), qPrintable(hidesText(*grid, 1, 2, word)));
    combo = qobject_cast<QComboBox *>(openEditor(*grid)->parentWidget());
    QVERIFY(combo);
    compose(QString(), QStringLiteral("保有水平耐力計算書"));
    const QString typed = QStringLiteral(" for the main structure of the second building");
    type(typed);
    const QString value = QStringLiteral("保有水平耐力計算書") + typed;
    QCOMPARE(grid->editText(), value);
    QVERIFY2(hidesText(*grid, 1, 2, value).isEmpty(), qPrintable(hidesText(*grid, 1, 2, value)));
    // Wider, and taller where the fonts make the value wrap in the grid.
    QVERIFY(!cell.contains(combo->geometry()));
    compose(word);
    QVERIFY2(hidesText(*grid, 1, 2, value + word).isEmpty(),
             qPrintable(hidesText(*grid, 1, 2, value + word)));
    press(Qt::Key_Return);
    QVERIFY(grid->isEditing());
    compose(QString());

    // Back to the cell with a short value; gone when the edit ends.
    const QString grown = staysGrown(*grid, *combo, cell, value);
    QVERIFY2(grown.isEmpty(), qPrintable(grown));

    // The value shows whole as the edit opens again, and the list still drops from it.
    grid->startEdit();
    press(Qt::Key_End);
    QVERIFY2(hidesText(*grid, 1, 2, value).isEmpty(), qPrintable(hidesText(*grid, 1, 2, value)));
    combo = qobject_cast<QComboBox *>(QApplication::focusWidget());
    QVERIFY(combo);
    QVERIFY(!cell.contains(combo->geometry()));
    combo->showPopup();
    QVERIFY(combo->view()->isVisible());
    combo->hidePopup();
}

void TestGrid::offersAndTakesDroppedFiles()
{
    auto grid = makeGrid();
    grid->setAcceptFiles(true);
    connect(grid.get(), &Grid::filesDraggedOver, this,
            [](int, int col, bool holdsFiles, bool *accept) { *accept = col == 2 && holdsFiles; });
    QSignalSpy dropped(grid.get(), &Grid::filesDropped);
    QWidget *viewport = grid->view()->viewport();

    QMimeData files;
    files.setUrls({QUrl::fromLocalFile(QStringLiteral("/data/b/D2.PDF")),
                   QUrl::fromLocalFile(QStringLiteral("/data/a/D1.PDF"))});
    QMimeData text;
    text.setText(QStringLiteral("/data/a/D1.PDF"));
    // Moves and the drop go where the drag entered.
    QDragEnterEvent enter(grid->cellRect(3, 1).center(), Qt::CopyAction | Qt::MoveAction, &files,
                          Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(viewport, &enter);
    QVERIFY(enter.isAccepted());
    struct Case {
        int col;
        const QMimeData *data;
        bool accepted;
    };
    for (const Case &c : {Case{2, &files, true}, Case{1, &files, false}, Case{2, &text, false}}) {
        QDragMoveEvent move(grid->cellRect(3, c.col).center(), Qt::CopyAction | Qt::MoveAction, c.data,
                            Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(viewport, &move);
        QCOMPARE(move.isAccepted(), c.accepted);
        QCOMPARE(move.dropAction(), c.accepted ? Qt::CopyAction : Qt::IgnoreAction);
    }

    QDropEvent drop(grid->cellRect(3, 2).center(), Qt::CopyAction, &files, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(viewport, &drop);
    QCOMPARE(dropped.count(), 1);
    QCOMPARE(dropped[0][0].toInt(), 3);
    QCOMPARE(dropped[0][1].toInt(), 2);
    // The paths come with the system's separator.
    QCOMPARE(dropped[0][2].toStringList(),
             QStringList({QDir::toNativeSeparators(QStringLiteral("/data/b/D2.PDF")),
                          QDir::toNativeSeparators(QStringLiteral("/data/a/D1.PDF"))}));
}

void TestGrid::selectsBlocksAndRows()
{
    auto grid = makeGrid(8, 4);
    click(*grid, 2, 1);
    click(*grid, 3, 3, Qt::ShiftModifier);
    int top = grid->row(), bottom = grid->selectionEndRow();
    int left = grid->col(), right = grid->selectionEndCol();
    QCOMPARE(std::minmax(top, bottom), std::minmax(2, 3));
    QCOMPARE(std::minmax(left, right), std::minmax(1, 3));

    grid->setSelectionMode(SelectionMode::Rows);
    QCOMPARE(grid->selectedRows(), QList<int>()); // switching selects no rows
    click(*grid, 4, 2);
    click(*grid, 2, 1, Qt::ControlModifier);
    click(*grid, 6, 0, Qt::ControlModifier); // a row number
    QCOMPARE(grid->selectedRows(), QList<int>({2, 4, 6}));
    QVERIFY(!grid->isEditing()); // a click picks rows, it does not edit
}

void TestGrid::currentCellShowsItsOwnColour_data()
{
    QTest::addColumn<bool>("wrapped");
    QTest::newRow("one line") << false;
    QTest::newRow("wrapped") << true;
}

void TestGrid::currentCellShowsItsOwnColour()
{
    // A check colours the current cell: it must show, framed, until a block or rows are chosen.
    QFETCH(bool, wrapped);
    auto grid = makeGrid(5, 4);
    grid->view()->setWordWrap(wrapped);
    const QColor fault = colorValue(0xFF0000); // blue, with white text and a white frame
    grid->setCellBackColor(2, 2, fault);
    click(*grid, 2, 2);
    grid->setEditMode(EditMode::None);
    auto pixel = [&](int row, int col, int dx = 0) {
        const QRect rect = grid->cellRect(row, col);
        const QPoint at = dx ? QPoint(rect.left() + dx, rect.center().y()) : rect.center();
        return grid->cellWidget(row, col)->grab().toImage().pixelColor(at);
    };
    // The style shades the selection a little.
    auto selected = [&](int row, int col) {
        const QColor shown = pixel(row, col);
        const QColor highlight = grid->view()->palette().color(QPalette::Active, QPalette::Highlight);
        return std::abs(shown.red() - highlight.red()) + std::abs(shown.green() - highlight.green()) +
                   std::abs(shown.blue() - highlight.blue()) <
               12;
    };
    QCOMPARE(pixel(2, 2), fault);
    const QModelIndex current = grid->view()->currentIndex();
    QCOMPARE(pixel(2, 2, 1), current.data(Qt::ForegroundRole).value<QColor>()); // the frame
    QVERIFY(!selected(1, 1));
    click(*grid, 1, 1); // a cell without a colour of its own
    QCOMPARE(pixel(1, 1), grid->view()->palette().color(QPalette::Base));
    click(*grid, 2, 2);

    click(*grid, 3, 3, Qt::ShiftModifier);
    QVERIFY(selected(2, 2));
    QVERIFY(selected(3, 3));

    grid->setSelectionMode(SelectionMode::Rows);
    click(*grid, 2, 1);
    QCOMPARE(grid->selectedRows(), QList<int>({2}));
    QVERIFY(selected(2, 2));
    QVERIFY(selected(2, 1));
}

void TestGrid::fitsWidthsNeverBelowSetUp()
{
    auto grid = makeGrid(5, 3);
    grid->setColumnWidth(0, 525);
    grid->setColumnWidth(1, 1000);
    QCOMPARE(grid->columnWidth(1), 1000);
    grid->setText(1, 1, QStringLiteral("ab"));
    grid->fitToContents();
    QCOMPARE(grid->columnWidth(1), 1000);
    QCOMPARE(grid->columnWidth(0), 525);

    const QString wide = QStringLiteral("発注者より提示された施設名称を記入する");
    grid->setText(3, 1, wide);
    grid->setText(0, 2, wide); // a header counts too
    grid->fitToContents(0, 2);
    const int fitted = grid->columnWidth(1);
    QVERIFY(fitted > 1000);
    QVERIFY(grid->view()->horizontalHeader()->sectionSize(0) >=
            grid->view()->fontMetrics().horizontalAdvance(wide));
    QVERIFY(grid->columnWidth(2) > 1000);

    grid->setText(3, 1, QStringLiteral("short"));
    grid->fitToContents(0, 2);
    QCOMPARE(grid->columnWidth(1), 1000);
}

void TestGrid::fitsWrappedHeights()
{
    auto grid = makeGrid(5, 3);
    grid->setFitMode(FitMode::Heights);
    grid->setRowHeights(300);
    grid->setMinimumRowHeight(300);
    grid->setColumnWidth(1, 1000);
    grid->setText(2, 1, QStringLiteral("意匠、構造、電気設備、機械設備、エレベーター設備、外構"));
    grid->setText(3, 1, QStringLiteral("one"));
    grid->fitToContents();
    QCOMPARE(grid->rowHeight(1), 300);
    QCOMPARE(grid->rowHeight(3), 300);
    const int tall = grid->rowHeight(2);
    QVERIFY(tall >= 3 * 300);
    QCOMPARE(grid->columnWidth(1), 1000); // widths stay

    // A narrower column wraps into more lines.
    grid->view()->horizontalHeader()->resizeSection(0, 50);
    grid->fitToContents();
    QVERIFY(grid->rowHeight(2) > tall);

    grid->setText(2, 1, QStringLiteral("short"));
    grid->fitToContents();
    QCOMPARE(grid->rowHeight(2), 300);
}

void TestGrid::wrapsHeadersOnlyWhenFittingHeights()
{
    for (const FitMode mode : {FitMode::Widths, FitMode::Heights}) {
        auto grid = makeGrid(5, 3);
        grid->setFitMode(mode);
        grid->setRowHeight(0, 300);
        grid->setColumnWidth(1, 600);
        grid->setText(0, 1, QStringLiteral("建築物識別コード"));
        grid->fitToContents();
        if (mode == FitMode::Widths) {
            QCOMPARE(grid->rowHeight(0), 300);
            continue;
        }
        // Too long for its column: the header wraps and its row grows to show it whole.
        const int tall = grid->rowHeight(0);
        QVERIFY(tall > 300);
        grid->setColumnWidth(1, 3000);
        QCOMPARE(grid->rowHeight(0), 300);
        grid->setColumnWidth(1, 600);
        QCOMPARE(grid->rowHeight(0), tall);
    }
}

void TestGrid::widthsHoldWhatTheyWereMadeFor_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("twips");
    QTest::addColumn<QString>("list");
    QTest::newRow("file name of 8 and 3") << u"PLAN0001.PDF"_s << 1400 << QString();
    QTest::newRow("date") << u"2012-04-01"_s << 1000 << QString();
    QTest::newRow("five full-width") << u"資料作成日"_s << 1000 << QString();
    QTest::newRow("list entry wider than the column")
        << u"発生材関係資料"_s << 1000 << u"|その他資料|発生材関係資料"_s;
}

void TestGrid::widthsHoldWhatTheyWereMadeFor()
{
    QFETCH(QString, text);
    QFETCH(int, twips);
    QFETCH(QString, list);
    // In the grid's own font: a wrapping cell keeps one line, header and row as high as
    // those of a short text; a fitting column needs no more than its width.
    for (const FitMode mode : {FitMode::Heights, FitMode::Widths}) {
        if (mode == FitMode::Widths && !list.isEmpty())
            continue; // fitting widens the column to the entry, which a list does not need
        auto grid = makeGrid(4, 2);
        grid->setFitMode(mode);
        grid->setRowHeights(300);
        grid->setMinimumRowHeight(300);
        grid->setRowHeight(0, 300);
        grid->setColumnWidth(1, twips);
        grid->setColumnList(1, list);
        grid->setText(2, 1, u"a"_s);
        grid->fitToContents();
        const int header = grid->rowHeight(0);
        const int row = grid->rowHeight(2);
        grid->setText(0, 1, text);
        grid->setText(1, 1, text);
        grid->fitToContents();
        QVERIFY(fitsOneLine(*grid, 1, text));
        QCOMPARE(cutHeaders(*grid), QStringList());
        QCOMPARE(grid->rowHeight(0), header);
        QCOMPARE(grid->rowHeight(1), row);
        if (list.isEmpty())
            QCOMPARE(grid->columnWidth(1), twips);
    }
}

void TestGrid::scalesAllWidthsByOneFactor()
{
    const int twips[] = {525, 1000, 1400, 3390, 9830};
    auto grid = makeGrid(3, 5);
    for (int c = 0; c < 5; ++c)
        grid->setColumnWidth(c, twips[c]);
    grid->setRowHeights(300);
    const double scale = grid->widthScale();
    QVERIFY(scale >= 1);
    // The widths keep their proportions, and each reads back as set.
    for (int c = 0; c < 5; ++c) {
        const int pixels = c == 0 ? grid->view()->verticalHeader()->width()
                                  : grid->view()->horizontalHeader()->sectionSize(c - 1);
        QVERIFY2(qAbs(pixels - twips[c] * scale / 15) <= 0.5, qPrintable(QString::number(c)));
        QCOMPARE(grid->columnWidth(c), twips[c]);
    }
    // A width that the user sets reads back at the same scale, and sets the same width again.
    grid->view()->horizontalHeader()->resizeSection(1, 150);
    const int read = grid->columnWidth(2);
    QCOMPARE(read, qRound(150 * 15 / scale));
    grid->setColumnWidth(3, read);
    QCOMPARE(grid->view()->horizontalHeader()->sectionSize(2), 150);
    // Heights are not scaled.
    QCOMPARE(grid->rowHeight(1), 300);
}

void TestGrid::followsTheMouseAndShowsPlainTooltip()
{
    auto grid = makeGrid();
    QSignalSpy moved(grid.get(), &Grid::mouseMoved);
    QTest::mouseMove(grid->cellWidget(2, 3), grid->cellRect(2, 3).center());
    QTRY_VERIFY(!moved.isEmpty());
    QCOMPARE(moved.last()[0].toInt(), 2);
    QCOMPARE(moved.last()[1].toInt(), 3);
    QCOMPARE(grid->mouseCol(), 3);
    QTest::mouseMove(grid->cellWidget(0, 2), grid->cellRect(0, 2).center());
    QTRY_COMPARE(grid->mouseRow(), 0);
    QCOMPARE(grid->mouseCol(), 2);

    grid->setToolTipText(QStringLiteral("<b>名称</b> & 記入")); // shown as typed, not as markup
    QWidget *viewport = grid->cellWidget(1, 1);
    const QPoint at = grid->cellRect(1, 1).center();
    QHelpEvent help(QEvent::ToolTip, at, viewport->mapToGlobal(at));
    QApplication::sendEvent(viewport, &help);
    QTRY_VERIFY(QToolTip::isVisible());
    QTextDocument shown;
    shown.setHtml(QToolTip::text());
    QCOMPARE(shown.toPlainText(), QStringLiteral("<b>名称</b> & 記入"));
    QToolTip::hideText();
}

void TestGrid::endsEditBeforeTheNextGridGetsFocus()
{
    QStringList events;
    QWidget window;
    auto *first = new Grid(&window);
    auto *second = new Grid(&window);
    for (Grid *grid : {first, second}) {
        grid->setRows(3);
        grid->setCols(2);
    }
    second->move(0, 150);
    window.resize(300, 300);
    window.show();
    QVERIFY(QTest::qWaitForWindowActive(&window));
    first->setFocus();
    first->setCurrentCell(1, 1);
    connect(first, &Grid::editEnded, this, [&] { events << QStringLiteral("first ended"); });
    connect(first, &Grid::lostFocus, this, [&] { events << QStringLiteral("first lost"); });
    connect(second, &Grid::gotFocus, this, [&] { events << QStringLiteral("second got"); });
    connect(first, &Grid::gotFocus, this, [&] { events << QStringLiteral("first got"); });
    compose(QStringLiteral("けん")); // the focus stays on the view while composing
    QVERIFY(first->isEditing());
    second->setFocus();
    QCOMPARE(events, QStringList({QStringLiteral("first ended"), QStringLiteral("first lost"),
                                  QStringLiteral("second got")}));
    QCOMPARE(first->text(1, 1), QStringLiteral("けん"));
    events.clear();
    first->setFocus();
    QCOMPARE(events, QStringList({QStringLiteral("first got")}));
}

void TestGrid::reportsKeysAndUserResize()
{
    auto grid = makeGrid();
    QSignalSpy keys(grid.get(), &Grid::keyPressed);
    press(Qt::Key_Delete);
    QCOMPARE(keys.count(), 1);
    QCOMPARE(keys[0][0].toInt(), int(Qt::Key_Delete));
    QVERIFY(!grid->isEditing());
    type(QStringLiteral("x"));
    press(Qt::Key_Delete); // inside the editor: the grid is not told
    QCOMPARE(keys.count(), 2);

    press(Qt::Key_Escape);
    QSignalSpy resized(grid.get(), &Grid::userResized);
    grid->setColumnWidth(1, 3000);
    grid->fitToContents();
    QCOMPARE(resized.count(), 0); // the program's own resizes are not the user's
    QHeaderView *header = grid->view()->horizontalHeader();
    const int edge = header->sectionViewportPosition(0) + header->sectionSize(0) - 1;
    const int y = header->height() / 2;
    QTest::mousePress(header->viewport(), Qt::LeftButton, {}, QPoint(edge, y));
    QMouseEvent drag(QEvent::MouseMove, QPointF(edge + 40, y),
                     header->viewport()->mapToGlobal(QPointF(edge + 40, y)), Qt::NoButton, Qt::LeftButton,
                     Qt::NoModifier);
    QApplication::sendEvent(header->viewport(), &drag);
    QTest::mouseRelease(header->viewport(), Qt::LeftButton, {}, QPoint(edge + 40, y));
    QCOMPARE(resized.count(), 1);
    QVERIFY(grid->columnWidth(1) > 3000);
}

QTEST_MAIN(TestGrid)
#include "test_grid.moc"
