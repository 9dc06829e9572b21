#pragma once
// The program that the desktop associates with a file's extension, for starting a guide
// and for naming the software that made a file. Results are 0 on success and otherwise
// the system's error code of the failed lookup, with the output left as it was.

#include <QString>

/// The program that opens the file name's type (its text from the last "." on). A name
/// without "." gives 0 and leaves the path unchanged.
int GetAplicationPath(const QString &fileName, QString &executablePath);

/// The display name of that program, followed by " [" its version "]" when asked for and
/// known. A name without "." gives 0 and leaves the name unchanged.
int GetApplicationName(const QString &fileName, QString &applicationName, bool withVersion);

/// The file version of a program ("9.4.0.195"); empty when it has none.
QString GetFileVersionString(const QString &path);

/// The text with each "%NAME%" replaced by that environment variable's value.
QString ExpandEnvString(const QString &text);
