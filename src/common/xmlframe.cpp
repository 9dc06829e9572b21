/*
 * Builds a management file as Shift_JIS bytes in memory, then writes it out in one go. The
 * constructor puts down the header lines, the caller adds groups and leaves in file order, and
 * bytes() closes the root. Tag names go out as given; only values pass through walkEscaped(),
 * which the QString path (fXmlElement) and the byte path (element) share, so both escape alike. A
 * failed save reaches the user as a message box and the caller as false.
 */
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

/// The reference that stands for a character in a value, or nullptr when the character
/// is written as it is.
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

/// Walks an escaped value: plain(run) for each run of characters written as they are,
/// reference(text) for each reference; characters that XML forbids are left out.
template <typename Plain, typename Reference>
void walkEscaped(QStringView value, Plain &&plain, Reference &&reference)
{
    // run is the start of the text not yet handed over, and nextChar moves i past one whole
    // character. For a&b the calls are plain for a, reference for the ampersand, and plain for b
    // after the loop.
    qsizetype run = 0;
    for (qsizetype i = 0; i < value.size();) {
        const qsizetype start = i;
        const char32_t c = platform::nextChar(value, i);
        const char *ref = referenceOf(c);
        if (!ref && controls::isXmlChar(c))
            continue;
        // Skips the empty run before a special character that opens the value or directly follows
        // another one.
        if (start > run)
            plain(value.sliced(run, start - run));
        if (ref)
            reference(ref);
        // The run restarts after the character, which is what drops a forbidden one: neither
        // callback has received it.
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
    walkEscaped(
        value, [&](QStringView run) { out += run; }, [&](const char *ref) { out += QLatin1StringView(ref); });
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

void FrameWriter::startTag(const QString &tag)
{
    m_content += '<';
    platform::toSjis(tag, m_content);
    m_content += '>';
    m_content += kLineEnd;
}

void FrameWriter::endTag(const QString &tag)
{
    m_content += "</";
    platform::toSjis(tag, m_content);
    m_content += '>';
    m_content += kLineEnd;
}

void FrameWriter::element(QStringView value, const QString &tag)
{
    m_content += '<';
    platform::toSjis(tag, m_content);
    m_content += '>';
    // References are plain ASCII, which has the same bytes in Shift_JIS, so only the runs need
    // converting.
    walkEscaped(
        value, [this](QStringView run) { platform::toSjis(run, m_content); },
        [this](const char *ref) { m_content += ref; });
    m_content += "</";
    platform::toSjis(tag, m_content);
    m_content += '>';
    m_content += kLineEnd;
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
    // The end tag goes into a copy, so lines can still be added after a call, and a second call
    // does not close the root twice.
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
    // bytes() runs inside the try as well, so an exception while the content is put together is
    // reported like a failed write.
    try {
        platform::replaceFile(path, bytes());
        return true;
    } catch (...) {
        showSaveFailure(path, controls::errorOf(std::current_exception()));
        return false;
    }
}

void FrameWriter::line(const QString &text)
{
    platform::toSjis(text, m_content);
    m_content += kLineEnd;
}
