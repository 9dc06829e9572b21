/*
 * Turns a list of parsed blocks into a paginated A4 PDF and reports the page on which each indexed
 * heading landed. writeGuide sets up the PDF writer first, because the text document measures
 * itself against that device, then feeds the blocks in order to a Composer, which appends them
 * through one cursor and keeps a handle to each heading that has index entries. Once all blocks
 * are in, the layout yields the page count and the heading pages. Only then are the pages painted,
 * each as a window onto one tall document with a footer below it.
 */
#include "guidebook.h"

#include <QAbstractTextDocumentLayout>
#include <QPainter>
#include <QPdfWriter>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextList>
#include <QTextTable>

#include <cmath>
#include <stdexcept>

namespace guides {

namespace {

constexpr int kResolution = 600;     ///< dots per inch of the PDF's layout
constexpr double kMarginMm = 18;     ///< around the body of every page
constexpr double kFooterMm = 9;      ///< from the foot of the body to the page number
constexpr double kBodyPoints = 10.5; ///< the size of the text
const QColor kHeadingBack(0xDD, 0xE8, 0xF4);
const QColor kTableHeadBack(0xEE, 0xEE, 0xEE);
const QColor kNoteBack(0xFF, 0xF8, 0xDC);

/// A length in points as the layout takes it: in pixels of 96 to the inch, which it
/// scales to the PDF's resolution.
double points(double value)
{
    // 10.5 points, for example, give 10.5 * 96 / 72 = 14 pixels.
    return value * 96 / 72;
}

// Millimetres to dots of the PDF, for what is placed on the page directly and not by the text
// layout: the 18 mm margin gives 18 / 25.4 * 600, about 425.2 dots.
double toDots(double mm)
{
    return mm / 25.4 * kResolution;
}

QTextCharFormat textFormat(const QString &family, double points, bool bold = false)
{
    QTextCharFormat format;
    format.setFontFamilies({family});
    format.setFontPointSize(points);
    format.setFontWeight(bold ? QFont::Bold : QFont::Normal);
    return format;
}

/// Builds the document block by block, and remembers where each indexed heading stands.
class Composer
{
public:
    Composer(QTextDocument &document, const QString &family) : m_cursor(&document), m_family(family) {}

    // Appends one block at the end of the document. first() is called on the lines of titles and
    // headings and on the rows of tables, so those must not be empty; parseGuide fills them when
    // it makes such a block.
    void add(const Block &block)
    {
        switch (block.kind) {
        case Block::Title:
            addLine(block.lines.first(), titleFormat(), textFormat(m_family, 18, true));
            break;
        case Block::PageHeading:
        case Block::SameHeading: {
            QTextBlockFormat format = headingFormat(block.kind == Block::PageHeading);
            addLine(block.lines.first(), format, textFormat(m_family, 14, true));
            // The page is unknown until the whole document is laid out, so the text block itself
            // is kept and looked up later. A heading with several entries is stored once for each,
            // and one without entries not at all.
            for (const IndexEntry &entry : block.entries)
                m_headings.append({entry, m_cursor.block()});
            break;
        }
        case Block::SubHeading: {
            QTextBlockFormat format;
            format.setTopMargin(points(10));
            format.setBottomMargin(points(3));
            addLine(block.lines.first(), format, textFormat(m_family, 12, true));
            break;
        }
        case Block::Paragraph:
            addLine(block.lines.join(QString()), paragraphFormat(), bodyFormat());
            break;
        case Block::List:
            addList(block.lines);
            break;
        case Block::Table:
            addTable(block.rows);
            break;
        case Block::Note:
            addNote(block.lines);
            break;
        }
    }

    const QList<std::pair<IndexEntry, QTextBlock>> &headings() const { return m_headings; }

private:
    QTextCharFormat bodyFormat() const { return textFormat(m_family, kBodyPoints); }

    static QTextBlockFormat paragraphFormat()
    {
        QTextBlockFormat format;
        format.setBottomMargin(points(4));
        format.setLineHeight(125, QTextBlockFormat::ProportionalHeight);
        return format;
    }

    static QTextBlockFormat titleFormat()
    {
        QTextBlockFormat format;
        format.setAlignment(Qt::AlignHCenter);
        format.setTopMargin(points(24));
        format.setBottomMargin(points(18));
        return format;
    }

    // A heading that opens a page needs no space above it; one further down gets 8 points to set
    // it off from the text before.
    static QTextBlockFormat headingFormat(bool newPage)
    {
        QTextBlockFormat format;
        if (newPage)
            format.setPageBreakPolicy(QTextFormat::PageBreak_AlwaysBefore);
        format.setBackground(kHeadingBack);
        format.setTopMargin(newPage ? 0 : points(8));
        format.setBottomMargin(points(8));
        return format;
    }

    /// A new block of its own (the first one reuses the document's empty block).
    void newBlock(const QTextBlockFormat &format, const QTextCharFormat &chars)
    {
        if (m_started) {
            m_cursor.insertBlock(format, chars);
        } else {
            m_cursor.setBlockFormat(format);
            m_cursor.setBlockCharFormat(chars);
        }
        m_started = true;
    }

    void addLine(const QString &text, const QTextBlockFormat &format, const QTextCharFormat &chars)
    {
        // The last insertion may have left the cursor inside a table cell; without this move the
        // new block would land in that cell.
        m_cursor.movePosition(QTextCursor::End);
        newBlock(format, chars);
        m_cursor.insertText(text, chars);
    }

    void addList(const QStringList &entries)
    {
        QTextListFormat list;
        list.setStyle(QTextListFormat::ListDisc);
        list.setIndent(1);
        QTextList *made = nullptr;
        for (const QString &entry : entries) {
            QTextBlockFormat format = paragraphFormat();
            format.setBottomMargin(points(2));
            addLine(entry, format, bodyFormat());
            // The first entry's block founds the list and later ones are added to it. Each block
            // gets a fresh format that knows nothing of the list, so an entry that was not added
            // would stand as a plain paragraph.
            if (made)
                made->add(m_cursor.block());
            else
                made = m_cursor.createList(list);
        }
    }

    static void setBackground(QTextTableCell cell, const QColor &color)
    {
        // Starts from the cell's present format, so that its other properties survive the change
        // of colour.
        QTextTableCellFormat format = cell.format().toTableCellFormat();
        format.setBackground(color);
        cell.setFormat(format);
    }

    // Adds a framed table across the full width of the body and leaves the cursor in its first
    // cell, so the callers move it back to the end when they have filled the table. An invalid
    // colour means no background.
    QTextTable *insertTable(int rows, int columns, const QColor &background)
    {
        m_cursor.movePosition(QTextCursor::End);
        newBlock(paragraphFormat(), bodyFormat());
        QTextTableFormat format;
        format.setBorder(points(0.75));
        format.setBorderBrush(Qt::gray);
        format.setBorderStyle(QTextFrameFormat::BorderStyle_Solid);
        format.setBorderCollapse(true);
        format.setCellPadding(points(3));
        format.setCellSpacing(0);
        format.setWidth(QTextLength(QTextLength::PercentageLength, 100));
        format.setBottomMargin(points(6));
        // Qt repeats header rows when a table runs over a page break. A single row, such as the
        // box of a note, is content and gets no header.
        if (rows > 1)
            format.setHeaderRowCount(1);
        QTextTable *table = m_cursor.insertTable(rows, columns, format);
        if (background.isValid())
            setBackground(table->cellAt(0, 0), background);
        return table;
    }

    // The first row fixes the number of columns, and cellAt is then asked for each cell of each
    // row, so no row may be longer than the first. parseGuide rejects rows of differing length.
    void addTable(const QList<QStringList> &rows)
    {
        QTextTable *table = insertTable(int(rows.size()), int(rows.first().size()), QColor());
        for (int row = 0; row < rows.size(); ++row) {
            for (int column = 0; column < rows[row].size(); ++column) {
                QTextTableCell cell = table->cellAt(row, column);
                QTextCharFormat chars =
                    row == 0 ? textFormat(m_family, 9.5, true) : textFormat(m_family, 9.5);
                if (row == 0)
                    setBackground(cell, kTableHeadBack);
                // The cell's own format is its first block's: only the text takes the characters'.
                cell.firstCursorPosition().insertText(rows[row][column], chars);
            }
        }
        m_cursor.movePosition(QTextCursor::End);
    }

    void addNote(const QStringList &lines)
    {
        QTextTable *table = insertTable(1, 1, kNoteBack);
        QTextCursor in = table->cellAt(0, 0).firstCursorPosition();
        // A new cell already holds one empty block, which takes the first line; three lines
        // therefore need only two inserted blocks.
        for (qsizetype i = 0; i < lines.size(); ++i) {
            if (i > 0)
                in.insertBlock(paragraphFormat(), bodyFormat());
            in.insertText(lines[i], bodyFormat());
        }
        m_cursor.movePosition(QTextCursor::End);
    }

    QTextCursor m_cursor;
    QString m_family;
    // False until the first block is written. A new document already has one empty block, and
    // inserting before using it would leave a blank paragraph at the top.
    bool m_started = false;
    // The handles refer into the document, so they are of use only while it exists.
    QList<std::pair<IndexEntry, QTextBlock>> m_headings;
};

void paintFooter(QPainter &painter, const QRectF &body, const QString &family, const QString &title, int page,
                 int pages)
{
    QFont font(family);
    font.setPointSizeF(8.5);
    painter.setFont(font);
    painter.setPen(Qt::darkGray);
    // The strip is 5 mm high and its lower edge lies kFooterMm below the body, which leaves 9 - 5
    // = 4 mm between the text and the footer.
    const QRectF foot(body.left(), body.bottom() + toDots(kFooterMm) - toDots(5), body.width(), toDots(5));
    painter.drawText(foot, Qt::AlignLeft | Qt::AlignVCenter, title);
    painter.drawText(foot, Qt::AlignRight | Qt::AlignVCenter, QStringLiteral("%1 / %2").arg(page).arg(pages));
}

} // namespace

WrittenGuide writeGuide(const QList<Block> &blocks, const QString &pdfPath, const QString &fontFamily)
{
    QString title;
    // The first title names the PDF and fills the footer; later titles are still laid out as text.
    // Without a title both stay empty.
    for (const Block &block : blocks) {
        if (block.kind == Block::Title) {
            title = block.lines.first();
            break;
        }
    }

    QPdfWriter writer(pdfPath);
    // Resolution, page size and margins must be set before the body is computed, since width() and
    // height() depend on them. With zero margins they cover the whole sheet, and the body
    // rectangle alone makes the visible margins.
    writer.setResolution(kResolution);
    writer.setPageSize(QPageSize(QPageSize::A4));
    writer.setPageMargins(QMarginsF(0, 0, 0, 0));
    writer.setTitle(title);
    writer.setCreator(QStringLiteral("Velmora2012"));

    // Whole dots: the layout breaks pages at whole units, and the pages are cut where it broke them.
    const QRectF body(std::round(toDots(kMarginMm)), std::round(toDots(kMarginMm)),
                      std::floor(writer.width() - 2 * toDots(kMarginMm)),
                      std::floor(writer.height() - 2 * toDots(kMarginMm) - toDots(kFooterMm)));
    QTextDocument document;
    // Makes the layout measure text at the writer's resolution; on the default device, line breaks
    // and page heights would not fit a body given in dots.
    document.documentLayout()->setPaintDevice(&writer);
    // The body rectangle already holds the margins, so the document's own default margin would
    // only narrow the text.
    document.setDocumentMargin(0);
    document.setIndentWidth(points(14));
    document.setDefaultFont(QFont(fontFamily));
    document.setPageSize(body.size());
    Composer composer(document, fontFamily);
    for (const Block &block : blocks)
        composer.add(block);

    WrittenGuide written;
    written.pageCount = document.pageCount();
    for (const auto &[entry, block] : composer.headings()) {
        // Entries are compared by section and tab together. A heading with {X} takes tabs 1 and 2,
        // so another with {X 1} is a duplicate, and so is {X, X 1} on a single heading.
        for (const auto &[known, page] : std::as_const(written.pages)) {
            if (known == entry)
                throw std::runtime_error(QStringLiteral("%1: two headings for %2 %3")
                                             .arg(pdfPath, entry.section)
                                             .arg(entry.tab)
                                             .toStdString());
        }
        // The block's rectangle is in document coordinates, where the pages follow each other
        // without a gap. The centre is used because the top of a heading that opens a page lies
        // right on the border of two. With a body 6000 dots high, a centre at 12100 gives
        // int(2.01) + 1 = page 3.
        const QRectF place = document.documentLayout()->blockBoundingRect(block);
        written.pages.append({entry, int(place.center().y() / body.height()) + 1});
    }

    QPainter painter;
    if (!painter.begin(&writer))
        throw std::runtime_error(QStringLiteral("cannot write %1").arg(pdfPath).toStdString());
    for (int page = 0; page < written.pageCount; ++page) {
        // Beginning the painter has already opened the first page, so three pages need two calls.
        if (page > 0)
            writer.newPage();
        painter.save();
        // Shifts the document up by the pages already painted, so that this page's slice falls on
        // the body. The footer is in sheet coordinates and therefore comes after the restore;
        // without save and restore the shifts would also add up from page to page.
        painter.translate(body.left(), body.top() - page * body.height());
        // The block that opens the next page starts on this page's lower edge: a rectangle
        // that takes that edge would write its text, unseen but found by a search, here.
        document.drawContents(&painter, QRectF(0, page * body.height(), body.width(), body.height() - 1));
        painter.restore();
        paintFooter(painter, body, fontFamily, title, page + 1, written.pageCount);
    }
    // Ended here and not left to the destructor, which could not report a failure to the caller.
    if (!painter.end())
        throw std::runtime_error(QStringLiteral("cannot write %1").arg(pdfPath).toStdString());
    return written;
}

} // namespace guides
