#pragma once
// The application object as every window expects it: its name, the Japanese
// translation of Qt's own buttons and dialogs whatever the locale, and a light palette in
// which disabled and selected text can be read.

#include <functional>
#include <memory>

class QApplication;
class QWidget;

/// Sets up a constructed application (also used by the window tests).
void setUpApplication(QApplication &app);

/// Opens the program's first window and gives it; nullptr when the program is to end at once.
using FirstWindow = std::function<std::unique_ptr<QWidget>()>;

/// The program's main: makes the application, sets it up, opens the first window and runs
/// the event loop until the last window has closed. Exit code 1 when no window opened.
int runApplication(int argc, char *argv[], const FirstWindow &openFirstWindow);
