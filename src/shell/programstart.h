#pragma once
// The program's first window, as the executable opens it.

#include <QWidget>

#include <memory>

/// Sets the application's icon, registers the editor windows and shows the start window;
/// nullptr when the start window refused to load (after its message).
std::unique_ptr<QWidget> openStartWindow();
