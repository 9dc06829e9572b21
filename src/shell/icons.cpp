#include "shell/icons.h"

#include <QDir>

#include <iterator>

using namespace Qt::StringLiterals;

// The pictures live in a resource of this static library, which the linker keeps only
// when it is asked for by name. The build renders each drawing at several sizes into a
// folder of its own; the icon takes them all and shows the one that fits.
static bool loadIconResources()
{
    Q_INIT_RESOURCE(icons);
    return true;
}

QIcon shellIcon(ShellIcon which)
{
    [[maybe_unused]] static const bool loaded = loadIconResources();
    static const QString kFiles[] = {u"application"_s, u"new"_s,     u"edit"_s,   u"inspect"_s,   u"exit"_s,
                                     u"disc"_s,        u"xmlfile"_s, u"folder"_s, u"folderopen"_s};
    static_assert(std::size(kFiles) == std::size_t(ShellIcon::FolderOpen) + 1);
    QIcon icon;
    const QDir folder(u":/icons/"_s + kFiles[int(which)]);
    for (const QString &file : folder.entryList(QDir::Files))
        icon.addFile(folder.filePath(file));
    return icon;
}
