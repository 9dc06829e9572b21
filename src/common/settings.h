#pragma once
// One value of an INI settings file (TovraEC.ini, the guide index), read or written
// without a message on failure.

#include <QString>

/// The value of the key, or the default when the file, the section or the key is
/// missing; cut to 254 bytes of Shift_JIS and trimmed of blanks at both ends. On a
/// failure to read the file, the default as given.
QString fGetIniString(const QString &section, const QString &key, const QString &defaultValue,
                      const QString &file);

/// Writes the value, adding the file, the section or the key where missing; true when it
/// was written.
bool fPutIniString(const QString &section, const QString &key, const QString &value, const QString &file);
