/*
 * Builds a program folder and an empty deliverable root, then points the program's global state at
 * them. The globals keep these values after the return. QFile::copy does not overwrite, so the
 * folder must not hold the DTDs of an earlier call.
 */
#include "support/programdtds.h"

#include "common/deliverytables.h"
#include "common/globals.h"
#include "platform/environment.h"
#include "support/dtdcheck.h"

#include <QDir>
#include <QFile>
#include <QTest>

namespace {

void makeProgramFolder(const QString &program)
{
    const QString dtds = program + QStringLiteral("/DTD");
    QVERIFY(QDir().mkpath(dtds));
    const QDir shipped(shippedDtdFolder());
    for (const QString &dtd : shipped.entryList(QDir::Files))
        QVERIFY(QFile::copy(shipped.filePath(dtd), dtds + QLatin1Char('/') + dtd));
}

} // namespace

QString useScratchDeliverable(const QString &folder)
{
    const QString program = folder + QStringLiteral("/program");
    makeProgramFolder(program);
    platform::setProgramFolder(QDir::toNativeSeparators(program));
    g_strDtdFolder = QStringLiteral("DTD");
    fillFolderTables();
    // The trailing slash survives the conversion, so the root ends with the separator.
    const QString root = QDir::toNativeSeparators(folder + QStringLiteral("/root/"));
    if (!QDir().mkpath(root))
        QTest::qFail("the root cannot be made", __FILE__, __LINE__);
    g_strRootFolder = root;
    return root;
}
