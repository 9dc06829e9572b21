#include "platform/environment.h"
#include "platform/pathparts.h"

#include <QFile>

#include <climits>
#include <unistd.h>

namespace platform::backend {

QString programFolder()
{
    char buffer[PATH_MAX];
    const ssize_t n = ::readlink("/proc/self/exe", buffer, sizeof buffer);
    if (n <= 0 || size_t(n) >= sizeof buffer)
        return QStringLiteral(".");
    return parentOf(QFile::decodeName(QByteArray(buffer, n)));
}

} // namespace platform::backend
