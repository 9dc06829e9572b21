#include "platform/ini.h"
#include "platform/codepage.h"
#include "platform/files.h"

#include <QList>

namespace platform {

namespace {

/// One line of the file as it stands on disk: its bytes and its line break ("\r\n",
/// "\n", or nothing on a last line without one).
struct Line {
    QByteArray text;
    QByteArray ending;
};

QList<Line> splitLines(const QByteArray &bytes)
{
    QList<Line> lines;
    qsizetype start = 0;
    while (start < bytes.size()) {
        const qsizetype lf = bytes.indexOf('\n', start);
        if (lf < 0) {
            lines.append({bytes.mid(start), {}});
            break;
        }
        const bool crlf = lf > start && bytes[lf - 1] == '\r';
        const qsizetype end = crlf ? lf - 1 : lf;
        lines.append({bytes.mid(start, end - start), crlf ? QByteArray("\r\n") : QByteArray("\n")});
        start = lf + 1;
    }
    return lines;
}

QStringView trimBlanks(QStringView text)
{
    qsizetype begin = 0;
    qsizetype end = text.size();
    while (begin < end && (text[begin] == u' ' || text[begin] == u'\t'))
        ++begin;
    while (end > begin && (text[end - 1] == u' ' || text[end - 1] == u'\t'))
        --end;
    return text.sliced(begin, end - begin);
}

bool sameName(QStringView a, QStringView b)
{
    return a.compare(b, Qt::CaseInsensitive) == 0;
}

/// What one line of an INI file is.
struct Parsed {
    enum Kind { Blank, Other, Section, Entry } kind = Blank;
    QString name;  ///< the section's or the key's name, blanks removed
    QString value; ///< an entry's raw text after its first "="
};

Parsed parse(const QByteArray &bytes)
{
    const QString line = fromSjisReplacing(bytes);
    const QStringView text = trimBlanks(line);
    if (text.isEmpty())
        return {};
    if (text.startsWith(u'[')) {
        const qsizetype close = text.indexOf(u']');
        const QStringView name = close < 0 ? text.sliced(1) : text.sliced(1, close - 1);
        return {Parsed::Section, trimBlanks(name).toString(), {}};
    }
    const qsizetype eq = text.indexOf(u'=');
    if (text.startsWith(u';') || eq < 0)
        return {Parsed::Other, {}, {}};
    return {Parsed::Entry, trimBlanks(text.first(eq)).toString(), text.sliced(eq + 1).toString()};
}

/// Where a key stands in a file: the first line of its first section, the line after
/// the section's last entry or other text, and the key's line, each -1 when missing.
struct Place {
    qsizetype section = -1;
    qsizetype afterLast = -1;
    qsizetype key = -1;
};

Place find(const QList<Line> &lines, const QString &section, const QString &key)
{
    Place place;
    for (qsizetype i = 0; i < lines.size(); ++i) {
        const Parsed parsed = parse(lines[i].text);
        if (parsed.kind == Parsed::Section) {
            if (place.section >= 0)
                break; // only the first section of the name counts
            if (sameName(parsed.name, section))
                place.section = place.afterLast = i + 1;
            continue;
        }
        if (place.section < 0)
            continue;
        if (parsed.kind != Parsed::Blank)
            place.afterLast = i + 1;
        if (parsed.kind == Parsed::Entry && sameName(parsed.name, key)) {
            place.key = i;
            break;
        }
    }
    return place;
}

QByteArray encodeLine(const QString &text)
{
    QByteArray bytes;
    if (text.contains(u'\n') || text.contains(u'\r') || !toSjis(text, bytes, Unmappable::Fail))
        throw Error(QStringLiteral("設定ファイルに書き込めない文字が含まれています。"), kErrInvalidCall);
    return bytes;
}

/// Whether the text stands between a pair of double or of single quotes, which the reader
/// takes away.
bool enclosedInQuotes(QStringView text)
{
    return text.size() >= 2 && (text.front() == u'"' || text.front() == u'\'') && text.back() == text.front();
}

/// The text after "=" that reads back as the value: a value that the reader would change
/// (blanks at an end, or a pair of enclosing quotes) stands within one more pair of quotes.
QString storedValue(const QString &value)
{
    return enclosedInQuotes(value) || trimBlanks(value).size() != value.size() ? u'"' + value + u'"' : value;
}

QByteArray joinLines(const QList<Line> &lines)
{
    QByteArray bytes;
    for (const Line &line : lines)
        bytes += line.text + line.ending;
    return bytes;
}

} // namespace

std::optional<QString> readIniValue(const QString &file, const QString &section, const QString &key)
{
    if (entryKind(file) == EntryKind::Missing)
        return std::nullopt;
    const QList<Line> lines = splitLines(readFile(file));
    const Place place = find(lines, trimBlanks(section).toString(), trimBlanks(key).toString());
    if (place.key < 0)
        return std::nullopt;
    const QString raw = parse(lines[place.key].text).value;
    QStringView value = trimBlanks(raw);
    if (enclosedInQuotes(value))
        value = value.sliced(1, value.size() - 2);
    return value.toString();
}

void writeIniValue(const QString &file, const QString &section, const QString &key, const QString &value)
{
    const QString sectionName = trimBlanks(section).toString();
    const QString keyName = trimBlanks(key).toString();
    if (sectionName.isEmpty() || keyName.isEmpty() || keyName.contains(u'='))
        throw Error(QStringLiteral("プロシージャの呼び出し、または引数が不正です。"), kErrInvalidCall);
    const QByteArray entry = encodeLine(keyName + u'=' + storedValue(value));
    const QByteArray header = encodeLine(u'[' + sectionName + u']');

    QList<Line> lines = entryKind(file) == EntryKind::Missing ? QList<Line>() : splitLines(readFile(file));
    // New lines take the file's own line break.
    QByteArray ending("\r\n");
    for (const Line &line : lines) {
        if (!line.ending.isEmpty()) {
            ending = line.ending;
            break;
        }
    }
    const Place place = find(lines, sectionName, keyName);
    if (place.key >= 0) {
        lines[place.key].text = entry;
    } else {
        const qsizetype at = place.section >= 0 ? place.afterLast : lines.size();
        // The line before the new ones must end, as a file's last line may not.
        if (at > 0 && lines[at - 1].ending.isEmpty())
            lines[at - 1].ending = ending;
        lines.insert(at, {entry, ending});
        if (place.section < 0)
            lines.insert(at, {header, ending});
    }
    replaceFile(file, joinLines(lines));
}

} // namespace platform
