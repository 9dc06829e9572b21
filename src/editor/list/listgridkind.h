#pragma once
// What a kind of list editor tells its grids: the layout of each grid, the column where a
// file is named, the drop-down lists and their code lists, the captions of the second
// tab, the error titles, and the named options in which the three kinds differ.

#include "controls/grid.h"

#include <QtGlobal>
#include <qnamespace.h>

#include <span>
#include <utility>

/// The height of every row of the three grids, and the least that fitting leaves, in twips.
inline constexpr int kListRowTwips = 300;

/// One data column of a grid.
struct ListColumn {
    int item = 0;                     ///< the item number that the column shows and stores
    const char16_t *header = nullptr; ///< none without a header row
    quint32 headerColor = 0;          ///< &H colour of the header text
    int twips = 0;
    Qt::Alignment alignment;
    const char16_t *guide = nullptr; ///< the tooltip while the pointer is over the column; none for none
};

/// What the Delete key empties in a grid that names files.
enum class DeleteCells {
    Block,       ///< every cell of the selected block
    BlockRows,   ///< the file column of the rows from the current row to the selection's end row
    SelectedRows ///< the file column of each selected row (several apart in 行選択)
};

/// Where a grid names a file: a double click there opens the file dialog, files dropped
/// there fill it row by row, and (with a software column) the program that opens the
/// file's type names the software that made it.
struct FileColumn {
    int column;
    int softwareColumn;     ///< filled from the file's type; -1 for none
    const char16_t *title;  ///< of the file dialog and of its warnings
    const char16_t *filter; ///< "description|pattern"
    bool warnsLookup;       ///< a pick warns when no program names the file's type
    DeleteCells deletes;
};

/// The row commands of one grid.
struct ListRowTitles {
    const char16_t *check;   ///< the error box of the 行選択 box
    const char16_t *command; ///< the error box of the buttons
};

/// One grid with its frame and its row commands.
struct ListGridLayout {
    const char16_t *name;       ///< the grid as its handlers' error titles name it
    const char16_t *caption;    ///< of its frame, or of the label beside it (予備)
    const char16_t *setUpTitle; ///< the whole error title of its set-up
    std::span<const ListColumn> columns;
    bool header;                  ///< a header row above the data rows
    int rows;                     ///< as set up, the header row included
    int numberTwips;              ///< the width of the row-number column
    int headerTwips;              ///< the height of the header row; 0: that of every row
    int rowLimit;                 ///< 行挿入 stays possible while the grid has fewer rows
    int leastRows;                ///< trimming after the opening keeps at least this many rows
    const char16_t *numberPrefix; ///< before each row number written at set-up
    const char16_t *fullMessage;  ///< 行挿入 at the limit
    const char16_t *wholeGuide;   ///< one tooltip for the whole grid; none: the columns' guides
    ListRowTitles titles;
    bool copies; ///< offers 行複写
};

/// A drop-down list of the record grid, from a code list or fixed.
struct ColumnList {
    int column;
    const char16_t *codeFile;    ///< under the program folder; none for a fixed list
    const char16_t *fixed;       ///< the list text of a fixed list ("|0|1")
    const char16_t *readFailure; ///< the message when the code list cannot be read
};

/// The list of a column that follows the category chosen in another column of the row:
/// the entries of the sub-category code list whose key is the category's key.
struct FollowingList {
    int column;               ///< -1 for none
    int categoryColumn;       ///< its list comes from the category code list
    const char16_t *codeFile; ///< the sub-category code list
    const char16_t *readFailure;
};

/// What an edit started on a blank row of the record grid puts into one of its cells.
struct BlankRowPreset {
    int column;           ///< -1 for none
    const char16_t *text; ///< none: the column list's entry when it has exactly one
};

/// The captions of the second tab.
struct ChooserTexts {
    const char16_t *frame;     ///< "資料ファイル情報"
    const char16_t *nameLabel; ///< "資料ファイル名", beside the chooser
    const char16_t *toolTip;   ///< of the chooser
    const char16_t *hintFirst; ///< the two fixed hints
    const char16_t *hintSecond;
    const char16_t *firstCaption; ///< beside the first label naming the record
    int firstColumn;              ///< the record-grid column that it shows
    const char16_t *secondCaption;
    int secondColumn;
    const char16_t *remarkToolTip;
    const char16_t *reservedToolTip;
};

struct ListGridKind {
    const char16_t *formName; ///< error titles are "エラー:" formName "/" handler
    controls::FitMode fit;    ///< column widths (one line per cell) or wrapped rows and their heights
    ListGridLayout records;
    ListGridLayout originals;
    ListGridLayout reserved;
    FileColumn recordFile;
    FileColumn originalFile;
    std::span<const ColumnList> lists;
    FollowingList following;
    BlankRowPreset preset;
    /// Where another cell of the row says whether the record is delivered as a file: an
    /// edit there stores the file column again, and the original files of a record can be
    /// edited only while this cell is exactly "1". -1 for none.
    int deliveredColumn;
    /// With a delivered column: while nothing can be edited, the original files can be
    /// looked through only when some record has this column (its name), its file name and
    /// its delivered cell filled in.
    int namedColumn;
    /// A double click on a record column that names no file starts an edit of the cell.
    bool doubleClickEdits;
    int remarkItem;
    ChooserTexts texts;
    /// Handlers whose error boxes have a title of their own: {handler, title}.
    std::span<const std::pair<const char16_t *, const char16_t *>> titles;
};
