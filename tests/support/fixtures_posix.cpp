/*
 * Lays out the fixtures with POSIX calls, with permission bits as the one measure of access. The
 * helpers that probe or restrict go through setMode and modeOf, and what only the superuser can do
 * is decided by runsPrivileged.
 */
#include "support/fixtures.h"

#include <QFile>
#include <QTemporaryDir>
#include <QTest>

#include <cerrno>
#include <csignal>
#include <cstring>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

QByteArray encoded(const QString &path)
{
    return QFile::encodeName(path);
}

mode_t modeOf(const QString &path)
{
    // lstat looks at a link itself, not at its target. The mask 07777 keeps the set-id and sticky
    // bits with the nine permission bits.
    struct stat st {
    };
    ::lstat(encoded(path).constData(), &st);
    return st.st_mode & 07777;
}

} // namespace

void setMode(const QString &path, unsigned mode)
{
    // A failed QCOMPARE returns from this function alone; the caller goes on with the test marked
    // failed.
    QCOMPARE(::chmod(encoded(path).constData(), mode_t(mode)), 0);
}

void makeHidden(const QString &path)
{
    QVERIFY2(path.section(u'/', -1).startsWith(u'.'), "a hidden name begins with a dot");
}

QString makeLink(const QString &target, const QString &link, LinkKind kind)
{
    if (kind == LinkKind::Junction)
        return QStringLiteral("junctions are links of Windows alone");
    if (::symlink(encoded(target).constData(), encoded(link).constData()) != 0)
        return QStringLiteral("symlink failed: ") + QString::fromLocal8Bit(strerror(errno));
    return {};
}

bool runsPrivileged()
{
    return ::getuid() == 0;
}

QString permissionsOf(const QString &path)
{
    return QString::number(modeOf(path), 8);
}

void restrictPermissions(const QString &path)
{
    setMode(path, 0640);
}

void openToEveryone(const QString &path)
{
    setMode(path, 0777);
}

bool isPrivateToUser(const QString &path)
{
    // The match is exact: 0750 fails, and so does 01700 with its sticky bit.
    return modeOf(path) == 0700;
}

QString whyNoPrivateFolder(const QString &scratch)
{
    const QTemporaryDir probe(scratch + QStringLiteral("/private-XXXXXX"));
    if (!probe.isValid())
        return QStringLiteral("no folder could be made below ") + scratch;
    setMode(probe.path(), 0700);
    return isPrivateToUser(probe.path())
               ? QString()
               : QStringLiteral("the system does not keep a folder's permission bits");
}

QString giveAway(const QString &folder)
{
    if (!runsPrivileged())
        return QStringLiteral("only the superuser can lay out another user's folder");
    if (::chown(encoded(folder).constData(), 65534, 65534) != 0)
        return QStringLiteral("chown failed: ") + QString::fromLocal8Bit(strerror(errno));
    return {};
}

QString foreignFolder(const QString &scratch, QString &whyNot)
{
    whyNot.clear();
    // An ordinary user does not own the root folder, so it serves without anything being made.
    if (!runsPrivileged())
        return QStringLiteral("/");
    const QString folder = scratch + QStringLiteral("/foreign");
    if (::mkdir(encoded(folder).constData(), 0755) != 0) {
        whyNot = QStringLiteral("could not make a folder to give away");
        return {};
    }
    whyNot = giveAway(folder);
    return whyNot.isEmpty() ? folder : QString();
}

QString closeToUser(const QString &path)
{
    // Permission bits do not stop the superuser, so the mode is left alone and the reason
    // returned.
    if (runsPrivileged())
        return QStringLiteral("the superuser reads every folder");
    setMode(path, 0);
    return {};
}

struct HeldOpen::Hold {
};

HeldOpen::HeldOpen(const QString &)
    : m_whyNot(QStringLiteral("a file held open by another program can still be written here"))
{
}

HeldOpen::~HeldOpen() = default;

struct WriteLimit::Limit {
    rlimit old{};
    void (*oldHandler)(int) = nullptr;
};

WriteLimit::WriteLimit(long long bytes) : m_limit(std::make_unique<Limit>())
{
    ::getrlimit(RLIMIT_FSIZE, &m_limit->old);
    // Going over the limit raises SIGXFSZ, which ends the process by default. Ignored, it lets the
    // write fail with an error that the code under test can handle.
    m_limit->oldHandler = std::signal(SIGXFSZ, SIG_IGN);
    rlimit limit = m_limit->old;
    // Only the soft limit changes; the hard limit stays, so the destructor may raise the soft one
    // again without privilege.
    limit.rlim_cur = rlim_t(bytes);
    ::setrlimit(RLIMIT_FSIZE, &limit);
}

WriteLimit::~WriteLimit()
{
    ::setrlimit(RLIMIT_FSIZE, &m_limit->old);
    // The handler comes back after the old limit, so no write can meet the low limit with the
    // signal active.
    std::signal(SIGXFSZ, m_limit->oldHandler);
}

QString folderNameAsMade(const QString &name)
{
    return name;
}
