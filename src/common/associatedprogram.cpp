/*
 * Looks up the program associated with a file's extension, its display name and its version. The
 * two lookups by file name cut off the extension first and return 0 without asking the platform
 * when there is none; all platform calls run inside the wrappers of controls.
 */
#include "common/associatedprogram.h"
#include "controls/errortrap.h"
#include "platform/associations.h"
#include "platform/environment.h"

#include <optional>

namespace {

/// The extension of the name with its dot; empty when the name has no ".".
std::optional<QString> extensionOf(const QString &fileName)
{
    // The last dot decides: "a.tar.gz" gives ".gz".
    const qsizetype dot = fileName.lastIndexOf(u'.');
    if (dot < 0)
        return std::nullopt;
    return fileName.mid(dot);
}

} // namespace

int GetAplicationPath(const QString &fileName, QString &executablePath)
{
    return controls::trapErrors(QStringLiteral("エラー:RegRead/GetAplicationPath"), 0, [&] {
        const std::optional<QString> extension = extensionOf(fileName);
        return extension ? platform::associatedProgram(*extension, executablePath) : 0;
    });
}

int GetApplicationName(const QString &fileName, QString &applicationName, bool withVersion)
{
    return controls::trapErrors(QStringLiteral("エラー:RegRead/GetApplicationName"), 0, [&] {
        const std::optional<QString> extension = extensionOf(fileName);
        if (!extension)
            return 0;
        QString program;
        // A failed lookup ends the function with its code, before the output has been touched.
        if (const int code = platform::associatedProgram(*extension, program))
            return code;
        const QString version = withVersion ? GetFileVersionString(program) : QString();
        QString name;
        if (const int code = platform::associatedProgramName(*extension, name))
            return code;
        // Assigned only once both lookups have succeeded. An empty version, whether not requested
        // or not found, leaves the bare name without brackets.
        applicationName = version.isEmpty() ? name : name + QStringLiteral(" [") + version + u']';
        return 0;
    });
}

QString GetFileVersionString(const QString &path)
{
    return controls::quietly(QString(), [&] { return platform::fileVersion(path); });
}

QString ExpandEnvString(const QString &text)
{
    return controls::quietly(text, [&] { return platform::expandEnvironment(text); });
}
