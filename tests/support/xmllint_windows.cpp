#include "support/xmllint.h"

#include "platform/windows/commandline_windows.h"

#include <QDeadlineTimer>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QThread>

#include <windows.h>

// Under Wine the host's xmllint is a Unix program. Wine starts one from CreateProcessW
// but hands back no process handle to wait on and connects no pipes, and the program
// cannot open a Windows path. So a Unix shell runs it on Unix paths, with its output in a
// file, and marks the end by renaming a file that holds the exit code.

namespace {

using UnixFileName = char *(__cdecl *)(const wchar_t *);

/// Wine's own conversion of a Windows path to the Unix one; null outside Wine.
UnixFileName unixFileNameFunction()
{
    const HMODULE ntdll = GetModuleHandleW(L"ntdll.dll");
    if (!ntdll || !GetProcAddress(ntdll, "wine_get_version"))
        return nullptr;
    const HMODULE kernel = GetModuleHandleW(L"kernel32.dll");
    return kernel ? reinterpret_cast<UnixFileName>(
                        reinterpret_cast<void *>(GetProcAddress(kernel, "wine_get_unix_file_name")))
                  : nullptr;
}

/// The Unix path of a Windows path; empty when Wine cannot convert it.
QString unixPath(UnixFileName convert, const QString &path)
{
    const std::wstring native = QFileInfo(path).absoluteFilePath().replace(u'/', u'\\').toStdWString();
    char *converted = convert(native.c_str());
    if (!converted)
        return {};
    const QString result = QString::fromUtf8(converted);
    HeapFree(GetProcessHeap(), 0, converted);
    return result;
}

/// A word for the shell: in single quotes, each quote in it closed, escaped and reopened.
QString shellWord(const QString &text)
{
    QString quoted = text;
    quoted.replace(u'\'', QStringLiteral("'\\''"));
    return u'\'' + quoted + u'\'';
}

/// Starts the Unix shell on the script; true when Wine accepted it.
bool startShell(const QString &script, QString &why)
{
    const QString shell = QStringLiteral("Z:\\bin\\sh");
    std::wstring commandLine =
        platform::windows::commandLine(shell, {QStringLiteral("-c"), script}).toStdWString();
    STARTUPINFOW startup{};
    startup.cb = sizeof startup;
    PROCESS_INFORMATION process{};
    if (!CreateProcessW(shell.toStdWString().c_str(), commandLine.data(), nullptr, nullptr, FALSE,
                        CREATE_NO_WINDOW, nullptr, nullptr, &startup, &process)) {
        why = QStringLiteral("cannot start the host's shell: error %1").arg(GetLastError());
        return false;
    }
    // Wine may hand back null handles for a Unix program: close only what it gave.
    if (process.hProcess)
        CloseHandle(process.hProcess);
    if (process.hThread)
        CloseHandle(process.hThread);
    return true;
}

QByteArray contentOf(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

} // namespace

XmllintRun runXmllint(const QString &xmlFile)
{
    const UnixFileName convert = unixFileNameFunction();
    if (!convert)
        return {XmllintRun::Unavailable,
                QStringLiteral(
                    "the DTD check needs the host's xmllint, which a Windows test reaches only under Wine")};

    QTemporaryDir work;
    const QString file = unixPath(convert, xmlFile);
    const QString workFolder = unixPath(convert, work.path());
    if (!work.isValid() || file.isEmpty() || workFolder.isEmpty())
        return {XmllintRun::Failed,
                QStringLiteral("no Unix path for ") + xmlFile + QStringLiteral(" or a work folder")};

    const QString output = workFolder + QStringLiteral("/output");
    const QString done = workFolder + QStringLiteral("/done");
    const QString script = QStringLiteral("PATH=/usr/bin:/bin; xmllint --valid --noout --nonet %1 >%2 2>&1; "
                                          "echo $? >%3.tmp && mv %3.tmp %3")
                               .arg(shellWord(file), shellWord(output), shellWord(done));
    XmllintRun run;
    if (!startShell(script, run.report))
        return run;

    const QString doneHere = work.filePath(QStringLiteral("done"));
    QDeadlineTimer deadline(60000);
    while (!QFileInfo::exists(doneHere)) {
        if (deadline.hasExpired())
            return {XmllintRun::Failed, QStringLiteral("xmllint did not finish within a minute")};
        QThread::msleep(20);
    }
    bool numeric = false;
    const int exitCode = contentOf(doneHere).trimmed().toInt(&numeric);
    run.report = QString::fromUtf8(contentOf(work.filePath(QStringLiteral("output"))));
    // 127: the shell found no xmllint.
    if (!numeric || exitCode == 127)
        run.outcome = XmllintRun::Failed;
    else
        run.outcome = exitCode == 0 ? XmllintRun::Valid : XmllintRun::Invalid;
    return run;
}
