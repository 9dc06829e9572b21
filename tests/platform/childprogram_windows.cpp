// A small program that the Windows tests of the platform start:
//   childprogram echo FILE ARGUMENTS...   writes the arguments to FILE, each ended by a NUL
//   childprogram lock NAME                takes the instance lock, writes its state on
//                                         standard output and holds it until its input ends
// Its resources carry the file version 9.4.0.195.

#include "platform/instancelock.h"

#include <QFile>
#include <QString>
#include <QStringList>

#include <cstdio>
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

int echo(const QString &path, const QStringList &arguments)
{
    QByteArray text;
    for (const QString &argument : arguments)
        text += argument.toUtf8() + '\0';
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
        return echo(arguments[2], arguments.mid(3));
    if (arguments.size() == 3 && arguments[1] == QStringLiteral("lock"))
        return holdLock(arguments[2]);
    return 2;
}
