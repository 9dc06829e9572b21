/*
 * Checks InstanceLock on POSIX systems: who gets the lock, where its file lies, and that it comes
 * free when the holder is destroyed or killed. It also checks the functions that tell the
 * program's folders. init() points XDG_RUNTIME_DIR at a new folder before each test, so the locks
 * here do not meet those of a real session. The environment belongs to the whole process, so a
 * variable set in one test lasts until something sets it again.
 */
#include "platform/environment.h"
#include "platform/instancelock.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

#include <csignal>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

using namespace platform;
using namespace Qt::StringLiterals;
using State = InstanceLock::State;

class TestInstanceLock : public QObject
{
    Q_OBJECT
private slots:
    void init();
    void takesTheLockOnce();
    void goesWithAKilledProcess();
    void refusesLinksAndStrangersFiles();
    void fallsBackToTheTemporaryFolder();
    void tellsTheFolders();

private:
    std::unique_ptr<QTemporaryDir> m_runtime;
    // The file name joins the lock's name and the numeric user id, which keeps users apart when
    // they share a folder.
    QString lockPath() const { return m_runtime->filePath(u"Velmora2012-%1.lock"_s.arg(::getuid())); }
};

void TestInstanceLock::init()
{
    m_runtime = std::make_unique<QTemporaryDir>();
    qputenv("XDG_RUNTIME_DIR", QFile::encodeName(m_runtime->path()));
}

void TestInstanceLock::takesTheLockOnce()
{
    {
        const InstanceLock first(u"Velmora2012"_s);
        QCOMPARE(first.state(), State::Taken);
        // The second lock is refused even within one process. Record locks of fcntl belong to the
        // process and would let it through.
        const InstanceLock second(u"Velmora2012"_s);
        QCOMPARE(second.state(), State::Busy);
        QCOMPARE(InstanceLock(u"Other"_s).state(), State::Taken);
        struct stat st {
        };
        QCOMPARE(::stat(QFile::encodeName(lockPath()).constData(), &st), 0);
        // The mask drops the file type bits from st_mode; only the owner may read and write the
        // file.
        QCOMPARE(st.st_mode & 0777, mode_t(0600));
    }
    // The scope above has ended, so the destructor of first has released the lock.
    QCOMPARE(InstanceLock(u"Velmora2012"_s).state(), State::Taken);
}

void TestInstanceLock::goesWithAKilledProcess()
{
    // The child reports through this pipe once it has tried the lock. Without that wait the parent
    // could look too early and take the lock itself.
    int ready[2];
    QCOMPARE(::pipe(ready), 0);
    const pid_t child = ::fork();
    if (child == 0) {
        const InstanceLock lock(u"Velmora2012"_s);
        const char taken = lock.state() == State::Taken ? 'y' : 'n';
        (void)!::write(ready[1], &taken, 1);
        ::pause();
        ::_exit(0);
    }
    char taken = 0;
    QCOMPARE(::read(ready[0], &taken, 1), ssize_t(1));
    QCOMPARE(taken, 'y');
    QCOMPARE(InstanceLock(u"Velmora2012"_s).state(), State::Busy);
    ::kill(child, SIGKILL);
    ::waitpid(child, nullptr, 0);
    ::close(ready[0]);
    ::close(ready[1]);
    // waitpid has returned, so the child is gone, not merely signalled. SIGKILL runs no
    // destructor: the system alone must have freed the lock.
    QCOMPARE(InstanceLock(u"Velmora2012"_s).state(), State::Taken);
}

void TestInstanceLock::refusesLinksAndStrangersFiles()
{
    const QString target = m_runtime->filePath(u"target"_s);
    // The link points to a file that does not exist. An open that followed it would create the
    // target, which the check below rules out.
    QVERIFY(QFile::link(target, lockPath()));
    QCOMPARE(InstanceLock(u"Velmora2012"_s).state(), State::Unavailable);
    QVERIFY(!QFile::exists(target));
    QVERIFY(QFile::remove(lockPath()));

    // Giving a file to another user needs superuser rights, so other runs stop here with the link
    // part already checked.
    if (::getuid() != 0)
        QSKIP("only the superuser can lay a file of another user");
    QFile stranger(lockPath());
    QVERIFY(stranger.open(QIODevice::WriteOnly));
    stranger.close();
    QCOMPARE(::chown(QFile::encodeName(lockPath()).constData(), 65534, 65534), 0);
    QCOMPARE(InstanceLock(u"Velmora2012"_s).state(), State::Unavailable);
}

void TestInstanceLock::fallsBackToTheTemporaryFolder()
{
    QTemporaryDir temp;
    qputenv("TEMP", QFile::encodeName(temp.path() + u"/"_s));
    // This folder is never made, so the lock has to go to TEMP, whose trailing slash must do no
    // harm.
    qputenv("XDG_RUNTIME_DIR", QFile::encodeName(m_runtime->filePath(u"missing"_s)));
    const InstanceLock lock(u"Velmora2012"_s);
    QCOMPARE(lock.state(), State::Taken);
    QVERIFY(QFile::exists(temp.filePath(u"Velmora2012-%1.lock"_s.arg(::getuid()))));
}

void TestInstanceLock::tellsTheFolders()
{
    const QByteArray temp = qgetenv("TEMP");
    qputenv("TEMP", "/var/tmp/velmora/");
    QCOMPARE(tempFolder(), u"/var/tmp/velmora"_s);
    // Without TEMP, the session's own runtime folder, which no other user can take first.
    qunsetenv("TEMP");
    QCOMPARE(tempFolder(), m_runtime->path());
    const QByteArray runtime = qgetenv("XDG_RUNTIME_DIR");
    qputenv("XDG_RUNTIME_DIR", QFile::encodeName(m_runtime->filePath(u"missing"_s)));
    // With TEMP unset and the runtime folder missing, Qt's temporary folder is the last resort.
    QCOMPARE(tempFolder(), QDir::tempPath());
    qputenv("XDG_RUNTIME_DIR", runtime);
    qputenv("TEMP", temp);

    QCOMPARE(programFolder(), QCoreApplication::applicationDirPath());
    setProgramFolder(u"/opt/velmora/"_s);
    QCOMPARE(programFolder(), u"/opt/velmora"_s);
    // An empty folder takes the setting back, and the application's own folder counts again.
    setProgramFolder({});
    QCOMPARE(programFolder(), QCoreApplication::applicationDirPath());
    QCOMPARE(environmentValue(u"XDG_RUNTIME_DIR"_s), m_runtime->path());
    // QString compares null and empty as equal, so either one passes for an unset variable.
    QCOMPARE(environmentValue(u"VELMORA_SURELY_UNSET"_s), QString());
}

QTEST_GUILESS_MAIN(TestInstanceLock)
#include "test_instancelock_posix.moc"
