/*
 * Reads back the arguments that the desktop's programs noted in a file beside themselves, and
 * removes it so that the next call waits for a new start.
 */
#include "support/testdesktop.h"

#include <QFile>
#include <QTest>

namespace {

QStringList recordedArguments(const QString &program)
{
    const QString record = program + QStringLiteral(".args");
    // The macro's bare return needs a function without a result, hence the lambda.
    [&] { QTRY_VERIFY_WITH_TIMEOUT(QFile::exists(record), 10000); }();
    QFile file(record);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    const QStringList lines = QString::fromUtf8(file.readAll()).split(u'\n', Qt::SkipEmptyParts);
    file.remove();
    return lines;
}

} // namespace

QStringList TestDesktop::viewerStartedWith() const
{
    return recordedArguments(viewer());
}

QStringList TestDesktop::browserStartedWith() const
{
    return recordedArguments(browser());
}
