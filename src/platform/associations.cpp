#include "platform/associations.h"

#include <QHash>

namespace platform {

namespace {

QHash<QString, backend::Association> &cache()
{
    static QHash<QString, backend::Association> associations;
    return associations;
}

const backend::Association &association(const QString &extension)
{
    const QString key = extension.toLower();
    auto found = cache().find(key);
    if (found == cache().end())
        found = cache().insert(key, backend::lookUpAssociation(extension));
    return *found;
}

} // namespace

int associatedProgram(const QString &extension, QString &program)
{
    const backend::Association &found = association(extension);
    if (found.programCode == 0)
        program = found.program;
    return found.programCode;
}

int associatedProgramName(const QString &extension, QString &name)
{
    const backend::Association &found = association(extension);
    if (found.nameCode == 0)
        name = found.name;
    return found.nameCode;
}

void forgetAssociations()
{
    cache().clear();
}

} // namespace platform
