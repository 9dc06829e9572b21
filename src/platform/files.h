#pragma once
// Files and folders, as the program sees them on every system.
//
// Paths are absolute and use separator() between their parts. Names on disk are found
// without regard to case, as on Windows: resolveCase() gives the path as the disk
// spells it. Read-only means that no write permission bit is set (the attribute of
// other systems), hidden a leading dot (the attribute of other systems). No walk
// follows a symbolic link, and nothing is written through one.
//
// Functions that can fail throw platform::Error with a Japanese description.

#include "platform/error.h"

#include <QByteArrayView>
#include <QChar>
#include <QString>
#include <QStringList>

#include <optional>

namespace platform {

/// The folder separator of the system ("/" or "\").
QChar separator();

enum class EntryKind { Missing, File, Folder, Link, Other };

/// What stands at the path; a symbolic link is Link, whatever it points to.
EntryKind entryKind(const QString &path);

/// True for a file that is neither hidden nor a system file, nor a link to one.
bool isNormalFile(const QString &path);
bool isFolder(const QString &path); ///< a folder, not a link to one
bool isHidden(const QString &path);

/// The read-only attribute (of what a link leads to); empty when the attributes cannot be
/// read (a missing file).
std::optional<bool> readOnlyAttribute(const QString &path);

/// The path with every part spelled as the disk stores it, the parts found without
/// regard to case (an exact match first). Empty when a part is not there.
QString resolveCase(const QString &path);

/// The name, as the disk spells it, of the folder's entry that matches the name without
/// regard to case (an exact match first); empty when none.
QString findEntry(const QString &folder, const QString &name);

enum class ListFilter { Files = 1, Folders = 2, All = 3 };

/// The names in a folder (hidden ones included, "." and ".." never), in the disk's
/// order. Files and Folders give those alone, never a link; All gives every entry,
/// links included. Throws when the folder cannot be read.
QStringList listFolder(const QString &folder, ListFilter filter = ListFilter::All);

/// Bytes of all files in the folder and below, 64 bits wide. Throws when the folder is missing.
qint64 folderSize(const QString &folder);

/// Removes the file, or the link that stands at the path (never what it leads to), a
/// read-only file included. Throws Error (53 when no file is there, a folder included) and
/// removes nothing else.
void removeFile(const QString &path);

/// Removes the folder and all below it, read-only entries included; a link is removed,
/// never what it points to. Throws on the first failure; what was removed stays removed.
void deleteTree(const QString &folder);

/// Creates a folder (its parent must exist) and gives its path as the system took the name:
/// Windows drops the blanks and dots that end one. Throws on failure.
QString makeFolder(const QString &folder);

/// Creates a folder that the user alone may open (its parent must exist). Throws on failure.
void makePrivateFolder(const QString &folder);

/// Makes sure that the folder is the user's own and closed to everybody else: throws Error
/// when it is missing, a symbolic link, not a folder or another user's, and takes every
/// right of other users away otherwise.
void requirePrivateFolder(const QString &folder);

/// The path with every symbolic link resolved, "." and ".." gone and every part spelled
/// as the disk stores it; empty when it leads to no entry.
QString realPath(const QString &path);

/// Copies a file over the target, replacing it as replaceFile does.
void copyFile(const QString &source, const QString &target);

/// Replaces the file only when the new content is complete and flushed on disk; keeps
/// the file's permissions; refuses a read-only file and a symbolic link; leaves no stray
/// file behind after a failure. Throws Error and leaves the old file as it was otherwise.
void replaceFile(const QString &path, QByteArrayView content);

/// Reads a whole file. Throws when it cannot be read.
QByteArray readFile(const QString &path);

} // namespace platform
