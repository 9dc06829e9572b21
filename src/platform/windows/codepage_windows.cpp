#include "platform/codepage.h"

#include <vector>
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

namespace platform {

namespace {

struct NamedCodePage {
    const char16_t *name;
    UINT codePage;
};

/// The IANA names (and their common aliases) of the code pages that documents come in.
constexpr NamedCodePage kCodePages[] = {
    {u"Shift_JIS", 932},     {u"MS_Kanji", 932},     {u"Windows-31J", 932},   {u"CP932", 932},
    {u"SJIS", 932},          {u"EUC-JP", 20932},     {u"ISO-2022-JP", 50220}, {u"CSISO2022JP", 50220},
    {u"UTF-8", CP_UTF8},     {u"US-ASCII", 20127},   {u"ASCII", 20127},       {u"ISO-8859-1", 28591},
    {u"Latin1", 28591},      {u"ISO-8859-2", 28592}, {u"ISO-8859-5", 28595},  {u"ISO-8859-7", 28597},
    {u"ISO-8859-15", 28605}, {u"KOI8-R", 20866},     {u"EUC-KR", 51949},      {u"GB2312", 936},
    {u"GBK", 936},           {u"GB18030", 54936},    {u"Big5", 950},
};

/// The code page of an encoding name; 0 when the system has none for it.
UINT codePageOf(const QString &name)
{
    for (const NamedCodePage &entry : kCodePages) {
        if (name.compare(QStringView(entry.name), Qt::CaseInsensitive) == 0)
            return entry.codePage;
    }
    // windows-1252, CP1252, IBM437 and the like name their code page.
    for (const QStringView prefix : {u"windows-", u"cp", u"ibm"}) {
        bool ok = false;
        const uint number = name.startsWith(prefix, Qt::CaseInsensitive)
                                ? QStringView(name).mid(prefix.size()).toUInt(&ok)
                                : 0;
        if (ok && number > 0 && IsValidCodePage(number))
            return number;
    }
    return 0;
}

/// Code pages whose converter takes no flags, and so cannot point at an invalid byte.
bool takesNoFlags(UINT codePage)
{
    return (codePage >= 50220 && codePage <= 50229) || codePage == 65000 || codePage == 42 ||
           (codePage >= 57002 && codePage <= 57011);
}

/// The bytes of the character that starts at a byte: UTF-8 by its lead byte, a double-byte
/// code page by its lead bytes, one otherwise.
int charLength(UINT codePage, std::uint8_t lead)
{
    if (codePage == CP_UTF8)
        return lead < 0xC0 ? 1 : lead < 0xE0 ? 2 : lead < 0xF0 ? 3 : 4;
    return IsDBCSLeadByteEx(codePage, lead) ? 2 : 1;
}

int toWide(UINT codePage, const char *bytes, qsizetype size, wchar_t *out, int room)
{
    return MultiByteToWideChar(codePage, takesNoFlags(codePage) ? 0 : MB_ERR_INVALID_CHARS, bytes, int(size),
                               out, room);
}

/// The offset of the first character that the code page cannot convert.
qsizetype faultAt(UINT codePage, QByteArrayView bytes)
{
    wchar_t out[4];
    qsizetype at = 0;
    while (at < bytes.size()) {
        const int length = charLength(codePage, std::uint8_t(bytes[at]));
        if (at + length > bytes.size() || toWide(codePage, bytes.data() + at, length, out, 4) == 0)
            return at;
        at += length;
    }
    return at;
}

} // namespace

bool convertToUtf8(QByteArrayView bytes, const QString &encodingName, std::string &out, QString &reason,
                   qsizetype &faultOffset)
{
    faultOffset = 0;
    out.clear();
    const UINT codePage = codePageOf(encodingName);
    if (codePage == 0 || !IsValidCodePage(codePage)) {
        reason = QStringLiteral("文字コード %1 には対応していません。").arg(encodingName);
        return false;
    }
    if (bytes.isEmpty())
        return true;
    if (bytes.size() > 0x3FFFFFFF) {
        reason = QStringLiteral("%1 として正しくない文字があります。").arg(encodingName);
        return false;
    }
    const int units = toWide(codePage, bytes.data(), bytes.size(), nullptr, 0);
    std::vector<wchar_t> text(std::size_t(units > 0 ? units : 0));
    if (units == 0 || toWide(codePage, bytes.data(), bytes.size(), text.data(), units) != units) {
        faultOffset = faultAt(codePage, bytes);
        reason = QStringLiteral("%1 として正しくない文字があります。").arg(encodingName);
        return false;
    }
    const int size = WideCharToMultiByte(CP_UTF8, 0, text.data(), units, nullptr, 0, nullptr, nullptr);
    out.resize(std::size_t(size));
    WideCharToMultiByte(CP_UTF8, 0, text.data(), units, out.data(), size, nullptr, nullptr);
    return true;
}

} // namespace platform
