#pragma once
// Command lines of Windows programs: one text that the started program takes apart into
// its arguments by the rules of CommandLineToArgvW.

#include <QString>
#include <QStringList>

namespace platform::windows {

/// The command line that gives the program exactly these arguments: each one quoted
/// where it needs it, with the backslashes before a quote doubled, so that no value can
/// end its argument early or add one.
QString commandLine(const QString &program, const QStringList &arguments);

/// The words of a command line, taken apart by CommandLineToArgvW.
QStringList splitCommandLine(const QString &line);

} // namespace platform::windows
