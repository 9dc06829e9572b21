#include "platform/drives.h"

#include <QFile>

#include <cerrno>
#include <sys/stat.h>

namespace platform {

// Each icon is looked up once per run: every lookup of a name walks the folders of the
// icon theme, thousands of file names where a theme folder has no cache of its own, and
// a tree asks for its icons once for each folder that it lists.

// One tree under "/": the one drive.
QList<Drive> logicalDrives()
{
    static const QIcon disk = QIcon::fromTheme(QStringLiteral("drive-harddisk"));
    return {Drive{QStringLiteral("/"), QStringLiteral("/"), disk}};
}

DriveType driveType(const QString &root)
{
    return root == QStringLiteral("/") ? DriveType::Fixed : DriveType::NoRoot;
}

int probeDrive(const QString &root)
{
    struct stat st {
    };
    if (::stat(QFile::encodeName(root).constData(), &st) == 0)
        return 0;
    return errno == ENOENT ? 3 : 21;
}

QIcon folderIcon(const QString &, bool open)
{
    static const QIcon closed = QIcon::fromTheme(QStringLiteral("folder"));
    static const QIcon opened = QIcon::fromTheme(QStringLiteral("folder-open"));
    return open ? opened : closed;
}

} // namespace platform
