#pragma once
// The layouts of the three grids of an index editor, the same for both kinds: their
// columns with headers, widths, alignments and guide texts, their sizes and row limits.
// A column names its item relative to its list: the kind's item numbers complete it.

#include <QtGlobal>
#include <qnamespace.h>

#include <span>

/// One data column of a grid.
struct IndexColumn {
    int field = 0;                    ///< the item is the list's base item + field
    const char16_t *header = nullptr; ///< none without a header row
    quint32 headerColor = 0;          ///< &H colour of the header
    int twips = 0;
    Qt::Alignment alignment;
    const char16_t *guide = nullptr; ///< the tooltip while the pointer is over the column
    bool number = false;             ///< 緯度, 経度: a finished edit keeps only a number, in half-width
};

/// One grid with its frame and its row commands.
struct IndexGridLayout {
    const char16_t *name;      ///< the grid as its handlers' error titles name it
    const char16_t *setUpName; ///< its set-up as the error title names it
    const char16_t *frameCaption;
    std::span<const IndexColumn> columns;
    bool header;                  ///< a header row above the data rows
    int rows;                     ///< as set up, the header row included
    int rowTwips;                 ///< every row's height, and the least that fitting leaves
    int rowLimit;                 ///< 行挿入 stays possible while the grid has fewer rows
    int leastRows;                ///< trimming after the opening keeps at least this many rows
    const char16_t *numberPrefix; ///< before each row number written at set-up
    const char16_t *fullMessage;  ///< 行挿入 at the limit
    const char16_t *wholeGuide;   ///< one tooltip for the whole grid; none: the columns' guides
};

enum IndexGridRole { kFacilityGrid, kBuildingGrid, kReservedGrid, kGridRoles };

const IndexGridLayout &indexGridLayout(IndexGridRole role);

/// The width of the row-number column, in twips.
inline constexpr int kRowNumberTwips = 525;
