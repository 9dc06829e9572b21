#pragma once
// Taking a path apart and putting it together, with the system's separator. On Windows a
// path may hold "/" as well, as the system allows; what comes out holds backslashes alone.
// Text only: nothing here touches the disk.

#include <QString>
#include <QStringList>

namespace platform {

struct PathParts {
    QString root;      ///< "/", "C:\", "\\server\share\", or empty for a relative path
    QStringList names; ///< the parts after the root, empty parts dropped
    bool trailingSeparator = false;
};

PathParts splitPath(const QString &given);

/// The folder and the name of the path's last part ("/a/b/" gives "/a" and "b");
/// the folder of a part just below the root is the root.
QString parentOf(const QString &path);
QString lastNameOf(const QString &path);

/// The path without a final separator, unless it is a root.
QString withoutFinalSeparator(const QString &path);

/// folder + separator + name, with no doubled separator after a root or a final separator.
QString joinPath(const QString &folder, const QString &name);

} // namespace platform
