#pragma once
// What the shared file code and the back ends of files.h give each other.

#include <QString>

namespace platform {

/// True when an entry (a link included) stands at exactly this spelling of the path.
bool existsLiterally(const QString &path);

/// The name, as the disk spells it, of the folder's entry that the system itself finds
/// under the name: the same spelling on a disk with case, any spelling on one without.
/// Empty when the system finds none so.
QString entryNamed(const QString &folder, const QString &name);

/// The path at which a file is to be written: its folder as the disk spells it, and an
/// existing entry of any spelling of the name. Throws when the path names no file or its
/// folder is missing.
QString writeTarget(const QString &path);

/// The path at which a new folder is to be made, its parent as the disk spells it. Throws
/// when the parent is missing or an entry of any spelling of the name is there.
QString newFolderPath(const QString &folder);

/// A save writes its new content into a temporary file beside the target, named ".vm", 16
/// hex digits, ".tmp". Its writer keeps others from taking the file (a lock, or a handle
/// that shares nothing) from its creation until it is renamed, so that a save that was cut
/// short (the process killed, the system down) is told from one in progress: the next save
/// into the folder removes what the former left.
QString newTemporaryName();
bool isTemporaryName(QStringView name);

/// The path as the disk spells it (resolveCase), or the path itself when it is not there.
QString onDisk(const QString &path);

} // namespace platform
