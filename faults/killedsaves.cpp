#include "killedsaves.h"

#include "child.h"
#include "reportsave.h"
#include "tool.h"

#include "platform/files.h"

#include <QDir>
#include <QFileInfo>
#include <QRandomGenerator>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <thread>
#include <vector>

namespace {

using Clock = std::chrono::steady_clock;

QStringList saveCommand(const QString &program, const QString &file, const QString &text)
{
    return {program, QStringLiteral("--save"), file, text};
}

/// The typical (median) time from a child's "ready" to its "saved", over a few saves
/// that run through; zero when one of them does not.
std::chrono::microseconds saveDuration(const QString &program, const QString &file)
{
    std::vector<std::chrono::microseconds> times;
    for (int i = 0; i < 5; ++i) {
        Child child(saveCommand(program, file, QStringLiteral("較正 %1").arg(i)));
        if (!child.waitForLine("ready"))
            return {};
        const auto start = Clock::now();
        if (!child.waitForLine("saved") || !child.finish())
            return {};
        times.push_back(std::chrono::duration_cast<std::chrono::microseconds>(Clock::now() - start));
    }
    std::ranges::nth_element(times, times.begin() + qsizetype(times.size() / 2));
    return times[times.size() / 2];
}

struct Tally {
    int oldFile = 0;
    int newFile = 0;
    int other = 0;
    int drawn = 0;          ///< kills sent, those that came too late included
    int struck = 0;         ///< kills that struck a save in progress (the only ones checked)
    int strayAfterKill = 0; ///< kills that left an entry in the folder
    int strayAfterNext = 0; ///< next saves that left one
    int failedNext = 0;     ///< next saves that did not succeed
};

} // namespace

int runKilledSaves(const QString &program, const QString &folder, int count, quint32 seed)
{
    const QString file = layOutLargeReport(folder);
    if (file.isEmpty()) {
        print(QStringLiteral("cannot lay out the report below ") + folder);
        return 2;
    }
    const QString reportFolder = QFileInfo(file).path();
    print(QStringLiteral("Report file: %1 (%2 MB)")
              .arg(file)
              .arg(double(QFileInfo(file).size()) / (1024.0 * 1024.0), 0, 'f', 1));
    const auto duration = saveDuration(program, file);
    if (duration.count() == 0) {
        print(QStringLiteral("the save does not run through"));
        return 2;
    }
    print(QStringLiteral("A save takes %1 ms after the read (the median); each kill falls at a random moment "
                         "of that time (seed %2).")
              .arg(double(duration.count()) / 1000.0, 0, 'f', 1)
              .arg(seed));

    QRandomGenerator random(seed);
    Tally tally;
    // A kill that comes after the save has said "saved" (or after the child's end) proves
    // nothing: it is drawn again, up to a bound that a save too quick to strike would reach.
    const int bound = 20 * count;
    while (tally.struck < count && tally.drawn < bound) {
        const int i = tally.drawn++;
        const QByteArray oldBytes = platform::readFile(file);
        const QString text = QStringLiteral("中断 %1").arg(i);
        const QByteArray newBytes = changedBytes(file, text);
        {
            Child child(saveCommand(program, file, text));
            if (!child.waitForLine("ready")) {
                print(QStringLiteral("save %1 did not start").arg(i));
                return 2;
            }
            std::this_thread::sleep_for(std::chrono::microseconds(random.bounded(qint64(duration.count()))));
            child.kill();
            // The rest of the dead child's output tells whether its save had returned.
            if (child.endedByItself() || child.waitForLine("saved"))
                continue;
        }
        ++tally.struck;
        const QByteArray now = platform::readFile(file);
        const bool isOld = now == oldBytes;
        const bool isNew = now == newBytes;
        tally.oldFile += isOld ? 1 : 0;
        tally.newFile += isNew ? 1 : 0;
        tally.other += isOld || isNew ? 0 : 1;
        if (!isOld && !isNew)
            print(QStringLiteral("kill %1: the file is neither the old nor the new one (%2 bytes)")
                      .arg(i)
                      .arg(now.size()));
        const QStringList afterKill = strayEntries(reportFolder, reportFolderNames());
        tally.strayAfterKill += afterKill.isEmpty() ? 0 : 1;

        Child next(saveCommand(program, file, QStringLiteral("再保存 %1").arg(i)));
        if (!next.finish())
            ++tally.failedNext;
        const QStringList afterNext = strayEntries(reportFolder, reportFolderNames());
        if (!afterNext.isEmpty()) {
            ++tally.strayAfterNext;
            print(QStringLiteral("kill %1: after the next save the folder still holds %2")
                      .arg(i)
                      .arg(afterNext.join(QStringLiteral(", "))));
            // Start the next round from a clean folder, so that each stray is counted once.
            for (const QString &name : afterNext)
                QFile::remove(QDir(reportFolder).filePath(name));
        }
    }
    print(QStringLiteral("%1 kills drawn, %2 of them struck a save in progress: %3 old file, %4 new file, "
                         "%5 other.")
              .arg(tally.drawn)
              .arg(tally.struck)
              .arg(tally.oldFile)
              .arg(tally.newFile)
              .arg(tally.other));
    print(
        QStringLiteral("Left in the folder: after %1 kills a stray entry, after %2 next saves a stray entry; "
                       "%3 next saves failed.")
            .arg(tally.strayAfterKill)
            .arg(tally.strayAfterNext)
            .arg(tally.failedNext));
    if (tally.struck < count) {
        print(QStringLiteral("only %1 of %2 kills struck a save in progress").arg(tally.struck).arg(count));
        return 2;
    }
    return tally.other == 0 && tally.strayAfterNext == 0 && tally.failedNext == 0 ? 0 : 1;
}
