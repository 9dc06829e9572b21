/*
 * Turns the errno of a failed system call into one of the program's numbered errors, with path
 * access for a code not listed.
 */
#include "platform/posix/errno_posix.h"

#include <cerrno>

namespace platform::posix {

Error errnoError(int err, ErrorNumber whenMissing)
{
    switch (err) {
    case ENOENT:
        return errorNumbered(whenMissing);
    case ENOTDIR:
        return errorNumbered(kErrPathNotFound);
    case EACCES:
    case EPERM:
    case EROFS:
    case ETXTBSY:
        return errorNumbered(kErrPermission);
    case ENOSPC:
    case EDQUOT:
    case EFBIG:
        return errorNumbered(kErrDiskFull);
    case EIO:
        return errorNumbered(kErrDeviceIo);
    case EEXIST:
        return errorNumbered(kErrFileExists);
    default:
        return errorNumbered(kErrPathAccess);
    }
}

// Call it right after the failed call, since another call in between may overwrite errno.
void throwErrno(ErrorNumber whenMissing)
{
    throw errnoError(errno, whenMissing);
}

} // namespace platform::posix
