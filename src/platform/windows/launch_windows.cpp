#include "platform/environment.h"
#include "platform/launch.h"
#include "platform/windows/commandline_windows.h"
#include "platform/windows/errors_windows.h"
#include "platform/windows/registry_windows.h"

#include <QDir>

#include <vector>
#include <windows.h>

namespace platform {

namespace {

using windows::RegistryKey;

const wchar_t *wide(const QString &text)
{
    return reinterpret_cast<const wchar_t *>(text.utf16());
}

bool isFile(const QString &path)
{
    const DWORD attributes = GetFileAttributesW(wide(path));
    return attributes != INVALID_FILE_ATTRIBUTES && !(attributes & FILE_ATTRIBUTE_DIRECTORY);
}

/// The file that the program names: the path itself, or with ".exe" added when it has no
/// extension. A bare name is sought in the folders of PATH alone, never in the current
/// folder (where a planted file would run in its place). Empty when there is none.
QString programFile(const QString &program)
{
    const bool hasExtension = program.section(u'\\', -1).section(u'/', -1).contains(u'.');
    const auto existing = [&](const QString &path) {
        if (isFile(path))
            return path;
        if (!hasExtension && isFile(path + QStringLiteral(".exe")))
            return path + QStringLiteral(".exe");
        return QString();
    };
    if (program.contains(u'\\') || program.contains(u'/') || program.contains(u':'))
        return existing(program);
    const QStringList folders = environmentValue(QStringLiteral("PATH")).split(u';', Qt::SkipEmptyParts);
    for (QString folder : folders) {
        folder.remove(u'"');
        if (!QDir::isAbsolutePath(folder))
            continue;
        QString found = existing(QDir::toNativeSeparators(QDir(folder).filePath(program)));
        if (!found.isEmpty())
            return found;
    }
    return {};
}

/// A batch file runs through the command interpreter, which reads its command line by
/// other rules: a value could add a command of its own there.
bool isBatchFile(const QString &path)
{
    return path.endsWith(QStringLiteral(".bat"), Qt::CaseInsensitive) ||
           path.endsWith(QStringLiteral(".cmd"), Qt::CaseInsensitive);
}

/// The command line of the default browser: the user's choice for web addresses, else
/// the program of web pages.
QString browserCommandLine()
{
    QString progId;
    QString line;
    const RegistryKey choice(
        HKEY_CURRENT_USER,
        QStringLiteral("Software\\Microsoft\\Windows\\Shell\\Associations\\UrlAssociations\\"
                       "http\\UserChoice"));
    if (choice.read(QStringLiteral("ProgId"), progId) == ERROR_SUCCESS && !progId.isEmpty() &&
        RegistryKey(HKEY_CLASSES_ROOT, progId + QStringLiteral("\\shell\\open\\command")).read({}, line) ==
            ERROR_SUCCESS &&
        !line.trimmed().isEmpty())
        return line;
    for (const QString &extension : {QStringLiteral(".htm"), QStringLiteral(".html")}) {
        QString type;
        if (RegistryKey(HKEY_CLASSES_ROOT, extension).read({}, type) == ERROR_SUCCESS &&
            RegistryKey(HKEY_CLASSES_ROOT, type + QStringLiteral("\\shell\\open\\command")).read({}, line) ==
                ERROR_SUCCESS &&
            !line.trimmed().isEmpty())
            return line;
    }
    return {};
}

/// The text with its environment references expanded as the shell does it: a name that
/// is not set stays as it stands, and so does "%1".
QString expandedAsTheShell(const QString &text)
{
    const DWORD size = ExpandEnvironmentStringsW(wide(text), nullptr, 0);
    if (size == 0)
        return text;
    std::vector<wchar_t> buffer(size);
    const DWORD written = ExpandEnvironmentStringsW(wide(text), buffer.data(), size);
    return written == 0 || written > size ? text : QString::fromWCharArray(buffer.data(), written - 1);
}

/// A registered command line taken apart into the program and its arguments. The
/// program is the first quoted word; unquoted, it may hold blanks up to its ".exe".
Command splitRegisteredCommand(const QString &registered)
{
    const QString line = expandedAsTheShell(registered).trimmed();
    qsizetype end = 0;
    QString program;
    if (line.startsWith(u'"')) {
        end = line.indexOf(u'"', 1);
        if (end < 0)
            end = line.size();
        program = line.mid(1, end - 1);
        ++end;
    } else {
        const qsizetype exe = line.indexOf(QStringLiteral(".exe"), 0, Qt::CaseInsensitive);
        if (exe >= 0 && (exe + 4 == line.size() || line[exe + 4].isSpace()))
            end = exe + 4;
        else
            end = line.indexOf(u' ') < 0 ? line.size() : line.indexOf(u' ');
        program = line.left(end);
    }
    // A word before them stands for the program, whose own word follows other rules.
    QStringList arguments = windows::splitCommandLine(QStringLiteral("x ") + line.mid(end));
    arguments.removeFirst();
    return {program, arguments};
}

} // namespace

void startProgram(const Command &command)
{
    const QString file = command.program.isEmpty() ? QString() : programFile(command.program);
    if (file.isEmpty())
        throw errorNumbered(kErrFileNotFound);
    if (isBatchFile(file))
        throw Error(QStringLiteral("プロシージャの呼び出し、または引数が不正です。"), kErrInvalidCall);
    const QString line = windows::commandLine(file, command.arguments);
    std::vector<wchar_t> mutableLine(line.size() + 1, L'\0'); // CreateProcessW may write into it
    line.toWCharArray(mutableLine.data());
    STARTUPINFOW startup{};
    startup.cb = sizeof(startup);
    startup.dwFlags = STARTF_USESHOWWINDOW;
    startup.wShowWindow = SW_SHOWNORMAL;
    PROCESS_INFORMATION process{};
    if (!CreateProcessW(wide(file), mutableLine.data(), nullptr, nullptr, FALSE, 0, nullptr, nullptr,
                        &startup, &process))
        windows::throwLastError();
    CloseHandle(process.hThread);
    CloseHandle(process.hProcess);
}

Command browserCommand(const QString &file)
{
    const QString registered = browserCommandLine();
    if (registered.isEmpty())
        return {};
    Command command = splitRegisteredCommand(registered);
    const QString path = QDir::toNativeSeparators(file);
    bool placed = false;
    QStringList arguments;
    for (const QString &argument : std::as_const(command.arguments)) {
        if (argument == QStringLiteral("%*"))
            continue; // the rest of a list of files, of which there is none
        // One pass, so that a "%1" in the file's own name stays as it is.
        QString filled;
        for (qsizetype i = 0; i < argument.size(); ++i) {
            if (argument[i] == u'%' && i + 1 < argument.size() &&
                QStringView(u"1Ll").contains(argument[i + 1])) {
                filled += path;
                placed = true;
                ++i;
            } else {
                filled += argument[i];
            }
        }
        arguments.append(filled);
    }
    if (!placed)
        arguments.append(path);
    command.arguments = arguments;
    return command;
}

} // namespace platform
