#pragma once
// Settings files in the INI form, read and written as the Windows profile service
// does, in Shift_JIS, on every system.
//
// A backslash is an ordinary character ("LastOpen=C:\new\table\" reads back whole),
// sections and keys are found without regard to case (the first one that matches), and a
// write changes the key's own line alone: every other line of the file stays as it was,
// byte for byte.

#include "platform/error.h"

#include <QString>

#include <optional>

namespace platform {

/// The value of a key in a section: the text after the first "=", blanks (spaces and tabs)
/// removed at both ends, then one pair of enclosing double quotes. Empty when the file,
/// the section or the key is missing. Throws Error when the file exists but cannot be read.
std::optional<QString> readIniValue(const QString &file, const QString &section, const QString &key);

/// Sets a key of a section to the value: replaces the key's line where it stands, or adds
/// the key at the end of its section, or adds the section at the end of the file, which
/// is made when missing. A value that reading would change (blanks at an end, a pair of
/// enclosing quotes) is written within double quotes, so that it reads back as it was.
/// The file is replaced whole (replaceFile). Throws Error when the
/// file cannot be read or written, or when the section, key or value has a line break or
/// a character without a Shift_JIS form.
void writeIniValue(const QString &file, const QString &section, const QString &key, const QString &value);

} // namespace platform
