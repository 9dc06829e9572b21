#include "support/gridinput.h"

#include "controls/grid.h"

#include <QAbstractItemModel>
#include <QApplication>
#include <QCheckBox>
#include <QKeyEvent>
#include <QTableView>
#include <QTest>

namespace {

void scrollTo(controls::Grid &grid, int row, int col)
{
    grid.view()->scrollTo(grid.view()->model()->index(row - grid.fixedRows(), col - grid.fixedCols()));
}

} // namespace

void click(controls::Grid &grid, int row, int col, Qt::KeyboardModifiers modifiers)
{
    scrollTo(grid, row, col);
    QTest::mouseClick(grid.cellWidget(row, col), Qt::LeftButton, modifiers, grid.cellRect(row, col).center());
}

void doubleClick(controls::Grid &grid, int row, int col)
{
    scrollTo(grid, row, col);
    QWidget *widget = grid.cellWidget(row, col);
    const QPoint at = grid.cellRect(row, col).center();
    QTest::mouseClick(widget, Qt::LeftButton, Qt::NoModifier, at);
    QTest::mouseDClick(widget, Qt::LeftButton, Qt::NoModifier, at);
    // The double click leaves the button down as far as the application knows; let it go,
    // or the next moves of the pointer go to this widget alone.
    if (widget)
        QTest::mouseRelease(widget, Qt::LeftButton, Qt::NoModifier, at);
}

void tick(QCheckBox *box)
{
    QTest::mouseClick(box, Qt::LeftButton, Qt::NoModifier, QPoint(6, box->height() / 2));
}

void type(const QString &text)
{
    for (QChar c : text) {
        QKeyEvent press(QEvent::KeyPress, 0, Qt::NoModifier, QString(c));
        QApplication::sendEvent(QApplication::focusWidget(), &press);
    }
}

void press(Qt::Key key)
{
    QTest::keyClick(QApplication::focusWidget(), key);
    QApplication::processEvents(); // Enter ends an edit through a queued call
}

void enter(controls::Grid &grid, int row, int col, const QString &text)
{
    grid.setFocus();
    grid.setCurrentCell(row, col);
    type(text);
    press(Qt::Key_Return);
}
