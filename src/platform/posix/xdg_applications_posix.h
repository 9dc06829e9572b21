#pragma once
// The desktop's applications by the freedesktop.org rules: desktop entries, the default
// application of a MIME type (mimeapps.list, mimeinfo.cache), and their command lines.
// The folders come from the XDG variables of the environment at each call.

#include <QString>
#include <QStringList>

#include <optional>

namespace platform::posix {

struct DesktopEntry {
    QString id;       ///< "org.gnome.Evince.desktop"
    QStringList exec; ///< the Exec line taken apart into words, quotes and escapes removed
    QString name;     ///< Name[ja_JP], Name[ja] or Name, in that order
};

/// The application that opens files of the MIME type (or of a broader type that it
/// belongs to): the default ones of mimeapps.list first, then its added associations,
/// then the installed applications that declare the type (mimeinfo.cache).
std::optional<DesktopEntry> defaultApplication(const QString &mimeType);

/// The entry's command line for one file or address, its field codes filled in
/// (%f %u %F %U the target, %% a percent sign, the others dropped); the target is
/// added at the end when the line names none.
QStringList commandFor(const DesktopEntry &entry, const QString &target);

} // namespace platform::posix
