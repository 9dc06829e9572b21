/*
 * Judges saves by comparing the file's bytes, the folder's entries and the message shown with what
 * was worked out beforehand. runFullDisk sizes the disk from a report laid out elsewhere, copies
 * that report's folder onto it and calls saveOnce for one amount of free space after another. The
 * saves share one report file, so the result of a successful save is the old file of the next.
 * saveOnce records its verdicts in the Tally, which decides the exit value.
 */
#include "fulldisk.h"

#include "reportsave.h"
#include "tool.h"

#include "support/smalldisk_posix.h"

#include "controls/messagebox.h"
#include "platform/error.h"
#include "platform/files.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace {

// A save adds one to exactly one of these counts, so together they equal the number of runs.
struct Tally {
    int refused = 0; ///< failed with the disk-full error, old file intact, nothing stray
    int saved = 0;   ///< succeeded, new file whole, nothing stray
    int wrong = 0;
};

/// One save with the room that is left: checks what it showed and what it left.
void saveOnce(const QString &file, const QString &text, Tally &tally, const QString &label)
{
    // Both contents are taken before the save because changedBytes reads the same file; afterwards
    // it would start from whatever the save left there.
    const QByteArray oldBytes = platform::readFile(file);
    const QByteArray newBytes = changedBytes(file, text);
    QStringList boxes;
    controls::setMessageBoxHook([&](const controls::MessageRequest &box) {
        boxes << box.text;
        return int(controls::AnswerOk);
    });
    const bool saved = saveChanged(file, text, false);
    // The hook writes into the local list of boxes, so it must be gone before this function
    // returns.
    controls::setMessageBoxHook({});
    const QByteArray now = platform::readFile(file);
    const QStringList stray = strayEntries(QFileInfo(file).path(), reportFolderNames());
    const QString expectedBox = QStringLiteral("ファイルの保存中にエラーが発生しました。\n") + file +
                                QLatin1Char('\n') + platform::errorNumbered(platform::kErrDiskFull).boxText();
    // The first fault found is the one reported. A refused save must have shown exactly the one
    // expected box; no box, or a second one, counts as wrong.
    QString fault;
    if (!stray.isEmpty())
        fault = QStringLiteral("left ") + stray.join(QStringLiteral(", "));
    else if (saved && (now != newBytes || !boxes.isEmpty()))
        fault = QStringLiteral("reported success without the new file whole");
    else if (!saved && now != oldBytes)
        fault = QStringLiteral("failed and changed the old file");
    else if (!saved && boxes != QStringList{expectedBox})
        fault = QStringLiteral("showed ") + boxes.join(QStringLiteral(" / "));
    if (!fault.isEmpty()) {
        ++tally.wrong;
        print(label + QStringLiteral(": ") + fault);
    } else {
        ++(saved ? tally.saved : tally.refused);
    }
}

} // namespace

int runFullDisk(const QString &folder, int steps)
{
    // The report is made outside the small disk, to size it.
    const QString source = layOutLargeReport(QDir(folder).filePath(QStringLiteral("source")));
    if (source.isEmpty()) {
        print(QStringLiteral("cannot lay out the report below ") + folder);
        return 2;
    }
    const qint64 size = QFileInfo(source).size();
    const QString mountPoint = QDir(folder).filePath(QStringLiteral("disk"));
    QDir().mkpath(mountPoint);
    // With the most room, the report takes one size and 1.1 sizes stay free, so three sizes still
    // leave the filler something to occupy.
    SmallDisk disk(mountPoint, 3 * size);
    if (!disk.mounted()) {
        print(QStringLiteral("cannot mount a small file system at %1: %2").arg(mountPoint, disk.reason()));
        return 2;
    }
    const QString reportFolder = QDir(mountPoint).filePath(QStringLiteral("REPORT"));
    QDir().mkpath(reportFolder);
    for (const QString &name : reportFolderNames())
        QFile::copy(QDir(QFileInfo(source).path()).filePath(name), QDir(reportFolder).filePath(name));
    const QString file = QDir(reportFolder).filePath(QStringLiteral("REPORT.XML"));
    // The filler lies beside the report folder, not in it, so strayEntries does not see it.
    const QString filler = QDir(mountPoint).filePath(QStringLiteral("filler"));
    print(QStringLiteral("Report file: %1 (%2 MB) on a tmpfs of %3 MB")
              .arg(file)
              .arg(double(size) / (1024.0 * 1024.0), 0, 'f', 1)
              .arg(double(3 * size) / (1024.0 * 1024.0), 0, 'f', 1));

    Tally tally;
    for (int k = 0; k < steps; ++k) {
        // From no room at all to a little more than the new file needs.
        const qint64 left = steps > 1 ? size * 11 / 10 * k / (steps - 1) : 0;
        if (!disk.fillUpTo(filler, left)) {
            print(QStringLiteral("cannot fill the disk"));
            return 2;
        }
        saveOnce(file, QStringLiteral("満杯 %1").arg(k), tally, QStringLiteral("%1 bytes free").arg(left));
        QFile::remove(filler);
    }
    int runs = steps;
    // The filler is gone by now, so this save lacks a file entry rather than bytes.
    if (disk.useUpEntries()) {
        saveOnce(file, QStringLiteral("満杯 i"), tally, QStringLiteral("no free file entry"));
        ++runs;
    } else {
        print(QStringLiteral("(the file entries could not be used up; that save is left out)"));
    }
    print(QStringLiteral(
              "%1 saves onto a full disk: %2 refused with the disk-full error and the old file kept, "
              "%3 saved whole (room enough), %4 wrong.")
              .arg(runs)
              .arg(tally.refused)
              .arg(tally.saved)
              .arg(tally.wrong));
    return tally.wrong == 0 ? 0 : 1;
}
