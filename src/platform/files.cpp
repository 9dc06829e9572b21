/*
 * Takes paths apart, finds their entries on disk without regard to case, and settles where a new
 * file or folder goes. splitPath is the base: the other path functions work on its root and names.
 * resolveCase walks those names through findEntry, and writeTarget and newFolderPath resolve the
 * parent with it before they add the last name.
 */
#include "platform/files.h"
#include "platform/files_internal.h"
#include "platform/pathparts.h"

#include <QRandomGenerator>

#include <algorithm>

namespace platform {

/// The path with the system's separator: Windows takes "/" as well as "\\", and so does a
/// path that reaches us from the toolkit.
static QString withSeparator(const QString &path)
{
    QString native = path;
    if (separator() == u'\\')
        native.replace(u'/', u'\\');
    return native;
}

PathParts splitPath(const QString &given)
{
    const QChar sep = separator();
    const QString path = withSeparator(given);
    PathParts parts;
    qsizetype start = 0;
    const QString doubled = QString(2, sep);
    if (sep == u'\\' && path.startsWith(doubled)) {
        // \\server\share\ is the root of a network path.
        const qsizetype server = path.indexOf(sep, 2);
        const qsizetype share = server < 0 ? -1 : path.indexOf(sep, server + 1);
        // For "\\srv\share\dir" the separators at 5 and 11 make start 12, so the root is
        // "\\srv\share\" and "dir" the first name. Without a separator after the share, the whole
        // path is the root and gets one added.
        start = share < 0 ? path.size() : share + 1;
        parts.root = path.left(start);
        if (share < 0)
            parts.root += sep;
    } else if (path.size() >= 3 && path[0].isLetter() && path[1] == u':' && path[2] == sep) {
        start = 3;
        parts.root = path.left(3);
    } else if (path.startsWith(sep)) {
        start = 1;
        parts.root = sep;
    }
    parts.names = path.mid(start).split(sep, Qt::SkipEmptyParts);
    // A root's own separator does not count: "C:\" gives false, "C:\a\" true.
    parts.trailingSeparator = path.size() > start && path.endsWith(sep);
    return parts;
}

static QString joinParts(const QString &root, const QStringList &names)
{
    // A root that is not empty ends with a separator already, so none goes between it and the
    // names.
    return root + names.join(separator());
}

QString parentOf(const QString &path)
{
    PathParts parts = splitPath(path);
    if (!parts.names.isEmpty())
        parts.names.removeLast();
    return joinParts(parts.root, parts.names);
}

QString lastNameOf(const QString &path)
{
    const PathParts parts = splitPath(path);
    return parts.names.isEmpty() ? QString() : parts.names.last();
}

QString withoutFinalSeparator(const QString &path)
{
    const PathParts parts = splitPath(path);
    // Rebuilding from the parts also drops empty ones: "/a//b/" becomes "/a/b".
    return joinParts(parts.root, parts.names);
}

QString joinPath(const QString &folder, const QString &name)
{
    const QString native = withSeparator(folder);
    if (native.isEmpty() || native.endsWith(separator()))
        return native + name;
    return native + separator() + name;
}

QString findEntry(const QString &folder, const QString &name)
{
    if (name.isEmpty())
        return {};
    QString named = entryNamed(folder, name);
    if (!named.isEmpty())
        return named;
    QStringList names;
    try {
        names = listFolder(folder);
    } catch (const Error &) {
        // A folder that cannot be read counts as one without a match, so callers see an empty name
        // and no exception.
        return {};
    }
    for (const QString &entry : names) {
        // Where several entries differ only in case, the first in the disk's order is taken.
        if (entry.compare(name, Qt::CaseInsensitive) == 0)
            return entry;
    }
    return {};
}

QString resolveCase(const QString &path)
{
    if (path.isEmpty())
        return {};
    // A path that exists as written needs no walk through its folders.
    if (existsLiterally(path))
        return path;
    const PathParts parts = splitPath(path);
    QString current = parts.root;
    for (const QString &name : parts.names) {
        const bool dots = name == u"." || name == u"..";
        // "." and ".." are kept as they are, because listFolder never gives them. A relative path
        // has an empty root, so its first name is looked up in ".".
        const QString found =
            dots ? name : findEntry(current.isEmpty() ? QStringLiteral(".") : current, name);
        if (found.isEmpty())
            return {};
        current = joinPath(current, found);
    }
    if (parts.trailingSeparator)
        current += separator();
    return current;
}

QString onDisk(const QString &path)
{
    const QString found = resolveCase(path);
    return found.isEmpty() ? path : found;
}

namespace {
constexpr QStringView kTempStart = u".vm";
constexpr QStringView kTempEnd = u".tmp";
constexpr int kTempDigits = 16;
} // namespace

QString newTemporaryName()
{
    // Zeros pad the number to 16 digits, enough for 64 bits, so that the length is fixed as
    // isTemporaryName expects: 255 gives ".vm00000000000000ff.tmp".
    return kTempStart.toString() +
           QStringLiteral("%1").arg(QRandomGenerator::system()->generate64(), kTempDigits, 16,
                                    QLatin1Char('0')) +
           kTempEnd.toString();
}

bool isTemporaryName(QStringView name)
{
    // The length is checked first, so the slice of 16 digits below is within the name.
    if (name.size() != kTempStart.size() + kTempDigits + kTempEnd.size() || !name.startsWith(kTempStart) ||
        !name.endsWith(kTempEnd))
        return false;
    const QStringView digits = name.sliced(kTempStart.size(), kTempDigits);
    return std::all_of(digits.begin(), digits.end(), [](QChar c) {
        return (c >= u'0' && c <= u'9') || (c >= u'a' && c <= u'f') || (c >= u'A' && c <= u'F');
    });
}

QString writeTarget(const QString &path)
{
    const PathParts parts = splitPath(path);
    if (parts.names.isEmpty() || parts.trailingSeparator)
        throw errorNumbered(kErrPathAccess);
    // An existing entry keeps its own spelling, so a save does not create a second file that
    // differs only in case.
    QString found = resolveCase(path);
    if (!found.isEmpty())
        return found;
    const QString folder = resolveCase(parentOf(path));
    if (folder.isEmpty())
        throw errorNumbered(kErrPathNotFound);
    // Only the folder is respelled: with "/data" on disk, "/Data/New.txt" gives "/data/New.txt".
    return joinPath(folder, parts.names.last());
}

QString newFolderPath(const QString &folder)
{
    const PathParts parts = splitPath(folder);
    // A path without names is a root or empty, and there is no name to create.
    if (parts.names.isEmpty())
        throw errorNumbered(kErrFileExists);
    const QString parent = resolveCase(parentOf(folder));
    if (parent.isEmpty())
        throw errorNumbered(kErrPathNotFound);
    // An entry of another spelling is the same name on a disk without case.
    if (!findEntry(parent, parts.names.last()).isEmpty())
        throw errorNumbered(kErrPathAccess);
    return joinPath(parent, parts.names.last());
}

} // namespace platform
