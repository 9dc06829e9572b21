/*
 * Lays out files for a test and turns the process's environment to a desktop below the test's
 * root. A failed check leaves only the helper it stands in; the caller goes on.
 */
#include "support/scratch.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTest>

void writeFile(const QString &path, const QByteArray &content)
{
    QVERIFY(QDir().mkpath(QFileInfo(path).path()));
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    QCOMPARE(file.write(content), content.size());
}

QByteArray fileContent(const QString &path)
{
    QFile file(path);
    // The marker tells an unreadable file from an empty one.
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<missing>");
}

void useFakeDesktop(const QString &root, const QByteArray &desktops)
{
    const QDir dir(root);
    QVERIFY(dir.mkpath(QStringLiteral("share")));
    // The link cannot be made where the name is taken, so a root serves for one call.
    QVERIFY(QFile::link(QStringLiteral("/usr/share/mime"), dir.filePath(QStringLiteral("share/mime"))));
    qputenv("HOME", QFile::encodeName(dir.filePath(QStringLiteral("home"))));
    qputenv("XDG_CONFIG_HOME", QFile::encodeName(dir.filePath(QStringLiteral("config"))));
    qputenv("XDG_CONFIG_DIRS", QFile::encodeName(dir.filePath(QStringLiteral("etc"))));
    qputenv("XDG_DATA_HOME", QFile::encodeName(dir.filePath(QStringLiteral("data"))));
    qputenv("XDG_DATA_DIRS", QFile::encodeName(dir.filePath(QStringLiteral("share"))));
    // Unset, so that the desktop the tests run under does not show through.
    if (desktops.isEmpty())
        qunsetenv("XDG_CURRENT_DESKTOP");
    else
        qputenv("XDG_CURRENT_DESKTOP", desktops);
}
