#pragma once
// The drives of the system and the icons that its shell shows for drives and folders.

#include <QIcon>
#include <QList>
#include <QString>

namespace platform {

enum class DriveType { Unknown, NoRoot, Removable, Fixed, Remote, CdRom, RamDisk };

struct Drive {
    QString root;        ///< in capitals, ending with the separator ("C:\", "/")
    QString displayName; ///< as the shell names it
    QIcon icon;
};

/// Every logical drive, in the system's order.
QList<Drive> logicalDrives();

DriveType driveType(const QString &root);

/// Reads the attributes of a drive root without letting the system show an error
/// window; 0 on success, else the system's error code (21 not ready, 31 general failure).
int probeDrive(const QString &root);

/// The shell's small icons of a folder, closed and open.
QIcon folderIcon(const QString &path, bool open);

} // namespace platform
