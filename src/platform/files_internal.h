#pragma once
// What the shared file code and the back ends of files.h give each other.

#include <QString>

namespace platform {

/// True when an entry (a link included) stands at exactly this spelling of the path.
bool existsLiterally(const QString &path);

/// The path as the disk spells it (resolveCase), or the path itself when it is not there.
QString onDisk(const QString &path);

} // namespace platform
