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

QString escapeXmlValue(QStringView value)
{
    QString out;
    out.reserve(value.size());
    for (qsizetype i = 0; i < value.size();) {
        const qsizetype start = i;
        const char32_t c = platform::nextChar(value, i);
        switch (c) {
        case U'&':
            out += QStringLiteral("&amp;");
            break;
        case U'"':
            out += QStringLiteral("&quot;");
            break;
        case U'\'':
            out += QStringLiteral("&apos;");
            break;
        case U'<':
            out += QStringLiteral("&lt;");
            break;
        case U'>':
            out += QStringLiteral("&gt;");
            break;
        case U'\t':
            out += QStringLiteral("&#9;");
            break;
        case U'\n':
            out += QStringLiteral("&#10;");
            break;
        case U'\r':
            out += QStringLiteral("&#13;");
            break;
        default:
            if (controls::isXmlChar(c))
                out += value.sliced(start, i - start);
        }
    }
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

bool FrameWriter::save(const QString &path) const
{
    try {
        platform::replaceFile(path, bytes());
        return true;
    } catch (...) {
        const platform::Error error = controls::errorOf(std::current_exception());
        controls::messageBox(QStringLiteral("ファイルの保存中にエラーが発生しました。\n") + path +
                                 QLatin1Char('\n') + error.boxText(),
                             controls::Buttons::Ok, controls::Icon::Exclamation, QStringLiteral("エラー"));
        return false;
    }
}

void FrameWriter::line(const QString &text)
{
    // Through a small buffer: the conversion reserves room exactly, which would make the
    // whole content grow line by line.
    m_line.resize(0);
    platform::toSjis(text, m_line);
    m_content += m_line;
    m_content += kLineEnd;
}
