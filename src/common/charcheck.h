#pragma once
// The character tests of the item checks. Each walks the text's Shift_JIS form character
// by character and returns the 1-based position (in the text's UTF-16 units) of the
// first character that fails, 0 when all pass; the empty text passes. A character
// without a Shift_JIS code fails every character kind and the file-name test.

#include <QString>

#include <cstdint>

/// The characters an item allows: a set of flags.
enum CharKind {
    ckGroup = 0,     ///< a group entry: holds no value (only "." would pass)
    ckWide = 1,      ///< double-byte characters of the allowed JIS X 0208 rows
    ckDigit = 2,     ///< 0 to 9
    ckAscii = 4,     ///< printable ASCII, space included
    ckWideAscii = 5, ///< ckWide and ckAscii
    ckUpper = 8,     ///< ASCII from space to Z: no lower-case letters, none of [\]^_` {|}~
};

/// The position of the first character that the flags do not allow; "." passes always.
int fChkCharKind(const QString &text, int charKind);

/// The position of the first character that is not 0-9, A-Z, "_" or "."; a double-byte
/// character fails. The kind does not change the result.
int fChkFileName(const QString &text, int charKind = ckGroup);

/// The position of the first single-byte " & ' < >; double-byte characters pass. The kind
/// does not change the result.
int fChkXmlReserved(const QString &text, int charKind = ckGroup);

/// True when the text begins with "_", the date control's prompt for a digit not yet
/// typed.
bool fChkCalendarInput(const QString &text);

/// Turns a Shift_JIS lead and trail byte into the JIS X 0208 row and cell bytes (each
/// plus 0x20), or into 0 and 0 when the pair lies outside the convertible lead bytes
/// 0x81-0x9F, 0xE0-0xEF or has no valid trail byte.
void fSjisToJis(std::uint8_t &lead, std::uint8_t &trail);
