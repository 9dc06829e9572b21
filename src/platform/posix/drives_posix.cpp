#include "platform/drives.h"

#include <QFile>

#include <cerrno>
#include <sys/stat.h>

namespace platform {

// One tree under "/": the one drive.
QList<Drive> logicalDrives()
{
    return {
        Drive{QStringLiteral("/"), QStringLiteral("/"), QIcon::fromTheme(QStringLiteral("drive-harddisk"))}};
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
    return QIcon::fromTheme(open ? QStringLiteral("folder-open") : QStringLiteral("folder"));
}

} // namespace platform
