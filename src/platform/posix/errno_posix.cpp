#include "platform/posix/errno_posix.h"

#include <cerrno>

namespace platform::posix {

namespace {

struct Message {
    ErrorNumber number;
    const char16_t *text;
};

// The descriptions users know for each number.
constexpr Message kMessages[] = {
    {kErrFileNotFound, u"ファイルが見つかりません。"},
    {kErrDeviceIo, u"デバイス I/O エラーです。"},
    {kErrFileExists, u"既に同名のファイルが存在しています。"},
    {kErrDiskFull, u"ディスクの空き容量が不足しています。"},
    {kErrPermission, u"書き込みできません。"},
    {kErrPathAccess, u"パス名が無効です。"},
    {kErrPathNotFound, u"パスが見つかりません。"},
};

Error errorNumbered(ErrorNumber number)
{
    for (const Message &m : kMessages) {
        if (m.number == number)
            return Error(QString::fromUtf16(m.text), number);
    }
    return Error(QString::fromUtf16(u"パス名が無効です。"), kErrPathAccess);
}

} // namespace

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

void throwErrno(ErrorNumber whenMissing)
{
    throw errnoError(errno, whenMissing);
}

} // namespace platform::posix
