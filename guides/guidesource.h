#pragma once
// The source of a guide: a plain-text file in UTF-8, one block per line or run of lines.
//
//   = text             the guide's title, on its first page
//   == text {KEYS}     a heading that starts a new page
//   =+ text {KEYS}     one more heading on the page of the heading before it
//   === text           a heading inside a page
//   - text             an entry of a list
//   | a | b |          a row of a table; a table's first row is its header
//   > text             a line of a framed note
//   // text            a remark of the source, left out of the guide
//   %define NAME       the lines up to "%end" are a passage, kept for "%insert NAME"
//   %insert NAME       the lines of that passage stand here
//   other lines        a paragraph; its lines are joined without a blank
//
// A blank line ends a paragraph, list, table or note. KEYS, which a heading may leave
// out, name the sections of the guide index whose page the heading is, each followed by the tab (1 or 2) or
// by nothing for both tabs: {DESIGN_GYOMU 1} or {CONST_GYOMU 2, DESIGN_DRAW}.

#include <QList>
#include <QString>
#include <QStringList>

namespace guides {

/// A place of the guide index that a heading is the page of.
struct IndexEntry {
    QString section;
    int tab; ///< 1 the editor's first tab, 2 any other
    bool operator==(const IndexEntry &) const = default;
};

struct Block {
    enum Kind { Title, PageHeading, SameHeading, SubHeading, Paragraph, List, Table, Note };
    Kind kind;
    QStringList lines;       ///< the text; a list's or note's lines; a table's rows of cells
    QList<QStringList> rows; ///< a table's cells, row by row
    QList<IndexEntry> entries;
};

/// Reads a source. Throws std::runtime_error naming the line of a fault: a heading
/// whose keys cannot be read, a table whose rows differ in their number of cells, or a
/// passage that is inserted before it is defined.
QList<Block> parseGuide(const QString &text, const QString &fileName);

} // namespace guides
