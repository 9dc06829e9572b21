/*
 * Wraps the platform layer's file, drive and browser calls in small services for the rest of the
 * program. They treat failure differently: the size and browser functions swallow errors and
 * return an empty text or false, fDeleteFolder shows a box, and fLeadsOutOfRoot answers true when
 * it cannot resolve a folder. Several of them join paths by plain addition, so a folder passed in
 * has to end with the separator.
 */
#include "common/fileroutines.h"
#include "common/descriptiontrap.h"
#include "controls/errortrap.h"
#include "controls/messagebox.h"
#include "platform/drives.h"
#include "platform/files.h"
#include "platform/launch.h"
#include "platform/pathparts.h"

#include <QFileInfo>

bool fFileExists(const QString &path)
{
    // A path ending in a separator and "." names the folder itself, not a file in it.
    if (path.endsWith(platform::separator() + QStringLiteral(".")))
        return false;
    return platform::isNormalFile(path);
}

bool fEndsWith(const QString &text, const QString &suffix)
{
    return text.endsWith(suffix, Qt::CaseSensitive);
}

bool fChkReadOnly(const QString &path)
{
    // fIsWritable is the same test without the message box.
    if (fIsWritable(path))
        return true;
    controls::messageBox(QStringLiteral("読み取り専用ファイルです。"), controls::Buttons::Ok,
                         controls::Icon::None, QStringLiteral("確認"));
    return false;
}

bool fIsWritable(const QString &path)
{
    return platform::readOnlyAttribute(path) == false;
}

QString fGetFileName(const QString &path)
{
    // Starts at the last but one character so that a closing separator is passed over. "C:\A\B\"
    // gives "B\", with its separator, and a path without any separator comes back whole.
    for (qsizetype i = path.size() - 2; i >= 0; --i) {
        if (path[i] == platform::separator())
            return path.mid(i + 1);
    }
    return path;
}

bool fIsDriveReady(const QString &root)
{
    const platform::DriveType type = platform::driveType(root);
    // Other drive types count as ready without being probed.
    if (type != platform::DriveType::Removable && type != platform::DriveType::CdRom)
        return true;
    const int error = platform::probeDrive(root);
    return error != 21 && error != 31; // not ready, general failure
}

qint64 fFolderSize(const QString &folder)
{
    return platform::folderSize(folder);
}

namespace {

/// Bytes in megabytes, with thousands separators and two decimals.
QString inMegabytes(qint64 bytes)
{
    const QString number = QString::number(double(bytes) / 1048576.0, 'f', 2);
    const qsizetype point = number.indexOf(u'.');
    QString grouped = number;
    // Works from right to left, so an inserted comma does not shift the places still to come.
    // 1234567890 bytes give "1177.38", then "1,177.38"; at > 0 keeps "512.00" free of a leading
    // comma.
    for (qsizetype at = point - 3; at > 0; at -= 3)
        grouped.insert(at, u',');
    return grouped;
}

} // namespace

QString fFolderSizeMB(const QString &folder)
{
    return controls::quietly(QString(), [&] { return inMegabytes(fFolderSize(folder)); });
}

FolderSizesMB fFolderSizesMB(const QString &root, const QString &folderName)
{
    FolderSizesMB sizes;
    // An error part way leaves the root's size empty, though the folder's may already be filled
    // in. The folder's size also stays empty when no entry has its name.
    controls::quietly(false, [&] {
        // The root's entries one by one, so that the folder's share is had on the way.
        qint64 total = 0;
        for (const QString &name : platform::listFolder(root)) {
            const QString path = root + name;
            qint64 size = 0;
            switch (platform::entryKind(path)) {
            case platform::EntryKind::File:
                size = QFileInfo(path).size();
                break;
            case platform::EntryKind::Folder:
                size = fFolderSize(path + platform::separator());
                if (name.compare(folderName, Qt::CaseInsensitive) == 0)
                    sizes.folder = inMegabytes(size);
                break;
            default:
                break; // a link is not followed
            }
            total += size;
        }
        sizes.root = inMegabytes(total);
        return true;
    });
    return sizes;
}

void fDeleteFolder(const QString &folder)
{
    // Nothing is returned, so a caller learns of a failure only by looking at the disk.
    trapWithDescription(QStringLiteral("フォルダ削除失敗！"), [&] { platform::deleteTree(folder); });
}

bool fShowInBrowser(const QString &path)
{
    return controls::quietly(false, [&] {
        // The path is taken in the disk's spelling where one is found, otherwise as given.
        const QString onDisk = platform::resolveCase(path);
        const platform::Command command = platform::browserCommand(onDisk.isEmpty() ? path : onDisk);
        if (command.program.isEmpty())
            return false;
        platform::startProgram(command);
        // True means that the browser was started, not that it could show the page.
        return true;
    });
}

bool fDisplayXml(const QString &path)
{
    return fShowInBrowser(path);
}

bool fLeadsOutOfRoot(const QString &root, const QString &target)
{
    // A target that does not lie below the root by its text is not judged here.
    if (root.isEmpty() || !target.startsWith(root, Qt::CaseInsensitive))
        return false;
    const QString realRoot = platform::realPath(root);
    if (realRoot.isEmpty())
        return false; // nothing can be written below a root that is not there
    // The deepest entry on the way to the target that stands on disk.
    QString folder = platform::parentOf(target);
    // Folders still to be created cannot be resolved, so the walk climbs to one that exists. The
    // length test stops it at the root.
    while (platform::entryKind(folder) == platform::EntryKind::Missing && folder.size() > root.size())
        folder = platform::parentOf(folder);
    const QString real = platform::realPath(folder);
    // The separator is added before comparing, so that /data/out2 does not pass as lying below
    // /data/out.
    return real.isEmpty() || !(real == realRoot || real.startsWith(platform::joinPath(realRoot, QString())));
}

platform::Error linkOutOfRootError()
{
    // Builds the error and leaves the throwing to the caller.
    return platform::Error(QStringLiteral("成果品フォルダの外へ通じるリンクには保存できません。"),
                           platform::kErrPathAccess);
}
