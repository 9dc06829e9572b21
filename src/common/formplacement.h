#pragma once
// Where windows open.

class QWidget;

/// Puts the window in the middle of its screen.
void fCenterForm(QWidget &window);

/// Puts an editor window at its place inside the main frame, right of the menu tree
/// (4100 twips from the left, at the top).
void fSetFormPos(QWidget &window);
