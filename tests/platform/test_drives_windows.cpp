/*
 * Compares the drive functions with what Windows itself reports: the listing against the bit mask
 * of GetLogicalDrives, then types, readiness and folder icons. The listing test first defines
 * extra drive letters to make the list long, and a scope guard removes them again.
 */
#include "platform/drives.h"

#include <QTest>

#include <windows.h>

using namespace platform;
using namespace Qt::StringLiterals;

namespace {

/// The roots of the drives that the system's bit mask names, "A:\" to "Z:\".
QStringList rootsOfTheMask()
{
    QStringList roots;
    const DWORD mask = GetLogicalDrives();
    for (int letter = 0; letter < 26; ++letter) {
        // Bit 0 stands for A, so a mask of binary 1100 gives "C:\" and "D:\", in the order of the
        // alphabet.
        if (mask & (1u << letter))
            roots.append(QChar(u'A' + letter) + u":\\"_s);
    }
    return roots;
}

QStringList rootsListed()
{
    QStringList roots;
    for (const Drive &drive : logicalDrives())
        roots.append(drive.root);
    return roots;
}

} // namespace

/// The drives of the system with their names and icons, their types and readiness.
class TestDrives : public QObject
{
    Q_OBJECT
private slots:
    void listsEveryDrive();
    void tellsTypesAndReadiness();
    void givesFolderIcons();
};

void TestDrives::listsEveryDrive()
{
    // Drives of our own on every free letter: more than a short buffer would hold.
    QStringList defined;
    for (int letter = 3; letter < 26; ++letter) {
        const QString device = QChar(u'A' + letter) + u":"_s;
        if (!rootsOfTheMask().contains(device + u'\\') &&
            DefineDosDeviceW(0, reinterpret_cast<const wchar_t *>(device.utf16()), L"C:\\"))
            defined.append(device);
    }
    // Set up before the first QSKIP or QCOMPARE, since these return early and the definitions
    // would otherwise outlive the test in the session.
    const auto undefine = qScopeGuard([&] {
        for (const QString &device : std::as_const(defined))
            DefineDosDeviceW(DDD_REMOVE_DEFINITION, reinterpret_cast<const wchar_t *>(device.utf16()),
                             nullptr);
    });
    // With C: present and D to Z all taken there are 24 roots; 23 are still enough to go on.
    if (rootsOfTheMask().size() <= 22)
        QSKIP("the system lets no test define drives of its own");

    // Compares order as well as content, so the listing has to run from A to Z.
    QCOMPARE(rootsListed(), rootsOfTheMask());
    const QList<Drive> drives = logicalDrives();
    const auto c =
        std::find_if(drives.begin(), drives.end(), [](const Drive &d) { return d.root == u"C:\\"_s; });
    QVERIFY(c != drives.end());
    QVERIFY(!c->displayName.isEmpty());
    QVERIFY(!c->icon.isNull());
}

void TestDrives::tellsTypesAndReadiness()
{
    QCOMPARE(driveType(u"C:\\"_s), DriveType::Fixed);
    QCOMPARE(probeDrive(u"C:\\"_s), 0);
    // Checked after the probe: with this mode set, Windows returns the error of a drive without a
    // medium to the caller instead of showing a message box.
    QVERIFY(GetErrorMode() & SEM_FAILCRITICALERRORS);

    const QStringList used = rootsOfTheMask();
    QString unused;
    // Searches downwards from Z and stops before C, so D is the last letter tried.
    for (char16_t letter = u'Z'; letter > u'C' && unused.isEmpty(); --letter) {
        if (!used.contains(QChar(letter) + u":\\"_s))
            unused = QChar(letter) + u":\\"_s;
    }
    if (unused.isEmpty())
        QSKIP("every drive letter is in use");
    QCOMPARE(driveType(unused), DriveType::NoRoot);
    QVERIFY(probeDrive(unused) != 0);
}

void TestDrives::givesFolderIcons()
{
    const QString windows = qEnvironmentVariable("SystemRoot", u"C:\\Windows"_s);
    for (const bool open : {false, true}) {
        QVERIFY(!folderIcon(windows, open).isNull());
        // A folder that does not exist must still get an icon, not a null one.
        QVERIFY(!folderIcon(windows + u"\\velmora-missing"_s, open).isNull());
    }
}

// Icons need a GUI application object, so the guiless main of the other tests would not do here.
QTEST_MAIN(TestDrives)
#include "test_drives_windows.moc"
