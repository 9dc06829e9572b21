#include "platform/files.h"
#include "platform/files_internal.h"
#include "platform/pathparts.h"
#include "platform/posix/errno_posix.h"

#include <QFile>

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <cstdlib>
#include <dirent.h>
#include <fcntl.h>
#include <functional>
#include <memory>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>
#include <utility>

namespace platform {

using posix::throwErrno;

namespace {

constexpr mode_t kWriteBits = S_IWUSR | S_IWGRP | S_IWOTH;

QByteArray encoded(const QString &path)
{
    return QFile::encodeName(path);
}

/// A file descriptor that closes itself.
class Fd
{
public:
    explicit Fd(int fd = -1) : m_fd(fd) {}
    ~Fd() { reset(); }
    Fd(Fd &&other) noexcept : m_fd(std::exchange(other.m_fd, -1)) {}
    Fd(const Fd &) = delete;
    Fd &operator=(const Fd &) = delete;
    Fd &operator=(Fd &&) = delete;
    int get() const { return m_fd; }
    bool valid() const { return m_fd >= 0; }
    /// Closes the descriptor; false (errno set) when the system reports a failure.
    bool close()
    {
        const int fd = std::exchange(m_fd, -1);
        return fd < 0 || ::close(fd) == 0;
    }
    void reset() { close(); }

private:
    int m_fd;
};

struct DirCloser {
    void operator()(DIR *dir) const { ::closedir(dir); }
};
using DirHandle = std::unique_ptr<DIR, DirCloser>;

/// Opens a folder for a walk, taking over the descriptor.
DirHandle openDir(int fd)
{
    DIR *dir = ::fdopendir(fd);
    if (!dir) {
        const int err = errno;
        ::close(fd);
        errno = err;
        throwErrno(kErrPathNotFound);
    }
    return DirHandle(dir);
}

bool isDots(const char *name)
{
    return name[0] == '.' && (name[1] == 0 || (name[1] == '.' && name[2] == 0));
}

/// Calls visit(entry) for every entry of the open folder but "." and "..".
void forEachDirent(int dirFd, const std::function<void(const dirent &)> &visit)
{
    const DirHandle dir = openDir(::dup(dirFd));
    for (;;) {
        errno = 0;
        const dirent *entry = ::readdir(dir.get());
        if (!entry) {
            if (errno != 0)
                throwErrno(kErrPathNotFound);
            return;
        }
        if (!isDots(entry->d_name))
            visit(*entry);
    }
}

/// The status of an entry of the open folder itself (a link is not followed); false when
/// it went away since it was listed.
bool entryStatus(int dirFd, const char *name, struct stat &st)
{
    if (::fstatat(dirFd, name, &st, AT_SYMLINK_NOFOLLOW) == 0)
        return true;
    if (errno != ENOENT)
        throwErrno();
    return false;
}

/// Calls visit(name, status) for every entry of the open folder but "." and "..", the
/// status that of the entry itself (a link is not followed). An entry that went away
/// since it was listed is passed over.
void forEachEntry(int dirFd, const std::function<void(const char *, const struct stat &)> &visit)
{
    forEachDirent(dirFd, [&](const dirent &entry) {
        struct stat st {
        };
        if (entryStatus(dirFd, entry.d_name, st))
            visit(entry.d_name, st);
    });
}

EntryKind kindOf(mode_t mode)
{
    if (S_ISLNK(mode))
        return EntryKind::Link;
    if (S_ISREG(mode))
        return EntryKind::File;
    if (S_ISDIR(mode))
        return EntryKind::Folder;
    return EntryKind::Other;
}

/// The kind of an entry as the listing gives it; Missing when the file system does not say.
EntryKind listedKind(const dirent &entry)
{
    switch (entry.d_type) {
    case DT_REG:
        return EntryKind::File;
    case DT_DIR:
        return EntryKind::Folder;
    case DT_LNK:
        return EntryKind::Link;
    case DT_UNKNOWN:
        return EntryKind::Missing;
    default:
        return EntryKind::Other;
    }
}

/// Calls visit(name, kind) for every entry of the open folder but "." and "..", a link
/// being a link. The kind comes from the listing where the file system gives it, so that
/// a folder of a hundred thousand files is listed without a status call for each.
void forEachKind(int dirFd, const std::function<void(const char *, EntryKind)> &visit)
{
    forEachDirent(dirFd, [&](const dirent &entry) {
        EntryKind kind = listedKind(entry);
        struct stat st {
        };
        if (kind == EntryKind::Missing && entryStatus(dirFd, entry.d_name, st))
            kind = kindOf(st.st_mode);
        if (kind != EntryKind::Missing)
            visit(entry.d_name, kind);
    });
}

/// Opens a folder (the path may pass through links).
Fd openFolder(const QString &path)
{
    Fd fd(::open(encoded(path).constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    if (!fd.valid())
        throwErrno(kErrPathNotFound);
    return fd;
}

/// Opens a folder below dirFd without following a link.
int openFolderAt(int dirFd, const char *name)
{
    const int fd = ::openat(dirFd, name, O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
    if (fd < 0)
        throwErrno(kErrPathNotFound);
    return fd;
}

qint64 sizeBelow(int dirFd)
{
    qint64 total = 0;
    forEachEntry(dirFd, [&](const char *name, const struct stat &st) {
        if (S_ISREG(st.st_mode)) {
            total += st.st_size;
        } else if (S_ISDIR(st.st_mode)) {
            const Fd child(openFolderAt(dirFd, name));
            total += sizeBelow(child.get());
        }
    });
    return total;
}

/// Gives the owner full rights on a folder so that its entries can be listed and removed,
/// as a read-only folder is removed on systems with a read-only attribute.
void makeRemovable(int parentFd, const char *name, mode_t mode)
{
    if ((mode & S_IRWXU) != S_IRWXU && ::fchmodat(parentFd, name, (mode & 07777) | S_IRWXU, 0) != 0)
        throwErrno(kErrPathNotFound);
}

void removeBelow(int dirFd)
{
    forEachEntry(dirFd, [&](const char *name, const struct stat &st) {
        if (S_ISDIR(st.st_mode)) {
            makeRemovable(dirFd, name, st.st_mode);
            {
                const Fd child(openFolderAt(dirFd, name));
                removeBelow(child.get());
            }
            if (::unlinkat(dirFd, name, AT_REMOVEDIR) != 0)
                throwErrno(kErrPathNotFound);
        } else if (::unlinkat(dirFd, name, 0) != 0) {
            throwErrno();
        }
    });
}

/// Calls take(chunk) for the whole content of an open file, in order.
void readChunks(int fd, const std::function<void(QByteArrayView)> &take)
{
    char buffer[65536];
    for (;;) {
        const ssize_t n = ::read(fd, buffer, sizeof buffer);
        if (n < 0) {
            if (errno == EINTR)
                continue;
            throwErrno();
        }
        if (n == 0)
            return;
        take(QByteArrayView(buffer, n));
    }
}

void writeAll(int fd, QByteArrayView content)
{
    const char *data = content.data();
    qsizetype left = content.size();
    while (left > 0) {
        const ssize_t n = ::write(fd, data, size_t(left));
        if (n < 0) {
            if (errno == EINTR)
                continue;
            throwErrno();
        }
        data += n;
        left -= n;
    }
}

/// Removes the temporary files of the folder whose writers are gone: those that no writer
/// holds locked. Never fails: what cannot be removed stays for a later save.
void removeAbandonedTemporaries(const QString &folder)
{
    try {
        const Fd dirFd = openFolder(folder);
        forEachKind(dirFd.get(), [&](const char *name, EntryKind kind) {
            if (kind != EntryKind::File || !isTemporaryName(QFile::decodeName(name)))
                return;
            const Fd fd(::openat(dirFd.get(), name, O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC));
            if (!fd.valid() || ::flock(fd.get(), LOCK_EX | LOCK_NB) != 0)
                return;
            // Only the file that was locked goes, not one that took its name since.
            struct stat held {
            }, named{};
            if (::fstat(fd.get(), &held) == 0 &&
                ::fstatat(dirFd.get(), name, &named, AT_SYMLINK_NOFOLLOW) == 0 &&
                held.st_dev == named.st_dev && held.st_ino == named.st_ino)
                (void)::unlinkat(dirFd.get(), name, 0);
        });
    } catch (const Error &) {
        // A folder that cannot be listed keeps what it holds; the save itself goes on.
    }
}

/// A new temporary file in the target's folder that no other writer can have opened,
/// locked for as long as the descriptor (or a duplicate of it) stays open.
Fd createPrivateFile(const QString &folder, mode_t mode, QByteArray &name)
{
    for (int attempt = 0; attempt < 100; ++attempt) {
        name = encoded(joinPath(folder, newTemporaryName()));
        Fd fd(::open(name.constData(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, mode));
        if (!fd.valid()) {
            if (errno != EEXIST)
                throwErrno(kErrPathNotFound);
            continue;
        }
        // A file system without locks has no removal of abandoned files either. A file that
        // another save removed before the lock was taken is no longer in the folder.
        struct stat st {
        };
        if (::flock(fd.get(), LOCK_EX) != 0 || (::fstat(fd.get(), &st) == 0 && st.st_nlink > 0))
            return fd;
    }
    throwErrno(kErrPathNotFound);
}

/// Writes a new file beside the target with write(fd), flushes it and renames it over the
/// target; on any failure removes it again and throws.
void replaceWith(const QString &path, const std::function<void(int)> &write)
{
    const QString target = writeTarget(path);
    const QByteArray targetName = encoded(target);
    struct stat old {
    };
    const bool existed = ::lstat(targetName.constData(), &old) == 0;
    if (!existed && errno != ENOENT)
        throwErrno();
    if (existed) {
        if (S_ISLNK(old.st_mode))
            throw Error(QStringLiteral("シンボリックリンクには保存できません。"), kErrPathAccess);
        if (!S_ISREG(old.st_mode))
            throw posix::errnoError(EISDIR);
        if ((old.st_mode & kWriteBits) == 0)
            throw Error(QStringLiteral("読み取り専用ファイルには保存できません。"), kErrPathAccess);
    }

    const QString folder = parentOf(target);
    removeAbandonedTemporaries(folder);
    QByteArray tempName;
    // A new file gets the mode that the user's umask gives; a replaced one keeps its own.
    Fd fd = createPrivateFile(folder, existed ? S_IRUSR | S_IWUSR : 0666, tempName);
    // The lock goes with the last descriptor of the file: it stays until the rename is done.
    const Fd lock(::dup(fd.get()));
    try {
        write(fd.get());
        if (::fsync(fd.get()) != 0)
            throwErrno();
        if (existed) {
            if (::fchmod(fd.get(), old.st_mode & 07777) != 0)
                throwErrno();
            // Only a privileged writer can give the file back to its owner; others keep it.
            if (::fchown(fd.get(), old.st_uid, old.st_gid) == 0)
                ::fchmod(fd.get(), old.st_mode & 07777);
        }
        if (!fd.close())
            throwErrno();
        if (::rename(tempName.constData(), targetName.constData()) != 0)
            throwErrno(kErrPathNotFound);
    } catch (...) {
        fd.reset();
        ::unlink(tempName.constData());
        throw;
    }
    // The rename itself reaches the disk only with its folder. The new content is in place
    // by now, so a failure here is no failure of the save: nothing is reported.
    const Fd folderFd(::open(encoded(folder).constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    if (folderFd.valid())
        (void)::fsync(folderFd.get());
}

/// Creates a folder with the mode (the umask applied), its parent as the disk spells it.
QString makeFolderWithMode(const QString &folder, mode_t mode)
{
    QString path = newFolderPath(folder);
    if (::mkdir(encoded(path).constData(), mode) != 0) {
        if (errno == EEXIST)
            throw errorNumbered(kErrPathAccess);
        throwErrno(kErrPathNotFound);
    }
    return path;
}

} // namespace

QChar separator()
{
    return u'/';
}

bool existsLiterally(const QString &path)
{
    struct stat st {
    };
    return ::lstat(encoded(path).constData(), &st) == 0;
}

QString entryNamed(const QString &folder, const QString &name)
{
    return existsLiterally(joinPath(folder, name)) ? name : QString();
}

EntryKind entryKind(const QString &path)
{
    const QString found = resolveCase(path);
    struct stat st {
    };
    if (found.isEmpty() || ::lstat(encoded(found).constData(), &st) != 0)
        return EntryKind::Missing;
    return kindOf(st.st_mode);
}

bool isNormalFile(const QString &path)
{
    return entryKind(path) == EntryKind::File && !isHidden(path);
}

bool isFolder(const QString &path)
{
    return entryKind(path) == EntryKind::Folder;
}

bool isHidden(const QString &path)
{
    return lastNameOf(path).startsWith(u'.');
}

std::optional<bool> readOnlyAttribute(const QString &path)
{
    struct stat st {
    };
    if (::stat(encoded(onDisk(path)).constData(), &st) != 0)
        return std::nullopt;
    return (st.st_mode & kWriteBits) == 0;
}

QStringList listFolder(const QString &folder, ListFilter filter)
{
    const Fd fd = openFolder(onDisk(folder));
    QStringList names;
    forEachKind(fd.get(), [&](const char *entry, EntryKind kind) {
        const bool wanted = filter == ListFilter::All ||
                            kind == (filter == ListFilter::Files ? EntryKind::File : EntryKind::Folder);
        if (wanted)
            names.append(QFile::decodeName(entry));
    });
    return names;
}

qint64 folderSize(const QString &folder)
{
    // The folder itself may be reached through a link; nothing below it is.
    const Fd fd = openFolder(onDisk(folder));
    return sizeBelow(fd.get());
}

void removeFile(const QString &path)
{
    const QString found = resolveCase(path);
    struct stat st {
    };
    if (found.isEmpty() || ::lstat(encoded(found).constData(), &st) != 0)
        throw errorNumbered(kErrFileNotFound);
    if (S_ISDIR(st.st_mode))
        throw errorNumbered(kErrFileNotFound); // a folder is no file
    if (::unlink(encoded(found).constData()) != 0)
        throwErrno(kErrFileNotFound);
}

void deleteTree(const QString &folder)
{
    const QString path = onDisk(folder);
    const PathParts parts = splitPath(path);
    if (parts.names.isEmpty())
        throw posix::errnoError(EACCES);
    const QByteArray name = encoded(withoutFinalSeparator(path));
    struct stat st {
    };
    if (::lstat(name.constData(), &st) != 0)
        throwErrno(kErrPathNotFound);
    if (S_ISLNK(st.st_mode)) {
        if (::unlink(name.constData()) != 0)
            throwErrno(kErrPathNotFound);
        return;
    }
    if (!S_ISDIR(st.st_mode))
        throw posix::errnoError(ENOENT, kErrPathNotFound);
    const QByteArray base = encoded(parts.names.last());
    const Fd parentFd = openFolder(parentOf(path));
    makeRemovable(parentFd.get(), base.constData(), st.st_mode);
    {
        const Fd fd(openFolderAt(parentFd.get(), base.constData()));
        removeBelow(fd.get());
    }
    if (::unlinkat(parentFd.get(), base.constData(), AT_REMOVEDIR) != 0)
        throwErrno(kErrPathNotFound);
}

QString makeFolder(const QString &folder)
{
    return makeFolderWithMode(folder, 0777);
}

void makePrivateFolder(const QString &folder)
{
    makeFolderWithMode(folder, S_IRWXU);
}

void requirePrivateFolder(const QString &folder)
{
    // Opened without following a link, so that what is checked is what gets changed.
    const QByteArray name = encoded(withoutFinalSeparator(onDisk(folder)));
    const Fd fd(::open(name.constData(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC));
    if (!fd.valid()) {
        struct stat st {
        };
        if (::lstat(name.constData(), &st) == 0 && S_ISLNK(st.st_mode))
            throw Error(QStringLiteral("シンボリックリンクのフォルダは使用できません。"), kErrPathAccess);
        throwErrno(kErrPathNotFound);
    }
    struct stat st {
    };
    if (::fstat(fd.get(), &st) != 0)
        throwErrno(kErrPathNotFound);
    if (st.st_uid != ::getuid())
        throw Error(QStringLiteral("他のユーザーのフォルダは使用できません。"), kErrPermission);
    if ((st.st_mode & (S_IRWXG | S_IRWXO)) != 0 && ::fchmod(fd.get(), st.st_mode & S_IRWXU) != 0)
        throwErrno(kErrPathNotFound);
}

QString realPath(const QString &path)
{
    const QString found = resolveCase(path);
    if (found.isEmpty())
        return {};
    std::unique_ptr<char, decltype(&::free)> real(::realpath(encoded(found).constData(), nullptr), &::free);
    return real ? QFile::decodeName(real.get()) : QString();
}

void copyFile(const QString &source, const QString &target)
{
    const Fd in(::open(encoded(onDisk(source)).constData(), O_RDONLY | O_CLOEXEC));
    if (!in.valid())
        throwErrno();
    replaceWith(target,
                [&](int out) { readChunks(in.get(), [&](QByteArrayView chunk) { writeAll(out, chunk); }); });
}

void replaceFile(const QString &path, QByteArrayView content)
{
    replaceWith(path, [&](int fd) { writeAll(fd, content); });
}

QByteArray readFile(const QString &path)
{
    const Fd fd(::open(encoded(onDisk(path)).constData(), O_RDONLY | O_CLOEXEC));
    if (!fd.valid())
        throwErrno();
    QByteArray content;
    readChunks(fd.get(), [&](QByteArrayView chunk) { content.append(chunk); });
    return content;
}

} // namespace platform
