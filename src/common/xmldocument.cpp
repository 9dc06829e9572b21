// The amplification limits of Expat are declared only where it was built with DTD
// support, which every build that this program uses has.
#ifndef XML_DTD
#define XML_DTD 1
#endif

#include "common/xmldocument.h"

#include "common/xmlinput.h"

#include <expat.h>

#include <limits>
#include <memory>
#include <string_view>
#include <unordered_map>

namespace {

// Entity expansion in a file of this size may grow it this many times at most; files
// that the program writes use no entities at all.
constexpr float kMaxAmplification = 10.0f;
constexpr unsigned long long kAmplificationThreshold = 1024ULL * 1024;
// Expat expands nested entities by recursion: a long chain of entity declarations would
// exhaust the stack.
constexpr int kMaxEntityDeclarations = 256;
// Offsets are 32 bits wide.
constexpr std::size_t kMaxSize = std::numeric_limits<std::int32_t>::max() / 2;

struct ExpatReason {
    XML_Error code;
    const char16_t *text;
};

const ExpatReason kExpatReasons[] = {
    {XML_ERROR_NO_MEMORY, u"メモリが不足しています。"},
    {XML_ERROR_SYNTAX, u"構文に誤りがあります。"},
    {XML_ERROR_INVALID_TOKEN, u"使用できない文字または記号があります。"},
    {XML_ERROR_UNCLOSED_TOKEN, u"記述が途中で終わっています。"},
    {XML_ERROR_PARTIAL_CHAR, u"文字が途中で終わっています。"},
    {XML_ERROR_TAG_MISMATCH, u"開始タグと終了タグが対応していません。"},
    {XML_ERROR_DUPLICATE_ATTRIBUTE, u"同じ属性が重複しています。"},
    {XML_ERROR_JUNK_AFTER_DOC_ELEMENT, u"ルート要素の後に余分な記述があります。"},
    {XML_ERROR_PARAM_ENTITY_REF, u"パラメータ実体参照は使用できません。"},
    {XML_ERROR_UNDEFINED_ENTITY, u"定義されていない実体が参照されています。"},
    {XML_ERROR_RECURSIVE_ENTITY_REF, u"実体が自分自身を参照しています。"},
    {XML_ERROR_ASYNC_ENTITY, u"実体の内容が要素の区切りと合っていません。"},
    {XML_ERROR_BAD_CHAR_REF, u"文字参照が正しくありません。"},
    {XML_ERROR_BINARY_ENTITY_REF, u"解析対象外の実体が参照されています。"},
    {XML_ERROR_ATTRIBUTE_EXTERNAL_ENTITY_REF, u"属性値で外部実体が参照されています。"},
    {XML_ERROR_MISPLACED_XML_PI, u"XML 宣言が先頭にありません。"},
    {XML_ERROR_UNKNOWN_ENCODING, u"対応していない文字コードです。"},
    {XML_ERROR_INCORRECT_ENCODING, u"XML 宣言の文字コードが内容と合っていません。"},
    {XML_ERROR_UNCLOSED_CDATA_SECTION, u"CDATA セクションが閉じられていません。"},
    {XML_ERROR_EXTERNAL_ENTITY_HANDLING, u"外部実体は読み込めません。"},
    {XML_ERROR_XML_DECL, u"XML 宣言が正しくありません。"},
    {XML_ERROR_PUBLICID, u"公開識別子が正しくありません。"},
    {XML_ERROR_AMPLIFICATION_LIMIT_BREACH, u"実体の展開で内容が大きくなりすぎます。"},
};

QString reasonOf(XML_Error code, bool hadElement)
{
    if (code == XML_ERROR_NO_ELEMENTS)
        return hadElement ? QStringLiteral("タグが閉じられていません。")
                          : QStringLiteral("要素がありません。");
    for (const auto &known : kExpatReasons) {
        if (known.code == code)
            return QString::fromUtf16(known.text);
    }
    return QStringLiteral("XML の記述に誤りがあります。");
}

bool isBlank(char c)
{
    return c == ' ' || c == '\t' || c == '\n' || c == '\r';
}

struct NameHash {
    using is_transparent = void;
    std::size_t operator()(std::string_view s) const noexcept { return std::hash<std::string_view>{}(s); }
};

struct ParserFree {
    void operator()(XML_Parser parser) const { XML_ParserFree(parser); }
};
using Parser = std::unique_ptr<std::remove_pointer_t<XML_Parser>, ParserFree>;

} // namespace

/// Fills a document from Expat's events, dropping layout white space as it goes.
class XmlBuilder
{
public:
    XmlBuilder(XmlDocument &document, XML_Parser parser, XmlInput::Units units)
        : m_doc(document), m_parser(parser), m_units(units)
    {
        XML_SetUserData(parser, this);
        XML_SetElementHandler(parser, onStart, onEnd);
        XML_SetCharacterDataHandler(parser, onText);
        XML_SetCdataSectionHandler(parser, onCdataStart, onCdataEnd);
        XML_SetSkippedEntityHandler(parser, onSkippedEntity);
        XML_SetEntityDeclHandler(parser, onEntityDeclaration);
        // Refuses every external entity without opening it; Expat would skip it otherwise.
        XML_SetExternalEntityRefHandler(parser, onExternalEntity);
        XML_SetParamEntityParsing(parser, XML_PARAM_ENTITY_PARSING_NEVER);
        XML_SetBillionLaughsAttackProtectionMaximumAmplification(parser, kMaxAmplification);
        XML_SetBillionLaughsAttackProtectionActivationThreshold(parser, kAmplificationThreshold);
    }

    /// The reason of a stop of our own; empty when Expat stopped by itself.
    const QString &fault() const { return m_fault; }

    /// Builds the name table once the elements are in.
    void finish()
    {
        for (const auto &[name, id] : m_ids)
            m_doc.m_nameIds.insert(QString::fromUtf8(name), id);
    }

private:
    static XmlBuilder &self(void *data) { return *static_cast<XmlBuilder *>(data); }

    static void XMLCALL onStart(void *data, const XML_Char *name, const XML_Char **)
    {
        auto &b = self(data);
        if (b.stopped())
            return;
        b.endRun();
        auto &elements = b.m_doc.m_elements;
        if (elements.size() >= kMaxSize)
            return b.stop(QStringLiteral("ファイルが大きすぎます。"));
        const auto parent = b.m_open.empty() ? XmlDocument::kNone : b.m_open.back();
        const auto text = std::int32_t(b.m_doc.m_text.size());
        b.m_open.push_back(std::int32_t(elements.size()));
        elements.push_back({parent, b.intern(name), 0, text, text});
    }

    static void XMLCALL onEnd(void *data, const XML_Char *)
    {
        auto &b = self(data);
        // Expat may still report the end of an empty element after a stop.
        if (b.stopped())
            return;
        b.endRun();
        auto &element = b.m_doc.m_elements[std::size_t(b.m_open.back())];
        b.m_open.pop_back();
        element.end = std::int32_t(b.m_doc.m_elements.size());
        element.textEnd = std::int32_t(b.m_doc.m_text.size());
    }

    static void XMLCALL onText(void *data, const XML_Char *s, int len)
    {
        if (!self(data).stopped())
            self(data).addText(s, len);
    }
    static void XMLCALL onCdataStart(void *data) { self(data).m_inCdata = true; }
    static void XMLCALL onCdataEnd(void *data) { self(data).m_inCdata = false; }

    static void XMLCALL onSkippedEntity(void *data, const XML_Char *name, int isParameterEntity)
    {
        const QString reference = (isParameterEntity ? QStringLiteral("%") : QStringLiteral("&")) +
                                  QString::fromUtf8(name) + QLatin1Char(';');
        self(data).stop(QStringLiteral("定義されていない実体 %1 が参照されています。").arg(reference));
    }

    static void XMLCALL onEntityDeclaration(void *data, const XML_Char *, int, const XML_Char *, int,
                                            const XML_Char *, const XML_Char *, const XML_Char *,
                                            const XML_Char *)
    {
        auto &b = self(data);
        if (++b.m_entityDeclarations > kMaxEntityDeclarations)
            b.stop(QStringLiteral("実体の宣言が多すぎます。"));
    }

    static int XMLCALL onExternalEntity(XML_Parser, const XML_Char *, const XML_Char *, const XML_Char *,
                                        const XML_Char *)
    {
        return XML_STATUS_ERROR;
    }

    bool stopped() const { return !m_fault.isEmpty(); }

    void stop(const QString &reason)
    {
        if (m_fault.isEmpty())
            m_fault = XmlInput::atLine(qint64(XML_GetCurrentLineNumber(m_parser)), reason);
        XML_StopParser(m_parser, XML_FALSE);
    }

    std::int32_t intern(const XML_Char *name)
    {
        const std::string_view key(name);
        const auto found = m_ids.find(key);
        if (found != m_ids.end())
            return found->second;
        const auto id = std::int32_t(m_ids.size());
        m_ids.emplace(std::string(key), id);
        return id;
    }

    // A reference (&#10;, &amp;, an entity) is never layout, nor is a CDATA section.
    bool isLiteral() const
    {
        if (m_inCdata)
            return false;
        int offset = 0;
        int size = 0;
        const char *context = XML_GetInputContext(m_parser, &offset, &size);
        if (!context || offset >= size)
            return false;
        switch (m_units) {
        case XmlInput::Units::LittleEndian:
            return !(offset + 1 < size && context[offset] == '&' && context[offset + 1] == '\0');
        case XmlInput::Units::BigEndian:
            return !(offset + 1 < size && context[offset] == '\0' && context[offset + 1] == '&');
        case XmlInput::Units::Bytes:
            break;
        }
        return context[offset] != '&';
    }

    void addText(const XML_Char *s, int len)
    {
        std::string &text = m_doc.m_text;
        if (text.size() + std::size_t(len) >= kMaxSize)
            return stop(QStringLiteral("ファイルが大きすぎます。"));
        if (!m_inRun) {
            m_inRun = true;
            m_leading = true;
            m_leadBreak = m_trailBreak = false;
            m_runStart = m_solidEnd = m_leadEnd = text.size();
        }
        const std::size_t base = text.size();
        text.append(s, std::size_t(len));
        bool literal = true;
        bool asked = false;
        for (int i = 0; i < len; ++i) {
            const char c = s[i];
            if (isBlank(c)) {
                if (!asked) {
                    literal = isLiteral();
                    asked = true;
                }
                if (literal) {
                    if (c == '\n')
                        (m_leading ? m_leadBreak : m_trailBreak) = true;
                    continue;
                }
            }
            if (m_leading) {
                m_leading = false;
                m_leadEnd = base + std::size_t(i);
            }
            m_solidEnd = base + std::size_t(i) + 1;
            m_trailBreak = false;
        }
    }

    // Drops the layout at the ends of the text run that an element boundary ends.
    void endRun()
    {
        if (!m_inRun)
            return;
        m_inRun = false;
        std::string &text = m_doc.m_text;
        if (m_leading) {
            if (m_leadBreak)
                text.resize(m_runStart);
            return;
        }
        if (m_trailBreak)
            text.resize(m_solidEnd);
        if (m_leadBreak)
            text.erase(m_runStart, m_leadEnd - m_runStart);
    }

    XmlDocument &m_doc;
    XML_Parser m_parser;
    XmlInput::Units m_units;
    std::vector<std::int32_t> m_open;
    std::unordered_map<std::string, std::int32_t, NameHash, std::equal_to<>> m_ids;
    int m_entityDeclarations = 0;
    bool m_inCdata = false;
    QString m_fault;

    // The text run being read: where it starts, where its leading literal white space
    // ends, where its last character that is not layout ends, and whether the white
    // space at each end holds a line break.
    bool m_inRun = false;
    bool m_leading = true;
    bool m_leadBreak = false;
    bool m_trailBreak = false;
    std::size_t m_runStart = 0;
    std::size_t m_leadEnd = 0;
    std::size_t m_solidEnd = 0;
};

namespace {

/// True when the bytes at which the parser stopped do not begin a valid UTF-8 sequence.
bool invalidUtf8AtError(XML_Parser parser)
{
    int offset = 0;
    int size = 0;
    const char *context = XML_GetInputContext(parser, &offset, &size);
    if (!context || offset < 0 || offset >= size)
        return false;
    const auto *p = reinterpret_cast<const unsigned char *>(context + offset);
    const int left = size - offset;
    const unsigned lead = p[0];
    if (lead < 0x80)
        return false;
    int length = 0;
    if (lead >= 0xC2 && lead <= 0xDF)
        length = 2;
    else if (lead >= 0xE0 && lead <= 0xEF)
        length = 3;
    else if (lead >= 0xF0 && lead <= 0xF4)
        length = 4;
    else
        return true; // a continuation byte, an overlong lead or no lead at all
    if (left < length)
        return false; // cut by the buffer: cannot tell
    for (int i = 1; i < length; ++i) {
        if ((p[i] & 0xC0) != 0x80)
            return true;
    }
    return false;
}

} // namespace

bool XmlDocument::load(const QString &path, LoadError &error)
{
    clear();
    error = {};
    XmlInput input;
    if (!input.open(path, error.reason))
        return false;
    const Parser parser(XML_ParserCreate(input.parserEncoding()));
    if (!parser) {
        error.reason = reasonOf(XML_ERROR_NO_MEMORY, false);
        return false;
    }
    XmlBuilder builder(*this, parser.get(), input.encoding().units);
    // A management file holds an element for every 40 bytes or so, and less text than
    // markup; reserving spares the copies of growth (untouched pages cost nothing).
    m_elements.reserve(std::size_t(std::min<qint64>(input.size() / 32, kMaxSize)));
    m_text.reserve(std::size_t(std::min<qint64>(input.size() / 2, kMaxSize)));
    if (input.parse(parser.get(), error.reason)) {
        builder.finish();
        return true;
    }
    if (!builder.fault().isEmpty()) {
        error.reason = builder.fault();
    } else if (error.reason.isEmpty()) {
        const XML_Error code = XML_GetErrorCode(parser.get());
        const auto line = qint64(XML_GetCurrentLineNumber(parser.get()));
        if (code == XML_ERROR_INVALID_TOKEN && input.isUtf8() && invalidUtf8AtError(parser.get())) {
            // Bytes that are no UTF-8 are a fault of the encoding, not a misplaced character.
            error.reason = XmlInput::atLine(line, QStringLiteral("UTF-8 として正しくない文字があります。"));
        } else {
            error.invalidToken = code == XML_ERROR_INVALID_TOKEN;
            error.reason = XmlInput::atLine(line, reasonOf(code, !m_elements.empty()));
        }
    }
    clear();
    return false;
}

void XmlDocument::clear()
{
    m_elements = {};
    m_text = {};
    m_nameIds.clear();
}

int XmlDocument::firstChild(int element) const
{
    const int child = element + 1;
    return child < m_elements[std::size_t(element)].end ? child : kNone;
}

int XmlDocument::nextSibling(int element) const
{
    const Element &e = m_elements[std::size_t(element)];
    if (e.parent == kNone)
        return kNone;
    return e.end < m_elements[std::size_t(e.parent)].end ? e.end : kNone;
}

QString XmlDocument::text(int element) const
{
    const Element &e = m_elements[std::size_t(element)];
    return QString::fromUtf8(m_text.data() + e.textBegin, e.textEnd - e.textBegin);
}
