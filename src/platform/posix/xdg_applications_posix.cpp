/*
 * Finds the installed program for a MIME type from the desktop's text files and builds its command
 * line for a target. A lookup parses the mimeapps.list files once, then tries the type and after
 * it its ancestors, each against the defaults, the added associations and the caches of the
 * application folders. An id from these lists counts only if its desktop entry can be found and
 * has a command. Parsed files are not kept between lookups, so the next one sees a change on disk.
 */
#include "platform/posix/xdg_applications_posix.h"
#include "platform/environment.h"

#include <QDir>
#include <QFile>
#include <QHash>
#include <QMimeDatabase>
#include <QSet>

namespace platform::posix {

namespace {

using Group = QHash<QString, QString>;
using KeyFile = QHash<QString, Group>;

/// The escapes of a key file's values: \s \n \t \r \\.
QString unescape(QStringView value)
{
    QString out;
    out.reserve(value.size());
    for (qsizetype i = 0; i < value.size(); ++i) {
        if (value[i] != u'\\' || i + 1 == value.size()) {
            out += value[i];
            continue;
        }
        // A doubled backslash stays two characters here; splitExec makes one of it inside quotes.
        const QChar next = value[++i];
        const qsizetype known = QStringView(u"sntr").indexOf(next);
        if (known >= 0) {
            out += QStringView(u" \n\t\r")[known];
        } else {
            out += u'\\'; // kept for the list and Exec rules
            out += next;
        }
    }
    return out;
}

/// A desktop entry or mimeapps.list file: groups of keys, the first of a name counting.
/// A missing or unreadable file gives no groups.
KeyFile readKeyFile(const QString &path)
{
    KeyFile groups;
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return groups;
    Group *group = nullptr;
    const QStringList lines = QString::fromUtf8(file.readAll()).split(u'\n');
    for (const QString &raw : lines) {
        const QStringView line = QStringView(raw).trimmed();
        if (line.isEmpty() || line.startsWith(u'#'))
            continue;
        if (line.startsWith(u'[') && line.endsWith(u']')) {
            const QString name = line.sliced(1, line.size() - 2).toString();
            // A repeated group leaves the pointer null, so its keys are skipped. An insertion into
            // the hash may move the groups, but the pointer is set anew at that same moment.
            group = groups.contains(name) ? nullptr : &groups[name];
            continue;
        }
        const qsizetype eq = line.indexOf(u'=');
        if (!group || eq <= 0)
            continue;
        const QString key = line.first(eq).trimmed().toString();
        if (!group->contains(key))
            group->insert(key, unescape(line.sliced(eq + 1).trimmed()));
    }
    return groups;
}

// A missing group or key gives an empty list, and empty items are dropped: "a.desktop;;b.desktop;"
// gives two ids.
QStringList listValue(const KeyFile &file, const QString &group, const QString &key)
{
    QStringList items;
    for (const QString &item : file.value(group).value(key).split(u';', Qt::SkipEmptyParts)) {
        if (!item.trimmed().isEmpty())
            items.append(item.trimmed());
    }
    return items;
}

// An empty variable counts as unset and gives way to the fallback. The order is kept, as callers
// take earlier folders as more important.
QStringList folderList(const char *variable, const QString &fallback)
{
    QStringList folders;
    const QString value = environmentValue(QString::fromLatin1(variable));
    for (const QString &folder : (value.isEmpty() ? fallback : value).split(u':', Qt::SkipEmptyParts)) {
        if (QDir::isAbsolutePath(folder)) // relative entries are invalid and skipped
            folders.append(QDir::cleanPath(folder));
    }
    return folders;
}

QString home()
{
    return environmentValue(QStringLiteral("HOME"));
}

QStringList applicationFolders()
{
    QStringList folders = folderList("XDG_DATA_HOME", home() + QStringLiteral("/.local/share"));
    folders += folderList("XDG_DATA_DIRS", QStringLiteral("/usr/local/share:/usr/share"));
    for (QString &folder : folders)
        folder += QStringLiteral("/applications");
    return folders;
}

/// The mimeapps.list files, the most important first: the user's and the system's
/// configuration, then the user's and the system's application folders, each with the
/// current desktops' own files before the common one.
QStringList mimeappsFiles()
{
    QStringList folders = folderList("XDG_CONFIG_HOME", home() + QStringLiteral("/.config"));
    folders += folderList("XDG_CONFIG_DIRS", QStringLiteral("/etc/xdg"));
    folders += applicationFolders();
    const QStringList desktops =
        environmentValue(QStringLiteral("XDG_CURRENT_DESKTOP")).toLower().split(u':', Qt::SkipEmptyParts);
    QStringList files;
    // With the desktops "X:Y", each folder gives x-mimeapps.list, y-mimeapps.list and
    // mimeapps.list, in this order.
    for (const QString &folder : folders) {
        for (const QString &desktop : desktops)
            files.append(folder + u'/' + desktop + QStringLiteral("-mimeapps.list"));
        files.append(folder + QStringLiteral("/mimeapps.list"));
    }
    return files;
}

/// The Exec line in words, by the quoting rules of desktop entries.
QStringList splitExec(QStringView exec)
{
    QStringList words;
    QString word;
    // Set apart from the word's text, so that a pair of quotes with nothing between them still
    // makes an empty word.
    bool inWord = false;
    bool quoted = false;
    for (qsizetype i = 0; i < exec.size(); ++i) {
        const QChar c = exec[i];
        if (quoted) {
            // Inside quotes a backslash escapes just these four characters; before another one it
            // stays in the word.
            if (c == u'\\' && i + 1 < exec.size() && QStringView(u"\"`$\\").contains(exec[i + 1]))
                word += exec[++i];
            else if (c == u'"')
                quoted = false;
            else
                word += c;
        } else if (c == u' ' || c == u'\t') {
            if (inWord)
                words.append(std::exchange(word, QString()));
            inWord = false;
        } else {
            inWord = true;
            if (c == u'"')
                quoted = true;
            else
                word += c;
        }
    }
    // The last word has no blank after it. A quote left open ends with the line, and its text is
    // kept.
    if (inWord)
        words.append(word);
    return words;
}

/// The installed desktop entry of an id; empty when none is installed, when the first
/// one found is hidden (a user's way to remove a system entry) or has no command.
std::optional<DesktopEntry> findEntry(const QString &id)
{
    if (!id.endsWith(QStringLiteral(".desktop")) || id.contains(u'/'))
        return std::nullopt;
    // "vendor-app.desktop" may also stand as vendor/app.desktop.
    QStringList names{id};
    // Each dash is tried as the folder boundary: "a-b-c.desktop" also gives a/b-c.desktop and
    // a-b/c.desktop.
    for (qsizetype dash = id.indexOf(u'-'); dash > 0; dash = id.indexOf(u'-', dash + 1))
        names.append(id.left(dash) + u'/' + id.mid(dash + 1));
    for (const QString &folder : applicationFolders()) {
        for (const QString &name : names) {
            const QString path = folder + u'/' + name;
            if (!QFile::exists(path))
                continue;
            const Group entry = readKeyFile(path).value(QStringLiteral("Desktop Entry"));
            if (entry.value(QStringLiteral("Hidden")) == u"true")
                return std::nullopt;
            DesktopEntry found{id, splitExec(entry.value(QStringLiteral("Exec"))), {}};
            // Japanese names come before the plain one; without any of them the name stays empty
            // and the caller has to find another.
            for (const char *key : {"Name[ja_JP]", "Name[ja]", "Name"}) {
                found.name = entry.value(QString::fromLatin1(key));
                if (!found.name.isEmpty())
                    break;
            }
            // Users of an entry take the first word of its command without a check, so an entry
            // without one must not get out.
            if (found.exec.isEmpty())
                return std::nullopt;
            return found;
        }
    }
    return std::nullopt;
}

std::optional<DesktopEntry> firstInstalled(const QStringList &ids, const QSet<QString> &removed)
{
    for (const QString &id : ids) {
        if (removed.contains(id))
            continue;
        if (auto entry = findEntry(id))
            return entry;
    }
    return std::nullopt;
}

// The defaults of all lists are tried before any added association, so a default in the least
// important file still beats an association in the first. Removals do not touch the defaults.
std::optional<DesktopEntry> applicationOfType(const QString &type, const QList<KeyFile> &lists)
{
    for (const KeyFile &list : lists) {
        if (auto entry = firstInstalled(listValue(list, QStringLiteral("Default Applications"), type), {}))
            return entry;
    }
    // A file's removals hide the associations of the less important files.
    QSet<QString> removed;
    for (const KeyFile &list : lists) {
        if (auto entry = firstInstalled(listValue(list, QStringLiteral("Added Associations"), type), removed))
            return entry;
        // Added after the file's own associations were tried, so a file's removals act on the
        // later files and the caches, not on itself.
        for (const QString &id : listValue(list, QStringLiteral("Removed Associations"), type))
            removed.insert(id);
    }
    for (const QString &folder : applicationFolders()) {
        const KeyFile cache = readKeyFile(folder + QStringLiteral("/mimeinfo.cache"));
        if (auto entry = firstInstalled(listValue(cache, QStringLiteral("MIME Cache"), type), removed))
            return entry;
    }
    return std::nullopt;
}

} // namespace

std::optional<DesktopEntry> defaultApplication(const QString &mimeType)
{
    QList<KeyFile> lists;
    for (const QString &file : mimeappsFiles())
        lists.append(readKeyFile(file));
    QStringList types{mimeType};
    const QMimeType known = QMimeDatabase().mimeTypeForName(mimeType);
    // A type unknown to the database is looked up by its name alone, as are scheme handlers that
    // it does not list.
    if (known.isValid())
        types += known.allAncestors();
    // Every binary type belongs to octet-stream; a program for any file is no association.
    types.removeAll(QStringLiteral("application/octet-stream"));
    // The nearer type wins: a mere association for the type itself comes before a default for its
    // ancestor.
    for (const QString &type : types) {
        if (auto entry = applicationOfType(type, lists))
            return entry;
    }
    return std::nullopt;
}

// Puts the target in place of each of the codes %f, %F, %u and %U, turns %% into a percent sign
// and removes other codes. For the target T, the words "app", "%i", "--open=%u" become "app",
// "--open=T".
QStringList commandFor(const DesktopEntry &entry, const QString &target)
{
    QStringList command;
    bool placed = false;
    for (const QString &word : entry.exec) {
        QString out;
        bool dropped = false;
        for (qsizetype i = 0; i < word.size(); ++i) {
            if (word[i] != u'%' || i + 1 == word.size()) {
                out += word[i];
                continue;
            }
            const QChar code = word[++i];
            if (code == u'%') {
                out += u'%';
            } else if (QStringView(u"fFuU").contains(code)) {
                out += target;
                placed = true;
            } else {
                dropped = true;
            }
        }
        // A word made up of removed codes alone disappears, while one that was empty in the Exec
        // line stays as an empty argument.
        if (!out.isEmpty() || !dropped)
            command.append(out);
    }
    // A command that names no place for the target gets it as the last argument.
    if (!placed)
        command.append(target);
    return command;
}

} // namespace platform::posix
