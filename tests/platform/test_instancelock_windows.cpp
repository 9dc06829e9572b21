/*
 * Checks InstanceLock on Windows, first within one process and then against a child program that
 * holds the same lock. The child reports on its standard output before the parent looks, then ends
 * or is killed, and the lock must be free afterwards in both cases.
 */
#include "platform/instancelock.h"

#include <QCoreApplication>
#include <QDir>
#include <QProcess>
#include <QTest>

using namespace platform;
using namespace Qt::StringLiterals;
using State = InstanceLock::State;

/// The lock is held once per user, and goes with the process that holds it.
class TestInstanceLock : public QObject
{
    Q_OBJECT
private slots:
    void takesTheLockOnce();
    void goesWithItsProcess_data();
    void goesWithItsProcess();
};

void TestInstanceLock::takesTheLockOnce()
{
    {
        const InstanceLock first(u"Velmora2012-test"_s);
        QCOMPARE(first.state(), State::Taken);
        QCOMPARE(InstanceLock(u"Velmora2012-test"_s).state(), State::Busy);
        // A backslash has a special meaning in Windows paths and object names; a lock name that
        // holds one must still work.
        QCOMPARE(InstanceLock(u"Other\\name"_s).state(), State::Taken);
    }
    QCOMPARE(InstanceLock(u"Velmora2012-test"_s).state(), State::Taken);
}

void TestInstanceLock::goesWithItsProcess_data()
{
    QTest::addColumn<bool>("killed");
    QTest::newRow("ends") << false;
    QTest::newRow("killed") << true;
}

void TestInstanceLock::goesWithItsProcess()
{
    QFETCH(bool, killed);
    QProcess holder;
    holder.start(QCoreApplication::applicationDirPath() + u"/platform_childprogram.exe"_s,
                 {u"lock"_s, u"Velmora2012-test"_s});
    QVERIFY(holder.waitForStarted());
    // The child's line shows that it has the lock; looking earlier could find the lock still free.
    QVERIFY(holder.waitForReadyRead(10000));
    QCOMPARE(holder.readLine().trimmed(), QByteArray("taken"));
    QCOMPARE(InstanceLock(u"Velmora2012-test"_s).state(), State::Busy);
    // Closing the write channel ends the child's input, on which it has to finish by itself;
    // kill() gives it no chance to clean up.
    if (killed)
        holder.kill();
    else
        holder.closeWriteChannel();
    QVERIFY(holder.waitForFinished(10000));
    QCOMPARE(holder.exitStatus(), killed ? QProcess::CrashExit : QProcess::NormalExit);
    QCOMPARE(InstanceLock(u"Velmora2012-test"_s).state(), State::Taken);
}

QTEST_GUILESS_MAIN(TestInstanceLock)
#include "test_instancelock_windows.moc"
