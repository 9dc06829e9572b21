/*
 * Starts programs detached from this one and builds the command that opens a local file in the
 * default browser.
 */
#include "platform/launch.h"
#include "platform/posix/xdg_applications_posix.h"

#include <QProcess>
#include <QUrl>

namespace platform {

void startProgram(const Command &command)
{
    if (command.program.isEmpty() || !QProcess::startDetached(command.program, command.arguments))
        throw Error(QStringLiteral("ファイルが見つかりません。"), kErrFileNotFound);
}

Command browserCommand(const QString &file)
{
    auto browser = posix::defaultApplication(QStringLiteral("x-scheme-handler/http"));
    if (!browser)
        browser = posix::defaultApplication(QStringLiteral("text/html"));
    if (!browser)
        return {};
    // The list has at least one word, as commandFor puts in the target even when the entry names
    // no place for it.
    QStringList command = posix::commandFor(*browser, QUrl::fromLocalFile(file).toString(QUrl::FullyEncoded));
    const QString program = command.takeFirst();
    return {program, command};
}

} // namespace platform
