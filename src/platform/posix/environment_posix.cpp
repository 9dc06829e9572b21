#include "platform/environment.h"
#include "platform/pathparts.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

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

QString userTempFolder()
{
    // The shared /tmp would let the first user who shows a file keep the folder from
    // every other user; the session's runtime folder is the user's own.
    const QString runtime = environmentValue(QStringLiteral("XDG_RUNTIME_DIR"));
    return !runtime.isEmpty() && QFileInfo(runtime).isDir() ? runtime : QDir::tempPath();
}

} // namespace platform::backend
