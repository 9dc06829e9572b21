/*
 * Sends the text through one shared walk, firstFailure, which looks up each character's code and
 * hands it to one of two tests, one for single bytes and one for byte pairs. The three position
 * checks differ in the tests they pass in and in how a character without a code counts.
 * fChkCharKind converts each pair with fSjisToJis first, because its allowed ranges are JIS rows.
 */
#include "common/charcheck.h"

#include "controls/errortrap.h"
#include "controls/messagebox.h"
#include "platform/codepage.h"

#include <optional>

namespace {

/// A single-byte character under the flags.
bool fChkHalfChar(std::uint8_t code, int flags)
{
    if (code == '.')
        return true;
    // Digits are settled before the wider range below, which contains them, so ckDigit alone lets
    // "7" pass but not "+".
    if (code >= '0' && code <= '9')
        return (flags & (ckDigit | ckAscii | ckUpper)) != 0;
    if ((code >= 'A' && code <= 'Z') || (code >= 0x20 && code <= 0x40))
        return (flags & (ckAscii | ckUpper)) != 0;
    if (code >= 0x5B && code <= 0x7E)
        return (flags & ckAscii) != 0;
    return false;
}

/// A double-byte character by its JIS X 0208 code (row byte * 256 + cell byte).
bool fChkJisChar(unsigned jis, int flags)
{
    if ((flags & ckWide) == 0)
        return false;
    const bool row1 = jis >= 0x2120 && jis <= 0x217F;
    // Row 3, the full-width digits and letters, is cut out: full-width "A" is 0x8260 in Shift_JIS,
    // becomes 0x2341 and fails.
    const bool rows2to8 = jis >= 0x2220 && jis <= 0x287F && !(jis >= 0x2320 && jis <= 0x237F);
    const bool kanji = (jis >= 0x3020 && jis <= 0x4F7F) || (jis >= 0x5020 && jis <= 0x747F);
    return row1 || rows2to8 || kanji;
}

bool fIsFileNameChar(std::uint8_t code)
{
    return (code >= '0' && code <= '9') || (code >= 'A' && code <= 'Z') || code == '_' || code == '.';
}

bool fIsNotXmlReserved(std::uint8_t code)
{
    return code != '"' && code != '&' && code != '\'' && code != '<' && code != '>';
}

/// The position of the first character that fails: single bytes are tested by single,
/// double-byte characters by wide (given the two bytes); a character without a code
/// counts as double-byte and fails unless passesUnmapped.
template <typename Single, typename Wide>
int firstFailure(const QString &text, Single single, Wide wide, bool passesUnmapped)
{
    const platform::Cp932 &cp = platform::Cp932::instance();
    for (qsizetype i = 0; i < text.size();) {
        // Taken before nextChar moves i past the character; the loop has no step of its own.
        const int position = int(i) + 1;
        const std::optional<std::uint16_t> code = cp.code(platform::nextChar(text, i));
        const bool passes = !code           ? passesUnmapped
                            : *code < 0x100 ? single(std::uint8_t(*code))
                                            : wide(std::uint8_t(*code >> 8), std::uint8_t(*code & 0xFF));
        if (!passes)
            return position;
    }
    return 0;
}

} // namespace

int fChkCharKind(const QString &text, int charKind)
{
    return firstFailure(
        text, [&](std::uint8_t code) { return fChkHalfChar(code, charKind); },
        [&](std::uint8_t lead, std::uint8_t trail) {
            // A pair that cannot be converted comes back as 0 and 0, which lies in none of the
            // allowed ranges.
            fSjisToJis(lead, trail);
            return fChkJisChar(unsigned(lead) << 8 | trail, charKind);
        },
        false);
}

int fChkFileName(const QString &text, int)
{
    return firstFailure(
        text, fIsFileNameChar, [](std::uint8_t, std::uint8_t) { return false; }, false);
}

int fChkXmlReserved(const QString &text, int)
{
    // A character without a code cannot be one of the five reserved ones, so it passes here.
    return firstFailure(
        text, fIsNotXmlReserved, [](std::uint8_t, std::uint8_t) { return true; }, true);
}

bool fChkCalendarInput(const QString &text)
{
    try {
        return text.startsWith(QLatin1Char('_'));
    } catch (...) {
        controls::messageBox(controls::errorOf(std::current_exception()).description(), controls::Buttons::Ok,
                             controls::Icon::None,
                             QStringLiteral("カレンダーコントロール入力チェック処理失敗"));
        return false;
    }
}

void fSjisToJis(std::uint8_t &lead, std::uint8_t &trail)
{
    int row = 0;
    if (lead >= 0x81 && lead <= 0x9F) {
        row = lead - 0x81;
    } else if (lead >= 0xE0 && lead <= 0xEF) {
        // 0xE0 gives 31, right after the 30 of 0x9F, which closes the gap between the two lead
        // ranges.
        row = lead - 0xC1;
    } else {
        lead = trail = 0;
        return;
    }
    int cell = 0;
    if (trail >= 0x40 && trail <= 0x7E) {
        cell = trail - 0x3F;
    } else if (trail >= 0x80 && trail <= 0xFC) {
        // 0x7F is no trail byte, so the offset changes: 0x7E gives cell 63 and 0x80 gives 64.
        cell = trail - 0x40;
    } else {
        lead = trail = 0;
        return;
    }
    // One lead byte covers two rows of 94 cells. 0x88 0x9F starts as row 15, cell 95, which
    // becomes row 16, cell 1, and so 0x30 0x21.
    row = 2 * row + 1;
    if (cell > 94) {
        cell -= 94;
        ++row;
    }
    lead = std::uint8_t(row + 0x20);
    trail = std::uint8_t(cell + 0x20);
}
