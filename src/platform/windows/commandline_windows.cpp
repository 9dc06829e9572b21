#include "platform/windows/commandline_windows.h"

#include <QRegularExpression>

#include <windows.h>

namespace platform::windows {

namespace {

/// One argument as CommandLineToArgvW reads it back: bare when it holds no blank and no
/// quote; else between quotes, each quote escaped, and the backslashes before a quote
/// or before the closing quote doubled.
QString quoted(const QString &argument)
{
    if (!argument.isEmpty() && !argument.contains(QRegularExpression(QStringLiteral("[ \t\n\v\"]"))))
        return argument;
    QString out = QStringLiteral("\"");
    qsizetype backslashes = 0;
    for (const QChar c : argument) {
        if (c == u'\\') {
            ++backslashes;
            continue;
        }
        if (c == u'"')
            out += QString(backslashes * 2 + 1, u'\\');
        else
            out += QString(backslashes, u'\\');
        backslashes = 0;
        out += c;
    }
    out += QString(backslashes * 2, u'\\');
    out += u'"';
    return out;
}

} // namespace

QString commandLine(const QString &program, const QStringList &arguments)
{
    // The program's own word ends at the next quote, whatever comes before it, and a
    // file name holds no quote.
    QString line = u'"' + program + u'"';
    for (const QString &argument : arguments)
        line += u' ' + quoted(argument);
    return line;
}

QStringList splitCommandLine(const QString &line)
{
    QStringList words;
    if (line.trimmed().isEmpty())
        return words; // CommandLineToArgvW would give the running program's own path
    int count = 0;
    LPWSTR *argv = CommandLineToArgvW(reinterpret_cast<const wchar_t *>(line.utf16()), &count);
    if (!argv)
        return words;
    for (int i = 0; i < count; ++i)
        words.append(QString::fromWCharArray(argv[i]));
    LocalFree(argv);
    return words;
}

} // namespace platform::windows
