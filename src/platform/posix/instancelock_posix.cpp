#include "platform/environment.h"
#include "platform/files.h"
#include "platform/instancelock.h"
#include "platform/pathparts.h"

#include <QFile>

#include <cerrno>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

namespace platform {

// The lock is an flock() on a file of the user's own: the system drops it when the
// descriptor closes, at any end of the process, and the file may stay behind.
struct InstanceLock::Handle {
    int fd = -1;
    ~Handle()
    {
        if (fd >= 0)
            ::close(fd);
    }
};

namespace {

/// The user's runtime folder when the session has one, else the temporary folder.
QString lockFolder()
{
    const QString runtime = environmentValue(QStringLiteral("XDG_RUNTIME_DIR"));
    return !runtime.isEmpty() && isFolder(runtime) ? runtime : tempFolder();
}

} // namespace

InstanceLock::InstanceLock(const QString &name) : m_handle(std::make_unique<Handle>())
{
    const uid_t uid = ::getuid();
    const QString path = joinPath(lockFolder(), QStringLiteral("%1-%2.lock").arg(name).arg(uid));
    // Never through a link, and never a file that another user laid there.
    const int fd =
        ::open(QFile::encodeName(path).constData(), O_RDWR | O_CREAT | O_NOFOLLOW | O_CLOEXEC, 0600);
    if (fd < 0)
        return;
    m_handle->fd = fd;
    struct stat st {
    };
    if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode) || st.st_uid != uid)
        return;
    if (::flock(fd, LOCK_EX | LOCK_NB) == 0)
        m_state = State::Taken;
    else if (errno == EWOULDBLOCK)
        m_state = State::Busy;
}

InstanceLock::~InstanceLock() = default;

} // namespace platform
