#pragma once
// The application object as every window expects it: its name, the Japanese
// translation of Qt's own buttons and dialogs whatever the locale, and a light palette.

class QApplication;

/// Sets up a constructed application (also used by the window tests).
void setUpApplication(QApplication &app);

/// Makes the application, sets it up and runs the event loop; the program's main.
int runApplication(int argc, char *argv[]);
