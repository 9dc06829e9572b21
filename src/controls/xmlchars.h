#pragma once
// The characters that an XML 1.0 document may hold. The input controls drop the others
// as they are typed, and the management-file writer never writes them, so whatever is
// saved can be read again.

namespace controls {

/// True for tab, line feed, carriage return and every character from the blank on,
/// except the surrogate codes and U+FFFE, U+FFFF.
constexpr bool isXmlChar(char32_t c) noexcept
{
    return c == 0x9 || c == 0xA || c == 0xD || (c >= 0x20 && c <= 0xD7FF) || (c >= 0xE000 && c <= 0xFFFD) ||
           (c >= 0x10000 && c <= 0x10FFFF);
}

} // namespace controls
