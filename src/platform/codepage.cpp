#include "platform/codepage.h"

#include <QtGlobal>

#include <algorithm>
#include <cstdio>

namespace platform {

namespace {

struct LookAlike {
    char32_t typed;
    char32_t twin;
};

// What input methods and other programs produce, and the code page 932 character it stands for.
constexpr LookAlike kLookAlikes[] = {
    {0x301C, 0xFF5E}, // 〜 wave dash           -> ～
    {0x2212, 0xFF0D}, // − minus sign          -> －
    {0x2016, 0x2225}, // ‖ double vertical line -> ∥
    {0x2014, 0x2015}, // — em dash             -> ―
    {0x00A2, 0xFFE0}, // ¢                     -> ￠
    {0x00A3, 0xFFE1}, // £                     -> ￡
    {0x00AC, 0xFFE2}, // ¬                     -> ￢
    {0x00A5, 0xFFE5}, // ¥                     -> ￥
    {0x203E, 0xFFE3}, // ‾ overline            -> ￣
};

bool isLead(unsigned b)
{
    return (b >= 0x81 && b <= 0x9F) || (b >= 0xE0 && b <= 0xFC);
}
bool isTrail(unsigned b)
{
    return (b >= 0x40 && b <= 0x7E) || (b >= 0x80 && b <= 0xFC);
}

// Where a character has several codes, the code that code page 932 writes: the lowest,
// except that the NEC-selected IBM extension (lead bytes ED and EE) comes last.
int preference(std::uint16_t code)
{
    const unsigned lead = code >> 8;
    return (lead == 0xED || lead == 0xEE) ? 0x10000 + code : code;
}

} // namespace

const Cp932 &Cp932::instance()
{
    static const Cp932 tables;
    return tables;
}

Cp932::Cp932()
{
    for (auto &v : m_encode)
        v = kNoCode;
    for (auto &v : m_pair)
        v = kNoChar;
    for (unsigned b = 0; b < 256; ++b) {
        if (isLead(b)) {
            m_single[b] = kLeadByte;
            continue;
        }
        const auto byte = static_cast<std::uint8_t>(b);
        const char32_t c = b < 0x80 ? char32_t(b) : backend::decodeCp932(&byte, 1);
        m_single[b] = c;
        if (c < 0x10000 && m_encode[c] == kNoCode)
            m_encode[c] = static_cast<std::uint16_t>(b);
    }
    for (unsigned lead = 0x81; lead <= 0xFC; ++lead) {
        if (!isLead(lead))
            continue;
        for (unsigned trail = 0x40; trail <= 0xFC; ++trail) {
            if (!isTrail(trail))
                continue;
            const std::uint8_t bytes[2] = {static_cast<std::uint8_t>(lead), static_cast<std::uint8_t>(trail)};
            const char32_t c = backend::decodeCp932(bytes, 2);
            if (c == kNoChar || c >= 0x10000)
                continue;
            m_pair[(lead - 0x80) * 256 + trail] = c;
            const auto code = static_cast<std::uint16_t>(lead << 8 | trail);
            if (m_encode[c] == kNoCode ||
                (m_encode[c] >= 0x100 && preference(code) < preference(m_encode[c])))
                m_encode[c] = code;
        }
    }
    for (const auto &alike : kLookAlikes) {
        if (m_encode[alike.typed] == kNoCode && m_encode[alike.twin] != kNoCode)
            m_encode[alike.typed] = m_encode[alike.twin];
    }
}

int sjisLength(char32_t c)
{
    const auto code = Cp932::instance().code(c);
    return code && *code < 0x100 ? 1 : 2;
}

int sjisLength(QStringView text)
{
    int total = 0;
    for (qsizetype i = 0; i < text.size();)
        total += sjisLength(nextChar(text, i));
    return total;
}

namespace {

/// Room for one more character at position used of out, and two bytes for each of the
/// rest: out's size grows within a capacity that doubles, so that appending line after
/// line stays linear.
char *roomFor(QByteArray &out, qsizetype used, qsizetype rest)
{
    constexpr qsizetype kLongest = 10; // "&#x10FFFF;"
    const qsizetype need = used + kLongest + rest * 2;
    if (out.size() < need) {
        if (out.capacity() < need)
            out.reserve(std::max(need, out.capacity() * 2));
        out.resize(need);
    }
    return out.data() + used;
}

} // namespace

bool toSjis(QStringView text, QByteArray &out, Unmappable mode)
{
    const Cp932 &cp = Cp932::instance();
    qsizetype used = out.size();
    bool complete = true;
    for (qsizetype i = 0; i < text.size();) {
        const char32_t c = nextChar(text, i);
        char *p = roomFor(out, used, text.size() - i);
        if (const auto code = cp.code(c)) {
            if (*code >= 0x100)
                *p++ = static_cast<char>(*code >> 8);
            *p = static_cast<char>(*code & 0xFF);
            used += *code >= 0x100 ? 2 : 1;
        } else if (mode == Unmappable::Reference) {
            used += std::snprintf(p, 11, "&#x%X;", static_cast<unsigned>(c));
        } else {
            complete = false;
            break;
        }
    }
    out.resize(used);
    return complete;
}

QByteArray toSjis(QStringView text)
{
    QByteArray out;
    toSjis(text, out, Unmappable::Reference);
    return out;
}

namespace {

/// Decodes Shift_JIS; a byte or pair without a character fails the whole text, or
/// becomes U+FFFD when replace is set.
std::optional<QString> decodeSjis(QByteArrayView bytes, bool replace)
{
    const Cp932 &cp = Cp932::instance();
    QString out;
    out.reserve(bytes.size());
    const auto *p = reinterpret_cast<const std::uint8_t *>(bytes.data());
    const qsizetype n = bytes.size();
    for (qsizetype i = 0; i < n; ++i) {
        char32_t c = cp.single(p[i]);
        if (c == kLeadByte) {
            c = i + 1 < n ? cp.pair(p[i], p[i + 1]) : kNoChar;
            if (c != kNoChar)
                ++i; // a lead byte without its pair stands alone, and the next byte is read anew
        }
        if (c == kNoChar) {
            if (!replace)
                return std::nullopt;
            c = QChar::ReplacementCharacter;
        }
        out.append(QChar(static_cast<char16_t>(c)));
    }
    return out;
}

} // namespace

std::optional<QString> fromSjis(QByteArrayView bytes)
{
    return decodeSjis(bytes, false);
}

QString fromSjisReplacing(QByteArrayView bytes)
{
    return *decodeSjis(bytes, true);
}

bool isSjisName(QStringView name)
{
    static const char *const kNames[] = {"shift_jis",  "shift-jis",   "sjis",        "x-sjis",
                                         "cp932",      "ms932",       "windows-31j", "ms_kanji",
                                         "csshiftjis", "windows-932", "ibm-943"};
    for (const char *known : kNames) {
        if (name.compare(QLatin1StringView(known), Qt::CaseInsensitive) == 0)
            return true;
    }
    return false;
}

} // namespace platform
