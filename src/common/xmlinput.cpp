/*
 * Opens an XML file, finds its encoding from the first chunk and feeds the content to an Expat
 * parser. open() sets m_head and m_encoding, on which parserEncoding() and parse() depend, so it
 * must succeed first. parse() hands the bytes over unchanged, turns code page 932 into UTF-16LE
 * chunk by chunk, or converts the file whole to UTF-8. Each route begins with m_head and reads on
 * from where open() stopped, so one open() serves one parse().
 */
#include "common/xmlinput.h"

#include "platform/codepage.h"
#include "platform/files.h"

#include <algorithm>
#include <cstring>
#include <string>

namespace {

constexpr qint64 kChunk = qint64(64) * 1024;

bool startsWith(QByteArrayView head, std::string_view bytes)
{
    return head.size() >= qsizetype(bytes.size()) &&
           std::memcmp(head.data(), bytes.data(), bytes.size()) == 0;
}

bool isBlank(char c)
{
    return c == ' ' || c == '\t' || c == '\r' || c == '\n';
}

/// The encoding named by the XML declaration at the start of head; empty when there is
/// none (or it cannot be made out: Expat then reads the declaration and reports it).
QString declaredEncoding(QByteArrayView head)
{
    // The sixth byte must be a blank, so that a processing instruction whose target merely begins
    // with xml, such as xml-stylesheet, is not taken for the declaration.
    if (!startsWith(head, "<?xml") || head.size() < 6 || !isBlank(head[5]))
        return {};
    const std::string_view text(head.data(), std::size_t(head.size()));
    const std::size_t end = text.find("?>");
    const std::string_view decl = text.substr(0, end);
    std::size_t at = decl.find("encoding");
    if (at == std::string_view::npos)
        return {};
    at += 8;
    auto skipBlanks = [&] {
        while (at < decl.size() && isBlank(decl[at]))
            ++at;
    };
    skipBlanks();
    if (at >= decl.size() || decl[at] != '=')
        return {};
    ++at;
    skipBlanks();
    if (at >= decl.size() || (decl[at] != '"' && decl[at] != '\''))
        return {};
    const std::size_t close = decl.find(decl[at], at + 1);
    if (close == std::string_view::npos)
        return {};
    return QString::fromLatin1(decl.substr(at + 1, close - at - 1));
}

bool expatDecodes(const QString &name)
{
    static const char *const kNames[] = {"UTF-8", "UTF-16", "US-ASCII", "ISO-8859-1"};
    return std::any_of(std::begin(kNames), std::end(kNames), [&](const char *known) {
        return name.compare(QLatin1StringView(known), Qt::CaseInsensitive) == 0;
    });
}

// Writes the low byte first and returns the place after the pair: U+3042 becomes 0x42 0x30.
char *putUtf16le(char *out, char32_t c)
{
    // Code page 932 holds no character beyond the Basic Multilingual Plane.
    *out++ = char(c & 0xFF);
    *out++ = char(c >> 8);
    return out;
}

/// Code page 932 to UTF-16 (little-endian), chunk by chunk: a lead byte at the end of a
/// chunk waits for its trail byte in the next one. Expat reads Japanese text faster in
/// UTF-16 than in UTF-8, whose three bytes per character it checks one by one.
class SjisDecoder
{
public:
    // Minus one also works as an offset: a kept lead byte is the last byte of the previous chunk,
    // so for a chunk that starts at 65536 the sum gives 65535, the place of that byte in the file.
    static constexpr qsizetype kFromBefore = -1;

    struct Result {
        qsizetype written = 0;
        bool ok = true;
        qsizetype fault = 0; ///< index in the chunk of the invalid byte, kFromBefore for a kept lead byte
    };

    /// Converts a chunk into out, which has room for 2 bytes per input byte and 2 more.
    /// On an invalid byte or pair stops before it.
    Result convert(const char *input, qsizetype n, char *out, bool final)
    {
        const auto *in = reinterpret_cast<const std::uint8_t *>(input);
        const platform::Cp932 &cp = platform::Cp932::instance();
        char *o = out;
        auto fail = [&](qsizetype at) { return Result{o - out, false, at}; };
        qsizetype i = 0;
        // A lead byte left by the previous chunk pairs with the first byte of this one. An empty
        // chunk supplies no trail byte: if it is the final one the lead byte is a fault, otherwise
        // it goes on waiting.
        if (m_lead >= 0) {
            if (n == 0)
                return final ? fail(kFromBefore) : Result{};
            const char32_t c = cp.pair(std::uint8_t(m_lead), in[0]);
            m_lead = -1;
            if (c == platform::kNoChar)
                return fail(kFromBefore);
            o = putUtf16le(o, c);
            i = 1;
        }
        for (; i < n; ++i) {
            // Markup is ASCII: take eight such bytes at a time.
            while (i + 8 <= n) {
                std::uint64_t word = 0;
                std::memcpy(&word, in + i, 8);
                // A set top bit marks a byte outside ASCII and leaves the block to the code below.
                // The test relies on i standing at the start of a character: a trail byte may lie
                // in the ASCII range, as in 0x83 0x5C for ソ, and would pass for a backslash.
                if (word & 0x8080808080808080u)
                    break;
                for (int k = 0; k < 8; ++k) {
                    *o++ = char(in[i + k]);
                    *o++ = '\0';
                }
                i += 8;
            }
            // The fast loop can use up the chunk exactly, and in[i] would then lie past its end.
            if (i == n)
                break;
            const std::uint8_t b = in[i];
            if (b < 0x80) {
                *o++ = char(b);
                *o++ = '\0';
                continue;
            }
            char32_t c = cp.single(b);
            if (c == platform::kLeadByte) {
                if (i + 1 == n) {
                    if (final)
                        return fail(i);
                    m_lead = b;
                    break;
                }
                c = cp.pair(b, in[i + 1]);
                if (c == platform::kNoChar)
                    return fail(i);
                ++i;
            } else if (c == platform::kNoChar) {
                return fail(i);
            }
            o = putUtf16le(o, c);
        }
        return Result{o - out, true, 0};
    }

private:
    // The lead byte waiting for its trail byte, or -1 for none. It is the only state carried
    // between chunks, so one decoder must see the chunks of a file in order.
    int m_lead = -1;
};

} // namespace

QString XmlInput::atLine(qint64 line, const QString &text)
{
    return QStringLiteral("%1 行目: %2").arg(line).arg(text);
}

// A byte-order mark or the byte pattern of an opening declaration decides before the declared name
// is looked at, because declaredEncoding() searches single-byte text and would find nothing in
// UTF-16.
XmlInput::Encoding XmlInput::detect(QByteArrayView head)
{
    using namespace std::string_view_literals;
    if (startsWith(head, "\xEF\xBB\xBF"sv))
        return {Route::Expat, QStringLiteral("UTF-8"), Units::Bytes};
    if (startsWith(head, "\xFE\xFF"sv) || startsWith(head, "\0<\0?"sv))
        return {Route::Expat, QStringLiteral("UTF-16"), Units::BigEndian};
    if (startsWith(head, "\xFF\xFE"sv) || startsWith(head, "<\0?\0"sv))
        return {Route::Expat, QStringLiteral("UTF-16"), Units::LittleEndian};
    const QString declared = declaredEncoding(head);
    if (declared.isEmpty() || expatDecodes(declared))
        return {Route::Expat, declared, Units::Bytes};
    if (platform::isSjisName(declared))
        return {Route::Sjis, declared, Units::LittleEndian};
    return {Route::Convert, declared, Units::Bytes};
}

bool XmlInput::open(const QString &path, QString &reason)
{
    // Names on disk are found without regard to case.
    const QString onDisk = platform::resolveCase(path);
    // With no match on disk the given path is tried as it stands, so the failure below can tell a
    // missing file from one that cannot be opened.
    m_file.setFileName(onDisk.isEmpty() ? path : onDisk);
    if (!m_file.open(QIODevice::ReadOnly)) {
        reason = m_file.exists() ? QStringLiteral("ファイルを開けません。")
                                 : QStringLiteral("ファイルが見つかりません。");
        return false;
    }
    m_head = m_file.read(kChunk);
    if (m_file.error() != QFileDevice::NoError) {
        reason = readFault();
        return false;
    }
    m_encoding = detect(m_head);
    return true;
}

bool XmlInput::isUtf8() const
{
    return m_encoding.route == Route::Expat && m_encoding.units == Units::Bytes &&
           (m_encoding.name.isEmpty() || m_encoding.name.compare(u"UTF-8", Qt::CaseInsensitive) == 0);
}

const XML_Char *XmlInput::parserEncoding() const
{
    switch (m_encoding.route) {
    case Route::Sjis:
        return "UTF-16LE";
    case Route::Convert:
        return "UTF-8";
    case Route::Expat:
        break;
    }
    return nullptr;
}

bool XmlInput::parse(XML_Parser parser, QString &reason)
{
    switch (m_encoding.route) {
    case Route::Sjis:
        return parseSjis(parser, reason);
    case Route::Convert:
        return parseConverted(parser, reason);
    case Route::Expat:
        break;
    }
    return parseAsIs(parser, reason);
}

bool XmlInput::parseAsIs(XML_Parser parser, QString &reason)
{
    // The first round hands over m_head, and later rounds read straight into Expat's buffer. A
    // read of zero bytes is the end of the file and goes to Expat as an empty final block, which
    // lets it report a document that stops too early.
    for (bool first = true;; first = false) {
        auto *buffer = static_cast<char *>(XML_GetBuffer(parser, int(kChunk)));
        if (!buffer)
            return false;
        qint64 n = 0;
        if (first) {
            n = m_head.size();
            std::memcpy(buffer, m_head.constData(), std::size_t(n));
        } else {
            n = m_file.read(buffer, kChunk);
        }
        if (n < 0) {
            reason = readFault();
            return false;
        }
        const bool last = n == 0;
        if (XML_ParseBuffer(parser, int(n), last) == XML_STATUS_ERROR)
            return false;
        if (last)
            return true;
    }
}

bool XmlInput::parseSjis(XML_Parser parser, QString &reason)
{
    SjisDecoder decoder;
    QByteArray raw = m_head;
    qint64 offset = 0; // of raw[0] in the file
    for (bool first = true;; first = false) {
        if (!first) {
            offset += raw.size();
            raw.resize(kChunk);
            const qint64 n = m_file.read(raw.data(), kChunk);
            if (n < 0) {
                reason = readFault();
                return false;
            }
            raw.resize(n);
        }
        const bool last = raw.isEmpty();
        auto *buffer = static_cast<char *>(XML_GetBuffer(parser, int(raw.size() * 2 + 2)));
        if (!buffer)
            return false;
        const auto result = decoder.convert(raw.constData(), raw.size(), buffer, last);
        if (!result.ok) {
            // What comes before the fault may hold an earlier fault of another kind.
            if (XML_ParseBuffer(parser, int(result.written), false) == XML_STATUS_ERROR)
                return false;
            reason = atLine(lineAt(offset + result.fault),
                            QStringLiteral("Shift_JIS として正しくない文字があります。"));
            return false;
        }
        if (XML_ParseBuffer(parser, int(result.written), last) == XML_STATUS_ERROR)
            return false;
        if (last)
            return true;
    }
}

bool XmlInput::parseConverted(XML_Parser parser, QString &reason)
{
    QByteArray all = m_head + m_file.readAll();
    if (m_file.error() != QFileDevice::NoError) {
        reason = readFault();
        return false;
    }
    std::string utf8;
    QString why;
    qsizetype fault = 0;
    if (!platform::convertToUtf8(all, m_encoding.name, utf8, why, fault)) {
        reason = atLine(1 + std::count(all.cbegin(), all.cbegin() + fault, '\n'), why);
        return false;
    }
    all = QByteArray();
    for (std::size_t at = 0;; at += std::size_t(kChunk)) {
        // The inner min keeps the unsigned subtraction from wrapping. A text of 150 KiB goes over
        // in pieces of 64, 64 and 22 KiB; an empty one gives a single final call of length zero.
        const std::size_t n = std::min(utf8.size() - std::min(at, utf8.size()), std::size_t(kChunk));
        const bool last = at + n >= utf8.size();
        if (XML_Parse(parser, utf8.data() + at, int(n), last) == XML_STATUS_ERROR)
            return false;
        if (last)
            return true;
    }
}

// Rereads the file from its start and so moves the read position; parseSjis() calls it only when
// it is about to give up. If the file cannot be rewound or read to the offset, the count reached
// so far is returned.
qint64 XmlInput::lineAt(qint64 offset)
{
    qint64 line = 1;
    if (!m_file.seek(0))
        return line;
    QByteArray chunk;
    for (qint64 left = offset; left > 0;) {
        chunk = m_file.read(std::min(left, kChunk));
        if (chunk.isEmpty())
            break;
        // A line feed cannot be a trail byte in code page 932, so counting bytes counts lines.
        line += chunk.count('\n');
        left -= chunk.size();
    }
    return line;
}

QString XmlInput::readFault()
{
    return QStringLiteral("ファイルの読み込み中にエラーが発生しました。");
}
