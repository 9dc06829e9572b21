/*
 * Mounts a tmpfs and uses up its space or its file entries, so that a test can meet a full disk.
 * Only a mount that succeeded is taken down again.
 */
#include "support/smalldisk_posix.h"

#include <QFile>

#include <cerrno>
#include <cstring>

#include <fcntl.h>
#include <sys/mount.h>
#include <sys/statvfs.h>
#include <unistd.h>

SmallDisk::SmallDisk(const QString &folder, qint64 bytes) : m_folder(QFile::encodeName(folder))
{
    // Rounded up to whole blocks of 4096 bytes: 10000 bytes give 3 blocks, so "size=12k".
    const QByteArray options = "size=" + QByteArray::number((bytes + 4095) / 4096 * 4) + "k,mode=0755";
    m_mounted = ::mount("tmpfs", m_folder.constData(), "tmpfs", 0, options.constData()) == 0;
    if (!m_mounted)
        m_reason = QString::fromLocal8Bit(std::strerror(errno));
}

SmallDisk::~SmallDisk()
{
    // Detaching works even while a file on the disk is still open.
    if (m_mounted)
        ::umount2(m_folder.constData(), MNT_DETACH);
}

qint64 SmallDisk::freeBytes() const
{
    struct statvfs st {
    };
    return ::statvfs(m_folder.constData(), &st) == 0 ? qint64(st.f_bavail) * qint64(st.f_frsize) : 0;
}

bool SmallDisk::fillUpTo(const QString &path, qint64 room) const
{
    // With 12288 bytes free and a room of 4096, the file takes 8192. With no more than the room
    // free, no file is made.
    const qint64 size = freeBytes() - room;
    if (size <= 0)
        return true;
    const int fd =
        ::open(QFile::encodeName(path).constData(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0600);
    if (fd < 0)
        return false;
    // The blocks are given at once, unlike those of a file merely made long.
    const bool filled = ::posix_fallocate(fd, 0, size) == 0;
    ::close(fd);
    return filled;
}

bool SmallDisk::useUpEntries()
{
    struct statvfs st {
    };
    if (::statvfs(m_folder.constData(), &st) != 0)
        return false;
    // The limit becomes the number in use: 1000 entries with 997 free give "nr_inodes=3".
    const QByteArray options = "nr_inodes=" + QByteArray::number(qulonglong(st.f_files - st.f_ffree));
    return ::mount(nullptr, m_folder.constData(), nullptr, MS_REMOUNT, options.constData()) == 0;
}
