#pragma once
// Shift_JIS, which always means code page 932 here, whatever the system's locale.
//
// The tables are built once from the platform's own converter, so that the same
// text gives the same bytes on every system. Characters that input methods type
// in place of a code page 932 character (〜 − ‖ — ¢ £ ¬ ¥ ‾) take the code of
// that twin. Any other character without a code has no Shift_JIS form.

#include <QByteArray>
#include <QString>
#include <QStringView>

#include <cstdint>
#include <optional>
#include <string>

namespace platform {

/// Sentinel of the decode tables: the byte or pair has no character.
inline constexpr char32_t kNoChar = 0xFFFFFFFF;
/// Sentinel of the single-byte decode table: the byte leads a pair.
inline constexpr char32_t kLeadByte = 0xFFFFFFFE;

class Cp932
{
public:
    static const Cp932 &instance();

    /// The character of a single byte, kLeadByte for a lead byte, kNoChar otherwise.
    char32_t single(std::uint8_t byte) const { return m_single[byte]; }
    /// The character of a lead and a trail byte, kNoChar when the pair has none.
    char32_t pair(std::uint8_t lead, std::uint8_t trail) const
    {
        return lead < 0x80 ? kNoChar : m_pair[(lead - 0x80) * 256 + trail];
    }
    /// The code of a character: below 0x100 a single byte, otherwise lead * 256 + trail.
    /// Empty when the character has no code.
    std::optional<std::uint16_t> code(char32_t c) const
    {
        if (c < 0x10000) {
            const std::uint16_t v = m_encode[c];
            if (v != kNoCode)
                return v;
        }
        return std::nullopt;
    }

private:
    Cp932();
    static constexpr std::uint16_t kNoCode = 0xFFFF;
    char32_t m_single[256]{};
    char32_t m_pair[128 * 256]{};
    std::uint16_t m_encode[0x10000]{};
};

/// The character at position i of a text (a surrogate pair counts as one), moving i past it.
inline char32_t nextChar(QStringView text, qsizetype &i)
{
    const char16_t c = text[i++].unicode();
    if (QChar::isHighSurrogate(c) && i < text.size() && text[i].isLowSurrogate())
        return QChar::surrogateToUcs4(c, text[i++].unicode());
    return c;
}

/// Bytes of one character in Shift_JIS; a character without a code counts two.
int sjisLength(char32_t c);
/// Shift_JIS byte length of a text, counted as sjisLength does.
int sjisLength(QStringView text);

/// What toSjis writes for a character without a code.
enum class Unmappable {
    Reference, ///< an XML numeric character reference, "&#x20BB7;"
    Fail       ///< nothing: the conversion reports failure
};

/// The text in Shift_JIS. Returns false (and the bytes so far) only with Unmappable::Fail.
bool toSjis(QStringView text, QByteArray &out, Unmappable mode = Unmappable::Reference);
QByteArray toSjis(QStringView text);

/// The text of Shift_JIS bytes; empty when any byte or pair is invalid.
std::optional<QString> fromSjis(QByteArrayView bytes);
/// The text of Shift_JIS bytes, U+FFFD for each byte or pair without a character.
QString fromSjisReplacing(QByteArrayView bytes);

/// True for the names under which code page 932 is known (Shift_JIS, SJIS, CP932, Windows-31J, ...).
bool isSjisName(QStringView encodingName);

/// Converts text of another encoding, by its IANA name, to UTF-8 through the platform's
/// converter. False, with a reason and the byte offset of the fault, when the encoding is
/// unknown or the bytes are invalid in it.
bool convertToUtf8(QByteArrayView bytes, const QString &encodingName, std::string &out, QString &reason,
                   qsizetype &faultOffset);

namespace backend {
/// The platform's own code page 932 decoder for one byte sequence of one or two bytes.
/// Returns kNoChar when the platform has no character for it.
char32_t decodeCp932(const std::uint8_t *bytes, int length);
} // namespace backend

} // namespace platform
