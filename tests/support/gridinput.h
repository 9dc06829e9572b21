#pragma once
// Test support: working a grid and the widgets beside it as a user does, with the mouse
// and the keyboard.

#include <QString>
#include <qnamespace.h>

class QCheckBox;

namespace controls {
class Grid;
}

/// Clicks a cell, scrolled into view first.
void click(controls::Grid &grid, int row, int col, Qt::KeyboardModifiers modifiers = Qt::NoModifier);
/// Clicks a cell, scrolled into view first, and double-clicks it.
void doubleClick(controls::Grid &grid, int row, int col);
/// Clicks a check box on its box.
void tick(QCheckBox *box);
/// Types into the focused widget, one character at a time, as a keyboard does.
void type(const QString &text);
/// Presses a key in the focused widget and lets a queued end of an edit run.
void press(Qt::Key key);
/// Moves to the cell with the keyboard's focus on the grid, types the text and ends the edit.
void enter(controls::Grid &grid, int row, int col, const QString &text);
