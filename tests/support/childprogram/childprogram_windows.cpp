// A small program that the Windows tests start:
//   childprogram echo FILE ARGUMENTS...   writes the arguments to FILE, each ended by a NUL
//   childprogram lock NAME                takes the instance lock, writes its state on
//                                         standard output and holds it until its input ends
//   childprogram ARGUMENTS...             started as a viewer or browser of a test desktop:
//                                         writes the arguments, one a line, to its own path
//                                         with ".args" added
// Its resources carry the file version 9.4.0.195.

#include "platform/instancelock.h"

#include <QFile>
#include <QString>
#include <QStringList>

#include <cstdio>
#include <iterator>
#include <windows.h>
// after windows.h, whose declarations it needs
#include <shellapi.h>

namespace {

/// The arguments as the program's command line holds them, by the rules of CommandLineToArgvW.
QStringList commandLineArguments()
{
    int count = 0;
    LPWSTR *argv = CommandLineToArgvW(GetCommandLineW(), &count);
    QStringList arguments;
    for (int i = 0; i < count; ++i)
        arguments.append(QString::fromWCharArray(argv[i]));
    LocalFree(argv);
    return arguments;
}

/// The path of this program's own file.
QString ownPath()
{
    wchar_t path[MAX_PATH * 4];
    const DWORD length = GetModuleFileNameW(nullptr, path, DWORD(std::size(path)));
    return QString::fromWCharArray(path, length);
}

int writeArguments(const QString &path, const QStringList &arguments, char end)
{
    QByteArray text;
    for (const QString &argument : arguments)
        text += argument.toUtf8() + end;
    // Written beside, then renamed: the test reads a whole record or none.
    QFile file(path + QStringLiteral(".part"));
    if (!file.open(QIODevice::WriteOnly) || file.write(text) != text.size())
        return 1;
    file.close();
    return QFile::rename(file.fileName(), path) ? 0 : 1;
}

int holdLock(const QString &name)
{
    const platform::InstanceLock lock(name);
    const char *state = lock.state() == platform::InstanceLock::State::Taken  ? "taken"
                        : lock.state() == platform::InstanceLock::State::Busy ? "busy"
                                                                              : "unavailable";
    std::printf("%s\n", state);
    std::fflush(stdout);
    while (std::getchar() != EOF) {
    }
    return 0;
}

} // namespace

int main()
{
    const QStringList arguments = commandLineArguments();
    if (arguments.size() >= 3 && arguments[1] == QStringLiteral("echo"))
        return writeArguments(arguments[2], arguments.mid(3), '\0');
    if (arguments.size() == 3 && arguments[1] == QStringLiteral("lock"))
        return holdLock(arguments[2]);
    return writeArguments(ownPath() + QStringLiteral(".args"), arguments.mid(1), '\n');
}
