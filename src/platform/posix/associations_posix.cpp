#include "platform/associations.h"
#include "platform/posix/xdg_applications_posix.h"

#include <QMimeDatabase>

namespace platform {

/// The default application of the extension's MIME types, in the order that the
/// shared MIME database gives for the name.
backend::Association backend::lookUpAssociation(const QString &extension)
{
    if (extension.size() < 2 || !extension.startsWith(u'.'))
        return {};
    const QList<QMimeType> types = QMimeDatabase().mimeTypesForFileName(QStringLiteral("file") + extension);
    for (const QMimeType &type : types) {
        if (const auto entry = posix::defaultApplication(type.name())) {
            const QString program = entry->exec.first();
            // An entry without a name is shown by its program's file name, up to its first ".".
            const QString name =
                entry->name.isEmpty() ? program.section(u'/', -1).section(u'.', 0, 0) : entry->name;
            return {0, program, 0, name};
        }
    }
    return {};
}

QString fileVersion(const QString &)
{
    return {}; // programs here carry no version resource
}

} // namespace platform
