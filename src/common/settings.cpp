#include "common/settings.h"
#include "common/text.h"
#include "controls/errortrap.h"
#include "platform/codepage.h"
#include "platform/ini.h"

namespace {

/// The longest value that a settings read gives, in Shift_JIS bytes.
constexpr int kValueBytes = 254;

/// The longest front part of the text, in whole characters, that fits into the bytes.
QString cutToBytes(const QString &text, int bytes)
{
    int used = 0;
    qsizetype i = 0;
    while (i < text.size()) {
        qsizetype next = i;
        used += platform::sjisLength(platform::nextChar(text, next));
        if (used > bytes)
            break;
        i = next;
    }
    return text.left(i);
}

} // namespace

QString fGetIniString(const QString &section, const QString &key, const QString &defaultValue,
                      const QString &file)
{
    return controls::quietly(defaultValue, [&] {
        const QString value = platform::readIniValue(file, section, key).value_or(defaultValue);
        return trimBlanks(cutToBytes(value, kValueBytes));
    });
}

bool fPutIniString(const QString &section, const QString &key, const QString &value, const QString &file)
{
    return controls::quietly(false, [&] {
        platform::writeIniValue(file, section, key, value);
        return true;
    });
}
