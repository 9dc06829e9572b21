/*
 * Supplies the constant tables from which the grids of both document kinds are made.
 * documentGridKind() joins them with the names that a kind passes in, and switches off the
 * behaviours that these kinds do not use, mostly with the column number -1. Grid columns that hold
 * data count from 1, so entry 0 of a column table describes column 1. The tables hold pointers and
 * views instead of copies, so whatever a caller passes in must live as long as the resulting kind.
 */
#pragma once
// The parts of the grid tables that the two document kinds (the report and the
// construction documents) share, and the alignments of every kind's headers.

#include "editor/itemcolors.h"
#include "editor/list/documentlayout.h"
#include "editor/list/listgridkind.h"

inline constexpr Qt::Alignment kLeftAligned = Qt::AlignLeft | Qt::AlignVCenter;
inline constexpr Qt::Alignment kRightAligned = Qt::AlignRight | Qt::AlignVCenter;

inline constexpr const char16_t *kReservedGuide = u"説明文以外で特記すべき事項があれば記入する";
// The 999 counts records only. The figure 1000 in the record layout counts the header row too: 1 +
// 999 = 1000. The entries of the original files go the same way with 99 and 100.
inline constexpr const char16_t *kFullRecords = u"挿入できる行数は最大999行です。";
inline constexpr const char16_t *kFullEntries = u"挿入できる行数は最大99行です。";
inline constexpr const char16_t *kAnyFile = u"すべてのﾌｧｲﾙ (*.*)|*.*";

inline constexpr ListColumn kDocumentOriginalColumns[] = {
    {kDocOriginalName, u"資料オリジナルファイル名", kOptionalHeader, 4880, kLeftAligned,
     u"資料オリジナルファイルのファイル名を、拡張子を含めて記入する"},
    {kDocOriginalSoftware, u"資料オリジナルファイル作成ソフトウェア名", kOptionalHeader, 4880, kLeftAligned,
     u"資料オリジナルファイルを作成したソフトウェア名を、バージョンを含めて記入する"},
};

// No header text and no guide of its own: documentGridKind() sets kReservedGuide for the grid as a
// whole.
inline constexpr ListColumn kDocumentReservedColumns[] = {
    {kDocReserve, nullptr, 0, 9830, kLeftAligned, nullptr},
};

/// The document file of a record: a PDF, with the software that made it beside it.
inline constexpr FileColumn kDocumentFile{
    .column = 6,
    .softwareColumn = 7,
    .title = u"資料ファイルの選択",
    .filter = u"PDFﾌｧｲﾙ (*.PDF)|*.PDF",
    .warnsLookup = true,
    .deletes = DeleteCells::Block,
};

// With BlockRows the Delete key goes through the file column alone: a block over rows 3 to 5 and
// both columns visits column 1 of rows 3, 4 and 5. Block, as in kDocumentFile, visits every cell
// of the selection.
inline constexpr FileColumn kDocumentOriginalFile{
    .column = 1,
    .softwareColumn = 2,
    .title = u"資料オリジナルファイルの選択",
    .filter = kAnyFile,
    .warnsLookup = true,
    .deletes = DeleteCells::BlockRows,
};

inline constexpr ChooserTexts kDocumentChooserTexts{
    .frame = u"資料ファイル情報",
    .nameLabel = u"資料ファイル名",
    .toolTip = u"資料ファイル名を選択する",
    .hintFirst = u"資料ファイル毎に資料オリジナルファイル情報を入力するシートがあります。",
    .hintSecond = u"資料ファイルを選択してから資料オリジナルファイルを入力してください。",
    .firstCaption = u"資料名称",
    .firstColumn = 3,
    .secondCaption = u"資料副題",
    .secondColumn = 5,
    .remarkToolTip = u"受注者で特記すべき事項がある場合は記入する",
    .reservedToolTip = kReservedGuide,
};

/// The names and error titles by which a document kind knows its grids.
struct DocumentGridNames {
    const char16_t *formName;
    controls::FitMode fit;
    // A view of the kind's own table; the array behind it must outlive the kind.
    std::span<const ListColumn> recordColumns;
    const char16_t *recordGrid;
    const char16_t *recordSetUp;
    ListRowTitles recordTitles;
    const char16_t *originalGrid;
    const char16_t *originalSetUp;
    ListRowTitles originalTitles;
    const char16_t *reservedSetUp;
    ListRowTitles reservedTitles;
    std::span<const std::pair<const char16_t *, const char16_t *>> titles;
};

/// What the two document kinds' grids have alike, under their own names; each kind adds
/// its lists and what only it does.
constexpr ListGridKind documentGridKind(const DocumentGridNames &names)
{
    ListGridKind kind{};
    kind.formName = names.formName;
    kind.fit = names.fit;
    // Filled by position, so a member put into the middle of the layout type shifts every value
    // after it, here and in the two lists below.
    kind.records = {names.recordGrid,
                    u"資料情報",
                    names.recordSetUp,
                    names.recordColumns,
                    true,
                    1000,
                    525,
                    0,
                    1000,
                    31,
                    u"",
                    kFullRecords,
                    nullptr,
                    names.recordTitles,
                    false};
    kind.originals = {names.originalGrid,
                      u"資料オリジナルファイル情報",
                      names.originalSetUp,
                      kDocumentOriginalColumns,
                      true,
                      100,
                      525,
                      0,
                      100,
                      4,
                      u"",
                      kFullEntries,
                      nullptr,
                      names.originalTitles,
                      false};
    // Entries start in row 0 of this grid, so 99 rows are 99 entries and no header row is added to
    // the figure.
    kind.reserved = {u"grdReserved",
                     u"予備",
                     names.reservedSetUp,
                     kDocumentReservedColumns,
                     false,
                     99,
                     350,
                     0,
                     99,
                     30,
                     u" ",
                     kFullEntries,
                     kReservedGuide,
                     names.reservedTitles,
                     false};
    kind.recordFile = kDocumentFile;
    kind.originalFile = kDocumentOriginalFile;
    // No column has the number -1, so afterEdit() never calls followCategory() for these kinds.
    kind.following = {-1, -1, nullptr, nullptr};
    // A preset column below 0 makes presetBlankRow() return at once: a blank row stays blank when
    // its editing starts.
    kind.preset = {-1, nullptr};
    kind.deliveredColumn = -1;
    kind.namedColumn = -1;
    // A double click on any data cell outside the file column starts its editing, not only on the
    // software column.
    kind.doubleClickEdits = true;
    kind.remarkItem = kDocRemark;
    kind.texts = kDocumentChooserTexts;
    kind.titles = names.titles;
    return kind;
}
