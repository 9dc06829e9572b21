/*
 * Lists a folder at the first lookup and answers later ones from memory, so files added since are
 * not seen.
 */
#include "editor/list/foldernames.h"

#include "controls/errortrap.h"
#include "platform/files.h"

bool FolderNames::contains(const QString &name)
{
    // Set before the listing, so a folder that cannot be read is not tried again.
    if (!m_listed) {
        m_listed = true;
        const QStringList files = controls::quietly(
            QStringList(), [&] { return platform::listFolder(m_folder, platform::ListFilter::Files); });
        m_names.reserve(files.size());
        for (const QString &file : files) {
            if (!file.startsWith(u'.'))
                m_names.insert(file.toCaseFolded());
        }
    }
    return m_names.contains(name.toCaseFolded());
}
