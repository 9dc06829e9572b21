#include "platform/associations.h"
#include "platform/posix/xdg_applications_posix.h"

#include <QHash>
#include <QMimeDatabase>

namespace platform {

namespace {

struct Association {
    int code = kAssociationNotFound;
    QString program;
    QString name;
};

QHash<QString, Association> &cache()
{
    static QHash<QString, Association> associations;
    return associations;
}

/// The default application of the extension's MIME types, in the order that the
/// shared MIME database gives for the name.
Association lookUp(const QString &extension)
{
    if (extension.size() < 2 || !extension.startsWith(u'.'))
        return {};
    const QList<QMimeType> types = QMimeDatabase().mimeTypesForFileName(QStringLiteral("file") + extension);
    for (const QMimeType &type : types) {
        if (const auto entry = posix::defaultApplication(type.name()))
            return {0, entry->exec.first(), entry->name};
    }
    return {};
}

const Association &association(const QString &extension)
{
    const QString key = extension.toLower();
    auto found = cache().find(key);
    if (found == cache().end())
        found = cache().insert(key, lookUp(extension));
    return *found;
}

} // namespace

int associatedProgram(const QString &extension, QString &program)
{
    const Association &found = association(extension);
    if (found.code == 0)
        program = found.program;
    return found.code;
}

int associatedProgramName(const QString &extension, QString &name)
{
    const Association &found = association(extension);
    if (found.code != 0)
        return found.code;
    // An entry without a name is shown by its program's file name, up to its first ".".
    name = found.name.isEmpty() ? found.program.section(u'/', -1).section(u'.', 0, 0) : found.name;
    return 0;
}

QString fileVersion(const QString &)
{
    return {}; // programs here carry no version resource
}

void forgetAssociations()
{
    cache().clear();
}

} // namespace platform
