#pragma once
// Test support: widget tests that type or move the focus need an active window.

class QWidget;

/// Shows the window and makes it the active one; ends the test run when it cannot.
void showActive(QWidget &window);
