#pragma once
// The files of one folder, listed once and then looked up by name without regard to case,
// as the program finds files on every system. A check that seeks thousands of named files
// lists each folder once instead of searching it for every name.

#include <QSet>
#include <QString>

class FolderNames
{
public:
    /// The folder ends with the separator; it is listed at the first lookup.
    explicit FolderNames(QString folder) : m_folder(std::move(folder)) {}

    /// True when a normal file (not hidden, not a folder or a link) of that name is in the
    /// folder. A folder that is missing or cannot be read holds none.
    bool contains(const QString &name);

private:
    QString m_folder;
    bool m_listed = false;
    QSet<QString> m_names; ///< case-folded
};
