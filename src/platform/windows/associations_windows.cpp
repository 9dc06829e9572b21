#include "platform/associations.h"
#include "platform/environment.h"
#include "platform/windows/commandline_windows.h"
#include "platform/windows/registry_windows.h"

#include <vector>
#include <windows.h>

namespace platform {

namespace {

using windows::RegistryKey;

/// The program part of an association's command line: up to and including its first
/// ".EXE" in any case; without one, its first word by the rules of command lines.
QString executablePart(const QString &command)
{
    const qsizetype exe = command.indexOf(QStringLiteral(".EXE"), 0, Qt::CaseInsensitive);
    if (exe >= 0)
        return command.left(exe + 4);
    const QStringList words = windows::splitCommandLine(command);
    return words.isEmpty() ? QString() : words.first();
}

/// The command line that opens files of the extension: its type under the extension's
/// key, then the type's shell\open\command. 0 or the registry's error code.
LONG openCommand(const QString &extension, QString &command)
{
    // A key name holds no backslash: such an "extension" is part of a folder's name.
    if (extension.contains(u'\\'))
        return ERROR_FILE_NOT_FOUND;
    QString type;
    if (const LONG code = RegistryKey(HKEY_CLASSES_ROOT, extension).read({}, type))
        return code;
    return RegistryKey(HKEY_CLASSES_ROOT, type + QStringLiteral("\\shell\\open\\command")).read({}, command);
}

/// The name that the shell keeps for the program file under Applications: its
/// FriendlyCache, else the file name up to its first ".".
LONG friendlyName(const QString &fileName, QString &name)
{
    const RegistryKey shell(HKEY_CLASSES_ROOT,
                            QStringLiteral("Applications\\") + fileName + QStringLiteral("\\shell"));
    if (shell.code())
        return shell.code();
    if (shell.read(QStringLiteral("FriendlyCache"), name) != ERROR_SUCCESS)
        name = fileName.section(u'.', 0, 0);
    return ERROR_SUCCESS;
}

} // namespace

backend::Association backend::lookUpAssociation(const QString &extension)
{
    QString command;
    backend::Association found;
    found.programCode = found.nameCode = openCommand(extension, command);
    if (found.programCode)
        return found;
    const QString part = executablePart(command).remove(u'"');
    found.program = expandEnvironment(part);
    found.nameCode = friendlyName(part.section(u'\\', -1), found.name);
    return found;
}

QString fileVersion(const QString &program)
{
    const auto *path = reinterpret_cast<const wchar_t *>(program.utf16());
    DWORD ignored = 0;
    const DWORD size = GetFileVersionInfoSizeW(path, &ignored);
    if (size == 0)
        return {};
    std::vector<BYTE> data(size);
    if (!GetFileVersionInfoW(path, 0, size, data.data()))
        return {};
    VS_FIXEDFILEINFO *info = nullptr;
    UINT length = 0;
    if (!VerQueryValueW(data.data(), L"\\", reinterpret_cast<void **>(&info), &length) || !info ||
        length < sizeof(VS_FIXEDFILEINFO))
        return {};
    return QStringLiteral("%1.%2.%3.%4")
        .arg(HIWORD(info->dwFileVersionMS))
        .arg(LOWORD(info->dwFileVersionMS))
        .arg(HIWORD(info->dwFileVersionLS))
        .arg(LOWORD(info->dwFileVersionLS));
}

} // namespace platform
