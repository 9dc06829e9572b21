#include "platform/drives.h"

#include <QHash>
#include <QImage>
#include <QPixmap>

#include <vector>
#include <windows.h>
// after windows.h, whose declarations they need
#include <objbase.h>
#include <shellapi.h>

namespace platform {

namespace {

const wchar_t *wide(const QString &text)
{
    return reinterpret_cast<const wchar_t *>(text.utf16());
}

/// The shell's calls need COM on the calling thread: made here when nobody made it yet.
class ComForThisCall
{
public:
    ComForThisCall() : m_made(SUCCEEDED(CoInitializeEx(nullptr, COINIT_APARTMENTTHREADED))) {}
    ~ComForThisCall()
    {
        if (m_made)
            CoUninitialize();
    }
    ComForThisCall(const ComForThisCall &) = delete;
    ComForThisCall &operator=(const ComForThisCall &) = delete;

private:
    bool m_made;
};

/// The icons already made, by their index in the system's image list: a tree of many
/// folders converts each kind of icon once.
QHash<int, QIcon> &iconsMade()
{
    static QHash<int, QIcon> icons;
    return icons;
}

/// The small icon that the shell gives back in the info; the handle is destroyed.
QIcon takeIcon(const SHFILEINFOW &info)
{
    if (!info.hIcon)
        return {};
    auto made = iconsMade().find(info.iIcon);
    if (made == iconsMade().end()) {
        const QImage image = QImage::fromHICON(info.hIcon);
        made = iconsMade().insert(info.iIcon, image.isNull() ? QIcon() : QIcon(QPixmap::fromImage(image)));
    }
    DestroyIcon(info.hIcon);
    return *made;
}

} // namespace

namespace {
/// An empty drive must not raise the system's "insert a disk" window: the mode stays set
/// for the process, as every later read of such a drive needs it too.
void failCriticalErrorsQuietly()
{
    SetErrorMode(GetErrorMode() | SEM_FAILCRITICALERRORS);
}
} // namespace

QList<Drive> logicalDrives()
{
    // The shell's names and the folder tree's listings read every drive, empty ones too.
    failCriticalErrorsQuietly();
    // Every drive must fit, however many there are: a buffer of the size that the system
    // asks for, again when a drive came between the two calls.
    std::vector<wchar_t> buffer(1);
    for (;;) {
        const DWORD length = GetLogicalDriveStringsW(static_cast<DWORD>(buffer.size()), buffer.data());
        if (length == 0)
            return {};
        if (length < buffer.size())
            break;
        buffer.assign(length + 1, L'\0');
    }
    const ComForThisCall com;
    QList<Drive> drives;
    for (const wchar_t *root = buffer.data(); *root; root += wcslen(root) + 1) {
        Drive drive;
        drive.root = QString::fromWCharArray(root).toUpper();
        SHFILEINFOW info{};
        if (SHGetFileInfoW(wide(drive.root), 0, &info, sizeof(info),
                           SHGFI_DISPLAYNAME | SHGFI_ICON | SHGFI_SMALLICON)) {
            drive.displayName = QString::fromWCharArray(info.szDisplayName);
            drive.icon = takeIcon(info);
        }
        if (drive.displayName.isEmpty())
            drive.displayName = drive.root;
        drives.append(drive);
    }
    return drives;
}

DriveType driveType(const QString &root)
{
    switch (GetDriveTypeW(wide(root))) {
    case DRIVE_NO_ROOT_DIR:
        return DriveType::NoRoot;
    case DRIVE_REMOVABLE:
        return DriveType::Removable;
    case DRIVE_FIXED:
        return DriveType::Fixed;
    case DRIVE_REMOTE:
        return DriveType::Remote;
    case DRIVE_CDROM:
        return DriveType::CdRom;
    case DRIVE_RAMDISK:
        return DriveType::RamDisk;
    default:
        return DriveType::Unknown;
    }
}

int probeDrive(const QString &root)
{
    failCriticalErrorsQuietly();
    if (GetFileAttributesW(wide(root)) != INVALID_FILE_ATTRIBUTES)
        return 0;
    return static_cast<int>(GetLastError());
}

QIcon folderIcon(const QString &path, bool open)
{
    const ComForThisCall com;
    const UINT flags = SHGFI_ICON | SHGFI_SMALLICON | (open ? SHGFI_OPENICON : 0);
    SHFILEINFOW info{};
    // The shell gives a folder an icon of its own only when the folder is marked read-only
    // or system (and names the icon in its desktop.ini); every other folder has the icon of
    // folders. Asking the shell about each folder's path reads its parent folder each time,
    // and a folder of a thousand folders took seconds to open.
    const DWORD attributes = path.isEmpty() ? INVALID_FILE_ATTRIBUTES : GetFileAttributesW(wide(path));
    const bool mayHaveOwnIcon = attributes != INVALID_FILE_ATTRIBUTES &&
                                (attributes & (FILE_ATTRIBUTE_READONLY | FILE_ATTRIBUTE_SYSTEM)) != 0;
    if (mayHaveOwnIcon && SHGetFileInfoW(wide(path), 0, &info, sizeof(info), flags))
        return takeIcon(info);
    // Also for a folder that the shell cannot read.
    static QIcon folders[2];
    QIcon &common = folders[open ? 1 : 0];
    if (common.isNull() && SHGetFileInfoW(L"folder", FILE_ATTRIBUTE_DIRECTORY, &info, sizeof(info),
                                          flags | SHGFI_USEFILEATTRIBUTES))
        common = takeIcon(info);
    return common;
}

} // namespace platform
