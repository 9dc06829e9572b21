#include "platform/windows/errors_windows.h"

#include <windows.h>

namespace platform::windows {

Error systemError(unsigned long code, ErrorNumber whenMissing)
{
    switch (code) {
    case ERROR_FILE_NOT_FOUND:
    case ERROR_PATH_NOT_FOUND: // a missing folder on the way is a missing entry, as on other systems
        return errorNumbered(whenMissing);
    case ERROR_INVALID_DRIVE:
    case ERROR_BAD_NETPATH:
    case ERROR_BAD_NET_NAME:
    case ERROR_DIRECTORY:
        return errorNumbered(kErrPathNotFound);
    case ERROR_ACCESS_DENIED:
    case ERROR_WRITE_PROTECT:
    case ERROR_PRIVILEGE_NOT_HELD:
        return errorNumbered(kErrPermission);
    case ERROR_SHARING_VIOLATION:
    case ERROR_LOCK_VIOLATION:
    case ERROR_USER_MAPPED_FILE:
        // The number that a file in use has always had, with a description that says why.
        return Error(QStringLiteral("ファイルは他のプログラムが使用中です。"), kErrPermission);
    case ERROR_NOT_READY:
        return errorNumbered(kErrDiskNotReady);
    case ERROR_HANDLE_DISK_FULL:
    case ERROR_DISK_FULL:
    case ERROR_FILE_TOO_LARGE:
        return errorNumbered(kErrDiskFull);
    case ERROR_CRC:
    case ERROR_SEEK:
    case ERROR_SECTOR_NOT_FOUND:
    case ERROR_WRITE_FAULT:
    case ERROR_READ_FAULT:
    case ERROR_GEN_FAILURE:
    case ERROR_IO_DEVICE:
        return errorNumbered(kErrDeviceIo);
    case ERROR_FILE_EXISTS:
    case ERROR_ALREADY_EXISTS:
        return errorNumbered(kErrFileExists);
    default:
        return errorNumbered(kErrPathAccess);
    }
}

void throwLastError(ErrorNumber whenMissing)
{
    throw systemError(GetLastError(), whenMissing);
}

} // namespace platform::windows
