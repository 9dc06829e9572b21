#pragma once
// Test support: a small file system of its own (tmpfs), to fill up. Only a process that
// may mount (root) can make one.

#include <QByteArray>
#include <QString>

class SmallDisk
{
public:
    /// Mounts a tmpfs of the size at the folder, for as long as the object lives.
    SmallDisk(const QString &folder, qint64 bytes);
    ~SmallDisk();
    SmallDisk(const SmallDisk &) = delete;
    SmallDisk &operator=(const SmallDisk &) = delete;

    bool mounted() const { return m_mounted; }
    /// Why the mount failed.
    const QString &reason() const { return m_reason; }
    qint64 freeBytes() const;
    /// Takes up all but `room` bytes with the file at the path; false when it cannot.
    bool fillUpTo(const QString &path, qint64 room) const;
    /// Leaves no file entry free beyond those in use; false when it cannot.
    bool useUpEntries();

private:
    QByteArray m_folder;
    bool m_mounted = false;
    QString m_reason;
};
