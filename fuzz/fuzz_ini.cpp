// The settings reader and writer: every key that the input holds is read, written back
// with the value read, and read again. The value must come back as it was, and a second
// write of it must leave the same bytes as the first.

#include "roundtrip.h"

#include "common/settings.h"
#include "platform/codepage.h"

#include <QByteArrayView>
#include <QList>

#include <utility>

namespace {

/// The section and key names of the input, as a naive reader of the lines sees them:
/// "[name]" starts a section, "name=" names a key. Keys before any section count for none,
/// and so do the lines of comments, whose "keys" no program writes.
QList<std::pair<QString, QString>> keysOf(QByteArrayView input)
{
    QList<std::pair<QString, QString>> keys;
    QString section;
    for (const QByteArrayView line : QByteArray(input.data(), input.size()).split('\n')) {
        const QString text = platform::fromSjisReplacing(QByteArray(line.data(), line.size())).trimmed();
        if (text.startsWith(u'[')) {
            section = text.mid(1, text.indexOf(u']') - 1);
        } else if (!section.isEmpty() && !text.startsWith(u';') && text.indexOf(u'=') > 0 &&
                   keys.size() < 8) {
            keys.append({section, text.left(text.indexOf(u'='))});
        }
    }
    return keys;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    const QString input = fuzz::scratchFile(QStringLiteral("settings.ini"));
    const QByteArrayView bytes(reinterpret_cast<const char *>(data), qsizetype(size));
    const QString fallback = QStringLiteral("(none)");
    fuzz::writeInput(input, data, size);
    fGetIniString(QStringLiteral("Path"), QStringLiteral("LastOpen"), fallback, input);
    for (const auto &[section, key] : keysOf(bytes)) {
        fuzz::writeInput(input, data, size);
        const QString value = fGetIniString(section, key, fallback, input);
        if (!fPutIniString(section, key, value, input))
            continue; // a name or value that the file cannot hold
        const QByteArray first = fuzz::readBytes(input);
        if (fGetIniString(section, key, fallback, input) != value)
            fuzz::fail("a value written does not read back as it was");
        if (!fPutIniString(section, key, value, input))
            fuzz::fail("a value written once cannot be written again");
        fuzz::requireSame(first, fuzz::readBytes(input));
    }
    return 0;
}
