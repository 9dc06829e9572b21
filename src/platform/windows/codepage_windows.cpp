#include "platform/codepage.h"

#include <windows.h>

namespace platform {

namespace {

/// The single bytes to which the system's code page 932 gives characters that Shift_JIS
/// has not (a control and private-use characters): they stay undefined, so that the same
/// text gives the same bytes on every system.
bool isSystemOnlyByte(std::uint8_t byte)
{
    return byte == 0x80 || byte == 0xA0 || byte >= 0xFD;
}

} // namespace

char32_t backend::decodeCp932(const std::uint8_t *bytes, int length)
{
    if (length == 1 && isSystemOnlyByte(bytes[0]))
        return kNoChar;
    // Without MB_ERR_INVALID_CHARS the system would give its default character for a
    // byte sequence that has none, and the tables would take that for a real one.
    wchar_t out[2];
    const int n =
        MultiByteToWideChar(932, MB_ERR_INVALID_CHARS, reinterpret_cast<const char *>(bytes), length, out, 2);
    return n == 1 ? char32_t(out[0]) : kNoChar;
}

} // namespace platform
