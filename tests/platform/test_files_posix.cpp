// Saves broken from outside on a POSIX system: a writer killed in the middle of its save,
// and a disk that fills up.

#include "platform/files.h"
#include "support/scratch.h"
#include "support/smalldisk_posix.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

#include <csignal>
#include <fcntl.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

using namespace platform;

namespace {

constexpr qsizetype kKiB = 1024;

QStringList entries(const QString &folder)
{
    return QDir(folder).entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot,
                                  QDir::Name);
}

/// A child process that copies a pipe over the target and so stays in the middle of its
/// save, its temporary file made, until it is killed.
class StalledCopy
{
public:
    StalledCopy(const QString &pipe, const QString &target)
    {
        const QByteArray name = QFile::encodeName(pipe);
        if (::mkfifo(name.constData(), 0600) != 0)
            return;
        m_pid = ::fork();
        if (m_pid == 0) {
            try {
                copyFile(pipe, target);
            } catch (...) {
            }
            ::_exit(0);
        }
        // Opening the writing end waits for the child to open the other; it stays open,
        // so that the child's read waits for more.
        m_writer = ::open(name.constData(), O_WRONLY | O_CLOEXEC);
    }
    ~StalledCopy()
    {
        kill();
        if (m_writer >= 0)
            ::close(m_writer);
    }
    StalledCopy(const StalledCopy &) = delete;
    StalledCopy &operator=(const StalledCopy &) = delete;

    bool started() const { return m_pid > 0 && m_writer >= 0; }
    void kill()
    {
        if (m_pid <= 0)
            return;
        ::kill(m_pid, SIGKILL);
        ::waitpid(m_pid, nullptr, 0);
        m_pid = -1;
    }

private:
    pid_t m_pid = -1;
    int m_writer = -1;
};

} // namespace

class TestFilesPosix : public QObject
{
    Q_OBJECT

private slots:
    void nextSaveRemovesWhatAKilledSaveLeft();
    void fullDiskKeepsTheOldFile_data();
    void fullDiskKeepsTheOldFile();
};

void TestFilesPosix::nextSaveRemovesWhatAKilledSaveLeft()
{
    const QTemporaryDir dir;
    const QString folder = dir.filePath(QStringLiteral("REPORT"));
    QVERIFY(QDir().mkdir(folder));
    const QString killed = QDir(folder).filePath(QStringLiteral("REPORT.XML"));
    const QString other = QDir(folder).filePath(QStringLiteral("REP_B02.DTD"));
    writeFile(killed, "old report");
    StalledCopy copy(dir.filePath(QStringLiteral("pipe")), killed);
    QVERIFY(copy.started());
    QTRY_COMPARE(entries(folder).size(), 2);

    // A save beside one in progress leaves the other's file alone. (One that it met before
    // the other's lock was taken, the other makes anew.)
    replaceFile(other, "dtd");
    QTRY_COMPARE(entries(folder).size(), 3);

    copy.kill();
    QCOMPARE(fileContent(killed), QByteArray("old report"));
    QCOMPARE(entries(folder).size(), 3);
    replaceFile(other, "dtd again");
    QCOMPARE(entries(folder), (QStringList{QStringLiteral("REPORT.XML"), QStringLiteral("REP_B02.DTD")}));
    QCOMPARE(fileContent(killed), QByteArray("old report"));
}

void TestFilesPosix::fullDiskKeepsTheOldFile_data()
{
    QTest::addColumn<qint64>("room");
    QTest::newRow("no room") << qint64(0);
    QTest::newRow("room for part of the file") << qint64(40 * kKiB);
}

void TestFilesPosix::fullDiskKeepsTheOldFile()
{
    QFETCH(qint64, room);
    const QTemporaryDir dir;
    const SmallDisk disk(dir.path(), 512 * kKiB);
    if (!disk.mounted())
        QSKIP(qPrintable(QStringLiteral("no small file system can be mounted here: ") + disk.reason()));
    const QString file = dir.filePath(QStringLiteral("INDEX_D.XML"));
    writeFile(file, QByteArray(100 * kKiB, 'o'));
    QVERIFY(disk.fillUpTo(dir.filePath(QStringLiteral("filler")), room));
    const QStringList before = entries(dir.path());

    try {
        replaceFile(file, QByteArray(100 * kKiB, 'n'));
        QFAIL("saved onto a full disk");
    } catch (const Error &e) {
        QCOMPARE(e.number(), int(kErrDiskFull));
    }
    QCOMPARE(entries(dir.path()), before);
    QCOMPARE(fileContent(file), QByteArray(100 * kKiB, 'o'));
}

QTEST_GUILESS_MAIN(TestFilesPosix)
#include "test_files_posix.moc"
