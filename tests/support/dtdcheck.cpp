/*
 * Checks an XML file in two stages: its head is read for the DTD that it names, then xmllint
 * judges the file with that DTD beside it. Each way out of passesDtd goes through one lambda, so
 * the caller's messages are filled alike on success, failure and skip.
 */
#include "support/dtdcheck.h"

#include "support/xmllint.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QTest>

namespace {

/// The DTD file that the DOCTYPE of the file names; empty when it names none or a path.
QString dtdNamedBy(const QString &xmlFile, QString &why)
{
    QFile file(xmlFile);
    if (!file.open(QIODevice::ReadOnly)) {
        why = QStringLiteral("cannot read ") + xmlFile;
        return {};
    }
    // The DOCTYPE of a management file is ASCII and stands in its first lines.
    const QString head = QString::fromLatin1(file.read(4096));
    // The class [^"/\\] refuses a name with a slash or backslash, so the name cannot lead out of a
    // folder. The backslash before the last quote keeps )" from ending the raw string early.
    static const QRegularExpression doctype(QStringLiteral(R"(<!DOCTYPE\s+\S+\s+SYSTEM\s+"([^"/\\]+)\")"));
    const QRegularExpressionMatch match = doctype.match(head);
    if (!match.hasMatch()) {
        why = QStringLiteral("no DOCTYPE naming a DTD file in ") + xmlFile;
        return {};
    }
    return match.captured(1);
}

} // namespace

QString shippedDtdFolder()
{
    return QString::fromUtf8(VELMORA_SHIPPED_DTD_FOLDER);
}

bool passesDtd(const QString &xmlFile, QString *messages)
{
    QString report;
    const auto finish = [&](bool valid) {
        if (messages)
            *messages = report;
        return valid;
    };

    const QString dtd = dtdNamedBy(xmlFile, report);
    if (dtd.isEmpty())
        return finish(false);
    const QString shipped = QDir(shippedDtdFolder()).filePath(dtd);
    if (!QFileInfo::exists(shipped)) {
        report = QStringLiteral("no DTD named ") + dtd + QStringLiteral(" is shipped");
        return finish(false);
    }
    const QString beside = QFileInfo(xmlFile).dir().filePath(dtd);
    if (!QFileInfo::exists(beside) && !QFile::copy(shipped, beside)) {
        report = QStringLiteral("cannot copy ") + dtd + QStringLiteral(" beside ") + xmlFile;
        return finish(false);
    }

    XmllintRun run = runXmllint(xmlFile);
    report = run.report;
    if (run.outcome == XmllintRun::Unavailable) {
        // qSkip only records the skip and, unlike the QSKIP macro, does not leave the function.
        QTest::qSkip(qPrintable(report), __FILE__, __LINE__);
        return finish(true);
    }
    return finish(run.outcome == XmllintRun::Valid);
}
