/*
 * Loads a whole code list into memory, converts it from Shift_JIS and cuts it into records of
 * three fields. FieldReader keeps one position in the text, and each call of next() takes a field
 * and its separator, so the order of the calls decides which field lands where. Errors are thrown
 * from any depth and end in the one trap of readCodeFile.
 */
#include "common/codefile.h"

#include "common/programfolder.h"
#include "controls/errortrap.h"
#include "platform/codepage.h"
#include "platform/error.h"
#include "platform/files.h"

namespace {

/// Reads fields as a sequential input of text does.
class FieldReader
{
public:
    explicit FieldReader(QString text) : m_text(std::move(text)) {}

    /// Nothing but blanks and line ends is left.
    bool atEnd() const
    {
        // A comma counts as content, so a lone comma after the last record starts another one.
        for (qsizetype i = m_pos; i < m_text.size(); ++i) {
            if (!isBlank(m_text[i]) && !isLineEnd(m_text[i]))
                return false;
        }
        return true;
    }

    QString next()
    {
        while (m_pos < m_text.size() && isBlank(m_text[m_pos]))
            ++m_pos;
        // The caller tests atEnd() just before a record's first field, so a file that stops inside
        // a record, such as "5,abc", ends here.
        if (m_pos >= m_text.size())
            throw platform::Error(QStringLiteral("ファイルの終わりを越えて入力しようとしました。"), 62);
        QString field;
        if (m_text[m_pos] == u'"') {
            const qsizetype close = m_text.indexOf(u'"', m_pos + 1);
            // Without a closing quote the field runs to the end of the text. m_pos then becomes
            // one more than the size, which is why the end tests use >= and not ==.
            const qsizetype end = close < 0 ? m_text.size() : close;
            field = m_text.mid(m_pos + 1, end - m_pos - 1);
            m_pos = end + 1;
            // What follows the closing quote up to the separator does not count.
            while (m_pos < m_text.size() && m_text[m_pos] != u',' && !isLineEnd(m_text[m_pos]))
                ++m_pos;
        } else {
            const qsizetype start = m_pos;
            while (m_pos < m_text.size() && m_text[m_pos] != u',' && !isLineEnd(m_text[m_pos]))
                ++m_pos;
            field = m_text.mid(start, m_pos - start);
            // Blanks are trimmed from unquoted fields alone; inside quotes they belong to the
            // value.
            while (!field.isEmpty() && isBlank(field.back()))
                field.chop(1);
        }
        skipSeparator();
        return field;
    }

private:
    static bool isBlank(QChar c) { return c == u' ' || c == u'\t'; }
    static bool isLineEnd(QChar c) { return c == u'\r' || c == u'\n'; }

    void skipSeparator()
    {
        if (m_pos >= m_text.size())
            return;
        const QChar c = m_text[m_pos];
        if (c == u',' || isLineEnd(c))
            ++m_pos;
        // CR LF counts as one separator; otherwise the LF would yield an extra empty field.
        if (c == u'\r' && m_pos < m_text.size() && m_text[m_pos] == u'\n')
            ++m_pos;
    }

    QString m_text;
    qsizetype m_pos = 0;
};

/// The record's number as a 16-bit integer; an empty field reads as 0.
QString numberField(const QString &field)
{
    if (field.isEmpty())
        return QStringLiteral("0");
    bool ok = false;
    // The text is rebuilt from the number, so "007" becomes "7". 40000 raises error 6, while
    // 3000000000 does not even fit an int and raises error 13.
    const int number = field.toInt(&ok);
    if (!ok)
        throw platform::Error(QStringLiteral("型が一致しません。"), 13);
    if (number < -32768 || number > 32767)
        throw platform::Error(QStringLiteral("オーバーフローしました。"), 6);
    return QString::number(number);
}

} // namespace

bool readCodeFile(const QString &path, QList<CodeRecord> &table)
{
    table.clear();
    return controls::trapErrors(QStringLiteral("エラー:fFrmStyle"), [&] {
        const std::optional<QString> text = platform::fromSjis(platform::readFile(path));
        if (!text)
            throw platform::Error(QStringLiteral("ファイルに Shift_JIS でない文字があります。"), 13);
        FieldReader reader(*text);
        while (!reader.atEnd()) {
            CodeRecord record;
            record.codeNo = numberField(reader.next());
            record.codeName = reader.next();
            record.codeKey = reader.next();
            // Appended after all three fields were read, so a broken record never reaches the
            // table.
            table.append(record);
        }
    });
}

bool fReadCodeFile(const QString &relativePath, QList<CodeRecord> &table)
{
    // The two parts are joined as they are; no separator is put between them.
    return readCodeFile(fAppPath() + relativePath, table);
}
