/*
 * Reads the text of a guide into a flat list of blocks in two passes. The first trims the lines,
 * stores the named passages and puts them in where they are inserted; the second sorts each
 * remaining line by its prefix and either starts a block or extends the last one. Each line
 * carries its source number through both passes, so that a fault found late can still be reported
 * with its place.
 */
#include "guidesource.h"

#include <QHash>
#include <QRegularExpression>

#include <stdexcept>

namespace guides {

namespace {

[[noreturn]] void fail(const QString &fileName, int line, const QString &what)
{
    throw std::runtime_error(QStringLiteral("%1:%2: %3").arg(fileName).arg(line).arg(what).toStdString());
}

/// Splits "text {KEYS}" into the text and its index entries.
QList<IndexEntry> takeEntries(QString &text, const QString &fileName, int line)
{
    // Only a brace group at the very end counts, and the blanks before it belong to the match, so
    // truncating there leaves no trailing space. Braces elsewhere stay in the text.
    static const QRegularExpression keys(QStringLiteral(R"(\s*\{([^}]*)\}\s*\z)"));
    static const QRegularExpression entry(QStringLiteral(R"(^\s*([A-Z_]+)(?:\s+([12]))?\s*\z)"));
    QList<IndexEntry> entries;
    const QRegularExpressionMatch match = keys.match(text);
    if (!match.hasMatch())
        return entries;
    // "{CONST_GYOMU 2, DESIGN_DRAW}" gives three entries: CONST_GYOMU with 2, DESIGN_DRAW with 1
    // and with 2. An empty part, from "{}" or a trailing comma, matches no key and fails.
    for (const QString &part : match.captured(1).split(u',')) {
        const QRegularExpressionMatch one = entry.match(part);
        if (!one.hasMatch())
            fail(fileName, line, QStringLiteral("unreadable index key \"%1\"").arg(part));
        if (one.captured(2).isEmpty())
            entries += {{one.captured(1), 1}, {one.captured(1), 2}};
        else
            entries += {one.captured(1), one.captured(2).toInt()};
    }
    text.truncate(match.capturedStart());
    return entries;
}

// The closing bar is optional: "| a | b |" and "| a | b" both give "a" and "b". Empty cells are
// kept, so they count towards the row's length.
QStringList tableCells(const QString &line)
{
    QString inner = line.trimmed();
    inner = inner.mid(1, inner.endsWith(u'|') ? inner.size() - 2 : -1);
    QStringList cells = inner.split(u'|');
    for (QString &cell : cells)
        cell = cell.trimmed();
    return cells;
}

// The prefix includes its blank, so "==text" matches no heading and is read as a paragraph.
struct Marker {
    const char16_t *prefix;
    Block::Kind kind;
};

// Longest prefixes first, so that "===" is not read as "==".
constexpr Marker kHeadings[] = {
    {u"=== ", Block::SubHeading},
    {u"== ", Block::PageHeading},
    {u"=+ ", Block::SameHeading},
    {u"= ", Block::Title},
};

/// The source with its passages inserted, each line with its number in the source.
QList<std::pair<int, QString>> expandPassages(const QString &text, const QString &fileName)
{
    QHash<QString, QList<std::pair<int, QString>>> passages;
    QList<std::pair<int, QString>> lines;
    // Where ordinary lines go: the result, or the passage being defined. A second definition of
    // the same name adds to the first.
    QList<std::pair<int, QString>> *target = &lines;
    const QStringList source = text.split(u'\n');
    for (int number = 1; number <= source.size(); ++number) {
        const QString line = source[number - 1].trimmed();
        if (line.startsWith(u"%define ")) {
            target = &passages[line.mid(8).trimmed()];
        } else if (line == u"%end") {
            target = &lines;
        } else if (line.startsWith(u"%insert ")) {
            // Looked up among the passages met so far. The lines are copied with the numbers they
            // had in the definition, so a fault in them is reported there and not at the
            // insertion.
            const auto passage = passages.constFind(line.mid(8).trimmed());
            if (passage == passages.cend())
                fail(fileName, number, QStringLiteral("no passage \"%1\" before this line").arg(line.mid(8)));
            *target += *passage;
        } else {
            target->append({number, line});
        }
    }
    return lines;
}

} // namespace

QList<Block> parseGuide(const QString &text, const QString &fileName)
{
    QList<Block> blocks;
    // A run of lines of one kind grows the last block until a blank line or another kind.
    bool open = false;
    const auto grow = [&](Block::Kind kind, const QString &line) {
        // last() is reached only while a run is open, and thus only after a block has been
        // appended.
        if (!open || blocks.last().kind != kind) {
            blocks.append({kind, {}, {}, {}});
            open = true;
        }
        blocks.last().lines.append(line);
    };
    for (const auto &[number, line] : expandPassages(text, fileName)) {
        if (line.isEmpty()) {
            open = false;
            continue;
        }
        // Skipped without closing the run, so a remark between two table rows does not split the
        // table.
        if (line.startsWith(u"//"))
            continue;
        const Marker *heading = nullptr;
        for (const Marker &marker : kHeadings) {
            if (line.startsWith(QStringView(marker.prefix))) {
                heading = &marker;
                break;
            }
        }
        if (heading) {
            QString title = line.mid(QStringView(heading->prefix).size());
            QList<IndexEntry> entries = takeEntries(title, fileName, number);
            blocks.append({heading->kind, {title.trimmed()}, {}, entries});
            open = false;
        } else if (line.startsWith(u"- ")) {
            grow(Block::List, line.mid(2));
        } else if (line.startsWith(u'|')) {
            grow(Block::Table, line);
            Block &table = blocks.last();
            table.rows.append(tableCells(line));
            if (table.rows.last().size() != table.rows.first().size())
                fail(fileName, number, QStringLiteral("a table row with another number of cells"));
        } else if (line.startsWith(u"> ") || line == u">") {
            grow(Block::Note, line.mid(2));
        } else {
            grow(Block::Paragraph, line);
        }
    }
    return blocks;
}

} // namespace guides
