#include "common/xmlframe.h"

#include "common/product.h"
#include "controls/errortrap.h"
#include "controls/messagebox.h"
#include "controls/xmlchars.h"
#include "platform/codepage.h"
#include "platform/files.h"

namespace {

const QByteArray kLineEnd = QByteArrayLiteral("\r\n");

} // namespace

QString fStartTag(const QString &tag)
{
    return QLatin1Char('<') + tag + QLatin1Char('>');
}

QString fEndTag(const QString &tag)
{
    return QStringLiteral("</") + tag + QLatin1Char('>');
}

QString fXmlElement(const QString &value, const QString &tag)
{
    return fStartTag(tag) + escapeXmlValue(value) + fEndTag(tag);
}

namespace {

/// The reference that stands in a file for a reserved or line character, null for
/// every other character.
const char *referenceOf(char32_t c)
{
    switch (c) {
    case U'&':
        return "&amp;";
    case U'"':
        return "&quot;";
    case U'\'':
        return "&apos;";
    case U'<':
        return "&lt;";
    case U'>':
        return "&gt;";
    case U'\t':
        return "&#9;";
    case U'\n':
        return "&#10;";
    case U'\r':
        return "&#13;";
    default:
        return nullptr;
    }
}

/// Walks a value for writing: the runs of characters that stand as they are go to
/// plain, each character that needs one goes to reference as its reference, and the
/// characters that XML forbids go nowhere.
template <typename Plain, typename Reference>
void escapeRuns(QStringView value, Plain &&plain, Reference &&reference)
{
    qsizetype run = 0;
    for (qsizetype i = 0; i < value.size();) {
        const qsizetype start = i;
        const char32_t c = platform::nextChar(value, i);
        const char *ref = referenceOf(c);
        if (!ref && controls::isXmlChar(c))
            continue;
        if (start > run)
            plain(value.sliced(run, start - run));
        if (ref)
            reference(ref);
        run = i;
    }
    if (value.size() > run)
        plain(value.sliced(run));
}

} // namespace

QString escapeXmlValue(QStringView value)
{
    QString out;
    out.reserve(value.size());
    escapeRuns(
        value, [&](QStringView text) { out += text; },
        [&](const char *ref) { out += QLatin1StringView(ref); });
    return out;
}

FrameWriter::FrameWriter(const QString &rootName, const QString &dtdFileName) : m_root(rootName)
{
    line(QStringLiteral("<?xml version=\"1.0\" encoding=\"Shift_JIS\" ?>"));
    line(QStringLiteral("<!DOCTYPE ") + rootName + QStringLiteral(" SYSTEM \"") + dtdFileName +
         QStringLiteral("\">"));
    line(QLatin1Char('<') + rootName + QStringLiteral(" DTD_version=\"02\">"));
    line({});
}

void FrameWriter::softwareInformation()
{
    const QString group = QStringLiteral("ソフトウェア情報");
    startTag(group);
    element(product::kSoftwareName, QStringLiteral("ソフトウェア名"));
    element(product::kFileVersion, QStringLiteral("バージョン情報"));
    element(product::kMaker, QStringLiteral("メーカ名"));
    element(product::makerContact(), QStringLiteral("メーカ連絡先"));
    element({}, QStringLiteral("ソフトメーカ用TAG"));
    endTag(group);
}

QByteArray FrameWriter::bytes() const
{
    return m_content + platform::toSjis(fEndTag(m_root)) + kLineEnd + kLineEnd;
}

void showSaveFailure(const QString &path, const platform::Error &error)
{
    controls::messageBox(QStringLiteral("ファイルの保存中にエラーが発生しました。\n") + path +
                             QLatin1Char('\n') + error.boxText(),
                         controls::Buttons::Ok, controls::Icon::Exclamation, QStringLiteral("エラー"));
}

bool FrameWriter::save(const QString &path) const
{
    try {
        platform::replaceFile(path, bytes());
        return true;
    } catch (...) {
        showSaveFailure(path, controls::errorOf(std::current_exception()));
        return false;
    }
}

void FrameWriter::element(const QString &value, const QString &tag)
{
    // The same bytes as line(fXmlElement(value, tag)), without building the line first.
    m_content += '<';
    platform::toSjis(tag, m_content);
    m_content += '>';
    escapeRuns(
        value, [&](QStringView text) { platform::toSjis(text, m_content); },
        [&](const char *ref) { m_content += ref; });
    m_content += "</";
    platform::toSjis(tag, m_content);
    m_content += ">\r\n";
}

void FrameWriter::line(const QString &text)
{
    platform::toSjis(text, m_content);
    m_content += kLineEnd;
}
