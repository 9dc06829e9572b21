/*
 * Prepares the report folder, performs the save under test and supplies what its result is
 * compared with. changedBytes and saveChanged go through the same readChanged, so the expected
 * bytes and the saved file come from the same edit of the same input.
 */
#include "reportsave.h"

#include "largestreport.h"

#include "design_report/clsreport.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <cstdio>

namespace {

const QString kReportName = QStringLiteral("REPORT.XML");
const QString kDtdName = QStringLiteral("REP_B02.DTD");

/// The report model holding the file, with the subtitle of its first document changed.
bool readChanged(clsReport &report, const QString &file, const QString &text)
{
    if (!report.readXml(file))
        return false;
    // front() needs at least one document in the report that was read.
    report.documents().front().values[kSubtitle] = text;
    return true;
}

} // namespace

QString layOutLargeReport(const QString &root)
{
    const QString folder = QDir(root).filePath(QStringLiteral("REPORT"));
    if (!QDir().mkpath(folder))
        return {};
    const QString file = QDir(folder).filePath(kReportName);
    const QString dtd = QDir(folder).filePath(kDtdName);
    // QFile::copy refuses to replace an existing file, so a DTD from an earlier run has to go
    // first.
    QFile::remove(dtd);
    if (!writeLargestReport(file) ||
        !QFile::copy(QString::fromUtf8(VELMORA_SHIPPED_DTD_FOLDER "/REP_B02.DTD"), dtd))
        return {};
    return file;
}

QStringList reportFolderNames()
{
    return {kReportName, kDtdName};
}

QByteArray changedBytes(const QString &file, const QString &text)
{
    clsReport report;
    return readChanged(report, file, text) ? report.xmlBytes() : QByteArray();
}

bool saveChanged(const QString &file, const QString &text, bool announce)
{
    const auto say = [announce](const char *line) {
        if (announce) {
            std::fputs(line, stdout);
            // Without the flush the line could sit in the buffer of a piped output, and the
            // waiting parent would see it late or, after a kill, never.
            std::fflush(stdout);
        }
    };
    clsReport report;
    if (!readChanged(report, file, text))
        return false;
    say("ready\n");
    if (!report.saveXml(file))
        return false;
    say("saved\n");
    return true;
}

QStringList strayEntries(const QString &folder, const QStringList &names)
{
    QStringList stray;
    const QStringList entries =
        QDir(folder).entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot);
    // The comparison is case-sensitive: "report.xml" counts as stray.
    for (const QString &entry : entries) {
        if (!names.contains(entry))
            stray << entry;
    }
    return stray;
}
