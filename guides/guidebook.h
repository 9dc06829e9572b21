#pragma once
// Lays out a guide's blocks on A4 pages and writes them as a PDF, with the page number and
// the guide's title at the foot of every page.

#include "guidesource.h"

#include <utility>

namespace guides {

struct WrittenGuide {
    int pageCount = 0;
    /// The 1-based page on which the heading of each index entry landed.
    QList<std::pair<IndexEntry, int>> pages;
};

/// Writes the PDF in the font family given (whose glyphs the PDF embeds). Throws
/// std::runtime_error when the file cannot be written or an index entry has two headings.
WrittenGuide writeGuide(const QList<Block> &blocks, const QString &pdfPath, const QString &fontFamily);

} // namespace guides
