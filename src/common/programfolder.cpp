/*
 * Derives the settings path from the program's own folder, so the current directory plays no part.
 */
#include "common/programfolder.h"
#include "platform/environment.h"
#include "platform/files.h"

QString fAppPath()
{
    QString folder = platform::programFolder();
    if (!folder.endsWith(platform::separator()))
        folder += platform::separator();
    return folder;
}

QString settingsFilePath()
{
    return fAppPath() + QStringLiteral("TovraEC.ini");
}

bool settingsFileExists()
{
    const QString path = settingsFilePath();
    // For a link, readOnlyAttribute serves only to probe the target: having a value counts, not
    // which one.
    const platform::EntryKind kind = platform::entryKind(path);
    // A link counts when it leads to something.
    return kind == platform::EntryKind::File ||
           (kind == platform::EntryKind::Link && platform::readOnlyAttribute(path).has_value());
}
