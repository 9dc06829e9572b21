/*
 * Runs the xmllint found on the PATH and turns its exit into an outcome, with its output as the
 * report.
 */
#include "support/xmllint.h"

#include <QProcess>

XmllintRun runXmllint(const QString &xmlFile)
{
    QProcess xmllint;
    // The complaints come on the error channel, and the report must hold them.
    xmllint.setProcessChannelMode(QProcess::MergedChannels);
    xmllint.start(QStringLiteral("xmllint"),
                  {QStringLiteral("--valid"), QStringLiteral("--noout"), QStringLiteral("--nonet"), xmlFile});
    // False both when the program did not start and when the minute ran out.
    if (!xmllint.waitForFinished(60000))
        return {XmllintRun::Failed, QStringLiteral("xmllint did not run: ") + xmllint.errorString()};
    const bool valid = xmllint.exitStatus() == QProcess::NormalExit && xmllint.exitCode() == 0;
    return {valid ? XmllintRun::Valid : XmllintRun::Invalid, QString::fromUtf8(xmllint.readAll())};
}
