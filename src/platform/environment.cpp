#include "platform/environment.h"
#include "platform/files.h"
#include "platform/pathparts.h"

#include <QDir>

namespace platform {

namespace {

QString &programFolderOverride()
{
    static QString folder;
    return folder;
}

} // namespace

QString environmentValue(const QString &name)
{
    return name.isEmpty() ? QString() : qEnvironmentVariable(qPrintable(name));
}

QString tempFolder()
{
    const QString temp = environmentValue(QStringLiteral("TEMP"));
    return withoutFinalSeparator(QDir::toNativeSeparators(temp.isEmpty() ? QDir::tempPath() : temp));
}

QString programFolder()
{
    const QString &folder = programFolderOverride();
    return withoutFinalSeparator(folder.isEmpty() ? backend::programFolder() : folder);
}

void setProgramFolder(const QString &folder)
{
    programFolderOverride() = folder;
}

} // namespace platform
