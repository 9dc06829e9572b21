/*
 * Looks up environment variables and settles the temporary and program folders: a value that is
 * set wins, else the backend answers, and both folders lose a final separator on the way out.
 */
#include "platform/environment.h"
#include "platform/files.h"
#include "platform/pathparts.h"

#include <QDir>

namespace platform {

namespace {

QString &programFolderOverride()
{
    static QString folder;
    return folder;
}

} // namespace

QString environmentValue(const QString &name)
{
    return name.isEmpty() ? QString() : qEnvironmentVariable(qPrintable(name));
}

QString expandEnvironment(const QString &text)
{
    QString out;
    qsizetype from = 0;
    for (;;) {
        const qsizetype open = text.indexOf(u'%', from);
        const qsizetype close = open < 0 ? -1 : text.indexOf(u'%', open + 1);
        if (close < 0)
            return out + text.mid(from);
        // The search goes on after the closing sign, so a substituted value is not expanded again:
        // "%A%b%" gives the value of A, then "b%". "%%" holds an empty name and vanishes.
        out += text.mid(from, open - from) + environmentValue(text.mid(open + 1, close - open - 1));
        from = close + 1;
    }
}

QString tempFolder()
{
    const QString temp = environmentValue(QStringLiteral("TEMP"));
    return withoutFinalSeparator(QDir::toNativeSeparators(temp.isEmpty() ? backend::userTempFolder() : temp));
}

QString programFolder()
{
    const QString &folder = programFolderOverride();
    return withoutFinalSeparator(folder.isEmpty() ? backend::programFolder() : folder);
}

void setProgramFolder(const QString &folder)
{
    programFolderOverride() = folder;
}

} // namespace platform
