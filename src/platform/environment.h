#pragma once
// The process's surroundings: environment variables, the temporary folder and the
// folder that the program runs from.

#include <QString>

namespace platform {

/// The value of an environment variable; empty when it is not set.
QString environmentValue(const QString &name);

/// The text with each variable name written between two "%" signs replaced by the
/// variable's value (empty when it is not set); a "%" without a closing partner stays,
/// with all the text after it.
QString expandEnvironment(const QString &text);

/// The folder for temporary files: the variable TEMP when it is set, else the user's own
/// temporary folder. Without a final separator (unless it is a root).
QString tempFolder();

/// The folder that holds the running program's executable, without a final separator
/// (unless it is a root).
QString programFolder();

/// Makes programFolder() give another folder (tests use it); an empty text restores
/// the real one.
void setProgramFolder(const QString &folder);

namespace backend {
/// The folder of the running executable as the system reports it.
QString programFolder();
/// The user's temporary folder when TEMP is not set. It must be one that other users
/// cannot take first: a folder of a fixed name in it is the user's alone.
QString userTempFolder();
} // namespace backend

} // namespace platform
